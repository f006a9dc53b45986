/*
 * Appends a text line to `calls` for each outgoing call and keeps just enough state for the
 * getters to agree with what was set. The public answer fields steer the outcome: with
 * loggedOnAnswer false the line is still logged, but no achievement or stat changes. A download or
 * publish queues no answer itself; the test queues one through answerAt under the returned id, and
 * takeAnswers hands it out by frame.
 */
#include "platform/services/fake_services.hpp"

#include "platform/data/files.hpp"
#include "platform/data/number_text.hpp"

namespace eng {

void FakeSteam::setAchievement(const std::string& name) {
    calls.push_back("setAchievement " + name);
    if (loggedOnAnswer) achievements.insert(name);
}

bool FakeSteam::achievement(const std::string& name) const {
    // The set survives logging off, so earlier unlocks show again once loggedOnAnswer is true.
    return loggedOnAnswer && achievements.count(name) > 0;
}

int FakeSteam::getStat(const std::string& name) const {
    if (!loggedOnAnswer) return 0;
    // A lookup with find adds no entry, so `stats` holds just what setStat or the test put there.
    auto it = stats.find(name);
    return it == stats.end() ? 0 : it->second;
}

void FakeSteam::setStat(const std::string& name, int value) {
    calls.push_back("setStat " + name + " " + std::to_string(value));
    if (loggedOnAnswer) stats[name] = value;
}

void FakeSteam::storeStats() {
    calls.push_back("storeStats");
}

void FakeSteam::clearScreenshotRequest() {
    calls.push_back("clearScreenshotRequest");
    screenshotRequest = false;
}

void FakeSteam::addScreenshot(const std::filesystem::path& picture, int width, int height) {
    calls.push_back("addScreenshot " + picture.string() + " " + std::to_string(width) + " " + std::to_string(height));
}

void FakeSteam::uploadLeaderboardScore(const std::string& board, int score) {
    calls.push_back("uploadLeaderboardScore " + board + " " + std::to_string(score));
}

long FakeSteam::downloadLeaderboard(const std::string& board, int firstRank, int lastRank) {
    calls.push_back("downloadLeaderboard " + board + " " + std::to_string(firstRank) + " " + std::to_string(lastRank));
    // With nextRequestId at 1, a logged-on call returns 1 and the next download or publish returns
    // 2; a logged-off call returns 0 and uses up no id.
    return loggedOnAnswer ? nextRequestId++ : 0;
}

long FakeSteam::publishWorkshopItem(const std::filesystem::path& file, const std::filesystem::path& preview,
                                    const std::string& title, const std::string& description) {
    calls.push_back("publishWorkshopItem " + file.string() + " " + preview.string() + " " + title + " " + description);
    return loggedOnAnswer ? nextRequestId++ : 0;
}

bool FakeSteam::cloudWrite(const std::string& name, std::string_view content) {
    // The line carries the name only; a test checks the content in cloudFiles, which stays
    // unchanged when cloudResult is false.
    calls.push_back("cloudWrite " + name);
    if (cloudResult) cloudFiles[name] = std::string(content);
    return cloudResult;
}

bool FakeSteam::cloudCopy(const std::string& name, const std::filesystem::path& localFile) {
    // The local file is not read and cloudFiles gains no entry, so this line is the only trace of
    // the copy.
    calls.push_back("cloudCopy " + name + " " + localFile.string());
    return cloudResult;
}

void FakeStore::postAchievement(const std::string& id, double percent) {
    // formatNumber writes 100 as "100", where std::to_string on a double would give "100.000000".
    calls.push_back("postAchievement " + id + " " + formatNumber(percent));
}

void FakeStore::postScore(const std::string& boardId, double score) {
    calls.push_back("postScore " + boardId + " " + formatNumber(score));
}

void FakeWin8Store::addCharmEntry(const std::string& label, const std::string& link) {
    calls.push_back("addCharmEntry " + label + " " + link);
}

void FakeWin8Store::enableSearch(const std::vector<std::string>& suggestions) {
    std::string line = "enableSearch";
    for (const auto& suggestion : suggestions)
        line += " " + suggestion;
    calls.push_back(line);
    searchOn = true;
}

void FakeWin8Store::disableSearch() {
    calls.push_back("disableSearch");
    searchOn = false;
}

int FakeWin8Store::appBarAdd(const AppBarElement& element) {
    // Handles count up and are not reused after a removal, so an old handle cannot reach a newer
    // element.
    const int handle = nextHandle++;
    calls.push_back("appBarAdd " + element.icon + " " + std::to_string(handle));
    appBar[handle] = element;
    return handle;
}

void FakeWin8Store::appBarRemove(int handle) {
    calls.push_back("appBarRemove " + std::to_string(handle));
    appBar.erase(handle);
}

void FakeWin8Store::liveTileUpdate(const LiveTile& tile) {
    calls.push_back("liveTileUpdate " + tile.templateName + " " + tile.tag + " " + tile.text + " " + tile.image + " " +
                    formatNumber(tile.expirySeconds));
}

void FakeWin8Store::setBadge(const std::string& text) {
    calls.push_back("setBadge " + text);
    badge = text;
}

void FakeWin8Store::clearBadge() {
    calls.push_back("clearBadge");
    badge.clear();
}

bool FakeScreenshot::save(const std::filesystem::path& path) {
    calls.push_back("save " + path.string());
    // Returning before the write leaves a file already at the path as it was.
    if (!saveResult) return false;
    return files::writeTextAtomic(path, "\x89PNG placeholder\n", nullptr);
}

} // namespace eng
