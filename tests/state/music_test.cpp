/*
 * Checks the playlist numbers, the mute toggle and the touch key setup by calling the state
 * functions directly on a Global, with no running game. What depends on the disk gets a
 * DataFolder, and what depends on the platform gets a system made by systemOf. The functions give
 * part of their result in the returned struct and part in the Global, so the tests look at both.
 */
#include "platform/data/ini_file.hpp"
#include "state/music.hpp"
#include "state/save_file.hpp"
#include "tests/state/state_test_support.hpp"

#include <gtest/gtest.h>

namespace {

using eng::SystemKind;
using state_test::DataFolder;
using state_test::systemOf;

TEST(StateMusic, PlaylistNamesTheTenTracksByRole) {
    Global global;
    // This value must be overwritten: the playlist gives the track 8, its position in the array
    // below.
    global.musictrackWorld5 = -100;
    scrMusicCreatePlaylist(global);
    const int tracks[] = {global.musictrackMainTheme,  global.musictrackCredits, global.musictrackWorld1,
                          global.musictrackBoss1,      global.musictrackWorld2,  global.musictrackBoss2,
                          global.musictrackWorld3,     global.musictrackBoss3,   global.musictrackWorld5,
                          global.musictrackHappyEnding};
    for (int i = 0; i < 10; ++i)
        EXPECT_EQ(tracks[i], i);
}

TEST(StateMusic, MuteToggleSwitchesEverythingAndStoresIt) {
    DataFolder data;
    Global global;
    global.soundsOn = 0; // switched off in the settings before muting
    MuteToggle muted = scrMuteUnmute(global, data.path());
    EXPECT_TRUE(muted.save.ok);
    EXPECT_EQ(muted.masterVolume, 0);
    EXPECT_EQ(global.mute, 1);
    EXPECT_EQ(global.musicOn, 0);

    MuteToggle unmuted = scrMuteUnmute(global, data.path());
    EXPECT_EQ(unmuted.masterVolume, 1);
    EXPECT_EQ(global.mute, 0);
    EXPECT_EQ(global.musicOn, 1);
    EXPECT_EQ(global.soundsOn, 1); // both come back on

    const eng::IniFile file = eng::IniFile::open(data.saveFile());
    // No file existed before the first toggle, so this list is exactly what the toggles write. The
    // second toggle replaces the values and adds no second set of keys.
    EXPECT_EQ(file.keys("SETTINGS"), (std::vector<std::string>{"MUTE", "MUSIC", "SOUND"}));
    // The default of -1 is never written here, so a missing key fails the check.
    EXPECT_EQ(file.readReal("SETTINGS", "MUTE", -1), 0);
    EXPECT_EQ(file.readReal("SETTINGS", "MUSIC", -1), 1);
    EXPECT_EQ(file.readReal("SETTINGS", "SOUND", -1), 1);
}

TEST(StateMusic, TouchKeyLiesOffScreenAndIsReplacedNotAdded) {
    Global global;
    global.VIEW_WIDTH = 960;
    global.VIEW_HEIGHT = 640;
    const TouchKeySetup first = scrVirtualKeysAssign(global, systemOf(SystemKind::Android));
    EXPECT_EQ(global.virtualKeys, 1);
    EXPECT_EQ(first.removeKey, -100);
    EXPECT_EQ(first.guiWidth, 960);
    EXPECT_EQ(first.guiHeight, 640);
    EXPECT_EQ(first.key.x, -9000);
    EXPECT_EQ(first.key.y, -9000);
    EXPECT_EQ(first.key.width, 4);
    EXPECT_EQ(first.key.height, 4);
    EXPECT_EQ(first.key.key, 90);

    global.vKeyShoot = 3; // the handle the engine gave
    const TouchKeySetup again = scrVirtualKeysAssign(global, systemOf(SystemKind::WebBrowser));
    EXPECT_EQ(again.removeKey, 3);
    // The old handle is passed out in removeKey and cleared from the Global in the same call, so a
    // further call cannot pass it out again.
    EXPECT_EQ(global.vKeyShoot, -100);
    EXPECT_FALSE(again.guiWidth); // a browser keeps its own layer size
}

TEST(StateMusic, TouchKeysOnTouchSystemsAndBrowsers) {
    EXPECT_TRUE(usesTouchKeys(systemOf(SystemKind::Android)));
    EXPECT_TRUE(usesTouchKeys(systemOf(SystemKind::IOS)));
    EXPECT_TRUE(usesTouchKeys(systemOf(SystemKind::WebBrowser)));
    EXPECT_FALSE(usesTouchKeys(systemOf(SystemKind::Linux)));
    EXPECT_FALSE(usesTouchKeys(systemOf(SystemKind::WindowsPhone)));
}

} // namespace
