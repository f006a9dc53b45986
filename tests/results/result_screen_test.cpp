// The level result screen: the real replay of level 28 to its exit, then the grading, records and unlocks of a
// win, and the save file's keys read back after the screen.
#include <gtest/gtest.h>

#include <cmath>

#include "results/screen_win.hpp"
#include "state/save_keys.hpp"
#include "tests/results/result_fixture.hpp"

namespace {

using resulttest::ResultGame;

constexpr long kLevel28Exit = 657; // the replay leaves level 28 at its left edge in this frame
constexpr double kLevel28Time = 15;

ObjScreenWin* screenOf(ResultGame& t) { return t.world().first<ObjScreenWin>(); }

// Opens the result screen of the room as its level exit does, with the run's failures and time.
ObjScreenWin* winIn(ResultGame& t, double failures, double seconds) {
    t.global().currentDeaths = failures;
    t.global().currentMinutes = std::floor(seconds / 60);
    t.global().currentSeconds = seconds - 60 * std::floor(seconds / 60);
    t.global().currentTime = seconds;
    t.levelExit();
    return screenOf(t);
}

// Closes the screen as a button does and lets the cool-down lapse, ready for the next exit in the same room.
void closeScreen(ResultGame& t) {
    t.world().destroyAll(objScreenWin);
    t.global().winscreenCreateCoolDownCurrent = 0;
}

TEST(ResultLevelWin, Level28ReplayShowsGoldTimeAndFailuresAndSavesThem) {
    ResultGame t;
    t.global().currentWorld = 1;
    t.playReplay("rooW1_Level7");
    ASSERT_EQ(t.runUntilScreen(), kLevel28Exit);
    ObjScreenWin* screen = screenOf(t);
    const eng::ViewInfo& v = t.world().views[0];
    EXPECT_DOUBLE_EQ(screen->x, v.xview + v.wview / 2);
    EXPECT_EQ(t.global().paused, 1);
    EXPECT_EQ(t.global().currentScore, 3) << "no failure: gold";
    EXPECT_EQ(t.global().currentTime, kLevel28Time);
    EXPECT_EQ(screen->currentLevel, "W1_Level28");
    EXPECT_EQ(screen->newRecScore, kNewRecord);
    EXPECT_EQ(screen->newRecTime, kNewRecord) << "the first win always sets the time";
    for (auto [button, dx] : {std::pair{objBtnRetry, -168}, {objBtnMenu, 0}, {objBtnNextLevel, 168}}) {
        const eng::Instance* b = t.world().first(button);
        ASSERT_NE(b, nullptr) << button;
        EXPECT_DOUBLE_EQ(b->x, screen->x + dx);
        EXPECT_DOUBLE_EQ(b->y, screen->y + 178);
        EXPECT_FALSE(b->visible) << "hidden until the pop-in grows it";
    }

    const eng::IniFile file = t.saveFile();
    EXPECT_EQ(file.readReal("SCORE", "W1_Level28", -1), 3);
    EXPECT_EQ(file.readReal("SCORE", "W1_Level28_Time", -1), kLevel28Time);
    EXPECT_EQ(file.readReal("SCORE", "W1_SCORE", -1), 1) << "the level's first gold";
    EXPECT_EQ(file.readReal("SCORE", "W1_TIME", -1), kLevel28Time);
    EXPECT_EQ(file.readReal("LEVELS", "W1_Level27", -1), 1) << "level 27 is unlocked";
    EXPECT_EQ(file.readReal("LEVELS", "W2", -1), 0) << "no world opens after level 28";
    EXPECT_EQ(file.readReal("ACHIEVEMENTS", "achStateGoldDigger", -1), 1);

    // The appear animation (7 pictures at 0.35, its first step in the frame of the exit) ends 19 frames later:
    // the panel, and the pop-in animator.
    t.runTo(kLevel28Exit + 18);
    EXPECT_NE(screen->sprite_index, sprScreenWin);
    EXPECT_FALSE(t.world().exists(objOptionsAniController));
    t.runTo(kLevel28Exit + 19);
    EXPECT_EQ(screen->sprite_index, sprScreenWin);
    EXPECT_TRUE(t.world().exists(objOptionsAniController));
    EXPECT_EQ(scoreLine(3, screen->newRecScore), "SCORE: GOLD - NEW RECORD!");
    EXPECT_EQ(failuresLine(t.global().currentDeaths), "DEATHS AND TIME PARADOXES: 0");
    EXPECT_EQ(timeLine(0, 15, screen->newRecTime), "TIME: 00:15 - NEW RECORD!");

    // The player stays outside the room and the exit comes again: still one screen, unchanged.
    t.runTo(kLevel28Exit + 60);
    EXPECT_EQ(t.world().count(objScreenWin), 1);
    EXPECT_EQ(screenOf(t), screen);

    // Next (Z) fades to level 27; the screen's end re-reads the file and ends the run.
    t.input("1 tap z");
    t.runTo(kLevel28Exit + 61);
    EXPECT_FALSE(t.world().exists(objScreenWin));
    EXPECT_EQ(t.global().currentTime, 0);
    EXPECT_EQ(t.global().paused, 0);
    EXPECT_EQ(t.global().w1_level[27].unlocked, 1);
    EXPECT_EQ(t.global().w1_level[28].score, 3);
    t.runTo(kLevel28Exit + 66);
    EXPECT_EQ(t.world().room(), rooW1_Level1_10);
}

TEST(ResultLevelWin, FailuresGiveTheMedal) {
    const struct {
        double failures;
        int medal;
    } cases[] = {{0, 3}, {1, 2}, {2, 2}, {3, 2}, {4, 1}, {5, 1}};
    for (const auto& c : cases) {
        ResultGame t;
        t.startRoom(rooW1_Level7);
        winIn(t, c.failures, 30);
        EXPECT_EQ(t.global().currentScore, c.medal) << c.failures;
        EXPECT_EQ(t.saveFile().readReal("SCORE", "W1_Level28", -1), c.medal) << c.failures;
        EXPECT_EQ(t.saveFile().readReal("SCORE", "W1_SCORE", -1), c.medal == 3 ? 1 : 0) << c.failures;
    }
}

// Times read as the level buttons show them, two digits each: 1 minute 5 is never "1.5", which reads as 1:50.
TEST(ResultLevelWin, TimesShowMinutesAndSecondsWithTwoDigitsEach) {
    const struct {
        double minutes, seconds;
        const char* line;
    } cases[] = {{1, 5, "TIME: 01:05 "}, {0, 0, "TIME: 00:00 "}, {12, 59, "TIME: 12:59 "}, {104, 7, "TIME: 104:07 "}};
    for (const auto& c : cases)
        EXPECT_EQ(timeLine(c.minutes, c.seconds, ""), c.line);
}

TEST(ResultLevelWin, TheBestTimeIsKeptOnlyWhenBetterAndTheWorldTotalIsTheSumOfBests) {
    ResultGame t;
    t.writeSave("SCORE", "W1_Level30_Time", 100);
    t.writeSave("SCORE", "W1_Level28_Time", 50);
    t.writeSave("SCORE", "W1_Level28", 3);
    t.startRoom(rooW1_Level7);

    ObjScreenWin* slower = winIn(t, 2, 60);
    EXPECT_EQ(slower->newRecTime, "");
    EXPECT_EQ(slower->newRecScore, "") << "silver does not beat the stored gold";
    EXPECT_EQ(t.saveFile().readReal("SCORE", "W1_Level28_Time", -1), 50);
    EXPECT_EQ(t.saveFile().readReal("SCORE", "W1_Level28", -1), 3);
    EXPECT_EQ(t.saveFile().readReal("SCORE", "W1_TIME", 0), 0);
    EXPECT_EQ(t.saveFile().readReal("LEVELS", "W1_Level27", -1), 1) << "every win unlocks the next level";
    closeScreen(t);

    ObjScreenWin* equal = winIn(t, 0, 50);
    EXPECT_EQ(equal->newRecTime, "") << "an equal time is no record";
    closeScreen(t);

    ObjScreenWin* faster = winIn(t, 0, 40);
    EXPECT_EQ(faster->newRecTime, kNewRecord);
    EXPECT_EQ(t.saveFile().readReal("SCORE", "W1_Level28_Time", -1), 40);
    EXPECT_EQ(t.saveFile().readReal("SCORE", "W1_TIME", -1), 140) << "100 + 40, the old best taken out";
    EXPECT_EQ(t.saveFile().readReal("SCORE", "W1_SCORE", 0), 0) << "a second gold adds no gold";
}

TEST(ResultLevelWin, LevelOneOpensTheNextWorldOnce) {
    ResultGame t;
    t.global().currentWorld = 1;
    t.startRoom(rooW1_Level9_9_1);
    ObjScreenWin* first = winIn(t, 0, 20);
    EXPECT_EQ(first->nextWorld, "W2");
    EXPECT_EQ(t.global().newWorldUnlocked, 1);
    const eng::IniFile file = t.saveFile();
    EXPECT_EQ(file.readReal("LEVELS", "W2", -1), 1);
    EXPECT_EQ(file.readReal("LEVELS", "W2_Level30", -1), 1);
    EXPECT_EQ(file.readReal("ACHIEVEMENTS", "achStateColumbus", -1), 2);
    closeScreen(t); // the re-read opens world 2 in memory
    t.global().newWorldUnlocked = 0;

    winIn(t, 0, 20);
    EXPECT_EQ(t.global().newWorldUnlocked, 0) << "a replay opens nothing new";
    EXPECT_EQ(t.saveFile().readReal("ACHIEVEMENTS", "achStateColumbus", -1), 2);
}

TEST(ResultLevelWin, TheLastLevelCompletesTheGame) {
    ResultGame t;
    t.global().currentWorld = 3;
    t.startRoom(rooW3_Level1);
    winIn(t, 0, 20);
    EXPECT_EQ(t.global().gameCompleted, 1);
    EXPECT_EQ(t.saveFile().readReal("LEVELS", "W4", -1), 1);
    EXPECT_EQ(t.saveFile().readReal("LEVELS", "W3_Level1", -1), 1) << "its own key again";
}

TEST(ResultLevelWin, ARoomThatIsNoCampaignLevelRecordsNothing) {
    ResultGame t;
    t.startRoom(rooW1_Level10_6);
    t.global().currentTime = 12;
    const std::string before = t.saveFile().toText();
    t.world().instanceCreate(512, 384, objScreenWin);
    ASSERT_TRUE(t.world().exists(objScreenWin));
    EXPECT_EQ(t.saveFile().toText(), before);
    EXPECT_FALSE(screenOf(t)->recorded);
}

} // namespace
