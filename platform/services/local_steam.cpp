/*
 * Keeps one user's achievements, stats, leaderboards, cloud files and published items on the local
 * disk behind the Steam interface. The constructor loads achievements, stats and boards into
 * memory; later queries of them read memory, while changes update memory first and then the file,
 * at once or, for stats, when stored. Downloads and publishes do their work inside the call but
 * queue the result for the next frame, under an id drawn from one shared counter. Copied files get
 * their final name by a rename, after the copy is complete.
 */
#include "platform/services/local_steam.hpp"

#include "platform/data/files.hpp"
#include "platform/data/ini_file.hpp"
#include "platform/services/screenshot_service.hpp"

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <limits>
#include <system_error>
#include <utility>

#if defined(__unix__) || defined(__APPLE__)
#include <pwd.h>
#include <unistd.h>
#endif

namespace eng {

namespace fs = std::filesystem;

namespace {

constexpr const char* kAchievements = "achievements";
constexpr const char* kStats = "stats";
constexpr const char* kItemFile = "item.ini";
// A hand-edited board cannot make the stand-in read forever.
constexpr int kMostBoardEntries = 100'000;

// A stat as an int, whatever the file holds (a huge or broken value reads as the nearest int, or 0).
int toStat(double value) {
    // Infinity reads as 0, not as the largest int. NaN has to be gone before the clamp, which
    // cannot order it.
    if (!std::isfinite(value)) return 0;
    // The clamp comes before the rounding so that the result fits an int: 1e12 becomes 2147483647,
    // while 2.6 simply rounds to 3.
    value = std::clamp(value, double(std::numeric_limits<int>::min()), double(std::numeric_limits<int>::max()));
    return static_cast<int>(std::lround(value));
}

// A cloud file name: one plain name, so that it can never reach outside the cloud folder.
bool isBareFileName(const std::string& name) {
    // "." and ".." hold no separator, so the loop below would let them through.
    if (name.empty() || name.size() > 255 || name == "." || name == "..") return false;
    for (char c : name) {
        // Where char is signed, the bytes of a non-ASCII name are negative and would count as
        // control characters without the cast.
        const bool control = static_cast<unsigned char>(c) < 0x20 || c == 0x7f;
        if (c == '/' || c == '\\' || c == ':' || control) return false;
    }
    return true;
}

bool isRegularFile(const fs::path& path) {
    // With the error code, a missing or unreadable path answers false instead of throwing.
    std::error_code error;
    return fs::is_regular_file(path, error);
}

// Copies a file so that the target is either the old file or the whole new one, never half of it.
bool copyFileAtomic(const fs::path& from, const fs::path& to) {
    if (!isRegularFile(from)) return false;
    fs::path temporary = to;
    // The temporary lies beside the target, so the rename stays inside one folder and need not
    // copy data.
    temporary += ".partial";
    std::error_code error;
    fs::copy_file(from, temporary, fs::copy_options::overwrite_existing, error);
    if (!error && files::renameFile(temporary, to)) return true;
    files::removeFile(temporary);
    return false;
}

bool allDigits(const std::string& text) {
    // The length limit lets nextWorkshopItemId pass the text to std::stol: 15 digits fit a 64-bit
    // long. A name such as "7.partial" fails on its dot.
    return !text.empty() && text.size() < 16 &&
           std::all_of(text.begin(), text.end(), [](char c) { return c >= '0' && c <= '9'; });
}

} // namespace

std::string systemUserName() {
    std::string name;
#if defined(__unix__) || defined(__APPLE__)
    // sysconf returns -1 when the system states no limit; the fixed size is used then.
    long bufferSize = sysconf(_SC_GETPW_R_SIZE_MAX);
    std::vector<char> buffer(bufferSize > 0 ? static_cast<std::size_t>(bufferSize) : 16384);
    passwd entry{};
    passwd* found = nullptr;
    // A return of 0 also covers "no such user", which shows only as a null `found`. The name
    // points into `buffer`, so it is copied while the buffer lives.
    if (getpwuid_r(getuid(), &entry, buffer.data(), buffer.size(), &found) == 0 && found && found->pw_name)
        name = found->pw_name;
#endif
    if (name.empty())
        if (const char* user = std::getenv("USER")) name = user;
    return name.empty() ? "Player" : name;
}

// An empty name is replaced because board rows are matched by user name, and load() drops rows
// without one.
LocalSteam::LocalSteam(fs::path dataFolder, std::string userName)
    : data_(std::move(dataFolder)), userName_(userName.empty() ? "Player" : std::move(userName)) {
    load();
}

void LocalSteam::load() {
    IniFile settings = IniFile::open(steamFolder() / "settings.ini");
    // A missing key means logged on. The rest is loaded even for a logged-off user; the getters
    // hide it.
    loggedOn_ = settings.readReal("steam", "logged_on", 1) != 0;

    IniFile achievements = IniFile::open(steamFolder() / "achievements.ini");
    for (const auto& name : achievements.keys(kAchievements))
        if (achievements.readReal(kAchievements, name, 0) != 0) achievements_.insert(name);

    IniFile stats = IniFile::open(steamFolder() / "stats.ini");
    for (const auto& name : stats.keys(kStats))
        stats_[name] = toStat(stats.readReal(kStats, name, 0));

    IniFile boards = IniFile::open(steamFolder() / "leaderboards.ini");
    for (const auto& board : boards.sections()) {
        // Uploads refuse an empty board name too, so no board is kept under one.
        if (board.empty()) continue;
        const double count = boards.readReal(board, "count", 0);
        // A count of -5 reads as 0 and 1e9 as 100000; the clamp comes before the cast because an
        // out-of-range double has no defined int value.
        const int last = std::isfinite(count) ? static_cast<int>(std::clamp(count, 0.0, double(kMostBoardEntries))) : 0;
        std::vector<BoardEntry> entries;
        // Holds indexes into `entries`, not pointers, since push_back may move the rows. They stay
        // valid until the sort, which runs after the last lookup.
        std::map<std::string, std::size_t> rowOf;
        for (int k = 1; k <= last; ++k) {
            const std::string n = std::to_string(k);
            std::string name = boards.readString(board, "name" + n, "");
            // A gap does not end the reading: with count 3 and name2 missing, rows 1 and 3 are
            // still loaded.
            if (name.empty()) continue;
            const int score = toStat(boards.readReal(board, "score" + n, 0));
            // A hand-edited file may name a user twice; their best row counts, as after an upload.
            if (auto it = rowOf.find(name); it != rowOf.end()) {
                entries[it->second].score = std::min(entries[it->second].score, score);
                continue;
            }
            // The name is copied into the map before the next line moves it away, and size() is
            // the index that row is about to get.
            rowOf.emplace(name, entries.size());
            entries.push_back({std::move(name), score});
        }
        // uploadLeaderboardScore searches by halving and needs ascending scores, which a
        // hand-edited file may not have. Stability keeps tied rows in file order.
        std::stable_sort(entries.begin(), entries.end(),
                         [](const BoardEntry& a, const BoardEntry& b) { return a.score < b.score; });
        boards_[board] = std::move(entries);
    }
}

std::string LocalSteam::personaName() const {
    return loggedOn_ ? userName_ : std::string();
}

bool LocalSteam::saveAchievements() const {
    // The constructor only reads, so the first save may have to create the folder.
    if (!files::makeDirectories(steamFolder())) return false;
    IniFile ini = IniFile::open(steamFolder() / "achievements.ini");
    for (const auto& name : achievements_)
        ini.writeReal(kAchievements, name, 1);
    return ini.close(nullptr);
}

bool LocalSteam::saveStats() const {
    if (!files::makeDirectories(steamFolder())) return false;
    IniFile ini = IniFile::open(steamFolder() / "stats.ini");
    for (const auto& [name, value] : stats_)
        ini.writeReal(kStats, name, value);
    return ini.close(nullptr);
}

bool LocalSteam::saveBoard(const std::string& board) const {
    if (!files::makeDirectories(steamFolder())) return false;
    IniFile ini = IniFile::open(steamFolder() / "leaderboards.ini");
    // The board must already be in the map, as at() throws otherwise; uploadLeaderboardScore adds
    // it before saving.
    const auto& entries = boards_.at(board);
    // Rows only ever grow in number (a user's row moves, none goes), so every old key is overwritten.
    ini.writeReal(board, "count", static_cast<double>(entries.size()));
    for (std::size_t i = 0; i < entries.size(); ++i) {
        const std::string n = std::to_string(i + 1);
        ini.writeString(board, "name" + n, entries[i].name);
        ini.writeReal(board, "score" + n, entries[i].score);
    }
    return ini.close(nullptr);
}

void LocalSteam::setAchievement(const std::string& name) {
    if (!loggedOn_ || name.empty()) return;
    // insert reports whether the name was new, so unlocking the same achievement again costs no
    // disk write.
    if (achievements_.insert(name).second) saveAchievements();
}

bool LocalSteam::achievement(const std::string& name) const {
    return loggedOn_ && achievements_.count(name) > 0;
}

int LocalSteam::getStat(const std::string& name) const {
    if (!loggedOn_) return 0;
    auto it = stats_.find(name);
    return it == stats_.end() ? 0 : it->second;
}

void LocalSteam::setStat(const std::string& name, int value) {
    if (!loggedOn_ || name.empty()) return;
    // A stat set for the first time counts as a change even when its value is 0, the same as
    // getStat gives for an unknown name.
    auto [it, added] = stats_.try_emplace(name, value);
    if (!added && it->second == value) return;
    it->second = value;
    statsUnstored_ = true;
}

// Stats change at every jump: they are kept here and written when the game stores them (at each level's end)
// and when the stand-in goes (at exit), so that play never waits on the disk.
void LocalSteam::storeStats() {
    // The flag is cleared only after a successful write, so a failed save is tried again at the
    // next call or in the destructor.
    if (statsUnstored_ && saveStats()) statsUnstored_ = false;
}

LocalSteam::~LocalSteam() { storeStats(); }

void LocalSteam::addScreenshot(const fs::path& picture, int /*width*/, int /*height*/) {
    if (!loggedOn_ || !isRegularFile(picture)) return;
    const fs::path folder = steamFolder() / "screenshots";
    if (!files::makeDirectories(folder)) return;
    const fs::path target = freeScreenshotPath(folder, picture.stem().string());
    if (!target.empty()) copyFileAtomic(picture, target);
}

void LocalSteam::uploadLeaderboardScore(const std::string& board, int score) {
    if (!loggedOn_ || board.empty()) return;
    // Creates the board on its first upload.
    auto& entries = boards_[board];
    auto mine = std::find_if(entries.begin(), entries.end(), [&](const BoardEntry& e) { return e.name == userName_; });
    if (mine != entries.end()) {
        if (mine->score <= score) return; // the kept score is as good or better
        // Erasing invalidates iterators into the vector, so the new place is searched for only
        // afterwards. It also keeps the user to one row.
        entries.erase(mine);
    }
    // After every equal score: who reached a time first keeps the better place.
    auto place =
        std::upper_bound(entries.begin(), entries.end(), score, [](int s, const BoardEntry& e) { return s < e.score; });
    // With 50, 60, 60 held by others, a score of 60 goes in fourth and a score of 55 second.
    entries.insert(place, BoardEntry{userName_, score});
    saveBoard(board);
}

long LocalSteam::downloadLeaderboard(const std::string& board, int firstRank, int lastRank) {
    if (!loggedOn_) return 0;
    const long id = nextRequestId_++;
    std::vector<LeaderboardEntry> rows;
    auto it = boards_.find(board);
    if (it != boards_.end()) {
        const auto& entries = it->second;
        // Ranks start at 1 and are cut to the board: asking for 0 to 10 on a board of three gives
        // ranks 1 to 3. An unknown board or an empty range still gets an answer, with no rows.
        const long first = std::max(1, firstRank);
        const long last = std::min<long>(lastRank, static_cast<long>(entries.size()));
        for (long rank = first; rank <= last; ++rank) {
            const auto& entry = entries[static_cast<std::size_t>(rank - 1)];
            rows.push_back({entry.name, entry.score, static_cast<int>(rank)});
        }
    }
    answers_.answerNextFrame(leaderboardAnswer(id, board, rows));
    return id;
}

fs::path LocalSteam::resolveCloudOrPath(const fs::path& file) const {
    const std::string name = file.string();
    // A bare name found in the cloud folder wins over a file of that name in the working
    // directory. Otherwise the path goes back unchanged, and the caller checks that it exists.
    if (!file.has_parent_path() && isBareFileName(name) && isRegularFile(cloudFolder() / name))
        return cloudFolder() / name;
    return file;
}

long LocalSteam::nextWorkshopItemId() const {
    long highest = 0;
    std::error_code error;
    // A folder that is missing or cannot be read sets `error`, which ends the loop at once and
    // gives item id 1.
    for (fs::directory_iterator it(workshopFolder(), error), end; !error && it != end; it.increment(error)) {
        const std::string name = it->path().filename().string();
        if (allDigits(name)) highest = std::max(highest, std::stol(name));
    }
    // Gaps are not filled: folders 1, 2 and 7 give 8.
    return highest + 1;
}

long LocalSteam::publishWorkshopItem(const fs::path& file, const fs::path& preview, const std::string& title,
                                     const std::string& description) {
    if (!loggedOn_) return 0;
    const long id = nextRequestId_++;
    // Failures after this point still return the request id; the caller learns of them from the
    // queued answer. Only a logged-off user gets 0 and no answer.
    auto fail = [&](const char* error) {
        answers_.answerNextFrame(workshopAnswerFailed(id, title, error));
        return id;
    };
    const fs::path source = resolveCloudOrPath(file);
    if (!isRegularFile(source)) return fail("The file to publish does not exist.");
    const fs::path picture = preview.empty() ? fs::path() : resolveCloudOrPath(preview);
    // A preview that cannot be found does not stop the publish; the item is made without one and
    // its preview name stays empty.
    const bool withPreview = !picture.empty() && isRegularFile(picture);
    if (!files::makeDirectories(workshopFolder())) return fail("The Workshop folder could not be created.");

    // The item is put together in a folder of its own and then renamed into place, so that a numbered item
    // folder is always complete.
    const long itemId = nextWorkshopItemId();
    const fs::path itemFolder = workshopFolder() / std::to_string(itemId);
    const fs::path partial = workshopFolder() / (std::to_string(itemId) + ".partial");
    std::error_code error;
    // An interrupted publish can leave this folder behind, and its number is then given out again
    // because ".partial" names are not counted. Old contents must not mix with the new item.
    fs::remove_all(partial, error);
    // Three names share the folder: the file, the preview and the item's own description.
    std::string fileName = source.filename().string();
    // The file is renamed before the preview is compared with it. A file "item.ini" becomes
    // "file_item.ini"; if file and preview are both "a.png", the preview becomes "preview_a.png".
    if (fileName == kItemFile) fileName = "file_" + fileName;
    std::string previewName = withPreview ? picture.filename().string() : std::string();
    if (withPreview && (previewName == fileName || previewName == kItemFile)) previewName = "preview_" + previewName;

    // The order matters: the folder must exist before the copies, and the first failure skips the
    // remaining steps.
    bool ok = files::makeDirectories(partial) && copyFileAtomic(source, partial / fileName) &&
              (!withPreview || copyFileAtomic(picture, partial / previewName));
    if (ok) {
        IniFile item = IniFile::open(partial / kItemFile);
        item.writeString("item", "title", title);
        item.writeString("item", "description", description);
        item.writeString("item", "owner", userName_);
        item.writeString("item", "file", fileName);
        item.writeString("item", "preview", previewName);
        // The description has to be closed, and so written, before the folder is renamed.
        ok = item.close(nullptr);
    }
    if (ok) {
        fs::rename(partial, itemFolder, error);
        ok = !error;
    }
    if (!ok) {
        // `ok` already holds the outcome, so `error` can be reused here; a failed clean-up does
        // not change the answer.
        fs::remove_all(partial, error);
        return fail("The level could not be copied to the Workshop.");
    }
    answers_.answerNextFrame(workshopAnswerOk(id, itemId, title));
    return id;
}

bool LocalSteam::cloudWrite(const std::string& name, std::string_view content) {
    // The name is checked before it is joined to the cloud folder's path, so a name like "../x" is
    // refused with nothing written.
    if (!loggedOn_ || !isBareFileName(name) || !files::makeDirectories(cloudFolder())) return false;
    return files::writeTextAtomic(cloudFolder() / name, content, nullptr);
}

bool LocalSteam::cloudCopy(const std::string& name, const fs::path& localFile) {
    if (!loggedOn_ || !isBareFileName(name) || !files::makeDirectories(cloudFolder())) return false;
    // The local path is used as given, without a cloud lookup; if no regular file is there, the
    // result is false and an existing cloud file stays.
    return copyFileAtomic(localFile, cloudFolder() / name);
}

} // namespace eng
