// The save dialog and the save and publish steps behind it, frame by frame in the small editor room: the dialog
// grows in for 17 frames, the name field takes typed text by its rules, a save writes its file 13 frames after
// the click and says so 15 frames later, and a publish runs its chain over 210 frames.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

#include "editor/level_file.hpp"
#include "editor/player_start.hpp"
#include "editor/save_dialog.hpp"
#include "tests/support/game_fixture.hpp"

namespace {

namespace fs = std::filesystem;

// Two frame counts are in play: the game runs by world frames, while the tests measure in room
// frames through at(). The helpers convert between them, so a test can say "13 frames after the
// press" wherever the room began.
struct SaveDialog : ::testing::Test {
    gametest::GameFixture g;

    eng::World& w() { return g.world(); }
    Global& global() { return g.global(); }
    long at() { return w().roomFrame(); }
    void run(long frames) { g.runTo(w().frame() + frames); }
    // The target is turned into a distance: at room frame 20, a target of 37 runs 17 frames. It
    // has to lie ahead of the current frame.
    void runToRoomFrame(long frame) { run(frame - at()); }

    void SetUp() override {
        g.startIn(rooLE_Small);
        run(20); // the palette's tab at 3, the load check at 15
    }

    // A left click on a room point: pressed in the next frame (returned, in room frames), released after it.
    long click(double x, double y) {
        // Input takes port coordinates while instances live in room coordinates, so the point is
        // converted with the view as it is now.
        w().input.mouseMoveTo(w().roomToPortX(x), w().roomToPortY(y));
        run(1);
        w().input.mouseDown(eng::MouseButton::Left);
        run(1);
        // Read before the release frame, so the result is the frame of the press. When click
        // returns, the room already stands one frame later, at pressed + 1.
        const long pressed = at();
        w().input.mouseUp(eng::MouseButton::Left);
        run(1);
        return pressed;
    }
    long clickOn(int object) {
        const eng::Instance* i = w().first(object);
        EXPECT_NE(i, nullptr) << "nothing to click";
        // EXPECT_NE records the failure but goes on, so the null pointer has to be caught here
        // before its box is read.
        if (!i) return at();
        return click((i->bbox_left() + i->bbox_right()) / 2, (i->bbox_top() + i->bbox_bottom()) / 2);
    }
    long openDialog() {
        const long pressed = clickOn(objBtnLE_SaveLevel);
        // The controls are made at 17, so a caller can click them as soon as this returns.
        runToRoomFrame(pressed + 17);
        return pressed;
    }
    void type(const std::string& text) { w().input.textTyped(text); }
    // Opens the dialog, types a name into the field and presses Save; returns the frame of the Save press.
    long saveAs(const std::string& name) {
        openDialog();
        clickOn(objLE_Save_Textfield);
        // The click restarts typing only 8 frames after its press. The click returns at press + 1,
        // and 8 more frames reach press + 9, when the field takes text again.
        run(8);
        type(name);
        // One frame for the field to take in the text before the press on Save ends the typing.
        run(1);
        return clickOn(objLE_Save_BtnSave);
    }
    // The name goes into the path as given, so callers pass it as the game stores it: "meadow run"
    // for a typed "Meadow Run".
    fs::path levelFile(const std::string& name) {
        return global().steamUserdataPath / (global().customLevelsPrefix + name + ".ini");
    }
    // A reference to the fake's own list, so messages shown later appear in it too.
    std::vector<std::string>& messages() { return g.fakes.messages.calls; }
};

TEST_F(SaveDialog, GrowsInAndMakesItsControlsAt17) {
    const long pressed = clickOn(objBtnLE_SaveLevel);
    auto* bg = w().first<ObjLE_Save_Bg>();
    ASSERT_NE(bg, nullptr) << "the dialog opens in the frame of the press";
    struct Step {
        long frame;
        double grown;
    };
    // The samples fit a growth of 0.25 every 3 frames from frame 5: 0.25 at 5, 0.5 at 8, 1.0 at
    // 14, 1.25 at 17 and 2 at 26. Quarters are exact in binary, so the values can be compared with
    // EXPECT_EQ.
    for (Step s : {Step{4, 0}, Step{5, 0.25}, Step{8, 0.5}, Step{14, 1.0}, Step{16, 1.0}}) {
        runToRoomFrame(pressed + s.frame);
        EXPECT_EQ(bg->grown, s.grown) << "frame " << s.frame;
        EXPECT_FALSE(w().exists(objLE_Save_BtnSave)) << "frame " << s.frame;
    }
    runToRoomFrame(pressed + 17);
    EXPECT_EQ(bg->grown, 1.25);
    EXPECT_DOUBLE_EQ(bg->fadeBgAlpha, 0.5);
    for (int piece : {objLE_Save_Headline, objLE_Save_Textfield, objLE_Save_BtnSave, objLE_Save_BtnSavePublish,
                      objLE_Save_BtnCancel})
        EXPECT_EQ(w().count(piece), 1) << piece;
    runToRoomFrame(pressed + 26);
    EXPECT_EQ(bg->grown, 2);
    // Ten more frames would add three further steps if nothing held the growth, and would show a
    // second set of controls if they were made again.
    run(10);
    EXPECT_EQ(bg->grown, 2) << "the growth stops at 2";
    EXPECT_EQ(w().count(objLE_Save_BtnSave), 1) << "the controls are made once";
}

TEST_F(SaveDialog, BlocksTheEditorAndEscapeLeavesItOpen) {
    openDialog();
    // The toolbar button is still there under the dialog, or clickOn would report it missing, so
    // the press itself must be ignored.
    clickOn(objBtnLE_SaveLevel);
    EXPECT_EQ(w().count(objLE_Save_Bg), 1) << "no second dialog";
    w().input.keyDown(eng::key::Escape);
    run(1);
    w().input.keyUp(eng::key::Escape);
    run(2);
    EXPECT_TRUE(w().exists(objLE_Save_Bg));
    EXPECT_FALSE(w().exists(objScreenWarningEraseData)) << "no exit question over the dialog";
    const long cancel = clickOn(objLE_Save_BtnCancel);
    runToRoomFrame(cancel + 7);
    EXPECT_TRUE(w().exists(objLE_Save_Bg)) << "cancel acts 8 frames after its press";
    runToRoomFrame(cancel + 8);
    EXPECT_FALSE(w().exists(objLE_Save_Bg));
    EXPECT_FALSE(w().exists(objLE_Save_BtnSave));
    EXPECT_FALSE(w().exists(objLE_Save_Textfield));
}

TEST_F(SaveDialog, TheFieldTakesLowerCaseAndAtMost23Characters) {
    openDialog();
    auto* field = w().first<ObjLE_Save_Textfield>();
    EXPECT_EQ(field->activated, 1) << "typing from the moment the field shows";
    type("The Quick Brown Fox Jumps Over");
    run(1);
    // The cut leaves the capitals alone: "The Quick Brown Fox " is 20 characters and "Jum" makes
    // 23. Lower case comes only when the name is taken, in myvalue and levelSaveName below.
    EXPECT_EQ(w().input.keyboardString, "The Quick Brown Fox Jum") << "cut to 23 characters in the same frame";
    type("s");
    run(1);
    EXPECT_EQ(w().input.keyboardString, "The Quick Brown Fox Jum") << "a 24th character is dropped";
    click(10, 10); // a press outside the field takes the name
    EXPECT_EQ(field->activated, 0);
    EXPECT_EQ(field->myvalue, "the quick brown fox jum");
    EXPECT_EQ(global().levelSaveName, "the quick brown fox jum");
}

// A click on the field, typing or idle, goes on typing 8 frames later with the name kept: nothing typed is lost.
TEST_F(SaveDialog, AClickOnTheFieldGoesOnTypingWithTheNameKept) {
    openDialog();
    auto* field = w().first<ObjLE_Save_Textfield>();
    type("kept");
    run(1);
    // First case, a click while the field is still typing; the second, further down, clicks it
    // when idle.
    const long typing = clickOn(objLE_Save_Textfield);
    runToRoomFrame(typing + 8);
    EXPECT_EQ(field->activated, 1);
    EXPECT_EQ(w().input.keyboardString, "kept");
    click(10, 10);
    ASSERT_EQ(field->activated, 0);
    const long idle = clickOn(objLE_Save_Textfield);
    runToRoomFrame(idle + 7);
    EXPECT_EQ(field->activated, 0);
    runToRoomFrame(idle + 8);
    EXPECT_EQ(field->activated, 1) << "typing again 8 frames after the click";
    // Typed text is added to what the field held, so "kept" becomes "kept on" instead of being
    // replaced.
    type(" on");
    run(1);
    // Cancel lies outside the field, so its press also takes the name, and levelSaveName has it
    // before the dialog closes.
    clickOn(objLE_Save_BtnCancel);
    EXPECT_EQ(global().levelSaveName, "kept on");
}

// While typing, a caret blinks just right of the name, on for 30 frames and off for 30; an idle field has none.
TEST_F(SaveDialog, TheFieldShowsABlinkingCaretWhileTyping) {
    // A renderer that notes the left edge of every rectangle drawn through this call, which is how
    // the caret is seen without a screen.
    struct Bars : eng::Renderer {
        std::vector<double> lefts;
        void drawRectangle(double x1, double, double, double, int, double, bool) override { lefts.push_back(x1); }
    } bars;
    openDialog();
    type("abc");
    run(1);
    auto* field = w().first<ObjLE_Save_Textfield>();
    w().setRenderer(&bars);
    int on = 0;
    // 60 frames are one whole blink of 30 on and 30 off, so the count comes to 30 wherever in the
    // cycle the loop begins.
    for (int k = 0; k < 60; ++k) {
        bars.lefts.clear();
        run(1);
        if (bars.lefts.empty()) continue;
        ++on;
        // The last rectangle of the frame is taken as the caret, since it is drawn after anything
        // else the call records.
        EXPECT_GT(bars.lefts.back(), field->x) << "after the centred name";
        EXPECT_LT(bars.lefts.back(), field->x + 40 * field->image_xscale);
    }
    EXPECT_EQ(on, 30);
    click(10, 10);
    // Cleared once and not per frame, so a single bar in any of the 60 frames fails the check.
    bars.lefts.clear();
    for (int k = 0; k < 60; ++k)
        run(1);
    EXPECT_TRUE(bars.lefts.empty());
    // bars is local and ends with this test body, while the world lives on in the fixture, so the
    // world must let go of it first.
    w().setRenderer(nullptr);
}

TEST_F(SaveDialog, SavePressedWithNoNameShowsTheEmptyNamePanel) {
    global().leCurrentGUI = 3;
    openDialog();
    const long pressed = clickOn(objLE_Save_BtnSave);
    runToRoomFrame(pressed + 12);
    EXPECT_TRUE(w().exists(objLE_Save_BtnSave));
    EXPECT_EQ(global().leCurrentGUI, -1) << "the category is kept aside while the save is due";
    runToRoomFrame(pressed + 13);
    EXPECT_FALSE(w().exists(objLE_Save_BtnSave)) << "the dialog closes";
    ASSERT_TRUE(w().exists(objLE_Save_BgEmptyName));
    EXPECT_EQ(global().leCurrentGUI, 3) << "the palette category comes back";
    EXPECT_FALSE(w().exists(objLE_Save_BtnOk));
    // The panel counts its own 17 frames from the moment it opens, so its button is due 13 + 17 =
    // 30 frames after the press on Save.
    runToRoomFrame(pressed + 13 + 17);
    EXPECT_TRUE(w().exists(objLE_Save_BtnOk)) << "the panel's button 17 frames after the panel";
    EXPECT_TRUE(fs::is_empty(global().steamUserdataPath)) << "nothing is written";
    const long ok = clickOn(objLE_Save_BtnOk);
    runToRoomFrame(ok + 8);
    EXPECT_FALSE(w().exists(objLE_Save_Bg));
}

TEST_F(SaveDialog, ASaveWritesItsFileAt13AndSaysSo15FramesLater) {
    const long pressed = saveAs("Meadow Run");
    runToRoomFrame(pressed + 12);
    EXPECT_FALSE(fs::exists(levelFile("meadow run")));
    runToRoomFrame(pressed + 13);
    ASSERT_TRUE(fs::exists(levelFile("meadow run")));
    EXPECT_FALSE(w().exists(objLE_Save_Bg));
    EXPECT_TRUE(w().exists(objBtnLE_SaveLevel)) << "the toolbar is back";
    EXPECT_TRUE(w().exists(objBtnLE_Playtest));
    runToRoomFrame(pressed + 27);
    EXPECT_FALSE(w().exists(objLE_Save_BgLevelSaved));
    runToRoomFrame(pressed + 28);
    EXPECT_TRUE(w().exists(objLE_Save_BgLevelSaved)) << "\"level successfully saved!\" 15 frames after the write";

    // The file is read back through the game's own reader, so it has to be a whole level and not
    // merely exist.
    const level_file::ReadResult read = level_file::read(
        levelFile("meadow run"), {}, [](const std::string&) { return 1; }, -1);
    ASSERT_TRUE(read.ok);
    const auto markers = std::count_if(read.level.placed.begin(), read.level.placed.end(),
                                       [](const level_file::Placed& p) { return p.name == "objLE_DummyPlayer"; });
    EXPECT_EQ(markers, 1) << "the file holds the room's one marker";
    for (const level_file::Placed& p : read.level.placed) {
        // rfind with position 0 tests for a prefix: it gives 0 only when the name begins with
        // "objLE_Save", and npos otherwise.
        EXPECT_NE(p.name.rfind("objLE_Save", 0), 0u) << "no piece of the dialog in a level";
        EXPECT_NE(p.name, "objController");
    }
}

// Typed names that could leave the levels folder or clash: each is saved inside it under a clean name, or refused.
TEST_F(SaveDialog, HostileNamesStayInTheLevelsFolder) {
    struct Case {
        const char* typed;
        const char* file; // the name part of the file; "" for refused with the empty-name panel
    } cases[] = {
        {"../../escape", "....escape"},
        {"a/b\\c", "abc"},
        {"c:drive", "cdrive"},
        {"tab\there\x01", "tabhere"},
        {"<|>*?\"", ""},
        {"   ", ""},
        {"aaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaa", "aaaaaaaaaaaaaaaaaaaaaaa"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.typed);
        gametest::GameFixture fresh;
        // The helpers all work through g, so the new game is swapped into it. The checks below are
        // EXPECT and not ASSERT, because leaving the loop early would skip the swap back.
        std::swap(g.game, fresh.game); // each case in a game of its own, with its own data folder
        g.startIn(rooLE_Small);
        run(20);
        const long pressed = saveAs(c.typed);
        // One frame past the write at 13 and well before the "saved" panel at 28.
        runToRoomFrame(pressed + 14);
        if (*c.file == 0) {
            EXPECT_TRUE(w().exists(objLE_Save_BgEmptyName));
            EXPECT_TRUE(fs::is_empty(global().steamUserdataPath));
        } else {
            EXPECT_TRUE(fs::exists(levelFile(c.file)));
            // The expected file must also be the only one, so a stray second file in the folder is
            // caught. For "../../escape" the slashes go and the dots stay, which leaves the plain
            // name "....escape".
            for (const auto& entry : fs::directory_iterator(global().steamUserdataPath))
                EXPECT_EQ(entry.path(), levelFile(c.file));
        }
        std::swap(g.game, fresh.game);
    }
}

TEST_F(SaveDialog, ANameTakenShowsTheExistsPanelAndOverwriteReplacesTheFile) {
    fs::create_directories(global().steamUserdataPath);
    // The stream is a temporary, closed at the end of the statement, so "old" is on disk before
    // the game looks.
    std::ofstream(levelFile("twice")) << "old";
    // Typed in capitals on purpose: the name is lowered before the check, so "TWICE" meets the
    // existing "twice".
    const long pressed = saveAs("TWICE");
    runToRoomFrame(pressed + 13);
    ASSERT_TRUE(w().exists(objLE_Save_BgLevelExists));
    std::ifstream in(levelFile("twice"));
    EXPECT_EQ(std::string(std::istreambuf_iterator<char>(in), {}), "old") << "the old file is untouched";
    runToRoomFrame(pressed + 13 + 17);
    ASSERT_TRUE(w().exists(objLE_Save_BtnSaveOverwrite));
    EXPECT_TRUE(w().exists(objLE_Save_BtnCancel));
    const long overwrite = clickOn(objLE_Save_BtnSaveOverwrite);
    // Overwriting has the same 13 frame delay as a first save, counted from its own press.
    runToRoomFrame(overwrite + 13);
    EXPECT_FALSE(w().exists(objLE_Save_Bg));
    EXPECT_TRUE(level_file::read(
                    levelFile("twice"), {}, [](const std::string&) { return 1; }, -1)
                    .ok)
        << "the level replaced the old file";
}

TEST_F(SaveDialog, AFailedWriteIsToldAndNeverShownAsSaved) {
    fs::create_directories(levelFile("blocked")); // a folder where the file should go: the write cannot replace it
    const long pressed = saveAs("blocked");
    // The folder's name counts as taken, so the way to the failing write leads through the exists
    // panel.
    runToRoomFrame(pressed + 13 + 17);
    ASSERT_TRUE(w().exists(objLE_Save_BtnSaveOverwrite));
    const long overwrite = clickOn(objLE_Save_BtnSaveOverwrite);
    // A good save would show its panel at 13 + 15 = 28, so by 40 its absence means it is not
    // coming.
    runToRoomFrame(overwrite + 40);
    EXPECT_FALSE(w().exists(objLE_Save_BgLevelSaved));
    ASSERT_EQ(messages().size(), 1u);
    EXPECT_EQ(messages()[0].rfind("show the level could not be saved", 0), 0u) << messages()[0];
    EXPECT_TRUE(w().exists(objBtnLE_SaveLevel)) << "the editor comes back to try again";
}

TEST_F(SaveDialog, PublishWithoutSteamSaysSoAndKeepsTheDialog) {
    g.fakes.steam.loggedOnAnswer = false;
    global().leCurrentGUI = 2;
    openDialog();
    clickOn(objLE_Save_Textfield);
    run(8);
    type("offline");
    run(1);
    const long pressed = clickOn(objLE_Save_BtnSavePublish);
    // Past the 13 frames after which a save or publish acts, so the refusal has been given and the
    // dialog has had its chance to close.
    runToRoomFrame(pressed + 20);
    ASSERT_EQ(messages().size(), 1u);
    EXPECT_EQ(messages()[0], "show You must be logged into Steam in order to use this functionality.");
    EXPECT_TRUE(w().exists(objLE_Save_BtnSave));
    EXPECT_EQ(global().leCurrentGUI, 2);
    EXPECT_EQ(global().levelSaveName, "offline");
}

TEST_F(SaveDialog, APublishRunsItsChainAndKeepsWhatItStartedWith) {
    // The slash and the colon can't stand in a file name; they are dropped and the rest lowered,
    // giving "samthemaker" in the names below.
    g.fakes.steam.persona = "Sam/The:Maker";
    global().customGridOn = 1;
    openDialog();
    clickOn(objLE_Save_Textfield);
    run(8);
    type("Peak");
    run(1);
    const long pressed = clickOn(objLE_Save_BtnSavePublish);
    // The chain begins 13 frames after the press, like a plain save, and the later steps are
    // counted from there.
    const long t0 = pressed + 13;
    const std::string file = global().customLevelsPrefix + "samthemaker_peak.ini";
    // The two names are built differently: the level has an underscore between maker and name, the
    // picture has none.
    const std::string picture = global().customLevelsPrefix + "samthemakerpeak.png";
    runToRoomFrame(t0);
    EXPECT_TRUE(fs::exists(global().steamUserdataPath / file)) << "moved into the levels folder";
    EXPECT_FALSE(fs::exists(w().dataFolder / file)) << "nothing left in the working folder";
    EXPECT_EQ(global().customGridOn, 0) << "the grid is off for the preview";
    EXPECT_FALSE(w().exists(objBtnLE_SaveLevel)) << "no GUI in the preview";

    // The player turns the grid off and on again once the toolbar is back: the publish keeps what it noted.
    runToRoomFrame(t0 + 30);
    EXPECT_TRUE(w().exists(objBtnLE_SaveLevel));
    ASSERT_FALSE(g.fakes.screenshots.calls.empty());
    EXPECT_EQ(g.fakes.screenshots.calls.back(), "save " + (w().dataFolder / picture).string());
    runToRoomFrame(t0 + 44);
    // The panel comes 45 frames into the chain, not 15 after the write as for a plain save, and
    // its button 17 frames after that.
    EXPECT_FALSE(w().exists(objLE_Save_BgLevelSaved));
    runToRoomFrame(t0 + 45);
    EXPECT_TRUE(w().exists(objLE_Save_BgLevelSaved));
    runToRoomFrame(t0 + 45 + 17);

    // A second save while the chain runs is refused.
    const long ok = clickOn(objLE_Save_BtnOk);
    // The panel closes 8 frames after OK, which frees the toolbar for the next press.
    runToRoomFrame(ok + 8);
    saveAs("another");
    // saveAs returns one frame after its press, so 14 more reach 15, past the 13 at which a save
    // would act. All this ends near t0 + 120, still before the next step checked at 150.
    run(14);
    EXPECT_FALSE(fs::exists(levelFile("another")));
    ASSERT_FALSE(messages().empty());
    EXPECT_EQ(messages().back(), "show the level is still being saved. please try again in a moment.");
    // Closed directly and not by a click, so no dialog stands over the rest of the chain.
    save_dialog::close(w());

    runToRoomFrame(t0 + 150);
    EXPECT_EQ(global().customGridOn, 1) << "the grid as it was at the start";
    runToRoomFrame(t0 + 209);
    // A reference, so the publish made after this point shows up in the same list.
    const std::vector<std::string>& calls = g.fakes.steam.calls;
    EXPECT_EQ(std::count_if(calls.begin(), calls.end(),
                            [](const std::string& c) { return c.rfind("publishWorkshopItem", 0) == 0; }),
              0);
    runToRoomFrame(t0 + 210);
    EXPECT_EQ(calls.back(), "publishWorkshopItem " + file + " " + picture + " peak peak by samthemaker");
    // The publish is the last call in the list, so finding both copies anywhere in it shows that
    // they came first. The level is copied from the levels folder, the picture from the working
    // folder.
    EXPECT_NE(
        std::find(calls.begin(), calls.end(), "cloudCopy " + file + " " + (global().steamUserdataPath / file).string()),
        calls.end());
    EXPECT_NE(std::find(calls.begin(), calls.end(), "cloudCopy " + picture + " " + (w().dataFolder / picture).string()),
              calls.end());
}

} // namespace
