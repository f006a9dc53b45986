// The result buttons: each one's key and gamepad shortcut, the click delay of Retry and Menu, Next's fade and
// the launch cool-down it arms; the speedrun and custom-level screens.
#include <gtest/gtest.h>

#include <fstream>

#include "results/screen_win.hpp"
#include "tests/results/result_fixture.hpp"

namespace {

using resulttest::ResultGame;

// Level 28 won (its exit called in the frame after the room's first), with no failure in 30 seconds.
void winLevel28(ResultGame& t) {
    t.global().currentWorld = 1;
    t.startRoom(rooW1_Level7);
    t.runTo(t.world().frame() + 5);
    t.global().currentTime = 30;
    t.levelExit();
    // A failed ASSERT_TRUE returns from this void helper only; the calling test goes on with its
    // next line.
    ASSERT_TRUE(t.world().exists(objScreenWin));
}

TEST(ResultButtons, EachShortcutActsInTheFrameOfItsPress) {
    // The inputs are script text whose frame numbers count from the call of t.input, so 1 is the
    // next frame. The pad rows connect the pad on a line before the tap, in the same frame.
    const struct {
        const char* input;
        // Next's rows still expect level 28's room here, because the fade changes the room only
        // some frames later; fadeToRoom tells where it leads.
        int roomAfter;     // the room one frame later
        bool fadesToNext;  // Next: the fade to level 27 runs
    } cases[] = {
        {"1 tap r", rooW1_Level7, false},
        {"1 connect pad\n1 tap pad shoulderr", rooW1_Level7, false},
        {"1 tap m", rooMenuLevelsWorld1, false},
        {"1 connect pad\n1 tap pad triggerl", rooMenuLevelsWorld1, false},
        {"1 tap z", rooW1_Level7, true},
        {"1 connect pad\n1 tap pad triggerr", rooW1_Level7, true},
        {"1 tap mouse right 10 10", rooW1_Level7, true},
    };
    // Each press closes the screen and changes the global state, so each case needs a game of its
    // own.
    for (const auto& c : cases) {
        ResultGame t;
        winLevel28(t);
        // The same sum that input() does for a leading 1: with the world at frame 6, pressed is 7
        // and "1 tap r" becomes "7 tap r".
        const long pressed = t.world().frame() + 1;
        t.input(c.input);
        t.runTo(pressed);
        EXPECT_FALSE(t.world().exists(objScreenWin)) << c.input;
        EXPECT_EQ(t.world().room(), c.roomAfter) << c.input;
        EXPECT_EQ(t.global().fadeToBlack, c.fadesToNext ? 1 : 0) << c.input;
        if (c.fadesToNext) {
            EXPECT_EQ(t.global().fadeToRoom, rooW1_Level1_10) << c.input;
            t.runTo(pressed + 1);
            EXPECT_FALSE(t.world().exists(objBtnRetry)) << "Retry and Menu go with their screen";
            EXPECT_FALSE(t.world().exists(objBtnMenu));
        }
    }
}

TEST(ResultButtons, RetryAndMenuTakeClicksOnlyFiveFramesAfterTheyAppear) {
    ResultGame t;
    winLevel28(t);
    const eng::Instance* retry = t.world().first(objBtnRetry);
    // The position is copied into text before any frame runs, since the button goes with its
    // screen and the pointer must not be read after that.
    const std::string at = " " + std::to_string(retry->x) + " " + std::to_string(retry->y);
    // Both clicks go into one script, because a second call of input() would replace the first. No
    // frame runs before opened is read, so with opened at 6 they fall in frames 10 and 12.
    t.input("4 tap mouse left" + at + "\n6 tap mouse left" + at);
    const long opened = t.world().frame();
    t.runTo(opened + 4);
    EXPECT_TRUE(t.world().exists(objScreenWin)) << "4 frames in: the click does nothing";
    t.runTo(opened + 6);
    EXPECT_FALSE(t.world().exists(objScreenWin));
    // Retry leads back to the same room, so the vanished screen is what proves the click; this
    // line rules out Menu's room.
    EXPECT_EQ(t.world().room(), rooW1_Level7);
}

TEST(ResultButtons, NextArmsTheCoolDownThatKeepsTheNextScreenShutFor90Frames) {
    ResultGame t;
    winLevel28(t);
    t.input("1 tap z");
    const long pressed = t.world().frame() + 1;
    t.runTo(pressed);
    // Counting the frame of the press as the first, pressed + 4 is the fifth. The frame count runs
    // on through the room change, so all later offsets share this base.
    t.runTo(pressed + 4);
    EXPECT_EQ(t.world().room(), rooW1_Level1_10) << "the room changes on the fade's fifth frame";
    // The end of the first screen sets the run's time back to 0, so the second win needs a time of
    // its own.
    t.global().currentTime = 10;
    t.runTo(pressed + 88);
    t.levelExit();
    EXPECT_FALSE(t.world().exists(objScreenWin)) << "88 frames after Next";
    t.runTo(pressed + 90);
    EXPECT_EQ(t.global().winscreenCreateCoolDownCurrent, 0);
    t.levelExit();
    EXPECT_TRUE(t.world().exists(objScreenWin)) << "90 frames after Next";
    // The level key shows that this is a new screen for the room Next led to, not level 28's
    // again.
    EXPECT_EQ(t.world().first<ObjScreenWin>()->currentLevel, "W1_Level27");
}

TEST(ResultButtons, AfterTheBossReversePlayIsOnFromTheMomentTheScreenOpens) {
    ResultGame t;
    t.global().currentWorld = 1;
    t.startRoom(rooW1_Boss);
    // Cleared after the room's start and directly before the exit. No frame follows the exit
    // either, so the 1 can only come from opening the screen.
    t.global().inReverse = 0;
    t.levelExit();
    EXPECT_EQ(t.global().inReverse, 1);
}

TEST(ResultSpeedrun, TheRunsEndIsGradedAndItsBestsKept) {
    ResultGame t;
    t.global().currentWorld = 3;
    t.startRoom(rooW3_Level1);
    // This room is the campaign's last level, where a normal win writes 1 to LEVELS W4. The mode
    // alone makes the same exit open the speedrun screen and leave W4 at 0.
    t.global().speedRunnerMode = 1;
    t.global().currentDeaths = 3;
    t.global().currentTime = 725;
    t.levelExit();
    ASSERT_TRUE(t.world().exists(objScreenWinSpeedrunner1));
    EXPECT_TRUE(t.world().exists(objScreenWin)) << "a campaign result screen";
    // Three failures give silver, as in a single level.
    EXPECT_EQ(t.global().currentScore, 2);
    // The default of -1 tells a missing key from a stored 0, so the W4 check below also proves
    // that the key is in the file.
    EXPECT_EQ(t.saveFile().readReal("SCORE", "WSpeedrunner_SCORE", -1), 2);
    EXPECT_EQ(t.saveFile().readReal("SCORE", "WSpeedrunner_TIME", -1), 725);
    EXPECT_EQ(t.saveFile().readReal("LEVELS", "W4", -1), 0) << "a run unlocks nothing";
    const std::vector<std::string>& calls = t.fakes.steam.calls;
    // Guards the index below: with fewer than two calls, size() - 2 would wrap round to a huge
    // number.
    ASSERT_GE(calls.size(), 2u);
    EXPECT_EQ(calls[calls.size() - 2], "uploadLeaderboardScore Speedrunner Mode 725");
    EXPECT_EQ(calls.back(), "storeStats") << "the level's end stores the stats";
    EXPECT_EQ(t.world().count(objBtnNextLevel), 1);
}

TEST(ResultCustom, NextPlaysTheNextFileOfTheListOrReturnsToTheBrowser) {
    ResultGame t;
    const std::filesystem::path level = t.data.path / "custom_level_1.ini";
    // The temporary stream closes at the end of this statement, so the whole file is on disk
    // before the game reads it.
    std::ofstream(level) << "[level]\nsize=2\nmusic=4\ndata=[\"objLE_DummyPlayer\",640,552]\n";
    t.startRoom(rooLE_SmallPlay);
    // The level's size=2 leads to this room, so it is prepared beforehand as startRoom prepares
    // its own.
    t.standIn(rooLE_MediumPlay);
    t.global().customLevels = {level.string()};
    t.global().customLevelsNowPlayingN = 0;
    scrNewRoomCustom(t.controller());
    ASSERT_TRUE(t.world().exists(objScreenWinCustom));
    t.input("1 tap z");
    // One frame is enough here: unlike Next after a campaign level, this one changes the room
    // without a fade.
    t.runTo(t.world().frame() + 1);
    EXPECT_EQ(t.world().room(), rooLE_MediumPlay);
    EXPECT_EQ(t.global().customMusic, 4);
    EXPECT_EQ(t.global().customLevel, level.string());
    EXPECT_EQ(t.global().customLevelsNowPlayingN, 0) << "a list of one plays the same level again";

    ResultGame none;
    none.startRoom(rooLE_SmallPlay);
    scrNewRoomCustom(none.controller());
    none.input("1 tap z");
    none.runTo(none.world().frame() + 1);
    EXPECT_EQ(none.world().room(), rooMenuLevelWorldCustom) << "no list: back to the browser";
}

// The next level's file is outside input: its numbers are checked, and a file too large to be a level is none.
TEST(ResultCustom, NextTakesDefaultsForFaultyNumbersAndRefusesAHugeFileOrOneWithoutAHero) {
    const std::string hero = "data=[\"objLE_DummyPlayer\",640,552]\n";
    // In the first row music and powerup fall back to 6 and -100 while the valid size still picks
    // the medium room. In the second only the size is faulty: it gives the small room, and 8 and 3
    // are kept.
    struct Case {
        std::string body;
        int room;
        int music;
        double powerup;
    } cases[] = {
        {"size=2\nmusic=1e300\npowerup=7\n" + hero, rooLE_MediumPlay, 6, -100}, // the play room reads music again
        {"size=9\nmusic=8\npowerup=3\n" + hero, rooLE_SmallPlay, 8, 3},
        {"size=3\n;" + std::string(8u << 20, 'x') + "\n", rooMenuLevelWorldCustom, -1, -100}, // the browser resets it
        {"size=2\nmusic=8\n", rooMenuLevelWorldCustom, -1, -100}, // no player start: no hero to play it
    };
    for (const Case& c : cases) {
        ResultGame t;
        const std::filesystem::path level = t.data.path / "tarnivocustomlevelnext.ini";
        std::ofstream(level) << "[level]\n" << c.body;
        t.startRoom(rooLE_SmallPlay);
        t.global().customLevels = {level.string()};
        t.global().customMusic = -1;
        // No row expects -1 for the powerup, so each row proves that it was written. For music, -1
        // in the refused rows shows that the file's value did not stay.
        t.global().customPlayerPowerup = -1;
        scrNewRoomCustom(t.controller());
        t.input("1 tap z");
        t.runTo(t.world().frame() + 1);
        // Only the start of the body is printed, which keeps the eight megabytes of the huge file
        // out of a failure message.
        EXPECT_EQ(t.world().room(), c.room) << c.body.substr(0, 30);
        EXPECT_EQ(t.global().customMusic, c.music);
        EXPECT_EQ(t.global().customPlayerPowerup, c.powerup);
    }
}

TEST(ResultCustom, MenuReturnsToTheBrowserAndTheScreenEndsTheRun) {
    ResultGame t;
    t.startRoom(rooLE_SmallPlay);
    // Both values start above 0, so the zeros at the end prove a reset.
    t.global().currentDeaths = 4;
    t.global().customLevelsTotal = 3;
    scrNewRoomCustom(t.controller());
    t.input("1 tap m");
    t.runTo(t.world().frame() + 1);
    EXPECT_EQ(t.world().room(), rooMenuLevelWorldCustom);
    EXPECT_EQ(t.global().customLevelsTotal, 0);
    EXPECT_EQ(t.global().currentDeaths, 0);
}

} // namespace
