#pragma once
// Saving and publishing a level: the player-start marker's timed steps that the save dialog starts. A save
// writes the level file into the levels folder and brings the editor back with "level successfully saved!"; a
// publish writes it under a name that also holds the player's Steam name, takes a preview picture of the level
// without the GUI, copies both to the Steam cloud and publishes them to the Workshop, over 210 frames.
#include "editor/player_start.hpp"

namespace level_save {

// The marker alarms that start each operation.
inline constexpr int kSave = 3;
inline constexpr int kPublish = 7;

// A save or a publish is due or still running at this marker: a second one is refused until it ends.
bool operationRunning(const ObjLE_DummyPlayer& marker);

} // namespace level_save
