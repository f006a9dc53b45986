// The custom-level browser on its two screens, frame by frame: the folder walk and which files it lists, the rows,
// the selection and scrolling, Play, Edit, the LOAD LEVEL panel of the editor's start menu, and deleting a level
// through the yes/no question. Frames count from the room's start.
#include <gtest/gtest.h>

#include <fstream>
#include <sstream>

#include <sys/stat.h>
#include <unistd.h>

#include "editor/browser.hpp"
#include "editor/level_file.hpp"
#include "editor/level_previews.hpp"
#include "editor/level_rooms.hpp"
#include "editor/start_menu.hpp"
#include "menus/yes_no.hpp"
#include "platform/art/png.hpp"
#include "tests/menus/menu_fixture.hpp"
#include "tools/headless_runner.hpp"

namespace {

namespace fs = std::filesystem;

// Builds the smallest level that the tests here can play: a player marker at (640, 552) standing
// over a floor at y 600. Several of its values are checked again after a trip through a file and a
// room (music 4, the marker's x of 640, the number of floor pieces), so a change here must be
// followed in the Play and Edit tests.
level_file::Level runOff(double size = 1) {
    level_file::Level l;
    l.size = size;
    l.music = 4;
    l.bgT = {28, 14, 97, 97, 97, 97};
    l.placed.push_back({"objLE_DummyPlayer", objLE_DummyPlayer, 640, 552});
    // Runs for x = 0, 256, 512 and 768, so the floor has four pieces; the Edit test counts exactly
    // these in the editor room.
    for (double x = 0; x < 1024; x += 256)
        l.placed.push_back({"objLEP_GrassMidX8", objLEP_GrassMidX8, x, 600});
    return l;
}

// Joins a googletest fixture with the menu game, so each test starts with its own world and data
// folder. The helpers write real level files first and then start a room, because the browser
// learns of levels by walking the folder and not through a call from the test.
struct Browser : ::testing::Test, menutest::MenuGame {
    // The levels folder and the published one, as the start-up makes them.
    fs::path levels() { return folder("levels"); }
    fs::path published() { return folder("published"); }
    // The folder is created before canonical() is asked for, since canonical() fails on a path
    // that does not exist. Resolving links and dots here lets the tests compare whole path strings
    // with those in the browser's list.
    fs::path folder(const char* name) {
        fs::create_directories(game.data.path / name);
        return fs::canonical(game.data.path / name);
    }
    // Writes a runOff() level under the name the browser looks for and returns its full path. A
    // folder such as "a/b" is created on the way. The write is checked with EXPECT because
    // googletest's ASSERT macros return without a value and do not compile in a function that
    // returns one.
    fs::path level(const std::string& name, const std::string& folder = "") {
        const fs::path file = levels() / folder / ("tarnivocustomlevel" + name + ".ini");
        fs::create_directories(file.parent_path());
        EXPECT_TRUE(level_file::write(file, runOff()));
        return file;
    }
    ObjCustomLevelsController* controller() { return world().first<ObjCustomLevelsController>(); }
    // Collects the rows anew on each call, in the order the world visits them, which the tests
    // read as list order. The pointers belong to the world, so a test must ask again after a room
    // restart and not keep the old ones.
    std::vector<ObjCustomLevelsLevelBtn*> rows() {
        std::vector<ObjCustomLevelsLevelBtn*> out;
        world().forEach(objCustomLevelsLevelBtn,
                        [&](eng::Instance& i) { out.push_back(static_cast<ObjCustomLevelsLevelBtn*>(&i)); });
        return out;
    }
    std::vector<std::string> labels() {
        std::vector<std::string> out;
        for (const ObjCustomLevelsLevelBtn* r : rows())
            out.push_back(r->myString);
        return out;
    }
    // A row and its delete button are tied by the button's myMaster, which holds the row's id.
    // Returns null when no button names this row, as in the frames before the buttons are made.
    eng::Instance* deleteButtonOf(const ObjCustomLevelsLevelBtn* row) {
        eng::Instance* found = nullptr;
        world().forEach(objCustomLevelsLevelBtnDelete, [&](eng::Instance& i) {
            if (static_cast<ObjCustomLevelsLevelBtnDelete&>(i).myMaster == row->id) found = &i;
        });
        return found;
    }
    // The height of one row step on the browser screen. The font is set first because the text is
    // measured in whichever font is current.
    double line() {
        world().draw.setFont(fntDefault);
        return world().draw.textHeight("M");
    }
    // Opens the browser screen and runs until its list and Play are complete.
    void openBrowser() {
        // Frame 32 is the first on which Play can be seen and clicked; one frame earlier it is
        // still hidden, as the test of the set-up frames shows.
        startIn(rooMenuLevelWorldCustom);
        runToRoomFrame(32);
    }
    // Opens the editor's start menu and its LOAD LEVEL panel, listed and complete.
    void openLoadPanel() {
        // The wait for frame 10 is needed: a press on LOAD LEVEL before the room's set-up is
        // dropped and the panel would stay closed. The 40 frames after the click leave time for
        // the rows, the selection and the Edit button.
        startIn(rooMenuLevelEditorInit);
        runToRoomFrame(10);
        clickOn(objBtnLE_LoadLevelEditor);
        runFrames(40);
    }
};

// ---- the walk and the list ---------------------------------------------------------------------------------------

TEST_F(Browser, ListsLevelFilesByTheirLabelsRootFirstThenEachDepth) {
    // The four files that should be listed cover the name rule and the order. Files in the root
    // come first by name (bob_cave, castle), then one folder down (near), then two (deep),
    // although folder "a" sorts before "z". The extension may be in capitals, but the prefix may
    // not, and a name with nothing after the prefix is left out.
    const fs::path castle = level("castle");
    std::ofstream(levels() / "tarnivocustomlevelbob_cave.INI") << "[level]\nsize=1\n";
    for (const char* skipped :
         {"tarnivocustomlevel.ini", "TARNIVOCUSTOMLEVELcastle.ini", "castle.ini", "tarnivocustomlevelcastle.txt"})
        std::ofstream(levels() / skipped) << "[level]\nsize=1\n";
    const fs::path deep = level("deep", "a/b");
    const fs::path near = level("near", "z");
    // The published copies are outside the search root.
    std::ofstream(published() / "tarnivocustomlevelpublished.ini") << "[level]\nsize=1\n";

    openBrowser();
    EXPECT_EQ(labels(), (std::vector<std::string>{"bob_cave", "castle", "near", "deep"}));
    // The global list holds full paths in the same order as the rows' labels; Play, Edit and
    // delete find a row's file through this shared order.
    EXPECT_EQ(global().customLevels, (std::vector<std::string>{(levels() / "tarnivocustomlevelbob_cave.INI").string(),
                                                               castle.string(), near.string(), deep.string()}));
    EXPECT_EQ(global().customLevelsTotal, 4);
}

// Each row: what a folder of the levels folder holds, and whether the browser lists it (and how).
TEST_F(Browser, BadFolderContentsAreSkippedOrShownAsUnreadable) {
    // This folder lies beside the levels folder, so its level can be reached only through the
    // directory link made below. "far" is absent from the expected labels, which shows that the
    // walk does not follow that link.
    const fs::path outside = published() / "elsewhere";
    fs::create_directories(outside);
    std::ofstream(outside / "tarnivocustomlevelfar.ini") << "[level]\nsize=1\n";
    level("good");
    std::ofstream(levels() / "tarnivocustomlevelgarbage.ini") << "\x01\xff[[[=\n==size\n\0\0\0zzz";
    const fs::path huge = levels() / "tarnivocustomlevelhuge.ini";
    std::ofstream(huge) << "[level]\n";
    // One byte over the limit, made by stretching the file and not by writing that much data. The
    // row is still listed, but marked unreadable.
    fs::resize_file(huge, level_file::kMaxFileBytes + 1);
    fs::create_symlink(levels() / "tarnivocustomlevelgood.ini", levels() / "tarnivocustomlevellink.ini");
    fs::create_directory_symlink(outside, levels() / "linkedfolder");
    // A folder that carries a level file's name gets no row of its own, yet it is walked like any
    // other folder: "inside" is listed from within it.
    fs::create_directories(levels() / "tarnivocustomlevelfolder.ini");
    level("inside", "tarnivocustomlevelfolder.ini");
    // Nine folders down is past the walk's depth and eight is the last one reached, so "deepest"
    // is expected and "toodeep" is not.
    level("toodeep", "1/2/3/4/5/6/7/8/9");
    level("deepest", "1/2/3/4/5/6/7/8");
    // Opening a pipe for reading blocks until something writes to it, so a walk that opened this
    // entry would hang the test. It has to be passed over by its file type.
    ASSERT_EQ(::mkfifo((levels() / "tarnivocustomlevelpipe.ini").c_str(), 0600), 0);
    const bool root = ::geteuid() == 0; // a closed file is still read by root
    const fs::path locked = levels() / "tarnivocustomlevellocked.ini";
    std::ofstream(locked) << "[level]\nsize=1\n";
    fs::permissions(locked, fs::perms::none);

    openBrowser();
    // Four files of the root by name, then "inside" at depth one and "deepest" at depth eight.
    // "garbage" counts as readable here: its content is judged when it is played, not when it is
    // listed.
    std::vector<std::string> expected{"garbage", "good", "huge", "locked", "inside", "deepest"};
    EXPECT_EQ(labels(), expected);
    for (const ObjCustomLevelsLevelBtn* r : rows()) {
        const bool unreadable = r->myString == "huge" || (r->myString == "locked" && !root);
        EXPECT_EQ(r->unreadable, unreadable) << r->myString;
    }

    // A level that cannot be read is not played, nor one without a player start (the player is told why).
    auto playRow = [&](const std::string& label) {
        // The row's press selects it and the Play press acts on that selection, so the order
        // matters. The extra frame lets a room change take effect before the caller looks at the
        // room.
        for (ObjCustomLevelsLevelBtn* r : rows())
            if (r->myString == label) r->leftPressed();
        world().first<ObjBtnPlayCustomLevels>()->leftPressed();
        runFrames(1);
    };
    // Run in this order because the first two must leave the browser open; the good level comes
    // last since its Play leaves the room and takes the rows with it.
    playRow("huge");
    EXPECT_EQ(world().room(), rooMenuLevelWorldCustom);
    EXPECT_EQ(rows().size(), expected.size()) << "the list does not change";
    playRow("garbage");
    EXPECT_EQ(world().room(), rooMenuLevelWorldCustom) << "bytes that name no hero";
    EXPECT_EQ(game.fakes.messages.calls.back(), std::string("show ") + level_rooms::kNoPlayerStartMessage);
    playRow("good");
    EXPECT_EQ(world().room(), rooLE_SmallPlay);
    runFrames(60);
    fs::permissions(locked, fs::perms::owner_all);
}

// A level that holds more than the game plays is not played: the player is told why and stays in the browser.
TEST_F(Browser, PlayOfALevelTooCrowdedToPlaySaysWhy) {
    level_file::Level crowded = runOff();
    // The <= adds one thing more than the limit: with the limit of 32 named in the message, i runs
    // from 0 to 32 and places 33. They all lie at (260, 610), which the message reports rounded
    // down as (256, 512).
    for (int i = 0; i <= level_file::kMostInOneSpot; ++i)
        crowded.placed.push_back({"objLEP_GrassMidX8", objLEP_GrassMidX8, 260, 610});
    ASSERT_TRUE(level_file::write(levels() / "tarnivocustomlevelcrowded.ini", crowded));
    openBrowser();
    ASSERT_EQ(rows().size(), 1u);
    rows().front()->leftPressed();
    world().first<ObjBtnPlayCustomLevels>()->leftPressed();
    runFrames(1);
    EXPECT_EQ(world().room(), rooMenuLevelWorldCustom);
    const std::vector<std::string>& shown = game.fakes.messages.calls;
    ASSERT_FALSE(shown.empty());
    EXPECT_EQ(shown.back(), "show This level piles more than 32 things on one spot (near 256, 512); the game cannot play it.");
}

// Calls the walk directly on a bare folder, without a game or a room. A folder's own files come
// before those of its subfolders, the paths keep the case the files have on disk, and the level
// prefix plays no part at this stage.
TEST(BrowserWalk, TheWalkFindsTheExtensionInAnyCaseAndStopsAtItsDepth) {
    gametest::TempFolder data;
    const fs::path root = data.path / "r";
    fs::create_directories(root / "a" / "b");
    for (const char* name : {"x.INI", "a/y.ini", "a/b/z.Ini", "a/w.txt"})
        std::ofstream(root / name) << "";
    EXPECT_EQ(browser::scrFindCustomLevels(root, ".ini"),
              (std::vector<std::string>{(root / "x.INI").string(), (root / "a" / "y.ini").string(),
                                        (root / "a" / "b" / "z.Ini").string()}));
    // A root that does not exist gives an empty list and no exception, so a player without a
    // levels folder sees an empty browser.
    EXPECT_TRUE(browser::scrFindCustomLevels(data.path / "missing", ".ini").empty());
}

// ---- the browser screen ------------------------------------------------------------------------------------------

TEST_F(Browser, TheBrowserScreenSetsUpListsAndShowsPlayAtItsFrames) {
    level("a");
    level("b");
    // The set-up is staged, and most stages are checked on the frame before as well as on their
    // own: the panel and scroll buttons at 10, the rows at 15, the selection and delete buttons at
    // 20, Play at 32. A stage relies on the one before it; for instance, the selection needs the
    // listed rows.
    startIn(rooMenuLevelWorldCustom);
    ObjCustomLevelsController* c = controller();
    ASSERT_NE(c, nullptr);
    runToRoomFrame(9);
    EXPECT_EQ(c->displayMe, -1);
    EXPECT_FALSE(world().exists(objCustomLevelsScrollUpBtn));
    runToRoomFrame(10);
    EXPECT_EQ(c->amInit, 1);
    EXPECT_EQ(c->displayMe, 1);
    // The scroll position is kept in room coordinates and not as an offset from zero: the panel's
    // own y means "at the top", and smaller values mean scrolled down.
    EXPECT_EQ(global().customLevelsScrollY, c->y);
    const eng::Instance* up = world().first(objCustomLevelsScrollUpBtn);
    const eng::Instance* down = world().first(objCustomLevelsScrollDownBtn);
    ASSERT_NE(up, nullptr);
    ASSERT_NE(down, nullptr);
    EXPECT_EQ(up->x, c->x + 480);
    EXPECT_EQ(up->y, c->y + 16);
    EXPECT_EQ(down->y, c->y + 24 + 480 - 4);
    runToRoomFrame(14);
    EXPECT_TRUE(rows().empty());
    runToRoomFrame(15);
    ASSERT_EQ(rows().size(), 2u);
    EXPECT_EQ(rows()[0]->x, c->x + 9);
    EXPECT_DOUBLE_EQ(rows()[0]->y, c->y + line()) << "one step below the panel's top";
    EXPECT_DOUBLE_EQ(rows()[1]->y, c->y + 2 * line());
    runToRoomFrame(19);
    EXPECT_FALSE(world().exists(objCustomLevelsLevelBtnDelete));
    runToRoomFrame(20);
    // The rows alternate between two colours, beginning with rowCol2. The start colour is kept
    // apart from the shown one, so that a row which loses the selection can go back to it.
    EXPECT_EQ(rows()[0]->myStartCol, global().rowCol2);
    EXPECT_EQ(rows()[1]->myStartCol, global().rowCol1);
    EXPECT_EQ(global().customLevelsNowPlayingN, 0);
    EXPECT_EQ(global().customLevelsNowPlaying, global().customLevels[0]);
    // One line for each listed row, so two rows give two lines.
    EXPECT_DOUBLE_EQ(global().customLevelsScrollMax, 2 * line());
    eng::Instance* del = deleteButtonOf(rows()[1]);
    ASSERT_NE(del, nullptr);
    EXPECT_EQ(del->x, rows()[1]->x + 421);
    EXPECT_DOUBLE_EQ(del->y, rows()[1]->y);
    runToRoomFrame(22);
    // The button is made at the row's own y and then centred on it: half a line down and 12 back
    // up. For a line height of 30 that would be 3 pixels below the row's top.
    EXPECT_DOUBLE_EQ(del->y, rows()[1]->y + line() / 2 - 12) << "it follows its row";
    EXPECT_TRUE(del->visible);
    eng::Instance* play = world().first(objBtnPlayCustomLevels);
    runToRoomFrame(31);
    EXPECT_FALSE(play->visible);
    // Hiding alone would not stop a click; the empty mask leaves nothing to hit. The real mask
    // comes back on the frame that shows the button.
    EXPECT_EQ(play->mask_index, sprNothing);
    runToRoomFrame(32);
    EXPECT_TRUE(play->visible);
    EXPECT_EQ(play->mask_index, sprBtnPlayCustomLevels);
    EXPECT_EQ(rows()[0]->myCol, global().selectedCol);
    EXPECT_EQ(rows()[1]->myCol, global().rowCol1);
}

// The 40 further frames go well past frame 32, where Play would have appeared had there been a row
// to select.
TEST_F(Browser, WithNoLevelPlayStaysHidden) {
    openBrowser();
    runFrames(40);
    EXPECT_TRUE(rows().empty());
    EXPECT_FALSE(world().first(objBtnPlayCustomLevels)->visible);
    clickOn(objBtnPlayCustomLevels);
    runFrames(2);
    EXPECT_EQ(world().room(), rooMenuLevelWorldCustom);
}

TEST_F(Browser, ARowClickSelectsAndPlayPlaysTheSelectedLevel) {
    level("a");
    const fs::path b = level("b");
    openBrowser();
    // Given an object, clickOn takes the first of its instances, so the second row has to be
    // pressed by its coordinates. The point 100 pixels in lies on the row and far from its delete
    // button, which sits 421 pixels in.
    clickOn(objCustomLevelsLevelBtn); // the first row
    ObjCustomLevelsLevelBtn* second = rows()[1];
    world().input.mouseMoveTo(second->x + 100, second->y + 4);
    world().input.mouseDown(eng::MouseButton::Left);
    // A frame must run between the press and the release, or the game would not see the button go
    // down.
    runFrames(1);
    world().input.mouseUp(eng::MouseButton::Left);
    EXPECT_EQ(global().customLevelsNowPlayingN, 1);
    EXPECT_EQ(global().customLevelsNowPlaying, b.string());
    EXPECT_EQ(second->myCol, global().selectedCol);
    EXPECT_EQ(rows()[0]->myCol, global().rowCol2);
    clickOn(objBtnPlayCustomLevels);
    runFrames(1);
    ASSERT_EQ(world().room(), rooLE_SmallPlay);
    EXPECT_EQ(global().customLevel, b.string());
    // Music 4 is what runOff() wrote, so the level's own settings were read from the file and not
    // merely its path remembered.
    EXPECT_EQ(global().customMusic, 4);
    EXPECT_EQ(global().customLevelsNowPlayingN, 1) << "the playlist goes on from here";
    EXPECT_EQ(global().customLevels.size(), 2u) << "the list outlives the room";
    EXPECT_TRUE(world().exists(objPlayer));
}

// The file goes after it was listed and selected. Play therefore has to look at the disk when
// pressed; it stays in the browser and leaves the row where it is.
TEST_F(Browser, TheSelectedFileGoneMeansPlayDoesNothing) {
    const fs::path a = level("a");
    openBrowser();
    fs::remove(a);
    clickOn(objBtnPlayCustomLevels);
    runFrames(2);
    EXPECT_EQ(world().room(), rooMenuLevelWorldCustom);
    EXPECT_EQ(rows().size(), 1u);
}

// From the main menu's world select to the custom levels, Play on the only level (selected by the listing), and
// the hero runs to the level's exit; Next plays the second level of the list, and Menu comes back to the browser.
TEST_F(Browser, FromTheMenuALevelOfTheLevelsFolderIsPlayedToItsExit) {
    const fs::path first = level("first");
    // Placed one folder down so that it follows "first" in the list whatever the two names are;
    // that makes it the level Next must play.
    const fs::path second = level("second", "more");
    startIn(rooMenuWorlds);
    runToRoomFrame(40);
    clickOn(objBtnChooseCustom);
    ASSERT_TRUE(runUntilRoom(rooMenuLevelWorldCustom));
    runToRoomFrame(32);
    clickOn(objBtnPlayCustomLevels);
    ASSERT_TRUE(runUntilRoom(rooLE_SmallPlay, 3));
    EXPECT_EQ(global().customLevel, first.string());
    // No input is sent while this loop runs: the hero reaches the exit alone. The bound of 600
    // frames turns a level that does not end into a failed check instead of an endless test.
    for (long n = 0; n < 600 && !world().exists(objScreenWinCustom); ++n)
        runFrames(1);
    ASSERT_TRUE(world().exists(objScreenWinCustom)) << "the level's exit was never reached";
    EXPECT_NE(std::find_if(game.reports.begin(), game.reports.end(),
                           [](const std::string& r) { return r.ends_with("exit rooLE_SmallPlay"); }),
              game.reports.end());
    EXPECT_EQ(global().nextRoomLevelFile, second.string());
    runFrames(10);
    clickOn(objBtnNextLevelCustom);
    for (long n = 0; n < 100 && global().customLevel != second.string(); ++n)
        runFrames(1);
    EXPECT_EQ(global().customLevel, second.string());
    EXPECT_EQ(world().room(), rooLE_SmallPlay);
    EXPECT_EQ(global().customLevelsNowPlayingN, 1);
}

TEST_F(Browser, ScrollingMovesTheRowsWithinTheirBoundsAndOnlyTheWindowIsDrawn) {
    // The names run from level10 to level39. Two digits in each keep the order by name equal to
    // the order by number, so row k is level 10 + k.
    for (int k = 0; k < 30; ++k)
        level("level" + std::to_string(10 + k));
    openLoadPanel();
    ObjCustomLevelsController* c = controller();
    ASSERT_EQ(rows().size(), 30u);
    // Rows here are 24 apart, so row k starts 24 * (k + 1) below the panel's y. Row 19 starts at
    // 480, exactly on the window's edge, and is drawn; row 20 starts at 504 and is not.
    EXPECT_EQ(rows()[0]->y, c->y + 24);
    EXPECT_EQ(rows()[19]->y, c->y + 480) << "its top on the window's edge: drawn";
    EXPECT_EQ(rows()[19]->doDraw, 1);
    EXPECT_EQ(rows()[20]->doDraw, 0);
    // A press on a row below the window selects nothing.
    ObjCustomLevelsLevelBtn* hidden = rows()[22];
    // Row 22 exists at 552 below the panel's y but is outside the window. It must ignore the
    // press, or a click on whatever lies below the list would change the selection.
    world().input.mouseMoveTo(hidden->x + 50, hidden->y + 4);
    world().input.mouseDown(eng::MouseButton::Left);
    runFrames(1);
    world().input.mouseUp(eng::MouseButton::Left);
    EXPECT_EQ(global().customLevelsNowPlayingN, 0);

    world().input.wheel(1);
    runFrames(1);
    EXPECT_EQ(global().customLevelsScrollY, c->y) << "already at the top";
    // More notches than 30 rows need, so the scrolling ends at its bound and not at the end of the
    // loop.
    for (int k = 0; k < 40; ++k) {
        world().input.wheel(-1);
        runFrames(1);
    }
    // The maximum is one line for each row, so with 30 rows the bound is 29 lines above the start,
    // which leaves the last row near the top of the window. A step begun before the bound may end
    // beyond it, hence the allowed overshoot of less than 25.
    const double bottom = c->y - global().customLevelsScrollMax + line();
    EXPECT_LT(global().customLevelsScrollY, bottom);
    EXPECT_GT(global().customLevelsScrollY, bottom - 25) << "less than one step past its bound";
    runFrames(1);
    EXPECT_EQ(rows()[29]->doDraw, 1);
    EXPECT_EQ(rows()[0]->doDraw, 0);

    // The scroll-up button, held, moves 10 a frame.
    const double before = global().customLevelsScrollY;
    const eng::Instance* up = world().first(objCustomLevelsScrollUpBtn);
    world().input.mouseMoveTo(up->x, up->y);
    world().input.mouseDown(eng::MouseButton::Left);
    // The button acts on each frame it is held: three frames of 10 give the 30 expected below.
    runFrames(3);
    world().input.mouseUp(eng::MouseButton::Left);
    EXPECT_DOUBLE_EQ(global().customLevelsScrollY, before + 30);

    // Hidden, the panel ignores the wheel.
    clickOn(objCustomLevelsCloseBtn);
    runFrames(1);
    // The comparison is with ystart because a hidden panel is parked elsewhere. Closing puts the
    // list back at its top, and the wheel must not move it from there.
    EXPECT_EQ(global().customLevelsScrollY, c->ystart);
    world().input.wheel(-1);
    runFrames(1);
    EXPECT_EQ(global().customLevelsScrollY, c->ystart);
}

// ---- the LOAD LEVEL panel ----------------------------------------------------------------------------------------

TEST_F(Browser, TheLoadPanelListsOnceAtItsFirstRequestAndKeepsItsRowsWhenClosed) {
    // Unlike the browser screen, this panel walks the folder on request. The test follows it
    // through opening, closing and opening again, to tell what is made once from what is reset
    // each time.
    level("a");
    level("b");
    startIn(rooMenuLevelEditorInit);
    ObjCustomLevelsController* c = controller();
    runToRoomFrame(10);
    EXPECT_EQ(c->displayMe, 0);
    EXPECT_FALSE(c->visible);
    EXPECT_EQ(c->x, -100000) << "parked while hidden";
    runToRoomFrame(60);
    EXPECT_TRUE(rows().empty()) << "nothing listed before LOAD LEVEL";

    world().first<ObjBtnLE_LoadLevelEditor>()->leftPressed();
    EXPECT_EQ(c->displayMe, 1) << "shown at once";
    runFrames(2);
    // The second press comes while the listing of the first is still under way; if each press
    // began its own listing, there would be four rows.
    world().first<ObjBtnLE_LoadLevelEditor>()->leftPressed();
    runFrames(10);
    EXPECT_EQ(rows().size(), 2u) << "two presses list once";
    EXPECT_EQ(c->leveleditormenuinit, 1);
    EXPECT_EQ(c->x, c->xstart);
    EXPECT_TRUE(world().first(objBtnEditCustomLevels)->visible);
    EXPECT_EQ(world().first(objCustomLevelsCloseBtn)->x, world().first(objCustomLevelsCloseBtn)->xstart);

    // The size buttons are idle while the panel shows.
    clickOn(objBtnLE_Small);
    EXPECT_EQ(global().fadeToBlack, 0);

    // Both the selection and the scroll position are changed before closing, so that the reopening
    // can show the difference: the scroll goes back to the top and the selection stays on row 1.
    rows()[1]->leftPressed();
    global().customLevelsScrollY = c->y - 10;
    clickOn(objCustomLevelsCloseBtn);
    runFrames(1);
    EXPECT_EQ(c->displayMe, 0);
    EXPECT_FALSE(world().first(objBtnEditCustomLevels)->visible);
    EXPECT_EQ(rows()[0]->doDraw, 0) << "the rows hide with the panel";
    world().first<ObjBtnLE_LoadLevelEditor>()->leftPressed();
    runFrames(10);
    EXPECT_EQ(rows().size(), 2u) << "shown again, not listed again";
    EXPECT_EQ(rows()[0]->y, c->y + 24) << "from the top";
    EXPECT_EQ(global().customLevelsNowPlayingN, 1) << "with the same selection";
    EXPECT_EQ(rows()[0]->doDraw, 1);

    clickOn(objCustomLevelsCloseBtn);
    runFrames(1);
    clickOn(objBtnLE_Small);
    EXPECT_EQ(global().fadeToBlack, 1) << "hidden again, the size buttons act";
}

// Presses made before the set-up are dropped and not kept for later: at frame 40, long after it,
// the panel is still closed and no fade has begun.
TEST_F(Browser, TheSizeButtonsAndLoadLevelWaitForTheSetUp) {
    level("a");
    startIn(rooMenuLevelEditorInit);
    world().first<ObjBtnLE_LoadLevelEditor>()->leftPressed();
    world().first<ObjBtnLE_Small>()->leftPressed();
    runToRoomFrame(40);
    EXPECT_EQ(controller()->displayMe, 0);
    EXPECT_TRUE(rows().empty());
    EXPECT_EQ(global().fadeToBlack, 0);
}

TEST_F(Browser, EditOpensTheSelectedLevelInTheEditorRoomOfItsSize) {
    level("a");
    const fs::path wide = levels() / "tarnivocustomlevelwide.ini";
    // Size 2 is what leads to the medium editor room. The sky, weather, win message and layer
    // offset also differ from runOff()'s values, so the checks below cannot pass on defaults.
    level_file::Level l = runOff(2);
    l.weather = 2;
    l.winmsg = "wide open";
    l.bgT = {29, 14, 97, 97, 97, 97};
    l.bgX[1] = 40;
    ASSERT_TRUE(level_file::write(wide, l));
    openLoadPanel();
    ASSERT_EQ(rows().size(), 2u);
    // The listing selects "a", so "wide" must be pressed first or Edit would open the other level.
    rows()[1]->leftPressed();
    clickOn(objBtnEditCustomLevels);
    runFrames(1);
    ASSERT_EQ(world().room(), rooLE_Medium);
    EXPECT_EQ(global().leCurrentGUI, 1) << "the editor room opens its first category again";
    EXPECT_EQ(global().customWeather, 2);
    EXPECT_EQ(global().customLevelWinMsg, "wide open");
    runToRoomFrame(60);
    EXPECT_EQ(global().customLevelEditor, "null") << "loaded";
    const eng::Instance* marker = world().first(objLE_DummyPlayer);
    ASSERT_NE(marker, nullptr);
    EXPECT_EQ(marker->x, 640);
    EXPECT_EQ(world().count(objLEP_GrassMidX8), 4);
    EXPECT_EQ(world().backgrounds[0].background, 29);
    EXPECT_EQ(world().backgrounds[1].x, 40);
}

// With an empty list the button is drawn but has no mask to click. The second half starts the room
// again after adding a file, since a panel that has been listed once does not walk the folder a
// second time.
TEST_F(Browser, EditWithNoLevelTakesNoClickAndAVanishedFileOpensNothing) {
    openLoadPanel();
    const eng::Instance* edit = world().first(objBtnEditCustomLevels);
    EXPECT_TRUE(edit->visible) << "drawn in the open panel";
    EXPECT_EQ(edit->mask_index, sprNothing);

    const fs::path a = level("gone");
    startIn(rooMenuLevelEditorInit);
    runToRoomFrame(10);
    clickOn(objBtnLE_LoadLevelEditor);
    runFrames(40);
    fs::remove(a);
    clickOn(objBtnEditCustomLevels);
    runFrames(1);
    EXPECT_EQ(world().room(), rooMenuLevelEditorInit);
    EXPECT_EQ(global().leCurrentGUI, -1);
    EXPECT_EQ(rows().size(), 1u);
    EXPECT_FALSE(fs::exists(a)) << "no file is made";
}

// ---- deleting ----------------------------------------------------------------------------------------------------

TEST_F(Browser, DeletingAsksByTheLabelThenTheListGoesAndTheRoomStartsAgainWithoutIt) {
    level("castle");
    const fs::path hill = level("hill");
    openBrowser();
    ObjCustomLevelsLevelBtn* row = rows()[1];
    eng::Instance* del = deleteButtonOf(row);
    // Twelve pixels in from the button's corner, which matches the 12 used to centre it on its
    // row.
    world().input.mouseMoveTo(del->x + 12, del->y + 12);
    world().input.mouseDown(eng::MouseButton::Left);
    runFrames(1);
    world().input.mouseUp(eng::MouseButton::Left);
    EXPECT_EQ(global().customLevelsNowPlayingN, 1) << "the press selects its row too";
    runFrames(4);
    EXPECT_FALSE(world().exists(objScreenWarningEraseData));
    runFrames(1);
    EXPECT_EQ(global().customLevelToDelete, hill.string());
    auto* dialog = world().first<ObjScreenWarningEraseData>();
    ASSERT_NE(dialog, nullptr) << "5 frames after the press";
    EXPECT_EQ(dialog->myString, "do you really want to delete#the level hill?");

    // Waits for the dialog to bring up its Yes button, with a bound so that a dialog without one
    // fails the test and does not hang it.
    for (long n = 0; n < 40 && !world().exists(objBtnYes); ++n)
        runFrames(1);
    runFrames(1);
    // The wheel and a second delete press wait while the question is up.
    const double scroll = global().customLevelsScrollY;
    world().input.wheel(-1);
    runFrames(1);
    EXPECT_EQ(global().customLevelsScrollY, scroll);
    // Six frames would be enough for a new question, which takes five. The file to delete must
    // still be "hill": a second press that replaced it would make Yes delete a level the player
    // was not asked about.
    static_cast<ObjCustomLevelsLevelBtnDelete*>(deleteButtonOf(rows()[0]))->leftPressed();
    runFrames(6);
    EXPECT_EQ(global().customLevelToDelete, hill.string());

    clickOn(objBtnYes);
    runFrames(2);
    EXPECT_TRUE(fs::exists(hill)) << "Yes acts 3 frames after its press";
    runFrames(1);
    EXPECT_FALSE(fs::exists(hill));
    const long deleted = roomFrame();
    ObjCustomLevelsController* c = controller();
    // From here the deletion runs on a timer: after 10 frames the list is hidden and emptied, one
    // frame later the rows stop drawing, and after 20 frames in all the room starts again, which
    // lists the folder anew.
    EXPECT_EQ(c->alarm[0], 10);
    runFrames(9);
    EXPECT_EQ(c->specialInvisible, 0);
    runFrames(1);
    EXPECT_EQ(c->specialInvisible, 1) << "the list disappears 10 frames after the deletion";
    EXPECT_FALSE(c->visible);
    EXPECT_TRUE(global().customLevels.empty());
    runFrames(1);
    EXPECT_EQ(rows()[0]->doDraw, 0);
    runFrames(9);
    EXPECT_EQ(roomFrame(), 0) << "the room started again " << roomFrame() - deleted;
    runToRoomFrame(15);
    EXPECT_EQ(labels(), (std::vector<std::string>{"castle"}));
    runToRoomFrame(20);
    EXPECT_EQ(global().customLevelsNowPlayingN, 0);
    EXPECT_EQ(global().customLevelsNowPlaying, global().customLevels[0]);
}

// Play is not held back by the question, unlike the wheel and the delete buttons. Leaving this way
// must not count as a Yes: the file is still there afterwards.
TEST_F(Browser, PlayWorksWhileTheDeleteQuestionIsOpen) {
    const fs::path a = level("a");
    openBrowser();
    static_cast<ObjCustomLevelsLevelBtnDelete*>(deleteButtonOf(rows()[0]))->leftPressed();
    runFrames(6);
    ASSERT_TRUE(world().exists(objScreenWarningEraseData));
    clickOn(objBtnPlayCustomLevels);
    runFrames(1);
    EXPECT_EQ(world().room(), rooLE_SmallPlay);
    EXPECT_TRUE(fs::exists(a));
    EXPECT_EQ(global().customLevelToDelete, "");
}

// The press still records which file was meant, but the file is looked for again before the
// question appears. Six frames pass the point at which the dialog would have come up.
TEST_F(Browser, ADeleteOfAVanishedFileAsksNothing) {
    const fs::path a = level("a");
    openBrowser();
    fs::remove(a);
    static_cast<ObjCustomLevelsLevelBtnDelete*>(deleteButtonOf(rows()[0]))->leftPressed();
    runFrames(6);
    EXPECT_EQ(global().customLevelToDelete, a.string());
    EXPECT_FALSE(world().exists(objScreenWarningEraseData));
}

TEST_F(Browser, InTheStartMenuADeletionRestartsTheMenuWithThePanelClosed) {
    level("a");
    const fs::path b = level("b");
    openLoadPanel();
    static_cast<ObjCustomLevelsLevelBtnDelete*>(deleteButtonOf(rows()[1]))->leftPressed();
    runFrames(6);
    for (long n = 0; n < 40 && !world().exists(objBtnYes); ++n)
        runFrames(1);
    clickOn(objBtnYes);
    runFrames(3);
    EXPECT_FALSE(fs::exists(b));
    // The same two waits of 10 frames as on the browser screen: first the panel hides, then the
    // room starts again. After that the panel is closed and unlisted until LOAD LEVEL is pressed.
    runFrames(10);
    EXPECT_FALSE(world().first(objBtnEditCustomLevels)->visible);
    runFrames(10);
    EXPECT_EQ(roomFrame(), 0);
    runToRoomFrame(40);
    EXPECT_EQ(controller()->displayMe, 0);
    EXPECT_TRUE(rows().empty());
}

TEST_F(Browser, BackFromTheEditorsExitQuestionTheMenuStartsOnceMore) {
    // The flag is taken and cleared as the room starts. Were it still set at the second start, the
    // menu would restart every 21 frames without end.
    global().forceLevelEditorMenuRestart = 1;
    startIn(rooMenuLevelEditorInit);
    EXPECT_EQ(global().forceLevelEditorMenuRestart, 0);
    runToRoomFrame(11);
    EXPECT_EQ(controller()->specialInvisible, 1);
    runToRoomFrame(20);
    EXPECT_EQ(roomFrame(), 20);
    runFrames(1);
    EXPECT_EQ(roomFrame(), 0) << "started again 21 frames after the first start";
    // Frame 12 is past the point where the first start had already hidden the panel, so a second
    // restart would show here.
    runToRoomFrame(12);
    EXPECT_EQ(controller()->specialInvisible, 0) << "only once";
}

// Yes deletes only a level file inside the levels folder.
TEST_F(Browser, YesDeletesNothingOutsideTheLevelsFolder) {
    // The name has the right prefix and extension, so the folder is the one thing that keeps this
    // file from being deleted. The path is set by hand and the dialog made directly, because no
    // row or delete button could lead here.
    const fs::path outside = world().dataFolder / "tarnivocustomlevelsave.ini";
    std::ofstream(outside) << "[level]\n";
    openBrowser();
    global().customLevelToDelete = outside.string();
    const ViewCentre centre = popupViewCentre(*controller());
    world().instanceCreate(centre.x, centre.y, objScreenWarningEraseData);
    for (long n = 0; n < 40 && !world().exists(objBtnYes); ++n)
        runFrames(1);
    clickOn(objBtnYes);
    // Far more than the 3 frames Yes needs to act, so a late deletion would be noticed too.
    runFrames(20);
    EXPECT_TRUE(fs::exists(outside));
}

// ---- drawing -----------------------------------------------------------------------------------------------------

struct DrawnTexts : eng::Renderer {
    // What was drawn since the latest beginFrame, in drawing order and with repeats. Positions,
    // colours and styles are dropped, as the tests ask only whether something was drawn.
    std::vector<std::string> lines;
    std::vector<int> sprites;
    void beginFrame(int, bool) override {
        lines.clear();
        sprites.clear();
    }
    void drawSprite(int sprite, int, double, double, double, double, double, int, double) override {
        sprites.push_back(sprite);
    }
    void drawText(double, double, const std::vector<std::string>& text, const eng::TextStyle&) override {
        lines.insert(lines.end(), text.begin(), text.end());
    }
};

TEST_F(Browser, ThePanelIsDrawnWithEachLevelsName) {
    level("castle");
    // Sixty wide letters cannot fit between the row's start and its delete button, which forces
    // the name to be cut.
    const std::string longName(60, 'w'); // a hand-named file: longer than the dialog allows
    level(longName);
    std::ofstream(levels() / "tarnivocustomlevelbroken.ini") << "";
    fs::resize_file(levels() / "tarnivocustomlevelbroken.ini", level_file::kMaxFileBytes + 1);
    DrawnTexts drawn;
    world().setRenderer(&drawn);
    openBrowser();
    runFrames(1);
    // Taken out before the checks, since a failed ASSERT returns at once and the world would be
    // left with a pointer to a renderer that no longer exists.
    world().setRenderer(nullptr);
    for (const char* text : {"broken", "(unreadable)", "castle"})
        EXPECT_NE(std::find(drawn.lines.begin(), drawn.lines.end(), text), drawn.lines.end()) << text;
    const auto cut = std::find_if(drawn.lines.begin(), drawn.lines.end(),
                                  [](const std::string& l) { return l.rfind("www", 0) == 0; });
    ASSERT_NE(cut, drawn.lines.end());
    EXPECT_LT(cut->size(), longName.size()) << "a long name is cut before the row's delete button";
    EXPECT_EQ(cut->substr(cut->size() - 3), "...");
    for (int sprite : {sprCustomLevelsTop, sprLoadLevelBgMid, sprLoadLevelBgBottom, sprCustomLevelsTitle,
                       sprBtnPlayCustomLevels, sprCustomLevelsDelete, sprCustomLevelsScrollUp})
        EXPECT_NE(std::find(drawn.sprites.begin(), drawn.sprites.end(), sprite), drawn.sprites.end()) << sprite;
}

// A published level shows the screenshot its publish left beside the list; a level only saved shows none.
TEST_F(Browser, APublishedLevelShowsItsPreviewBesideTheList) {
    level("sam_peak");   // a publish's level file: prefix + Steam name + "_" + name
    level("quiet");      // a saved one
    // The picture lies in the data folder itself and not in the levels folder, and its name lacks
    // the underscore of the level's name.
    std::ofstream(game.data.path / "tarnivocustomlevelsampeak.png", std::ios::binary) << art::encodePng(art::Canvas(1024, 768));
    DrawnTexts drawn;
    world().setRenderer(&drawn);
    openBrowser();
    auto previewDrawn = [&] {
        // Emptied before the frame so that a preview drawn for the previous row cannot answer for
        // this one. Any sprite number from 9000 up is taken as the preview.
        drawn.sprites.clear();
        runFrames(1);
        return std::any_of(drawn.sprites.begin(), drawn.sprites.end(), [](int s) { return s >= 9000; });
    };
    for (const ObjCustomLevelsLevelBtn* row : rows()) {
        // Selects by writing the path directly; the row's myNumber is its index in the shared
        // list.
        global().customLevelsNowPlaying = global().customLevels[static_cast<std::size_t>(row->myNumber)];
        EXPECT_EQ(previewDrawn(), row->myString == "sam_peak") << row->myString;
    }
    world().setRenderer(nullptr);

    const fs::path data = "/d";
    // The first underscore after the prefix is dropped and later ones stay, so a_b_c becomes ab_c.
    // A name without an underscore, or without the prefix, gives an empty path. None of these
    // files exist, so the answer comes from the names alone.
    for (auto [level, picture] : {std::pair{"/d/levels/tarnivocustomlevelsam_peak.ini", "/d/tarnivocustomlevelsampeak.png"},
                                  std::pair{"/d/levels/tarnivocustomlevela_b_c.ini", "/d/tarnivocustomlevelab_c.png"},
                                  std::pair{"/d/levels/tarnivocustomlevelquiet.ini", ""},
                                  std::pair{"/d/levels/other_name.ini", ""}})
        EXPECT_EQ(level_previews::picturePath(data, level, "tarnivocustomlevel"), fs::path(picture)) << level;
    std::ofstream(game.data.path / "not.png") << "\x89PNG placeholder\n"; // what a failed screenshot may leave
    EXPECT_FALSE(level_previews::pngSize(game.data.path / "not.png"));
    // The size comes back as the 1024 by 768 of the canvas that was encoded above.
    EXPECT_EQ(level_previews::pngSize(game.data.path / "tarnivocustomlevelsampeak.png"), (std::pair{1024, 768}));
}

} // namespace

// The headless runner from the start-up, with a level file in the data folder's levels folder: the main menu's
// Play, the custom-levels tile, the browser's Play on the level its listing selected, and the hero runs to the
// level's exit.
TEST(BrowserHeadless, FromTheStartUpALevelOfTheLevelsFolderIsPlayedToItsExit) {
    gametest::TempFolder data;
    fs::create_directories(data.path / "levels");
    ASSERT_TRUE(level_file::write(data.path / "levels" / "tarnivocustomlevelmeadow.ini", runOff()));
    const fs::path script = data.path / "browser.input";
    // Each line gives a frame, an action and a screen position, with a remark after the hash. The
    // taps are 70 frames apart, so each screen has time to appear and, in the browser, for Play to
    // become clickable. If the menus get slower, these frames have to move with them.
    std::ofstream(script) << "330 tap mouse left 512 372   # the main menu's Play\n"
                             "400 tap mouse left 672 508   # the custom-levels tile\n"
                             "470 tap mouse left 512 700   # the browser's Play\n";
    // Kept as named strings because argv holds bare pointers into them until the run is over.
    const std::string dataArg = data.path.string(), scriptArg = script.string();
    const char* argv[] = {"tarnivo-headless", "--data", dataArg.c_str(), "--input", scriptArg.c_str(),
                          "--frames",         "900"};
    std::ostringstream out, err;
    // Seven is the number of entries in argv: the program name and three option-value pairs. The
    // two must be changed together.
    ASSERT_EQ(runHeadless(7, const_cast<char**>(argv), out, err), 0) << err.str();
    const std::string log = out.str();
    EXPECT_NE(log.find("room rooMenuLevelWorldCustom (17)"), std::string::npos) << log;
    EXPECT_NE(log.find("room rooLE_SmallPlay"), std::string::npos) << log;
    // The last tap is at frame 470, so the hero has the remaining 430 of the 900 frames to reach
    // the exit.
    EXPECT_NE(log.find("exit rooLE_SmallPlay"), std::string::npos) << log;
    EXPECT_EQ(log.find("failure"), std::string::npos) << log;
}
