/*
 * Fills in the track table, flips the mute setting and prepares the touch key. These functions
 * change Global and the save file but leave the engine's part to the caller: scrMuteUnmute returns
 * the volume to apply, scrVirtualKeysAssign the key to remove and the one to register.
 */
#include "state/music.hpp"

#include "state/ids.hpp"
#include "state/save_keys.hpp"

void scrMusicCreatePlaylist(Global& global) {
    global.musictrackMainTheme = sndTrackMainTheme;
    global.musictrackCredits = sndTrackCredits;
    global.musictrackWorld1 = sndTrackWorld1;
    global.musictrackBoss1 = sndTrackBoss1;
    global.musictrackWorld2 = sndTrackWorld2;
    global.musictrackBoss2 = sndTrackBoss2;
    global.musictrackWorld3 = sndTrackWorld3;
    global.musictrackBoss3 = sndTrackBoss3;
    global.musictrackWorld5 = sndTrackWorld5;
    global.musictrackHappyEnding = sndTrackHappyEnding;
}

double masterVolumeFor(const Global& global) { return global.mute != 0 ? 0.0 : 1.0; }

MuteToggle scrMuteUnmute(Global& global, const std::filesystem::path& dataFolder) {
    // The new music and sound setting equals the old mute: mute 0 gives on 0 and then mute 1,
    // while any other mute gives on 1 and mute 0.
    const double on = global.mute == 0 ? 0 : 1; // muting turns music and sounds off, unmuting turns both on
    global.mute = 1 - on;
    global.musicOn = on;
    global.soundsOn = on;

    MuteToggle result;
    result.masterVolume = masterVolumeFor(global);
    SaveBatch batch(dataFolder);
    batch.writeReal(kSectionSettings, "MUTE", global.mute);
    batch.writeReal(kSectionSettings, "MUSIC", global.musicOn);
    batch.writeReal(kSectionSettings, "SOUND", global.soundsOn);
    // An explicit close is what brings the outcome to the caller. If the write fails, the settings
    // in memory stay changed.
    result.save = batch.close();
    return result;
}

TouchKeySetup scrVirtualKeysAssign(Global& global, const eng::SystemInfo& system) {
    global.virtualKeys = 1;
    TouchKeySetup setup;
    if (!system.inBrowser()) {
        setup.guiWidth = global.VIEW_WIDTH;
        setup.guiHeight = global.VIEW_HEIGHT;
    }
    // Copied out before the next line clears it, or the old key would never be removed.
    setup.removeKey = global.vKeyShoot;
    global.vKeyShoot = -100;
    setup.key.key = global.keyShoot;
    return setup;
}

bool usesTouchKeys(const eng::SystemInfo& system) {
    return system.kind == eng::SystemKind::Android || system.kind == eng::SystemKind::IOS || system.inBrowser();
}
