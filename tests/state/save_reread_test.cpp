/*
 * Checks scrMenuLoadData, which reads the save file again into a game that has already started.
 * What a missing key does depends on its kind: it may give the first value, switch something on or
 * leave memory alone. The tests therefore set memory to a value that differs from the file and see
 * which side wins. StartedGame prepares that state, and a test then changes the Global and calls
 * reread. The test without a file uses a bare DataFolder, because StartedGame always writes one.
 */
#include "state/save_file.hpp"
#include "state/save_reread.hpp"
#include "tests/state/state_test_support.hpp"

#include <gtest/gtest.h>

namespace {

using state_test::DataFolder;
using state_test::readRaw;
using state_test::writeRaw;

// A game after its start-up on an existing file: loaded, then game start (sound and music off).
struct StartedGame {
    DataFolder data;
    Global global;
    explicit StartedGame(std::string_view saveFile) {
        // The file has to be there before the load, which would otherwise create a complete one
        // and leave no missing keys to test.
        writeRaw(data.saveFile(), saveFile);
        loadOrCreateSaveFile(global, data.path());
        applyGameStart(global);
    }
    SaveFileReread reread(bool playerExists = false) { return scrMenuLoadData(global, data.path(), playerExists); }
};

TEST(StateReread, MissingMusicAndSoundComeBackOn) {
    StartedGame game("[SETTINGS]\nMUTE=0\nTOOLTIPS=0\n");
    EXPECT_EQ(game.global.musicOn, 0); // game start
    game.global.tooltips = 1;          // a setting in memory whose key is there is read back
    game.global.fullScreen = 0;        // one whose key is missing keeps its value
    const SaveFileReread result = game.reread();
    EXPECT_TRUE(result.fileRead);
    // Were the missing keys to leave memory alone, as FULLSCREEN does below, music and sound would
    // stay at the 0 that game start gave them.
    EXPECT_EQ(game.global.musicOn, 1);
    EXPECT_EQ(game.global.soundsOn, 1);
    EXPECT_EQ(game.global.tooltips, 0);
    EXPECT_EQ(game.global.fullScreen, 0);
}

TEST(StateReread, RestoresStoredSettingsAfterGameStartAndLeavesShowTips) {
    StartedGame game("[SETTINGS]\nMUSIC=1\nSOUND=0\nSHOWTIPS=0\n");
    game.global.showTips = 1;
    game.reread();
    EXPECT_EQ(game.global.musicOn, 1);
    EXPECT_EQ(game.global.soundsOn, 0);
    // The file says 0, so a 1 here means that the key is not read again.
    EXPECT_EQ(game.global.showTips, 1);
}

TEST(StateReread, MasterVolumeFollowsMute) {
    StartedGame muted("[SETTINGS]\nMUTE=1\nMUSIC=0\nSOUND=0\n");
    EXPECT_EQ(muted.reread().masterVolume, 0);
    StartedGame heard("[SETTINGS]\nMUTE=0\n");
    EXPECT_EQ(heard.reread().masterVolume, 1);
}

TEST(StateReread, LevelsAndWorldsMissingFromTheFileTakeTheirFirstValues) {
    StartedGame game("[SCORE]\nW1_Level29=3\nW2_SCORE=4\n[LEVELS]\nW2=1\n");
    game.global.w1_level[29].unlocked = 1; // in memory only: the file decides
    game.global.w2_level[3].score = 2;
    game.global.world3Unlocked = 1;
    game.global.world1Unlocked = 0;
    game.reread();
    EXPECT_EQ(game.global.w1_level[29].score, 3);
    EXPECT_EQ(game.global.w1_level[29].unlocked, 0); // a medal without its LEVELS key leaves the level locked
    EXPECT_EQ(game.global.w1_level[30].unlocked, 1);
    EXPECT_EQ(game.global.w2_level[3].score, 0);
    // The total score is taken from W2_SCORE as it stands. No level of world 2 has a score in this
    // file, so a sum would give 0.
    EXPECT_EQ(game.global.world2TotalScore, 4);
    EXPECT_EQ(game.global.world2Unlocked, 1);
    EXPECT_EQ(game.global.world3Unlocked, 0);
    EXPECT_EQ(game.global.world1Unlocked, 1);
}

TEST(StateReread, WorldTimesAreTheSumsOfTheBestTimes) {
    StartedGame game("[SCORE]\nW2_Level4_Time=40\nW2_Level17_Time=55\nW2_TIME=7\nW5_Level10_Time=12\n"
                     "W1_TIME=999\nWSpeedrunner_TIME=3600\n");
    game.reread();
    // 40 + 55 = 95, and the stored W2_TIME=7 is ignored. In the same way W1_TIME=999 gives 0,
    // since no level of world 1 has a time.
    EXPECT_EQ(game.global.world2TotalTime, 95);
    EXPECT_EQ(game.global.world1TotalTime, 0);
    EXPECT_EQ(game.global.world3TotalTime, 0);
    EXPECT_EQ(game.global.world5TotalTime, 12);
    // Unlike the worlds, the speedrunner's time is no sum of level times and comes from its stored
    // key.
    EXPECT_EQ(game.global.worldSpeedrunnerTotalTime, 3600);
}

TEST(StateReread, JumpCounterIsReadOnlyWhileNoPlayerExists) {
    StartedGame game("[ACHIEVEMENTS]\nachStateCaramba=40\nachStateBSoD=3\n");
    game.global.achStateCaramba = 47; // jumps counted in the level so far
    game.global.achStateBSoD = 5;
    game.reread(true);
    // With a player in the room the count of 47 stays, while the other counter is read back from 5
    // to 3.
    EXPECT_EQ(game.global.achStateCaramba, 47);
    EXPECT_EQ(game.global.achStateBSoD, 3);
    game.reread(false);
    // Without a player the file wins, even though its 40 is lower than the 47 in memory.
    EXPECT_EQ(game.global.achStateCaramba, 40);
}

TEST(StateReread, AchievementsMissingFromTheFileKeepMemory) {
    StartedGame game("[ACHIEVEMENTS]\nachBSoD=1\n");
    game.global.achHasTortilla = 1;
    game.global.achStateColumbus = 2;
    game.reread();
    EXPECT_EQ(game.global.achHasBSoD, 1);
    EXPECT_EQ(game.global.achHasTortilla, 1);
    // Memory's 2 stays, although the first value of this key is 1. Missing level keys behave the
    // other way and are reset.
    EXPECT_EQ(game.global.achStateColumbus, 2);
}

TEST(StateReread, DamagedValuesAreMadeValid) {
    StartedGame game("[SCORE]\nW3_Level2=9\nW3_Level2_Time=-40\n[LEVELS]\nW3_Level2=0.9\n[SETTINGS]\nMUTE=junk\n");
    game.global.mute = 1;
    game.reread();
    // The same limits as at the first load: 9 is cut to 3, -40 becomes 0, and 0.9 is rounded to an
    // open level.
    EXPECT_EQ(game.global.w3_level[2].score, 3);
    EXPECT_EQ(game.global.w3_level[2].time, 0);
    EXPECT_EQ(game.global.w3_level[2].unlocked, 1);
    EXPECT_EQ(game.global.mute, 1); // not a number: the value in memory stays
}

TEST(StateReread, WithoutAFileNothingChangesAndNothingIsMade) {
    DataFolder data;
    Global global;
    global.w1_level[12].score = 3;
    global.musicOn = 0;
    global.mute = 1;
    const SaveFileReread result = scrMenuLoadData(global, data.path(), false);
    EXPECT_FALSE(result.fileRead);
    // With no file to read, the volume follows the mute setting in memory.
    EXPECT_EQ(result.masterVolume, 0);
    EXPECT_EQ(global.w1_level[12].score, 3);
    EXPECT_EQ(global.musicOn, 0);
    EXPECT_FALSE(std::filesystem::exists(data.saveFile()));
}

TEST(StateReread, OnlyReadsAndASecondReadChangesNothing) {
    StartedGame game("[SCORE]\nW1_Level5=2\n; a comment the game never wrote\n[ACHIEVEMENTS]\nachStateBSoD=4\n");
    const std::string before = readRaw(game.data.saveFile());
    game.reread();
    const double medal = game.global.w1_level[5].score;
    const double failures = game.global.achStateBSoD;
    const double total = game.global.world1TotalTime;
    game.reread();
    EXPECT_EQ(game.global.w1_level[5].score, medal);
    EXPECT_EQ(game.global.achStateBSoD, failures);
    EXPECT_EQ(game.global.world1TotalTime, total);
    // Comparing bytes covers the comment line too, which a rewrite from the parsed keys alone
    // could lose.
    EXPECT_EQ(readRaw(game.data.saveFile()), before);
}

} // namespace
