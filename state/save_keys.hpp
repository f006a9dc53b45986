#pragma once
// The keys of the save file TarnivoData.ini: 344 keys in four sections (9 under SETTINGS, 210 under SCORE, 106
// under LEVELS, 19 under ACHIEVEMENTS), each tied to its global, with its first value, its valid range and how
// the menus' re-read treats it. The list is in the order in which a fresh file is written.
#include "state/global.hpp"

#include <functional>
#include <string>
#include <string_view>
#include <vector>

inline constexpr std::string_view kSectionSettings = "SETTINGS";
inline constexpr std::string_view kSectionScore = "SCORE";
inline constexpr std::string_view kSectionLevels = "LEVELS";
inline constexpr std::string_view kSectionAchievements = "ACHIEVEMENTS";

// The longest best time that is kept: 99 hours, 59 minutes and 59 seconds. Anything above it in a file is a
// hand edit or damage and is cut to it, so that sums and texts built from times stay sane.
inline constexpr double kMaxLevelSeconds = 99 * 3600 + 59 * 60 + 59;
// The largest progress counter that is kept (failures, jumps).
inline constexpr double kMaxCounter = 1e9;

// What the re-read (scrMenuLoadData) does with a key.
enum class RereadRule {
    FirstValue,           // read; a missing key gives the key's first value
    Current,              // read; a missing key keeps what memory holds
    CurrentWithoutPlayer, // as Current, but only while no player exists (the jump counter counts in the level)
    NotRead,              // left alone (SHOWTIPS; the world times, which the re-read computes instead)
};

struct SaveKey {
    std::string_view section;
    std::string key;
    double firstValue; // the value of a fresh file, and what the start-up reads for a missing key
    double low;        // valid range, whole numbers only: a value read is rounded and cut to it
    double high;
    RereadRule reread;
    std::function<double&(Global&)> value; // the global the key holds
};

// All 344 keys, in the order of a fresh file.
const std::vector<SaveKey>& saveKeys();

// A value read from the file, made valid for the key: rounded to a whole number and cut to the key's range.
double validSaveValue(const SaveKey& key, double value);
