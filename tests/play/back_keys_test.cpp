// Escape and the system back key: the step back of the menus and the credits, the main menu's end of the game,
// the level editor's drop of the held item and its exit question or playtest stop.
#include "play/back_keys.hpp"
#include "tests/play/play_fixture.hpp"

using playtest::floorAt;
using playtest::PlayGame;
using playtest::PlayRoom;

namespace {

// The tests that need a system back key hand this to PlayGame's constructor. A PlayGame built
// without it runs as a desktop system, where Backspace is no back key.
eng::SystemInfo android() {
    eng::SystemInfo s;
    s.kind = eng::SystemKind::Android;
    s.device = eng::DeviceClass::Phone;
    s.displayWidth = 1280;
    s.displayHeight = 720;
    return s;
}

// Starts in `room` with only the controller, presses `key` in the next frame and runs it.
void pressIn(PlayGame& t, int room, int key) {
    t.startIn(room, "", "size 1024 768\n");
    t.runFrames(12); // past the controller's first alarms: the click may sound
    // The key goes down between frames, so the single frame that follows sees it as newly pressed.
    // The release comes after that frame and is not processed until the caller runs another one.
    t.pressKey(key);
    t.runFrames(1);
    t.releaseKey(key);
}

struct PlayBack : PlayRoom {};

TEST_F(PlayBack, EscapeFadesEachMenuToTheOneAbove) {
    struct Case {
        // The step back follows the menu tree and is not the same for all level menus: worlds 1
        // and 3 return to the worlds menu, while world 5 returns to the bonus menu, which itself
        // returns to the worlds menu.
        int room, target;
    } cases[] = {{rooMenuWorlds, rooMenuMain},           {rooMenuSettings, rooMenuMain},
                 {rooMenuAchievements, rooMenuMain},     {rooCreditsToMenu, rooMenuMain},
                 {rooMenuLevelEditorInit, rooMenuMain},  {rooMenuLevelsWorld1, rooMenuWorlds},
                 {rooMenuLevelsWorld3, rooMenuWorlds},   {rooMenuLevelWorldBonus, rooMenuWorlds},
                 {rooMenuLevelWorldCustom, rooMenuWorlds}, {rooMenuLevelsWorld5, rooMenuLevelWorldBonus},
                 {rooCreditsToGame, rooRescueZevorodu},  {rooCreditsPre, rooRescueZevorodu}};
    for (const Case& c : cases) {
        // A new game for each case, so that a fade requested by one case cannot satisfy the checks
        // of the next. Only the request is checked: one frame after the key press the fade has
        // begun and the room has not changed yet.
        PlayGame t;
        pressIn(t, c.room, eng::key::Escape);
        EXPECT_EQ(t.global().fadeToBlack, 1) << c.room;
        EXPECT_EQ(t.global().fadeToRoom, c.target) << c.room;
    }
}

TEST_F(PlayBack, EscapeStepsBackNowhereInALevelInTheMainMenuOrDuringAFade) {
    startIn(rooW1_Level1_1, "instance objPlayer 3000 552\n" + floorAt());
    runFrames(12);
    pressKey(eng::key::Escape);
    runFrames(1);
    // -100 is the value of fadeToRoom while no room is requested; the controller puts it there at
    // each room start.
    EXPECT_EQ(global().fadeToRoom, -100) << "a running level: the pause button answers Escape";

    PlayGame menu;
    pressIn(menu, rooMenuMain, eng::key::Escape);
    EXPECT_EQ(menu.global().fadeToBlack, 0);

    PlayGame fading;
    fading.startIn(rooMenuSettings, "", "size 1024 768\n");
    fading.runFrames(12);
    // The fade is set by hand to a room other than the one Escape leads to from the settings (the
    // main menu), so a request that overwrote the running one would show up as a changed target.
    fading.global().fadeToBlack = 1;
    fading.global().fadeToRoom = rooMenuAchievements;
    fading.pressKey(eng::key::Escape);
    fading.runFrames(1);
    EXPECT_EQ(fading.global().fadeToRoom, rooMenuAchievements) << "no second fade";
}

TEST_F(PlayBack, BackKeyOnAndroid) {
    struct Case {
        // The last row expects no fade, yet the loop below still demands the click sound for it:
        // the back key sounds in that room without leading anywhere.
        int room, target;
    } fades[] = {{rooMenuWorlds, rooMenuMain},
                 {rooMenuLevelsWorld5, rooMenuLevelWorldBonus},
                 {rooMenuLevelsWorld2, rooMenuWorlds},
                 {rooMenuLevelEditorInit, -100}}; // answers Escape only
    for (const Case& c : fades) {
        PlayGame t(android());
        pressIn(t, c.room, eng::key::Backspace);
        EXPECT_EQ(t.global().fadeToRoom, c.target) << c.room;
        EXPECT_TRUE(t.world().sound.isPlaying(sndBtnClick)) << c.room;
    }

    PlayGame mainMenu(android());
    pressIn(mainMenu, rooMenuMain, eng::key::Backspace);
    // Reached in the one frame that pressIn runs, so the end is immediate, with no fade before it.
    EXPECT_TRUE(mainMenu.world().ended()) << "the back key ends the game from the main menu";

    PlayGame credits(android());
    // The destination is prepared before the key press because the room changes within the frame
    // pressIn runs. Escape in the same credits room fades to rooRescueZevorodu instead.
    credits.game.standIn(rooComicRescueZevorodu);
    pressIn(credits, rooCreditsToGame, eng::key::Backspace);
    EXPECT_EQ(credits.world().room(), rooComicRescueZevorodu) << "at once, no fade";
    EXPECT_EQ(credits.global().fadeToBlack, 0);
}

TEST_F(PlayBack, BackKeyInALevelClicksAndPausesAndOnTheDesktopIsNoBackKey) {
    PlayGame level(android());
    level.startIn(rooW1_Level1_1, "instance objPlayer 3000 552\n" + floorAt());
    level.runFrames(12);
    level.global().soundsOn = 1; // a level started directly has not read the settings
    level.pressKey(eng::key::Backspace);
    level.runFrames(1);
    EXPECT_TRUE(level.world().sound.isPlaying(sndBtnClick));
    EXPECT_EQ(level.global().gamepaused, 1) << "the pause button answers the back key in a level";
    EXPECT_EQ(level.world().room(), rooW1_Level1_1);
    EXPECT_EQ(level.global().fadeToBlack, 0);

    // The fixture itself serves as the game here, built without android(), so the same key in the
    // same kind of menu must leave the fade untouched.
    pressIn(*this, rooMenuWorlds, eng::key::Backspace);
    EXPECT_EQ(global().fadeToBlack, 0) << "Linux has no system back key";
}

TEST_F(PlayBack, EscapeInTheEditorDropsTheHeldItemAndStopsAPlaytest) {
    startIn(rooLE_Small, "", "size 1024 768\n");
    runFrames(12);
    // Any value other than 6 would do, since 6 is what itemHolding goes back to when the item is
    // dropped. The playtest flag is set as well, so that one key press has to handle both.
    global().itemHolding = 100123;
    global().playTesting = 1;
    pressKey(eng::key::Escape);
    runFrames(1);
    EXPECT_EQ(global().itemHolding, 6);
    EXPECT_EQ(global().playTesting, 0);
    EXPECT_EQ(global().fadeToBlack, 0) << "the editor rooms have no fade target";
}

TEST_F(PlayBack, ALeftReleaseAnywhereDropsTheHeldItem) {
    startIn(rooLE_Small, "", "size 1024 768\n");
    runFrames(2);
    global().itemHolding = 100123;
    // No pointer position is set, so the drop cannot depend on what lies under the pointer. The
    // frame between press and release shows that the press alone keeps the item.
    world().input.mouseDown(eng::MouseButton::Left);
    runFrames(1);
    EXPECT_EQ(global().itemHolding, 100123);
    world().input.mouseUp(eng::MouseButton::Left);
    runFrames(1);
    EXPECT_EQ(global().itemHolding, 6);
}

} // namespace
