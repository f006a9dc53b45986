// The playtest in the small editor room, frame by frame: the space bar starts it (GUI gone, music on), the temp
// save follows 3 frames later, the hero comes in at the marker's next poll and the weather 3 frames after the
// save; a failure rebuilds the room from the temp save as it stood; a second press gives the editor back.
#include <gtest/gtest.h>

#include "editor/level_rooms.hpp"
#include "tests/editor/editor_fixture.hpp"

namespace {

using editortest::EditorRoom;

// The fixture is itself an EditorRoom, so the tests call world(), global(), marker() and
// pressPlay() directly. SetUp settles the room first, and frame counts are then taken from a press
// and not from the room's start.
struct Playtest : ::testing::Test, EditorRoom {
    void SetUp() override { enterAndSettle(); }
    bool tempSaved() { return std::filesystem::exists(level_rooms::tempSavePath(world())); }
};

TEST_F(Playtest, StartsWithTheGuiGoneAndTheTempSave3FramesLater) {
    // A category other than -1 is set before the press, so the checks below can tell the one kept
    // aside (2) from the one in force during the test (-1).
    global().leCurrentGUI = 2;
    const long pressed = pressPlay();
    EXPECT_EQ(global().playTesting, 1);
    EXPECT_EQ(global().leCurrentGUI, -1);
    EXPECT_EQ(global().leCurrentGUI_Temp, 2);
    EXPECT_FALSE(world().exists(objBtnLE_SaveLevel)) << "the toolbar goes";
    EXPECT_FALSE(world().exists(objLE_HUD));
    ASSERT_TRUE(world().exists(objBtnLE_Playtest)) << "the play button stays, as the stop button";
    EXPECT_EQ(world().first(objBtnLE_Playtest)->image_index, 1);
    // Both sides of the edge are checked, so a save that comes a frame early fails as surely as
    // one that comes late.
    runToRoomFrame(pressed + 2);
    EXPECT_FALSE(tempSaved());
    runToRoomFrame(pressed + 3);
    EXPECT_TRUE(tempSaved());
    EXPECT_EQ(global().hasTempSaved, 1);
    // The 6 frames are an upper bound, since the hero waits for the marker's next poll. With a
    // press at frame 30 the save is due at 33 and the hero by 39.
    runToRoomFrame(pressed + 3 + 6);
    ASSERT_EQ(world().count(objPlayer), 1) << "the hero comes in within 6 frames of the temp save";
    EXPECT_FALSE(marker()->visible);
}

TEST_F(Playtest, StoppingGivesTheEditorBackAndTheHeroGoesWithin6Frames) {
    global().leCurrentGUI = 3;
    const long started = pressPlay();
    // 12 frames are more than the 3 + 6 the hero may need, so it is in the room before the stop.
    runToRoomFrame(started + 12);
    ASSERT_EQ(world().count(objPlayer), 1);
    const long stopped = pressPlay();
    EXPECT_EQ(global().playTesting, 0);
    EXPECT_TRUE(world().exists(objBtnLE_SaveLevel)) << "the toolbar at once";
    EXPECT_EQ(global().leCurrentGUI, 3);
    EXPECT_EQ(world().first(objBtnLE_Playtest)->image_index, 0);
    runToRoomFrame(stopped + 6);
    EXPECT_EQ(world().count(objPlayer), 0);
    EXPECT_TRUE(marker()->visible);
}

TEST_F(Playtest, AStopWithin3FramesStillWritesTheTempSaveAndMakesNoWeather) {
    global().customWeather = 1;
    const long started = pressPlay();
    runToRoomFrame(started + 1);
    pressPlay();
    // Weather would begin 6 frames after the start. Running on to 30 shows that the stop cancels
    // it for good, while the temp save still gets written.
    runToRoomFrame(started + 30);
    EXPECT_TRUE(tempSaved());
    EXPECT_EQ(world().count(objRainDrop), 0);
}

TEST_F(Playtest, WeatherStarts3FramesAfterTheTempSaveAndStaysUnder40Drops) {
    for (double weather : {1.0, 2.0, 3.0}) {
        SCOPED_TRACE(weather);
        // Each weather value gets a room of its own, so drops and counters from one pass can't
        // reach the next.
        EditorRoom room;
        room.enterAndSettle();
        room.global().customWeather = weather;
        room.world().input.keyDown(room.global().leShortcutKeyPlay);
        room.runFrames(1);
        const long started = room.frame();
        room.world().input.keyUp(room.global().leShortcutKeyPlay);
        room.runToRoomFrame(started + 5);
        EXPECT_EQ(room.world().count(objRainDrop), 0);
        // 3 frames to the temp save and 3 more to the weather make 6: no drop at 5, exactly one at
        // 6.
        room.runToRoomFrame(started + 6);
        EXPECT_EQ(room.world().count(objRainDrop), 1);
        long most = 0;
        for (int k = 0; k < 200; ++k) {
            room.runFrames(1);
            most = std::max<long>(most, room.world().count(objRainDrop));
        }
        EXPECT_LE(most, 40);
        // The lower bound keeps the test from passing when the rain stops after its first drop;
        // together the two bounds accept a peak of 11 to 40.
        EXPECT_GT(most, 10);
    }
}

TEST_F(Playtest, ThePlayKeyWaitsForTheFailurePopupADragAndAFullBrush) {
    world().instanceCreate(0, 0, objDiagFail);
    pressPlay();
    EXPECT_EQ(global().playTesting, 0) << "the failure popup";
    world().destroyAll(objDiagFail);
    global().itemHolding = static_cast<int>(marker()->id);
    pressPlay();
    EXPECT_EQ(global().playTesting, 0) << "something dragged";
    global().itemHolding = 6;
    pointer()->myItemSprite = sprBtnLE_Tab; // anything but the empty picture
    pressPlay();
    EXPECT_EQ(global().playTesting, 0) << "an item in the brush";
    // Only the sprite changes here and itemHolding stays 6, so the press that now works shows that
    // the full brush was the obstacle, not the number held.
    pointer()->myItemSprite = sprNothing;
    pressPlay();
    EXPECT_EQ(global().playTesting, 1);
}

TEST_F(Playtest, AFailureRebuildsTheRoomAsItStoodAtTheStart) {
    world().instanceCreate(480, 520, objLE_DummyCoin);
    const double mx = marker()->x, my = marker()->y;
    global().leCurrentGUI = 4;
    global().leGuiItemsPageCurrent = 1;
    const long started = pressPlay();
    runToRoomFrame(started + 20);
    ASSERT_EQ(world().count(objCoin), 1) << "the dummy brought in its coin for the test";
    // The room now differs from how it stood at the start, so the rebuild has something to undo.
    world().destroyAll(objCoin); // taken during the test
    world().instanceCreate(512, 384, objDiagFail);
    const long failed = frame();
    // Counted from the popup: 50 + 3 = 53, so the test still runs at 52 and is over at 53.
    runToRoomFrame(failed + 52);
    EXPECT_EQ(global().playTesting, 1) << "50 frames of the popup, then 3 more";
    runToRoomFrame(failed + 53);
    EXPECT_EQ(global().playTesting, 0);
    // The count must be exactly one: a rebuild that added to the old room instead of replacing it
    // would leave two.
    ASSERT_EQ(world().count(objLE_DummyCoin), 1);
    EXPECT_TRUE(world().first(objLE_DummyCoin)->visible);
    EXPECT_EQ(world().first(objLE_DummyCoin)->x, 480);
    EXPECT_EQ(world().count(objCoin), 0);
    EXPECT_EQ(world().count(objPlayer), 0);
    ASSERT_EQ(world().count(objLE_DummyPlayer), 1);
    EXPECT_EQ(marker()->x, mx);
    EXPECT_EQ(marker()->y, my);
    EXPECT_EQ(world().count(objController), 1);
    EXPECT_EQ(world().count(objBtnLE_Playtest), 1);
    EXPECT_TRUE(world().exists(objBtnLE_SaveLevel)) << "the toolbar is back";
    EXPECT_EQ(global().leCurrentGUI, 4);
}

TEST_F(Playtest, MusicPlaysOnlyDuringATest) {
    global().musicOn = 1;
    global().customMusic = 4;
    EXPECT_FALSE(world().sound.isPlaying(4)) << "editing is silent";
    pressPlay();
    EXPECT_TRUE(world().sound.isPlaying(4));
    pressPlay();
    EXPECT_FALSE(world().sound.isPlaying(4));
    // The presses alternate between start and stop, so the third starts a test again, this time
    // with the setting off.
    global().musicOn = 0;
    pressPlay();
    EXPECT_FALSE(world().sound.isPlaying(4)) << "the music setting is off";
}

TEST_F(Playtest, TheParallaxOffsetsStayAfterTheTest) {
    const long started = pressPlay();
    runToRoomFrame(started + 60);
    world().views[0].xview = 500;
    runFrames(1);
    const double layer1 = world().backgrounds[1].x;
    // The view's position is read back after the frame instead of assuming 500. If it is still
    // 500, the layer stands at 300.
    EXPECT_DOUBLE_EQ(layer1, world().views[0].xview * 0.6);
    pressPlay();
    runFrames(3);
    EXPECT_DOUBLE_EQ(world().backgrounds[1].x, layer1);
}

} // namespace
