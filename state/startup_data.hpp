#pragma once
// The data side of the start-up object's creation work, in its order, for the start-up object to call once:
// the object-name map, the cleared custom level, the run files removed, the version, the system's values, the
// levels folders, the save file loaded or created, the music table and the view size. What the engine must then
// apply (the rooms' views, the window, the master volume) comes back as data.
#include "platform/engine/system.hpp"
#include "state/global.hpp"
#include "state/save_file.hpp"
#include "state/views.hpp"

#include <filesystem>
#include <vector>

struct StartUpData {
    SaveFileLoad save;            // its message, when not empty, is shown to the player
    bool levelFoldersMade = true; // false: the levels folders could not be created
    ViewSize viewSize;
    std::vector<RoomView> views; // to apply to the rooms
    DisplaySetup display;        // applied after the load, so that the full-screen setting is the saved one
    double masterVolume = 1;     // follows the loaded mute setting
};

// Expects a Global with its first values (a fresh one). The game-start values follow later (applyGameStart).
StartUpData prepareGlobalState(Global& global, const eng::SystemInfo& system, const std::filesystem::path& dataFolder);
