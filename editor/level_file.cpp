/*
 * Turns level text into a Level and back, and judges whether a level is small enough to play.
 * Reading goes through readText, which has two grades of failure: a bad setting or a bad entry is
 * replaced or skipped with a line in problems, while an oversized text or an unreadable list
 * leaves ok false. The checked functions hold the allowed values and are applied on reading;
 * toText writes a Level as it stands. Callers have to test ok before using the level, since its
 * settings may already be filled when the list fails.
 */
#include "editor/level_file.hpp"

#include <algorithm>
#include <cmath>
#include <map>
#include <utility>

#include "platform/data/files.hpp"
#include "platform/data/ini_file.hpp"
#include "platform/data/list_text.hpp"

namespace level_file {

namespace {

// Room for every piece of the largest room many times over; the 8 MiB limit bounds it anyway.
constexpr std::size_t kMaxListEntries = 3 * 200000;
// A victory message is a line or two; a longer one is not a message.
constexpr std::size_t kMaxWinMessageBytes = 1000;

// The finite test is needed because floor of infinity is infinity, which would pass as whole.
bool isWhole(double v) { return std::isfinite(v) && v == std::floor(v); }

// Compares exactly, so a fraction such as 2.5 is refused, and so is NaN, which equals nothing.
bool oneOf(double v, std::initializer_list<double> allowed) {
    return std::find(allowed.begin(), allowed.end(), v) != allowed.end();
}

const char* layerKey(char kind, int layer) {
    static constexpr const char* keys[3][6] = {{"bg0t", "bg1t", "bg2t", "bg3t", "bg4t", "bg5t"},
                                               {"bg0x", "bg1x", "bg2x", "bg3x", "bg4x", "bg5x"},
                                               {"bg0y", "bg1y", "bg2y", "bg3y", "bg4y", "bg5y"}};
    // Any kind other than 't' and 'x' picks the y row. The layer must be 0 to 5, as nothing here
    // checks it.
    return keys[kind == 't' ? 0 : kind == 'x' ? 1 : 2][layer];
}

// Reads a number key, noting when the file held one that was refused.
template <class Check>
double readChecked(const eng::IniFile& ini, const char* key, double fallback, Check check,
                   std::vector<std::string>& problems) {
    if (!ini.keyExists(kSection, key)) return fallback;
    // NaN serves as the default because all the checks refuse it, so a key that yields it ends up
    // with the fallback and a note.
    const double raw = ini.readReal(kSection, key, NAN);
    const double v = check(raw, fallback);
    // A refusal shows only as a changed value. If the refused number equals the fallback, nothing
    // is noted: layer 1 holding 0, with a default background of 0, is no picture, yet it comes
    // back as 0 without a problem line.
    if (!(v == raw)) problems.push_back(std::string(key) + " out of range: the default is taken");
    return v;
}

} // namespace

double checkedSize(double v, double fallback) { return oneOf(v, {1, 2, 3}) ? v : fallback; }
double checkedWeather(double v, double fallback) { return oneOf(v, {0, 1, 2, 3}) ? v : fallback; }
// The cast comes after the test, so it meets only small whole numbers and can neither cut off a
// fraction nor overflow.
int checkedMusic(double v, int fallback) { return oneOf(v, {-100, 2, 4, 6, 8}) ? static_cast<int>(v) : fallback; }
double checkedPowerup(double v, double fallback) { return oneOf(v, {-100, 1, 2, 3}) ? v : fallback; }
double checkedWinIcon(double v, double fallback) { return oneOf(v, {0, 1, 2}) ? v : fallback; }

bool isSky(double v) { return oneOf(v, {0, 28, 29, 30}); }

// The pictures of the layers above the sky; 1, 2, 9, 16 and 18 are no picture.
bool isPicture(double v) {
    return isWhole(v) && v >= 3 && v <= 27 && !oneOf(v, {9, 16, 18});
}

double checkedBackground(int layer, double v, double fallback) {
    if (layer == 0) return isSky(v) ? v : fallback;
    return isPicture(v) || v == kEmptyLayer ? v : fallback;
}

double checkedOffset(double v, double fallback) {
    return std::isfinite(v) && std::abs(v) <= kFarthestPlace ? v : fallback;
}

ReadResult readText(const std::string& text, const Defaults& d, const Lookup& lookup, int marker) {
    ReadResult out;
    if (text.size() > kMaxFileBytes) {
        out.problems.push_back("level file refused: larger than 8 MiB");
        return out;
    }
    const eng::IniFile ini = eng::IniFile::fromText(text);
    Level& level = out.level;
    auto& problems = out.problems;
    level.size = readChecked(ini, "size", d.size, checkedSize, problems);
    level.weather = readChecked(ini, "weather", d.weather, checkedWeather, problems);
    level.music = static_cast<int>(readChecked(
        ini, "music", d.music, [](double v, double f) { return checkedMusic(v, static_cast<int>(f)); }, problems));
    level.powerup = readChecked(ini, "powerup", d.powerup, checkedPowerup, problems);
    level.winmsg = ini.readString(kSection, "winmsg", d.winmsg);
    // Counts bytes, not characters, so a message with accented letters reaches the limit sooner.
    // Exactly 1000 bytes still pass.
    if (level.winmsg.size() > kMaxWinMessageBytes) {
        problems.push_back("winmsg too long: the default is taken");
        level.winmsg = d.winmsg;
    }
    level.winicon = readChecked(ini, "winicon", d.winicon, checkedWinIcon, problems);
    for (int k = 0; k < 6; ++k) {
        level.bgT[k] = readChecked(
            ini, layerKey('t', k), d.background,
            [k](double v, double f) { return checkedBackground(k, v, f); }, problems);
        level.bgX[k] = readChecked(ini, layerKey('x', k), d.background, checkedOffset, problems);
        level.bgY[k] = readChecked(ini, layerKey('y', k), d.background, checkedOffset, problems);
    }
    // A list the reader refuses (a cut-off file, a stray byte, a number that is none) makes the whole level
    // unreadable: building the rest would give a room without its hero and its ground.
    const eng::ListReadResult list = eng::readList(ini.readString(kSection, "data", ""), kMaxListEntries);
    if (!list.ok) {
        problems.push_back("data unreadable: " + list.error);
        return out;
    }
    // From here on a fault costs a single entry and no longer the level. An empty list is fine as
    // well and gives a level with nothing placed.
    out.ok = true;
    bool markerSeen = false;
    // Written as i + 2 < size because size - 2 would wrap around for a list shorter than two. With
    // 7 values the loop takes the entries at 0 and 3 and leaves the seventh to the remainder test
    // at the end.
    for (std::size_t i = 0; i + 2 < list.values.size(); i += 3) {
        const auto* name = std::get_if<std::string>(&list.values[i]);
        const auto* x = std::get_if<double>(&list.values[i + 1]);
        const auto* y = std::get_if<double>(&list.values[i + 2]);
        const std::string entry = "entry " + std::to_string(i / 3);
        if (!name || !x || !y || std::abs(*x) > kFarthestPlace || std::abs(*y) > kFarthestPlace) {
            problems.push_back(entry + " skipped: not a name and a place");
            continue;
        }
        // Without a lookup function no name is accepted, so the entries are all skipped.
        const int object = lookup ? lookup(*name) : -1;
        if (object < 0) {
            problems.push_back(entry + " skipped: " + *name);
            continue;
        }
        // A marker of -1 can never match here, because negative objects were skipped above; that
        // is how the limit is switched off.
        if (object == marker) {
            if (markerSeen) {
                problems.push_back(entry + " skipped: a second player start");
                continue;
            }
            markerSeen = true;
        }
        level.placed.push_back({*name, object, *x, *y});
    }
    if (list.values.size() % 3 != 0) problems.push_back("data ends with an incomplete entry");
    return out;
}

std::string tooMuchToPlay(const Level& level) {
    if (level.placed.size() > kMostPlacedToPlay)
        return "This level holds " + std::to_string(level.placed.size()) + " things; the game plays levels of up to " +
               std::to_string(kMostPlacedToPlay) + ".";
    std::map<std::pair<long, long>, int> inSpot; // by the square a thing stands in
    for (const Placed& p : level.placed) {
        // Rounds down instead of cutting off, so that squares left of or above zero stay apart: x
        // = -1 falls in square -1 and x = 1 in square 0, where a plain cast would put both in 0.
        // For x = 300, 300 / 128 is 2.34, so the square is 2 and the message names its left edge,
        // 256.
        const std::pair<long, long> spot{static_cast<long>(std::floor(p.x / kSpotSide)),
                                         static_cast<long>(std::floor(p.y / kSpotSide))};
        // The 33rd thing in a square ends the count, so the message names the first square to go
        // over in list order, not the fullest one.
        if (++inSpot[spot] > kMostInOneSpot)
            return "This level piles more than " + std::to_string(kMostInOneSpot) + " things on one spot (near " +
                   std::to_string(static_cast<long>(spot.first * kSpotSide)) + ", " +
                   std::to_string(static_cast<long>(spot.second * kSpotSide)) + "); the game cannot play it.";
    }
    return {};
}

ReadResult read(const std::filesystem::path& path, const Defaults& defaults, const Lookup& lookup, int marker) {
    // One byte more than the limit tells a file that is too large from one that is exactly at it.
    std::optional<std::string> text = eng::files::readText(path, kMaxFileBytes + 1);
    if (!text) {
        ReadResult out;
        out.problems.push_back("level file missing or unreadable");
        return out;
    }
    return readText(*text, defaults, lookup, marker);
}

std::string toText(const Level& level) {
    // Starts from empty text, so keys of an older file are not carried over.
    eng::IniFile ini = eng::IniFile::fromText("");
    ini.writeReal(kSection, "size", level.size);
    ini.writeReal(kSection, "weather", level.weather);
    ini.writeReal(kSection, "music", level.music);
    ini.writeReal(kSection, "powerup", level.powerup);
    ini.writeString(kSection, "winmsg", level.winmsg);
    ini.writeReal(kSection, "winicon", level.winicon);
    // Three separate loops keep the keys grouped as all t, then all x, then all y; a single loop
    // would change their fixed order.
    for (int k = 0; k < 6; ++k) ini.writeReal(kSection, layerKey('t', k), level.bgT[k]);
    for (int k = 0; k < 6; ++k) ini.writeReal(kSection, layerKey('x', k), level.bgX[k]);
    for (int k = 0; k < 6; ++k) ini.writeReal(kSection, layerKey('y', k), level.bgY[k]);
    std::vector<eng::ListValue> values;
    values.reserve(level.placed.size() * 3);
    for (const Placed& p : level.placed) {
        // The order name, x, y is what readText expects in its steps of three. The object number
        // is not written; the reader gets it again from the name.
        values.emplace_back(p.name);
        values.emplace_back(p.x);
        values.emplace_back(p.y);
    }
    ini.writeString(kSection, "data", eng::writeList(values));
    return ini.toText();
}

bool write(const std::filesystem::path& path, const Level& level, std::string* error) {
    return eng::files::writeTextAtomic(path, toText(level), error);
}

} // namespace level_file
