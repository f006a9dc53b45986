// The level grids: what the buttons show from the progress table, clicks on open and locked levels, the delayed
// reveal after a level, the rocking padlock and the pulse of level 30.
#include "menus/level_buttons.hpp"
#include "tests/menus/menu_fixture.hpp"

namespace {

using menutest::MenuRoom;
struct MenuLevelGrid : MenuRoom {};

ObjBtnChooseLevelParent* button(eng::World& w, int world, int level) {
    return static_cast<ObjBtnChooseLevelParent*>(w.first(levelButtonObject(world, level)));
}

TEST_F(MenuLevelGrid, NewGameOpensOnlyLevel30) {
    startIn(rooMenuLevelsWorld1);
    ObjBtnChooseLevelParent* first = button(world(), 1, 30);
    ASSERT_NE(first, nullptr);
    EXPECT_EQ(first->myunlocked, 1);
    EXPECT_EQ(first->myscore, 0);
    EXPECT_EQ(first->bgColor, global().btnColorNone);
    EXPECT_EQ(first->myTotalTime, "00:00");
    for (int level = 1; level <= 29; ++level) EXPECT_EQ(button(world(), 1, level)->myunlocked, 0) << level;
    // Desktop systems show the grid 104 px higher than the room places it.
    EXPECT_DOUBLE_EQ(first->y, first->ystart - 104);
}

TEST_F(MenuLevelGrid, ShowMedalsAndTimesFromTheSaveFile) {
    saveKey("LEVELS", "W1_Level28", 1);
    saveKey("SCORE", "W1_Level28", 3);
    saveKey("SCORE", "W1_Level28_Time", 605);
    saveKey("LEVELS", "W1_Level27", 1);
    saveKey("SCORE", "W1_Level27", 1);
    saveKey("SCORE", "W1_Level27_Time", 6000);
    startIn(rooMenuLevelsWorld1);
    ObjBtnChooseLevelParent* gold = button(world(), 1, 28);
    EXPECT_EQ(gold->myscore, 3);
    EXPECT_EQ(gold->bgColor, global().btnColorGold);
    EXPECT_EQ(gold->myTotalTime, "10:05");
    ObjBtnChooseLevelParent* bronze = button(world(), 1, 27);
    EXPECT_EQ(bronze->bgColor, global().btnColorBronze);
    EXPECT_EQ(bronze->myTotalTime, "100:00");
    EXPECT_EQ(button(world(), 1, 26)->myunlocked, 0);
}

TEST_F(MenuLevelGrid, OpenLevelEntersItsRoomInReversePlay) {
    saveKey("LEVELS", "W1_Level28", 1);
    startIn(rooMenuLevelsWorld1);
    runToRoomFrame(40); // popped in, click throttle open
    clickOn(levelButtonObject(1, 28));
    EXPECT_EQ(world().room(), rooW1_Level7);
    EXPECT_EQ(global().inReverse, 1);
    EXPECT_TRUE(played(sndBtnClick));
}

TEST_F(MenuLevelGrid, PrologueButtonPlaysForward) {
    startIn(rooMenuLevelsWorld1);
    runToRoomFrame(40);
    clickOn(levelButtonObject(1, 30));
    EXPECT_EQ(world().room(), rooW1_Level8);
    EXPECT_EQ(global().inReverse, 0);
}

TEST_F(MenuLevelGrid, LockedLevelRefusesAndRocksItsPadlock) {
    startIn(rooMenuLevelsWorld1);
    runToRoomFrame(40);
    ObjBtnChooseLevelParent* locked = button(world(), 1, 5);
    clickOn(locked->object_index);
    EXPECT_EQ(world().room(), rooMenuLevelsWorld1);
    EXPECT_TRUE(played(sndBtnLocked));
    // The click's frame shows the first swing; one angle a frame from there.
    const double first[] = {-6, -6, 0, 6, 6, 0, -6, -6, 0, 0};
    for (double angle : first) {
        EXPECT_DOUBLE_EQ(locked->image_angle, angle) << "room frame " << roomFrame();
        runFrames(1);
    }
    // A second rocking swings the other way; a click during it neither restarts nor lengthens it.
    clickOn(locked->object_index);
    const double second[] = {6, 6, 0, -6, -6, 0, 6, 6, 0};
    int k = 0;
    for (double angle : second) {
        EXPECT_DOUBLE_EQ(locked->image_angle, angle) << "step " << k;
        if (k == 2) {
            clickOn(locked->object_index);
        } else {
            runFrames(1);
        }
        ++k;
    }
    EXPECT_EQ(playCount(sndBtnLocked), 3); // every click sounds, with no rate limit
}

TEST_F(MenuLevelGrid, BackFromALevelRevealTheNewValuesAfter20Frames) {
    startIn(rooMenuLevelsWorld1); // the copies take the new game's values
    // A gold win of level 30 that opened level 29, as the result screen writes it.
    saveKey("SCORE", "W1_Level30", 3);
    saveKey("SCORE", "W1_Level30_Time", 42);
    saveKey("LEVELS", "W1_Level29", 1);
    global().backFromGame = 1;
    world().roomGoto(rooMenuLevelsWorld1);
    runFrames(1);
    ASSERT_EQ(roomFrame(), 0);
    ObjBtnChooseLevelParent* won = button(world(), 1, 30);
    ObjBtnChooseLevelParent* next = button(world(), 1, 29);
    runToRoomFrame(18);
    EXPECT_EQ(won->myscore, 0);
    EXPECT_EQ(won->myTotalTime, "00:00");
    EXPECT_EQ(next->myunlocked, 0);
    clickOn(next->object_index); // in frame 19: still locked
    EXPECT_EQ(world().room(), rooMenuLevelsWorld1);
    EXPECT_EQ(roomFrame(), 19);
    EXPECT_EQ(next->myunlocked, 0);
    runFrames(1);
    EXPECT_EQ(won->myscore, 3);
    EXPECT_EQ(won->bgColor, global().btnColorGold);
    EXPECT_EQ(won->myTotalTime, "00:42");
    EXPECT_EQ(next->myunlocked, 1);
    EXPECT_EQ(global().levelLast(1, 30).score, 3);
}

TEST_F(MenuLevelGrid, Level30PulsesIn37FrameCycles) {
    startIn(rooMenuLevelsWorld1);
    ObjBtnChooseLevelParent* first = button(world(), 1, 30);
    runFrames(15);
    EXPECT_NEAR(first->image_xscale, 0.85, 1e-6);
    runFrames(2);
    EXPECT_NEAR(first->image_xscale, 0.85, 1e-6); // rests 3 frames
    runFrames(1);
    EXPECT_NEAR(first->image_xscale, 0.86, 1e-6);
    runFrames(14);
    EXPECT_NEAR(first->image_xscale, 1.0, 1e-6);
    runFrames(5);
    EXPECT_NEAR(first->image_xscale, 1.0, 1e-6); // rests 6 frames
    runFrames(1);
    EXPECT_NEAR(first->image_xscale, 0.99, 1e-6); // frame 38: the next cycle of 37 frames begins
    EXPECT_DOUBLE_EQ(button(world(), 1, 29)->image_xscale, 1);
}

} // namespace
