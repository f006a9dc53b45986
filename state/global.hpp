#pragma once
// The global game state: one flat set of named globals shared by every part of the game and read and written
// directly (global.hpCurrent, global.fadeToRoom, global.VIEW_WIDTH ...). Each topic lives in its own header; the
// default member initialisers are the first values that the start-up gives, so a fresh Global is the state of a
// fresh game before the save file is read. The start-up then applies, in its order: the data folder, the
// system's values, the save file (save_file.hpp), the music table and the views, and at game start the game-start
// values.
//
// Numbers are reals (double), as the game computes with them, except the numbers of rooms, objects, sprites and
// sounds, key codes, gamepad buttons, colours and handles, which are whole by nature and are int.
#include "platform/engine/system.hpp"
#include "state/global_achievements.hpp"
#include "state/global_colours.hpp"
#include "state/global_editor.hpp"
#include "state/global_input.hpp"
#include "state/global_interface.hpp"
#include "state/global_music.hpp"
#include "state/global_platform.hpp"
#include "state/global_run.hpp"
#include "state/global_settings.hpp"
#include "state/global_views.hpp"
#include "state/global_worlds.hpp"
#include "state/level_progress.hpp"

#include <filesystem>

struct Global : SettingsState,
                PlatformState,
                InterfaceState,
                RunState,
                InputState,
                ColourState,
                EditorState,
                ViewState,
                MusicState,
                LevelProgressState,
                LevelButtonState,
                WorldState,
                AchievementState {};

// The values set at game start, after the save file has been read: sound and music stay off through the intros
// (the first menu room re-reads both), the dialog pause is off, the game starts in forward play, the touch keys
// are not set up, and the player's constants and the result screen's shortcuts are set.
void applyGameStart(Global& global);

// The values that depend on the system: the tip overlay (empty on desktops, the touch hint elsewhere) and the
// store page that the rate prompt opens (none known on Linux, Windows and in browsers).
void applySystemDefaults(Global& global, const eng::SystemInfo& system);

// Puts the levels folders in the data folder and creates them when missing: customLevelsPath is
// <data>/published, steamUserdataPath (resolved) is <data>/levels. False if a folder could not be made.
bool applyDataFolder(Global& global, const std::filesystem::path& dataFolder);

// Gives every global that the save file holds (settings, level progress, worlds, achievements) its first value
// again. The load starts from these, and erasing the save data returns memory to them.
void applySavedDefaults(Global& global);
