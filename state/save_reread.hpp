#pragma once
// The menus' re-read of the save file, scrMenuLoadData: the result screens write a finished level's medal, time
// and unlocks to the file only, and this brings memory back in line with it. It runs when a menu room starts and
// around each level result screen. It only reads: it never creates or writes the file.
#include "state/global.hpp"

#include <filesystem>

struct SaveFileReread {
    bool fileRead = false;   // false: no readable file; memory was left as it was
    double masterVolume = 1; // what the master volume must be now: 0 while muted, else 1 (the caller applies it)
};

// Reads the settings (SHOWTIPS excepted), the level progress table, the world flags and gold counts and the
// achievement table, each value made valid for its key; a missing key keeps the value in memory (settings and
// achievements) or gives its first value (levels and worlds; and MUSIC and SOUND, which come back on). The jump
// counter achStateCaramba is read only when playerExists is false, since a level counts jumps in memory. The
// four world total times are then the sums of their levels' best times, whatever the file holds for them.
// Applies nothing itself: the caller sets the master volume, and acts on fullScreen and musicOn.
SaveFileReread scrMenuLoadData(Global& global, const std::filesystem::path& dataFolder, bool playerExists);
