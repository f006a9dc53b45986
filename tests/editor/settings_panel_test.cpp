// The level settings panel, frame by frame in the small editor room: it grows in for 17 frames, blocks the rest
// of the editor, and its controls write the level's globals (weather, music, start power-up, win message and
// icon) as a saved level keeps them; the close button removes every piece 8 frames after its press.
#include <string>

#include "editor/level_rooms.hpp"
#include "editor/settings_controls.hpp"
#include "editor/settings_panel.hpp"
#include "platform/data/ini_file.hpp"
#include "tests/editor/editor_fixture.hpp"

namespace {

constexpr int kEscape = 27, kEnter = 13;

// Both the opening and the closing test walk this list, so a new panel piece is covered only once
// its kind is added here. A kind that appears more than once also needs its own count in the
// opening test, as the preview button has with 4.
const int kPanelKinds[] = {objLE_S_Bg,
                           objBtnLE_S_Close,
                           objLE_S_HeadlineSettings,
                           objLE_S_HeadlineWeather,
                           objLE_S_HeadlinePlayer,
                           objLE_S_HeadlineWin,
                           objLE_S_HeadlineMusic,
                           objLE_S_SepH1,
                           objLE_S_SepH2,
                           objLE_S_SepHLong1,
                           objLE_S_SepHLong2,
                           objLE_S_SepV1,
                           objBtnLE_S_WeatherNone,
                           objBtnLE_S_WeatherRain,
                           objBtnLE_S_WeatherSnow,
                           objBtnLE_S_WeatherAcid,
                           objBtnLE_S_MusicNone,
                           objBtnLE_S_MusicWorld1,
                           objBtnLE_S_MusicWorld2,
                           objBtnLE_S_MusicWorld3,
                           objBtnLE_S_MusicWorld5,
                           objBtnLE_S_MusicPlay,
                           objBtnLE_S_PlayerPowerNone,
                           objBtnLE_S_PlayerPowerFireball,
                           objBtnLE_S_PlayerPowerRoll,
                           objBtnLE_S_PlayerPowerHammer,
                           objBtnLE_S_Mute,
                           objLE_S_Textbox1,
                           objBtnLE_S_Arrow1Left,
                           objLE_S_DisplayWinIcon,
                           objBtnLE_S_Arrow1Right};

// Timing in these tests hangs on the room frame that clickOn returns: a test presses, then runs to
// that frame plus an offset and checks the globals, a piece's image_index or the typed text.
// Checks come in pairs where the exact frame matters, one frame before the effect and on it, so a
// delay that shifts by one step fails.
struct SettingsPanel : ::testing::Test, editortest::EditorRoom {
    void SetUp() override { enterAndSettle(); }

    // Opens the panel with the SETTINGS button and waits until its controls are placed.
    long openPanel() {
        // The wait is counted from the press and ends one frame after the pieces appear at frame
        // 17. Clicking a control any sooner would look for an instance that does not exist yet.
        const long pressed = clickOn(objBtnLE_Settings);
        runToRoomFrame(pressed + 18);
        return pressed;
    }
    long closePanel() {
        const long pressed = clickOn(objBtnLE_S_Close);
        // At this frame the old pieces are gone, so a test may open the panel again at once.
        // Pointers to pieces of the closed panel must not be used after this.
        runToRoomFrame(pressed + 8);
        return pressed;
    }
    // The kind must exist, since the result of first is dereferenced unchecked. With several
    // instances, as with the preview buttons, it sees just one of them.
    double frameOf(int object) { return world().first(object)->image_index; }
    // This is the input's own buffer by reference, not the field's text: clear() empties what the
    // field will read next, and the buffer takes text even while the field is idle.
    std::string& typed() { return world().input.keyboardString; }
    void type(const std::string& text) { world().input.textTyped(text); }
    // Clicks into the field and waits until it takes typing.
    void startTyping() {
        const long pressed = clickOn(objLE_S_Textbox1);
        runToRoomFrame(pressed + 8);
    }
    // A press outside the field, on the open sky of the panel's backdrop.
    void clickOutsideField() {
        // Halfway across and about 38 percent down the view (1 / 2.6), computed from the view so
        // that it holds at any zoom. A panel layout that puts the field here would break the tests
        // that end typing with this press.
        hover(view().xview + view().wview / 2, view().yview + view().hview / 2.6);
        down();
        // The button stays down for a full frame so that the press is seen, and the release gets
        // its own frame so that a following click counts as a new press.
        runFrames(1);
        up();
        runFrames(1);
    }
};

TEST_F(SettingsPanel, GrowsInAndMakesEveryPieceAtFrame17) {
    const long pressed = clickOn(objBtnLE_Settings);
    auto* bg = world().first<ObjLE_S_Bg>();
    ASSERT_NE(bg, nullptr) << "the panel opens in the frame of the press";
    // The press frame is itself the first step: frames 0 to 4 make five steps of 0.1, which gives
    // 0.5.
    runToRoomFrame(pressed + 4);
    EXPECT_DOUBLE_EQ(bg->fadeBgAlpha, 0.5) << "the veil rises 0.1 a step over five steps";
    struct Step {
        long frame;
        double grown;
    };
    // The steps ascend because each run continues from the one before. The scale follows grown /
    // 1.6, so 0.25 gives 0.15625 and 1.0 gives 0.625. The quarters are exact in binary, which is
    // why grown can be compared without a tolerance.
    for (Step s : {Step{4, 0}, Step{5, 0.25}, Step{8, 0.5}, Step{16, 1.0}}) {
        runToRoomFrame(pressed + s.frame);
        EXPECT_EQ(bg->grown, s.grown) << "frame " << s.frame;
        EXPECT_DOUBLE_EQ(bg->image_xscale, s.grown / 1.6) << "frame " << s.frame;
        EXPECT_FALSE(world().exists(objLE_S_HeadlineSettings)) << "frame " << s.frame;
    }
    runToRoomFrame(pressed + 17);
    for (int kind : kPanelKinds)
        EXPECT_EQ(world().count(kind), kind == objBtnLE_S_MusicPlay ? 4 : 1) << kind;
    // The last step leaves the formula: the backdrop goes from 0.625 straight to 1.024 in the
    // frame that makes the pieces.
    EXPECT_DOUBLE_EQ(bg->image_xscale, 1024 / 1000.0);
    runToRoomFrame(pressed + 40);
    EXPECT_EQ(bg->grown, 2);
    EXPECT_EQ(world().count(objLE_S_HeadlineSettings), 1) << "the pieces are made once";
}

TEST_F(SettingsPanel, BlocksTheEditorAndKeepsItsPlaceOnScreenWhileZooming) {
    openPanel();
    tapKey(global().leShortcutKeySettings);
    clickOn(objBtnLE_Settings);
    tapKey(global().leShortcutKeyHelp);
    EXPECT_EQ(world().count(objLE_S_Bg), 1) << "no second panel and no help window";
    tapKey(kEscape);
    runFrames(2);
    EXPECT_TRUE(world().exists(objLE_S_Bg));
    EXPECT_FALSE(world().exists(objScreenWarningEraseData)) << "Escape raises no exit question over the panel";
    tapKey(global().leShortcutKeyPlay);
    EXPECT_EQ(global().playTesting, 0) << "no playtest behind the panel";

    const eng::Instance* rain = world().first(objBtnLE_S_WeatherRain);
    // The position is kept as a fraction of the view, which stays constant under zoom only if the
    // control is moved along with the view.
    const double shareX = (rain->x - view().xview) / view().wview, shareY = (rain->y - view().yview) / view().hview;
    world().input.wheel(-1); // zoom out
    runFrames(3);
    // If the zoom did nothing, the fractions below would match trivially, so the test stops here
    // unless the view really grew.
    ASSERT_GT(view().wview, 1024);
    EXPECT_NEAR((rain->x - view().xview) / view().wview, shareX, 1e-9);
    EXPECT_NEAR((rain->y - view().yview) / view().hview, shareY, 1e-9);
    // The scale grows in proportion to the view width, which cancels the shrinking on screen: a
    // view 1890 wide gives scale 2, and one 945 wide gives scale 1.
    EXPECT_NEAR(rain->image_xscale, view().wview / 945, 1e-9) << "the same size on screen";
}

TEST_F(SettingsPanel, OpensOnlyWithAnEmptyBrushAndClosesEveryPiece8FramesAfterThePress) {
    pointer()->myItemSprite = 250;
    tapKey(global().leShortcutKeySettings);
    EXPECT_FALSE(world().exists(objLE_S_Bg)) << "an item on the brush keeps the panel shut";
    pointer()->myItemSprite = sprNothing;
    tapKey(global().leShortcutKeySettings);
    ASSERT_TRUE(world().exists(objLE_S_Bg)) << "the settings key opens it";
    // No press frame is kept from tapKey, so the wait is counted from here; the close button must
    // exist before it can be clicked.
    runFrames(18);
    const long pressed = clickOn(objBtnLE_S_Close);
    runToRoomFrame(pressed + 7);
    EXPECT_TRUE(world().exists(objLE_S_Bg));
    runToRoomFrame(pressed + 8);
    for (int kind : kPanelKinds)
        EXPECT_FALSE(world().exists(kind)) << kind;
}

TEST_F(SettingsPanel, ChoiceButtonsShowTheirGlobalsAndWriteTheirValue8FramesAfterAPress) {
    // The globals are set before the panel opens, so the buttons have to light up from stored
    // values and not from a press.
    global().customWeather = 2;
    global().customMusic = 6;
    global().customPlayerPowerup = 3;
    openPanel();
    for (int chosen : {objBtnLE_S_WeatherSnow, objBtnLE_S_MusicWorld3, objBtnLE_S_PlayerPowerHammer})
        EXPECT_EQ(frameOf(chosen), 1) << chosen;
    for (int other : {objBtnLE_S_WeatherNone, objBtnLE_S_MusicWorld1, objBtnLE_S_PlayerPowerNone})
        EXPECT_EQ(frameOf(other), 0) << other;

    const long pressed = clickOn(objBtnLE_S_WeatherRain);
    runToRoomFrame(pressed + 7);
    EXPECT_EQ(global().customWeather, 2);
    runToRoomFrame(pressed + 8);
    EXPECT_EQ(global().customWeather, 1);
    EXPECT_EQ(frameOf(objBtnLE_S_WeatherRain), 1);
    // The new button lights with the write at frame 8, but the old one follows on its own poll, so
    // both may be lit for up to three frames.
    runToRoomFrame(pressed + 11);
    EXPECT_EQ(frameOf(objBtnLE_S_WeatherSnow), 0) << "the old choice goes dark at its next poll";

    // Two buttons of one group pressed within 8 frames: the later press is the one that stays.
    const long first = clickOn(objBtnLE_S_MusicWorld1);
    clickOn(objBtnLE_S_MusicNone);
    // The second press comes less than 8 frames after the first and its write 8 frames later, so
    // both writes are done before frame 20 and the order between them is settled.
    runToRoomFrame(first + 20);
    EXPECT_EQ(global().customMusic, -100);

    // A start power-up turns the marker 2 frames after it is written.
    const long mask = clickOn(objBtnLE_S_PlayerPowerFireball);
    runToRoomFrame(mask + 9);
    EXPECT_NE(marker()->sprite_index, sprPlayerWalkPowerup1);
    runToRoomFrame(mask + 10);
    EXPECT_EQ(global().customPlayerPowerup, 1);
    EXPECT_EQ(marker()->sprite_index, sprPlayerWalkPowerup1);
}

TEST_F(SettingsPanel, APreviewPlaysItsTrack8FramesAfterAPressAndASecondPressStopsEverySound) {
    // Previews sound only with music on; the last part of the test turns it off to show that the
    // button's picture does not depend on it.
    global().musicOn = 1;
    openPanel();
    auto previews = world().instancesOf(objBtnLE_S_MusicPlay);
    ASSERT_EQ(previews.size(), 4u);
    eng::Instance* gnome = previews[0]; // beside "gnome forest"
    const long pressed = clickOn(gnome);
    runToRoomFrame(pressed + 7);
    EXPECT_FALSE(world().sound.isPlaying(sndTrackWorld1));
    runToRoomFrame(pressed + 8);
    EXPECT_TRUE(world().sound.isPlaying(sndTrackWorld1));
    EXPECT_EQ(gnome->image_index, 1);
    const long again = clickOn(gnome);
    runToRoomFrame(again + 8);
    EXPECT_EQ(world().sound.playingCount(), 0);
    EXPECT_EQ(gnome->image_index, 0);

    global().musicOn = 0; // muted: the button lights up, nothing sounds
    const long muted = clickOn(previews[3]);
    runToRoomFrame(muted + 8);
    EXPECT_EQ(previews[3]->image_index, 1);
    EXPECT_FALSE(world().sound.isPlaying(sndTrackWorld5));
}

TEST_F(SettingsPanel, TheMuteSwitchWritesTheSaveFileAtOnce) {
    openPanel();
    // With the log emptied, the last entry checked at the end must come from the presses in this
    // test.
    world().sound.log.clear();
    clickOn(objBtnLE_S_Mute);
    EXPECT_EQ(global().mute, 1);
    EXPECT_EQ(world().sound.masterVolume(), 0);
    eng::IniFile save = eng::IniFile::open(world().dataFolder / "TarnivoData.ini");
    // The default of -1 tells a missing key from a stored 0. MUTE runs opposite to the other two:
    // muting stores 1 there and 0 for MUSIC and SOUND.
    EXPECT_EQ(save.readReal("SETTINGS", "MUTE", -1), 1);
    EXPECT_EQ(save.readReal("SETTINGS", "MUSIC", -1), 0);
    EXPECT_EQ(save.readReal("SETTINGS", "SOUND", -1), 0);
    EXPECT_EQ(frameOf(objBtnLE_S_Mute), 1);
    runFrames(6); // the click sound's throttle
    clickOn(objBtnLE_S_Mute);
    EXPECT_EQ(global().mute, 0);
    EXPECT_EQ(global().musicOn, 1);
    EXPECT_EQ(world().sound.masterVolume(), 1);
    // The file is opened again so that the check reads what the second press wrote.
    save = eng::IniFile::open(world().dataFolder / "TarnivoData.ini");
    EXPECT_EQ(save.readReal("SETTINGS", "SOUND", -1), 1);
    ASSERT_FALSE(world().sound.log.empty());
    EXPECT_EQ(world().sound.log.back(), "play " + std::to_string(sndBtnClick));
}

TEST_F(SettingsPanel, TheWinIconArrowsGoRoundTheThreeIconsAtOnce) {
    global().customLevelWinIcon = 2;
    openPanel();
    EXPECT_EQ(frameOf(objLE_S_DisplayWinIcon), 2);
    clickOn(objBtnLE_S_Arrow1Right);
    // Unlike the choice buttons, the arrows need no wait after the click. Left wraps the other
    // way: from 0 to 2, then 1.
    EXPECT_EQ(global().customLevelWinIcon, 0) << "from 2 back to 0, in the frame of the press";
    EXPECT_EQ(frameOf(objLE_S_DisplayWinIcon), 0);
    clickOn(objBtnLE_S_Arrow1Left);
    EXPECT_EQ(global().customLevelWinIcon, 2);
    clickOn(objBtnLE_S_Arrow1Left);
    EXPECT_EQ(global().customLevelWinIcon, 1);
}

TEST_F(SettingsPanel, AControlsTooltipShowsAfter35StepsOfRestInFrontOfEverything) {
    openPanel();
    // The cast is unchecked, so this kind's class must derive from EditorControl.
    auto* rain = static_cast<EditorControl*>(world().first(objBtnLE_S_WeatherRain));
    hover(rain->x, rain->y); // the first step of rest
    // The hover's step plus these 33 make 34, one short of the limit; the single frame further
    // down is the 35th.
    runFrames(33);
    EXPECT_FALSE(rain->tooltipShown());
    EXPECT_EQ(rain->depth, -11001);
    runFrames(1);
    EXPECT_TRUE(rain->tooltipShown());
    // That is -111004 against -11001 at rest. Lower depths are drawn later, so the control and its
    // tooltip end up in front.
    EXPECT_EQ(rain->depth, -100002 - 11002);
}

// ---- the win message ----

TEST_F(SettingsPanel, TheMessageIsTakenInLowerCaseAtAPressOutsideTheField) {
    openPanel();
    EXPECT_EQ(typed(), "congratulations - you beat my custom level!") << "the stored message, in lower case";
    EXPECT_EQ(global().customLevelWinMsg, global().customLevelWinMsgDefault) << "not taken yet";
    // The press on the close button lies outside the field, so it takes the message like any other
    // press there.
    closePanel();
    EXPECT_EQ(global().customLevelWinMsg, "congratulations - you beat my custom level!");

    openPanel();
    auto* field = world().first<ObjLE_S_Textbox1>();
    const long pressed = clickOn(objLE_S_Textbox1);
    runToRoomFrame(pressed + 7);
    EXPECT_EQ(field->activated, 0);
    runToRoomFrame(pressed + 8);
    EXPECT_EQ(field->activated, 1);
    // The buffer already holds the stored message, and new text would be appended to it.
    typed().clear();
    type("Well DONE#Hero");
    tapKey(kEnter);
    tapKey(kEscape);
    EXPECT_EQ(field->activated, 1) << "neither Enter nor Escape ends typing";
    clickOutsideField();
    EXPECT_EQ(field->activated, 0);
    EXPECT_EQ(global().customLevelWinMsg, "well done#hero");

    // The buffer still holds the accepted message, so this extends it, and the lower-casing comes
    // with the next press.
    type(" AGAIN"); // typed while idle: not shown, yet taken at the next press outside
    EXPECT_EQ(field->myvalue, "well done#hero");
    clickOutsideField();
    EXPECT_EQ(global().customLevelWinMsg, "well done#hero again");
}

TEST_F(SettingsPanel, TheMessageNeverHoldsMoreThanALevelFileKeeps) {
    openPanel();
    startTyping();
    typed().clear();
    type(std::string(400, 'w'));
    runFrames(1);
    // textWidth measures in the current font, so it is set before measuring and put back
    // afterwards, before more frames run.
    world().draw.setFont(fntBtnGUI1);
    const double width = world().draw.textWidth(typed());
    EXPECT_LE(width, win_message::kMaxWidth) << "characters past the width limit are dropped";
    // Together the two checks pin the cut to one character: the text fits, and one more w would
    // not.
    EXPECT_GT(width + world().draw.textWidth("w"), win_message::kMaxWidth) << "and no more";
    world().draw.setFont(fntDefault);

    // Line breaks are no width at all, and a control character is no text: the file's limit holds anyway.
    typed().clear();
    type(std::string(1500, '#') + "a\tb");
    clickOutsideField();
    // Of the 1503 characters typed only the first 1000 stay, so the letters and the tab at the end
    // are lost.
    EXPECT_EQ(global().customLevelWinMsg, std::string(1000, '#'));
    // The press above ended typing, so this also shows that the limit holds for the buffer while
    // the field is idle.
    type("\x01");
    runFrames(1);
    EXPECT_EQ(typed().size(), 1000u);
}

TEST_F(SettingsPanel, ALevelSetUpInThePanelSavedAndReadBackHasTheSameSettings) {
    openPanel();
    for (int choice : {objBtnLE_S_WeatherAcid, objBtnLE_S_MusicWorld5, objBtnLE_S_PlayerPowerRoll}) {
        const long pressed = clickOn(choice);
        runToRoomFrame(pressed + 8);
    }
    // One step left from icon 0 wraps to 2, the value expected after reading back.
    clickOn(objBtnLE_S_Arrow1Left);
    startTyping();
    typed().clear();
    // Quotes, semicolon, equals sign and backslash can all carry meaning in an ini file, so they
    // must survive writing and reading. Only the capital T changes, as the message is taken in
    // lower case.
    type(R"(Tricky "one"; = \ #see you!)");
    // No press outside the field is needed first: the closing press ends typing and takes the
    // message before the level is written.
    closePanel();
    EXPECT_FALSE(world().exists(objLE_S_Bg));

    const auto path = global().steamUserdataPath / "settings-round-trip.ini";
    ASSERT_TRUE(level_rooms::writeRoom(world(), global(), level_rooms::Writer::Save, path));
    const level_file::ReadResult read =
        level_rooms::read(path, world().registry(), level_rooms::Reader::PlayRoom, global());
    ASSERT_TRUE(read.ok);
    // The streamed message is evaluated only when the check fails, so front() is never called on
    // an empty list.
    EXPECT_TRUE(read.problems.empty()) << read.problems.front();
    EXPECT_EQ(read.level.weather, 3);
    EXPECT_EQ(read.level.music, sndTrackWorld5);
    EXPECT_EQ(read.level.powerup, 2);
    EXPECT_EQ(read.level.winicon, 2);
    EXPECT_EQ(read.level.winmsg, R"(tricky "one"; = \ #see you!)");
}

} // namespace
