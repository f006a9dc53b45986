// Moving between the menu rooms: the main menu's buttons, the world tiles, Back, and the whole way from the main
// menu to a level.
#include "menus/level_buttons.hpp"
#include "menus/nav_buttons.hpp"
#include "menus/world_tiles.hpp"
#include "tests/menus/menu_fixture.hpp"

namespace {

using menutest::MenuRoom;
struct MenuNavigation : MenuRoom {};

TEST_F(MenuNavigation, FromTheMainMenuToLevel28) {
    // Keys go into the file before the start, since the menu rooms read it back as they start.
    saveKey("LEVELS", "W1_Level28", 1);
    startIn(rooMenuMain);
    // By room frame 40 the buttons have popped in and take clicks. The count begins again in each
    // room, hence the same wait after each change.
    runToRoomFrame(40);
    clickOn(objBtnPlay);
    EXPECT_EQ(global().fadeToBlack, 1);
    EXPECT_EQ(global().fadeToRoom, rooMenuWorlds);
    ASSERT_TRUE(runUntilRoom(rooMenuWorlds, 10)); // the fade to black takes a few frames
    runToRoomFrame(40);
    clickOn(objBtnChooseWorld1);
    ASSERT_TRUE(runUntilRoom(rooMenuLevelsWorld1, 10));
    EXPECT_EQ(global().currentWorld, 1);
    runToRoomFrame(40);
    clickOn(levelButtonObject(1, 28));
    // Unlike the menu buttons, a level button changes the room in the click's own frame, with no
    // fade. Level 28 is played in rooW1_Level7.
    EXPECT_EQ(world().room(), rooW1_Level7);
    runFrames(2);
    EXPECT_TRUE(world().exists(objPlayer));
}

TEST_F(MenuNavigation, ButtonsActOnlyWithoutAFadeRunning) {
    startIn(rooMenuMain);
    runToRoomFrame(40);
    // Imitates a fade under way that has no target room; a press that got through would replace
    // the -100.
    global().fadeToBlack = 1;
    global().fadeToRoom = -100;
    clearSounds();
    clickOn(objBtnSettings);
    EXPECT_EQ(global().fadeToRoom, -100);
    EXPECT_FALSE(played(sndBtnClick));
}

TEST_F(MenuNavigation, FadeButtonsLeadToTheirRooms) {
    const std::pair<int, int> cases[] = {{objBtnSettings, rooMenuSettings},
                                         {objBtnAchievements, rooMenuAchievements},
                                         {objBtnInfo, rooCreditsToMenu},
                                         {objBtnLevelEditor, rooMenuLevelEditorInit}};
    for (auto [button, room] : cases) {
        // A new game for each button, because a click starts a fade and the buttons do not act
        // while one runs.
        menutest::MenuGame g;
        g.startIn(rooMenuMain);
        g.runToRoomFrame(40);
        g.clickOn(button);
        EXPECT_EQ(g.global().fadeToRoom, room) << button;
        EXPECT_EQ(g.global().fadeToBlack, 1) << button;
    }
}

TEST_F(MenuNavigation, BackStepsUpByRoom) {
    EXPECT_EQ(backTarget(rooMenuLevelsWorld1), rooMenuWorlds);
    EXPECT_EQ(backTarget(rooMenuLevelsWorld5), rooMenuLevelWorldBonus);
    EXPECT_EQ(backTarget(rooMenuWorlds), rooMenuMain);
    EXPECT_EQ(backTarget(rooLE_Medium), rooMenuLevelEditorInit);
    // A level room has no step up, which the function tells by returning -100.
    EXPECT_EQ(backTarget(rooW1_Level7), -100);

    startIn(rooMenuLevelsWorld5);
    runToRoomFrame(20);
    clickOn(objBtnBack);
    EXPECT_TRUE(runUntilRoom(rooMenuLevelWorldBonus, 10));
}

TEST_F(MenuNavigation, EscapeStepsBackFromAGrid) {
    startIn(rooMenuLevelsWorld2);
    runToRoomFrame(20);
    world().input.keyDown(27);
    runFrames(1);
    world().input.keyUp(27);
    EXPECT_TRUE(runUntilRoom(rooMenuWorlds, 10));
}

TEST_F(MenuNavigation, LockedWorldTileRefuses) {
    startIn(rooMenuWorlds);
    runToRoomFrame(40);
    auto* tile = world().first<ObjBtnChooseWorldParent>(objBtnChooseWorld2);
    EXPECT_EQ(tile->myunlocked, 0);
    clickOn(objBtnChooseWorld2);
    EXPECT_TRUE(played(sndBtnLocked));
    EXPECT_EQ(global().fadeToBlack, 0);
    EXPECT_DOUBLE_EQ(tile->image_angle, -6); // the padlock rocks
    // Longer than the 10 frames the other tests allow a fade, so a change of room would show by
    // now.
    runFrames(20);
    EXPECT_EQ(world().room(), rooMenuWorlds);
}

TEST_F(MenuNavigation, WorldTilesShowTotalsAndStars) {
    for (int level = 1; level <= 30; ++level) {
        saveKey("SCORE", "W1_Level" + std::to_string(level), 3);
        saveKey("SCORE", "W1_Level" + std::to_string(level) + "_Time", level == 1 ? 696 : 1);
    }
    saveKey("SCORE", "W1_SCORE", 30);
    startIn(rooMenuWorlds);
    auto* tile = world().first<ObjBtnChooseWorldParent>(objBtnChooseWorld1);
    EXPECT_EQ(tile->myscore, 3);
    // The total is split into minutes and seconds, the seconds padded to two digits: 725 = 12 * 60
    // + 5 gives 12 and 05.
    EXPECT_EQ(tile->mins, "12"); // 696 + 29 = 725 seconds
    EXPECT_EQ(tile->secs, "05");
    // A new game's world-1 tile pulses; world 2's stands still.
    runFrames(15);
    // The pulse shrinks by 0.01 a frame, so 15 frames take the scale from 1 to 0.85.
    EXPECT_NEAR(tile->image_xscale, 0.85, 1e-6);
    EXPECT_DOUBLE_EQ(world().first(objBtnChooseWorld2)->image_xscale, 1);
}

TEST_F(MenuNavigation, ExitSlidesInAndEndsTheGame) {
    startIn(rooMenuMain);
    auto* exit = world().first<ObjBtnExitGame>();
    ASSERT_NE(exit, nullptr); // Linux is a desktop system
    EXPECT_DOUBLE_EQ(exit->x, exit->restX - 590);
    runToRoomFrame(40);
    EXPECT_DOUBLE_EQ(exit->x, exit->restX + 2);
    clickOn(objBtnExitGame);
    const long clicked = roomFrame();
    runFrames(10);
    clickOn(objBtnExitGame); // starts the 15 frames again
    const long second = roomFrame();
    while (!world().ended() && roomFrame() < 100) runFrames(1);
    EXPECT_TRUE(world().ended());
    // The 15 frames count from the last click. The first click returns at room frame 41 and the
    // second at 52 (10 frames plus its own), so the end comes at 67; without the restart it would
    // come at 56. The loop's limit of 100 keeps a game that does not end from hanging the test.
    EXPECT_EQ(roomFrame(), second + 15);
    EXPECT_GT(second, clicked);
}

TEST_F(MenuNavigation, TheHelpScreenHoldsTheMainMenuButtons) {
    startIn(rooMenuMain);
    runToRoomFrame(40);
    clickOn(objBtnHelp);
    ASSERT_TRUE(world().exists(objScreenHelp));
    runFrames(6);
    clearSounds();
    eng::Instance* settings = world().first(objBtnSettings);
    // Straight into the button's own handler: the help screen lies over the buttons.
    static_cast<ObjMenuFadeButton*>(settings)->leftPressed();
    static_cast<ObjBtnHelp*>(world().first(objBtnHelp))->leftPressed();
    EXPECT_EQ(global().fadeToBlack, 0);
    // Still one: the Help button does not open a second screen over the first.
    EXPECT_EQ(world().count(objScreenHelp), 1);
    EXPECT_FALSE(played(sndBtnClick));
}

TEST_F(MenuNavigation, BackIsSilentUnderTheYesNoDialogAndOnlyClicksUnderTheHelpScreen) {
    startIn(rooMenuWorlds);
    runToRoomFrame(40);
    auto* back = world().first<ObjBtnBack>();
    world().instanceCreate(512, 384, objScreenWarningEraseData);
    clearSounds();
    back->leftPressed();
    EXPECT_FALSE(played(sndBtnClick));
    EXPECT_EQ(global().fadeToBlack, 0);
    // The dialog's Yes and No are instances of their own, so they go too, leaving the help screen
    // to hold Back. The first press logged no click, so the one expected below can only come from
    // the second.
    world().destroyAll(objScreenWarningEraseData);
    world().destroyAll(objBtnYes);
    world().destroyAll(objBtnNo);
    world().instanceCreate(512, 384, objScreenHelp);
    back->leftPressed();
    EXPECT_TRUE(played(sndBtnClick));
    EXPECT_EQ(global().fadeToBlack, 0);
}

TEST_F(MenuNavigation, TheBonusMenuTellsHowToOpenALockedWorld5) {
    startIn(rooMenuLevelWorldBonus);
    runToRoomFrame(9);
    EXPECT_FALSE(world().exists(objScreenBonusInfo1));
    runToRoomFrame(10);
    EXPECT_TRUE(world().exists(objScreenBonusInfo1));

    // A second game, since the first already has the info screen up. With W5 open in the file the
    // screen stays away, and the menu itself must clear newBonusItems.
    menutest::MenuGame open;
    open.saveKey("LEVELS", "W5", 1);
    open.global().newBonusItems = 1;
    open.startIn(rooMenuLevelWorldBonus);
    open.runToRoomFrame(20);
    EXPECT_FALSE(open.world().exists(objScreenBonusInfo1));
    EXPECT_EQ(open.global().newBonusItems, 0);
}

} // namespace
