#pragma once
// The level file: one custom level as an ini text with the single section "level" (its settings, its six
// background layers and the list of what is placed in it), and the temp save of a playtest, which is the same
// format under the name "tempsave.ini". Every place that reads or writes a level file goes through here.
//
// A level file is outside input (shared levels, hand edits), so the reader is strict:
// - a file over 8 MiB is refused whole;
// - every number outside its range takes the reader's default: size 1-3, weather 0-3, music -100 or a level
//   track (2, 4, 6, 8), power-up -100 or 1-3, win icon 0-2, layer 0 a sky (0, 28, 29, 30), layers 1 to 5 a
//   picture or the empty layer 97, layer offsets finite and within reach of any room (fractions are kept);
// - the placed list is read by the platform's list reader, and a list it refuses makes the level unreadable;
//   each entry is a name and two coordinates; a name is turned into an object only through the caller's
//   allow-list, and at most one player-start marker is taken.
// The writer sets all 25 keys in their fixed order and replaces the file atomically (temporary file + rename).
#include <array>
#include <cstddef>
#include <filesystem>
#include <functional>
#include <optional>
#include <string>
#include <vector>

namespace level_file {

inline constexpr std::size_t kMaxFileBytes = 8u << 20;
inline constexpr const char* kSection = "level";
inline constexpr const char* kTempSaveName = "tempsave.ini";
// Coordinates beyond this are no place in any room size.
inline constexpr double kFarthestPlace = 100000;
inline constexpr int kEmptyLayer = 97;

struct Placed {
    std::string name;
    int object = -1; // the object number the allow-list gave; -1 in a level about to be written
    double x = 0, y = 0;
    bool operator==(const Placed&) const = default;
};

struct Level {
    double size = 1;
    double weather = 0;
    int music = 2;
    double powerup = -100;
    std::string winmsg;
    double winicon = 0;
    std::array<double, 6> bgT{}, bgX{}, bgY{};
    std::vector<Placed> placed; // in list order
    bool operator==(const Level&) const = default;
};

// The value each reader takes for a missing or out-of-range key.
struct Defaults {
    double size = 1;
    double weather = 0;
    int music = 2;
    double powerup = -100;
    std::string winmsg;
    double winicon = 0;
    double background = 0; // picture and offsets of a layer whose key is missing
};

// Turns a name from the file into an object number; -1 refuses it (unknown, or not something a level holds).
using Lookup = std::function<int(const std::string& name)>;

struct ReadResult {
    bool ok = false; // false: the file is missing, too large or its list unreadable; nothing is to be built
    Level level;
    std::vector<std::string> problems; // what was refused or defaulted, one line each
    std::string tooMuchToPlay;         // set by the play readers when they refuse a level as too much to play
};

// Reads level text (as it stands in a file). `marker` is the object number of the player-start marker, of
// which only the first is kept (-1: no such limit).
ReadResult readText(const std::string& text, const Defaults& defaults, const Lookup& lookup, int marker);
// Reads a level file from disk; missing, not a regular file or over 8 MiB gives ok false.
ReadResult read(const std::filesystem::path& path, const Defaults& defaults, const Lookup& lookup, int marker);

// What the game plays at full speed: at most this many placed things in a level, and at most kMostInOneSpot of
// them within any one square of kSpotSide pixels (things on one spot touch each other, and every touching pair
// has its events in every frame). The largest levels shipped hold about 200 things.
inline constexpr std::size_t kMostPlacedToPlay = 10000;
inline constexpr int kMostInOneSpot = 32;
inline constexpr double kSpotSide = 128;
// Why a level holds more than the game plays, as the player is told; empty for a level within the limits. The
// editor still opens such a level, so that its maker can thin it out.
std::string tooMuchToPlay(const Level& level);

// The ini text of a level, its 25 keys in their fixed order.
std::string toText(const Level& level);
// Writes a level file atomically; false (and *error says why) when it could not be written, the old file whole.
bool write(const std::filesystem::path& path, const Level& level, std::string* error = nullptr);

// Range checks, each giving back the value or the fallback.
double checkedSize(double v, double fallback);
double checkedWeather(double v, double fallback);
int checkedMusic(double v, int fallback);
double checkedPowerup(double v, double fallback);
double checkedWinIcon(double v, double fallback);
// A background number for a layer (0 holds a sky, 1 to 5 a picture or the empty layer).
double checkedBackground(int layer, double v, double fallback);
double checkedOffset(double v, double fallback);
bool isSky(double v);
bool isPicture(double v);

} // namespace level_file
