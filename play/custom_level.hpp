#pragma once
// Building a custom level from its level file in a custom play room. A level file is outside input (shared
// levels, hand edits), so the reader is strict: a file over 8 MiB is refused, numbers out of their range take
// the reader's default, only objects that the editor can place (and its own companions) are built, and one
// player-start marker at most.
#include <array>
#include <cstddef>
#include <filesystem>
#include <string>
#include <vector>

#include "platform/engine/registry.hpp"

inline constexpr std::size_t kMaxLevelFileBytes = 8u << 20;

struct PlacedObject {
    int object = -1;
    double x = 0, y = 0;
};

struct LevelFile {
    double size = 1;    // 1 small, 2 medium, 3 large
    double weather = 0; // 0 none, 1 rain, 2 snow, 3 acid
    int music = 6;      // a track of the music table, or -100 for none
    std::string winmsg;
    double winicon = 0;
    std::array<double, 6> bgT{}, bgX{}, bgY{};
    std::vector<PlacedObject> objects; // in file order
    std::vector<std::string> problems; // what was refused or defaulted, for the log
};

// Whether a level file may create this object: the ground pieces, hazards, reversers and the editor's
// dummies and player-start marker (the dummies create the real enemies and items themselves).
bool placeableFromLevelFile(const eng::Registry& registry, int object);

// Reads a level file. `ok` is false (and nothing is to be built) when the file is missing, too large or not
// readable; a faulty "data" list builds no objects but keeps the settings.
struct LevelFileRead {
    bool ok = false;
    LevelFile level;
};
LevelFileRead readLevelFile(const std::filesystem::path& path, const eng::Registry& registry,
                            const std::string& defaultWinMsg, double defaultWinIcon);
