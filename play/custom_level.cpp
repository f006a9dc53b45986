/*
 * Turns a level file into checked settings and a list of objects to place. Each setting is tested
 * on its own and falls back to a default. The "data" text is then read as a flat list of name, x
 * and y, and each name has to pass placeableFromLevelFile. A bad entry is skipped and noted in
 * problems, so the rest of the level survives.
 */
#include "play/custom_level.hpp"

#include <cmath>
#include <system_error>

#include "platform/data/ini_file.hpp"
#include "platform/data/list_text.hpp"

namespace {

// Coordinates beyond this are no place in any room size.
constexpr double kFarthestPlace = 100000;
// Counts list values, not objects: at three values each, 600000 values are 200000 objects.
constexpr std::size_t kMaxPlacedEntries = 3 * 200000;

// A bad value is replaced, not clamped: for a range of 1 to 3 with fallback 1, both 4 and 2.5 give
// 1.
double wholeInRange(double v, double lo, double hi, double fallback) {
    return std::isfinite(v) && v >= lo && v <= hi && v == std::floor(v) ? v : fallback;
}

// Goes by descent, so variants of a root object pass without being listed. A root name that the
// registry does not know allows nothing.
bool isAllowedRoot(const eng::Registry& registry, int object, const char* rootName) {
    int root = registry.objectNumber(rootName);
    if (root < 0) return false;
    const eng::ObjectType* t = registry.object(object);
    if (!t) return false;
    for (int a : t->ancestors)
        if (a == root) return true;
    return false;
}

} // namespace

bool placeableFromLevelFile(const eng::Registry& registry, int object) {
    const eng::ObjectType* t = registry.object(object);
    if (!t) return false;
    // The editor's dummies all start with this prefix; the marker is one of them.
    if (t->name.rfind("objLE_Dummy", 0) == 0) return true;
    for (const char* root : {"objBlock1", "objSpikes1", "objBlockReversePlayer", "objBlockReverseEnemy1",
                             "objTurnAroundSign", "objTurnAroundSignLeft", "objOil1", "objQuicksand1",
                             "objMushroom1", "objSwitch1Up", "objSwitch1Down"})
        if (isAllowedRoot(registry, object, root)) return true;
    return false;
}

LevelFileRead readLevelFile(const std::filesystem::path& path, const eng::Registry& registry,
                            const std::string& defaultWinMsg, double defaultWinIcon) {
    LevelFileRead out;
    std::error_code ec;
    if (!std::filesystem::is_regular_file(path, ec)) return out;
    // The size is checked before the file is opened, so an oversized file is never parsed.
    auto bytes = std::filesystem::file_size(path, ec);
    if (ec || bytes > kMaxLevelFileBytes) {
        out.level.problems.push_back("level file refused: larger than 8 MiB");
        return out;
    }
    eng::IniFile ini = eng::IniFile::open(path, kMaxLevelFileBytes);
    LevelFile& level = out.level;
    level.size = wholeInRange(ini.readReal("level", "size", 1), 1, 3, 1);
    level.weather = wholeInRange(ini.readReal("level", "weather", 0), 0, 3, 0);
    double music = ini.readReal("level", "music", 6);
    // -100 lies outside 0 to 9, so it has to be picked out before the range check would turn it
    // into 6.
    level.music = music == -100 ? -100 : static_cast<int>(wholeInRange(music, 0, 9, 6));
    level.winmsg = ini.readString("level", "winmsg", defaultWinMsg);
    if (level.winmsg.size() > 1000) level.winmsg = defaultWinMsg;
    level.winicon = wholeInRange(ini.readReal("level", "winicon", defaultWinIcon), 0, 1000, defaultWinIcon);
    for (int k = 0; k < 6; ++k) {
        const std::string n = std::to_string(k);
        // The finite and range tests must come before the cast, since converting a double that
        // does not fit an int is undefined.
        double t = ini.readReal("level", "bg" + n + "t", 0);
        // -1 is the level's "no picture"; any other value must name a background.
        level.bgT[k] = (t == -1 || (std::isfinite(t) && t == std::floor(t) && t >= 0 && t < 1e6 &&
                                    registry.background(static_cast<int>(t))))
                           ? t
                           : 0;
        // Rounding comes first, so 12.4 is kept as 12 where wholeInRange alone would give 0.
        level.bgX[k] = wholeInRange(std::round(ini.readReal("level", "bg" + n + "x", 0)), -kFarthestPlace,
                                    kFarthestPlace, 0);
        level.bgY[k] = wholeInRange(std::round(ini.readReal("level", "bg" + n + "y", 0)), -kFarthestPlace,
                                    kFarthestPlace, 0);
    }
    // Set before the list is read, so that an unreadable list still returns the settings as
    // usable.
    out.ok = true;

    eng::ListReadResult list = eng::readList(ini.readString("level", "data", ""), kMaxPlacedEntries);
    if (!list.ok) {
        level.problems.push_back("level data unreadable: " + list.error);
        return out;
    }
    const int marker = registry.objectNumber("objLE_DummyPlayer");
    bool markerSeen = false;
    // Stops before an incomplete entry: 7 values give entries at 0 and 3, and the seventh is
    // reported after the loop.
    for (std::size_t i = 0; i + 2 < list.values.size(); i += 3) {
        const auto* name = std::get_if<std::string>(&list.values[i]);
        const auto* x = std::get_if<double>(&list.values[i + 1]);
        const auto* y = std::get_if<double>(&list.values[i + 2]);
        if (!name || !x || !y || std::abs(*x) > kFarthestPlace || std::abs(*y) > kFarthestPlace) {
            level.problems.push_back("entry " + std::to_string(i / 3) + " skipped: not a name and a place");
            continue;
        }
        int object = registry.objectNumber(*name);
        if (object < 0 || !placeableFromLevelFile(registry, object)) {
            level.problems.push_back("entry " + std::to_string(i / 3) + " skipped: " + *name);
            continue;
        }
        // A negative object was skipped above, so an unknown marker name (-1) can match nothing
        // here. Of several markers the first in file order wins.
        if (object == marker) {
            if (markerSeen) {
                level.problems.push_back("second player start skipped");
                continue;
            }
            markerSeen = true;
        }
        level.objects.push_back({object, *x, *y});
    }
    if (list.values.size() % 3 != 0) level.problems.push_back("level data ends with an incomplete entry");
    return out;
}
