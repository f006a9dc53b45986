#pragma once
// The music table, the mute toggle and the touch keys' set-up.
#include "platform/engine/system.hpp"
#include "state/global.hpp"
#include "state/save_file.hpp"

#include <filesystem>
#include <optional>

// scrMusicCreatePlaylist: the ten tracks by role, sound numbers 0 to 9 (the first ten rows of the sound table).
void scrMusicCreatePlaylist(Global& global);

// The master volume that goes with the mute setting: 0 while muted, else 1. Applied at start-up, after each
// re-read of the save file and by every mute toggle.
double masterVolumeFor(const Global& global);

struct MuteToggle {
    double masterVolume = 1; // the caller applies it
    SaveReport save;         // writing MUTE, MUSIC and SOUND
};

// scrMuteUnmute: mutes everything (mute 1, music and sounds 0) or unmutes it (mute 0, music and sounds 1, even
// if one of them was off before muting), and writes MUTE, MUSIC and SOUND, in that order. Starts or stops
// nothing: playing music goes on, silent while muted.
MuteToggle scrMuteUnmute(Global& global, const std::filesystem::path& dataFolder);

// A rectangle of the screen that acts as a key while touched.
struct TouchKey {
    double x = -9000;
    double y = -9000;
    double width = 4;
    double height = 4;
    int key = 90;
};

// What the engine must do to set up touch input, as scrVirtualKeysAssign decides it.
struct TouchKeySetup {
    // The size to give the layer drawn over the screen (the view's size); none in a web browser, where the layer
    // keeps its own size.
    std::optional<double> guiWidth;
    std::optional<double> guiHeight;
    int removeKey = -100; // handle of the touch key to remove first; -100 for none
    // The touch key to register; its handle goes into global.vKeyShoot. It lies outside every screen, so it never
    // fires: touches reach the game as mouse presses instead.
    TouchKey key;
};

// scrVirtualKeysAssign: marks touch input as set up (global.virtualKeys 1) and says which touch key to register
// for global.keyShoot, removing the one registered before, so that one touch key exists at a time. Clears
// global.vKeyShoot until the caller stores the new key's handle.
TouchKeySetup scrVirtualKeysAssign(Global& global, const eng::SystemInfo& system);

// Whether the system takes touch keys: Android, iOS and web browsers.
bool usesTouchKeys(const eng::SystemInfo& system);
