// The editor room, frame by frame: its set-up and the load of a level file, the player-start marker and the
// camera, the brush and the pointer, the toolbar's tooltips and grid, and the dummies' editing and swap poll.
#include <array>
#include <cmath>
#include <filesystem>

#include "editor/dummies.hpp"
#include "editor/level_file.hpp"
#include "editor/level_rooms.hpp"
#include "editor/start_menu.hpp"
#include "editor/toolbar.hpp"
#include "tests/editor/editor_fixture.hpp"

namespace {

constexpr int kEscape = 27;
constexpr int kBrushGnome = 250; // places objLE_DummyJabbaBasic
constexpr int kBrushBody = 383;  // the fireball body: one of a kind

// The nearest line of the 32 px grid.
double onGrid(double v) {
    // The round is to the nearest line with halves going away from zero, so 47 gives 32, 48 gives
    // 64 and 49 gives 64. Expected places are computed with this rather than written as numbers,
    // because the view's corner depends on where the marker stands.
    return std::round(v / 32) * 32;
}

// GoogleTest makes a new object for each TEST_F, so every test has its own game and globals and
// nothing carries over. Inheriting the room helpers lets the tests call them without a prefix. No
// room is entered by the constructor; a test calls enter() or enterAndSettle() itself, or starts
// another room through the game.
struct EditorRoomTest : ::testing::Test, editortest::EditorRoom {
    // Loads the brush by writing the pointer's fields directly, which spares the test a trip
    // through the palette. hasGhost goes with it, since the right-press tests depend on that flag.
    // The pointer is not checked for null, so an editor room must have been entered first.
    ObjCursor& brush(int code) {
        ObjCursor* c = pointer();
        c->myItemSprite = code;
        c->hasGhost = 1;
        return *c;
    }
    // Counts the gnome dummies only; the start marker and the other kinds of dummy are not in this
    // number.
    int dummies() { return world().count(objLE_DummyJabbaBasic); }
    // A press held for `frames` frames, then released.
    void holdButton(eng::MouseButton b, long frames) {
        // The press is seen in the first of these frames and the release takes one more, so a call
        // costs frames + 1 frames. The mouse is not moved here: hover over the target first.
        down(b);
        runFrames(frames);
        up(b);
        runFrames(1);
    }
};

// ---- set-up and load ----

TEST_F(EditorRoomTest, ANewLevelOpensOnThePlatformsWithItsPagerFromFrame16) {
    enter();
    // enter() runs no frame, so the values checked up to the first run are those that creating the
    // room has already set.
    EXPECT_EQ(global().customRoomSize, 1);
    EXPECT_EQ(world().count(objLE_HUD), 1) << "made by the play button";
    EXPECT_EQ(global().leCurrentGUI, 1);
    EXPECT_EQ(global().leGuiItemsPageCurrent, 1);
    runToRoomFrame(15);
    EXPECT_FALSE(world().exists(objBtnLE_Arrow1Right));
    runToRoomFrame(16);
    EXPECT_EQ(world().count(objBtnLE_Arrow1Right), 1);
    EXPECT_EQ(world().count(objBtnLE_Arrow1Left), 1);
    // Thirty frames after the pager appeared, time enough for a repeated check to have made a
    // second arrow if it did not look for the first.
    runToRoomFrame(46);
    EXPECT_EQ(world().count(objBtnLE_Arrow1Right), 1) << "made again only when missing";
    EXPECT_EQ(world().count(objLE_DummyPlayer), 1);
}

TEST_F(EditorRoomTest, ThePagerArrowsTurnThePagesWithoutWrapping) {
    enterAndSettle();
    // The page count is written by hand so that the test has exactly two pages, whatever the
    // palette holds. The frame run afterwards lets the arrows take their lit or unlit image from
    // the new numbers.
    global().leGuiItemsPageTotal = 2;
    global().leGuiItemsPageCurrent = 1;
    runFrames(1);
    const eng::Instance* next = world().first(objBtnLE_Arrow1Right);
    const eng::Instance* previous = world().first(objBtnLE_Arrow1Left);
    EXPECT_EQ(next->image_index, 1) << "lit: a page to go";
    EXPECT_EQ(previous->image_index, 0);
    // The arrows are placed by fractions of the view: with the 1024 by 768 view these are about
    // 726 px from its left edge and 687 px from its top.
    EXPECT_NEAR(next->x, view().xview + view().wview / 1.4104, 1e-9);
    EXPECT_NEAR(previous->y, view().yview + view().hview / 1.118, 1e-9);
    auto pressOn = [this](const eng::Instance* arrow) {
        // The box is read again at each press, so the click still lands if an arrow has moved with
        // the view since the last one.
        const eng::BBox b = arrow->bbox();
        clickAt((b.left + b.right) / 2, (b.top + b.bottom) / 2);
    };
    pressOn(next);
    EXPECT_EQ(global().leGuiItemsPageCurrent, 2);
    pressOn(next);
    EXPECT_EQ(global().leGuiItemsPageCurrent, 2) << "no page 3, and no wrap";
    pressOn(previous);
    EXPECT_EQ(global().leGuiItemsPageCurrent, 1);
    pressOn(previous);
    EXPECT_EQ(global().leGuiItemsPageCurrent, 1);
}

// Adds the hand-over that opens a saved level in the editor: a level file on disk, its path in
// customLevelEditor and the flag leLoadedBackToEditor. The room looks at these some frames after
// it starts, so the tests fill them in before they enter it.
struct EditorLoad : EditorRoomTest {
    std::filesystem::path file;
    // Writes the level and leaves the request for the next editor room. Call it before enter().
    // The path stays in `file` so that a test can remove the file or look for it afterwards.
    void sendForEditing(const level_file::Level& level) {
        // The levels folder (the game's start-up, which names it, runs when the room is entered).
        std::filesystem::create_directories(game.data.path / "levels");
        file = game.data.path / "levels" / "tarnivocustomlevelloaded.ini";
        ASSERT_TRUE(level_file::write(file, level));
        global().customLevelEditor = file.string();
        global().leLoadedBackToEditor = 1;
    }
    // A small level whose list is built for the load tests. The marker comes first, and one test
    // removes it by erasing the first entry. The pointer and the grid drawer are in the list too,
    // although the editor has its own, so that a load which doubled them would show.
    level_file::Level level() {
        level_file::Level l;
        l.music = 8;
        l.bgT = {29, 14, 97, 97, 97, 97};
        l.placed = {{"objLE_DummyPlayer", objLE_DummyPlayer, 1600, 1000},
                    {"objLEP_GrassMidX8", objLEP_GrassMidX8, 1536, 1056},
                    {"objLE_DummyJabbaBasic", objLE_DummyJabbaBasic, 1700, 1024},
                    {"objCursor", objCursor, 10, 10},
                    {"objLE_GridDraw", objLE_GridDraw, 0, 0}};
        return l;
    }
};

TEST_F(EditorLoad, AtFrame15TheRoomIsBuiltFromTheFileAndAt45ItTakesTheLayers) {
    sendForEditing(level());
    // What the Edit button read: layer 0's sky and layer 1's picture; -1 keeps the room's own value.
    global().bg0t = 29;
    // The picture and the x of layer 1 are set apart, so the test can see that both arrive. Layer
    // 2 is left alone on purpose and serves as the example of a layer that keeps what the room
    // had.
    global().bg1t = 14;
    global().bg1x = 40.5;
    enter();
    runToRoomFrame(14);
    EXPECT_EQ(marker()->x, 5696) << "the new level's marker until the load";
    // Kept from before the load for two later checks: that layer 1 is still unchanged at frame 44,
    // and that layer 2 is unchanged after frame 45. The second works because the new level starts
    // with the same value in both layers.
    const double roomLayer1 = world().backgrounds[1].background;
    runToRoomFrame(15);
    ASSERT_EQ(world().count(objLE_DummyPlayer), 1);
    EXPECT_EQ(marker()->x, 1600);
    EXPECT_EQ(marker()->y, 1000);
    // Half of the 1024 by 768 view is taken off the marker's place, which gives a corner at 1088,
    // 616.
    EXPECT_EQ(view().xview, 1600 - 512) << "centred on the loaded marker";
    EXPECT_EQ(view().yview, 1000 - 384);
    // None of the buttons is in the file, and the grid drawer is. A count of one therefore shows
    // both that the load leaves the editor with its controls and that it does not double what the
    // file brings along.
    for (int object : {objController, objBtnLE_Playtest, objBtnLE_Grid, objBtnLE_SaveLevel, objBtnLE_Platforms,
                       objBtnLE_Backgrounds, objBtnLE_Settings, objBtnLE_Help, objLE_HUD, objLE_GridDraw})
        EXPECT_EQ(world().count(object), 1) << world().registry().object(object)->name;
    EXPECT_EQ(dummies(), 1);
    EXPECT_EQ(world().count(objLEP_GrassMidX8), 1) << "the new level's grass went with the room";
    EXPECT_EQ(global().customMusic, 8);
    EXPECT_EQ(global().customLevelEditor, "null");
    // The pointer from the file is still there when the load ends and goes in the next step, so
    // the count is taken one frame later.
    runFrames(1);
    EXPECT_EQ(world().count(objCursor), 1) << "the surplus pointer went";

    runToRoomFrame(44);
    EXPECT_EQ(world().backgrounds[1].background, roomLayer1) << "the loaded layers wait for the tab";
    EXPECT_EQ(world().count(objBtnLE_E_BlockReverseEnemy1), 0) << "and so does the palette";
    runToRoomFrame(45);
    // The palettes of different tabs share this button object, so the number tells which one is
    // open: 36 for the platforms here, 26 for the enemies in the next test.
    EXPECT_EQ(world().count(objBtnLE_E_BlockReverseEnemy1), 36);
    EXPECT_EQ(world().backgrounds[0].background, 29);
    EXPECT_EQ(world().backgrounds[1].background, 14);
    EXPECT_EQ(world().backgrounds[1].x, 40.5);
    EXPECT_EQ(world().backgrounds[2].background, roomLayer1) << "-1 keeps the room's layer";
    EXPECT_EQ(global().leLoadedBackToEditor, 0);
}

TEST_F(EditorLoad, ATabPressedBeforeTheLayersArriveKeepsItsPalette) {
    sendForEditing(level());
    global().bg1t = 14;
    enter();
    // Frame 20 lies between the load at 15 and the layers at 45. The click takes three frames, so
    // the tab has changed well before the layers come.
    runToRoomFrame(20);
    const eng::Instance* tab = world().first(objBtnLE_Enemies);
    clickAt(tab->x, tab->y);
    runToRoomFrame(45);
    EXPECT_EQ(world().backgrounds[1].background, 14);
    EXPECT_EQ(global().leCurrentGUI, 2);
    EXPECT_EQ(world().count(objBtnLE_E_BlockReverseEnemy1), 26) << "the enemies stay";
}

// What the editor saves comes back whole: saved from one editor room, opened for editing as the browser's Edit
// does, saved again, it is the same level in every setting, layer and placed thing; and the play room builds it.
TEST_F(EditorLoad, ALevelSavedOpenedAndSavedAgainIsTheSameLevel) {
    // The room's text gets one instance of every registered dummy and level piece, so a kind added
    // to the registry later is covered without touching the test. The marker is written here and
    // skipped in the loop, since a level with two of them would spoil the counts.
    std::string room = "size 6144 1536\ninstance objController 0 0\ninstance objLE_DummyPlayer 96 544\n";
    const eng::Registry& reg = world().registry();
    double x = 0;
    int kinds = 0;
    for (int object = 0; object < reg.objectCapacity(); ++object) {
        const eng::ObjectType* t = reg.object(object);
        if (!t || object == objLE_DummyPlayer) continue;
        // rfind with position 0 can match only at the start of the name, so this asks whether the
        // name begins with the prefix.
        const bool dummy = t->name.rfind("objLE_Dummy", 0) == 0, piece = t->name.rfind("objLEP_", 0) == 0;
        if (!dummy && !piece) continue;
        // x grows by 64 before it is written, so the first instance stands at 64 and no two share
        // a place. With more than 96 kinds the row runs past the right edge at 6144, so things
        // outside the room have to survive saving as well.
        room += "instance " + t->name + " " + std::to_string(x += 64) + (dummy ? " 600\n" : " 1400\n");
        ++kinds;
    }
    // Guards against a test that passes on nothing: if the prefixes stopped matching, the loop
    // would find few kinds and the later comparisons would hold without proving much.
    ASSERT_GT(kinds, 110);
    room += "instance objBtnLE_Grid 0 0\ninstance objBtnLE_Playtest 0 0\n";
    // The room's text has to be replaced before enter(), which builds the room from it. The 20
    // frames then take it past the load check at 15, and only after that are the settings changed.
    game.setRoom(rooLE_Small, room);
    enter();
    runFrames(20);
    global().customWeather = 2;
    global().customMusic = 8;
    global().customPlayerPowerup = 3;
    global().customLevelWinMsg = "a#b";
    global().customLevelWinIcon = 2;
    // Rows are picture, x and y for layers 0 to 5. Fractions and negative numbers are among them
    // so that a rounding or a lost sign on the way through the file would show; 12.5 and 7.25 are
    // exact in binary, so plain equality will do.
    const double layers[6][3] = {{29, 0, 0}, {14, 12.5, -3}, {97, 0, 0}, {3, 100, 7.25}, {97, 0, 0}, {20, -64, 1}};
    for (int k = 0; k < 6; ++k) {
        world().backgrounds[k].background = static_cast<int>(layers[k][0]);
        world().backgrounds[k].x = layers[k][1];
        world().backgrounds[k].y = layers[k][2];
    }
    std::filesystem::create_directories(game.data.path / "levels");
    file = game.data.path / "levels" / "tarnivocustomlevelwhole.ini";
    ASSERT_TRUE(level_rooms::writeRoom(world(), global(), level_rooms::Writer::Save, file));
    const level_file::ReadResult first =
        level_rooms::read(file, game.game->registry, level_rooms::Reader::Edit, global());
    // Keeps only the dummies and pieces, in the file's order. The controls that stand in an editor
    // room are left out, as they are not part of what the player built. The order matters because
    // the two lists are later compared element by element.
    auto placedThings = [](const level_file::Level& l) {
        std::vector<level_file::Placed> kept;
        for (const level_file::Placed& p : l.placed)
            if (p.name.rfind("objLE_Dummy", 0) == 0 || p.name.rfind("objLEP_", 0) == 0) kept.push_back(p);
        return kept;
    };
    // The one extra is the start marker, which the loop above did not count.
    ASSERT_EQ(placedThings(first.level).size(), static_cast<std::size_t>(kinds) + 1);

    // The browser's Edit: the settings and layers into the globals, the file to load, the room of its size.
    editortest::EditorRoom again;
    Global& g2 = again.global();
    const level_file::Level& l = first.level;
    g2.customWeather = l.weather;
    g2.customMusic = l.music;
    g2.customPlayerPowerup = l.powerup;
    g2.customLevelWinMsg = l.winmsg;
    g2.customLevelWinIcon = l.winicon;
    g2.bg0t = l.bgT[0], g2.bg1t = l.bgT[1], g2.bg2t = l.bgT[2], g2.bg3t = l.bgT[3], g2.bg4t = l.bgT[4];
    g2.bg5t = l.bgT[5], g2.bg0x = l.bgX[0], g2.bg1x = l.bgX[1], g2.bg2x = l.bgX[2], g2.bg3x = l.bgX[3];
    g2.bg4x = l.bgX[4], g2.bg5x = l.bgX[5], g2.bg0y = l.bgY[0], g2.bg1y = l.bgY[1], g2.bg2y = l.bgY[2];
    g2.bg3y = l.bgY[3], g2.bg4y = l.bgY[4], g2.bg5y = l.bgY[5];
    g2.customLevelEditor = file.string();
    g2.leLoadedBackToEditor = 1;
    again.enter(rooLE_Small);
    // Fifty frames pass both stages of the load: the placed things at 15 and the layers at 45.
    // Saving between the two would write the new level's layers.
    again.runFrames(50);
    const std::filesystem::path second = game.data.path / "levels" / "tarnivocustomlevelagain.ini";
    ASSERT_TRUE(level_rooms::writeRoom(again.world(), g2, level_rooms::Writer::Save, second));
    const level_file::ReadResult back =
        level_rooms::read(second, again.game.game->registry, level_rooms::Reader::Edit, g2);
    EXPECT_EQ(placedThings(back.level), placedThings(first.level));
    EXPECT_EQ(back.level.weather, 2);
    EXPECT_EQ(back.level.music, 8);
    EXPECT_EQ(back.level.powerup, 3);
    EXPECT_EQ(back.level.winmsg, "a#b");
    EXPECT_EQ(back.level.winicon, 2);
    EXPECT_EQ(back.level.bgT, first.level.bgT);
    EXPECT_EQ(back.level.bgX, first.level.bgX);
    EXPECT_EQ(back.level.bgY, first.level.bgY);
    // The comparisons above would also hold if both files had lost the offsets in the same way, so
    // two values are checked against row 3 of the table.
    EXPECT_EQ(first.level.bgX[3], 100);
    EXPECT_EQ(first.level.bgY[3], 7.25);

    // Played, every dummy has become its real object, and the marker the hero in the hammer form.
    editortest::EditorRoom play;
    // The play room is reached from the level menu and not started directly, because the path and
    // the form have to be in the globals before its start reads them. The room change takes effect
    // in the one frame that is run.
    play.enter(rooMenuLevelWorldCustom);
    play.global().customLevel = second.string();
    play.global().customPlayerPowerup = 3; // what the browser's Play read
    play.world().roomGoto(rooLE_SmallPlay);
    play.runFrames(1);
    ASSERT_EQ(play.world().room(), rooLE_SmallPlay);
    EXPECT_EQ(play.world().count(objLE_DummyJabbaBasic), 0);
    EXPECT_EQ(play.world().count(objLE_DummyPlayer), 0);
    ASSERT_EQ(play.world().count(objPlayer), 1);
    // Looking up objPlayer also finds objects derived from it, so the hero is found under the
    // general object and its exact form is then read from object_index.
    EXPECT_EQ(play.world().first(objPlayer)->object_index, objPlayerPowerupHammer);
    EXPECT_EQ(play.world().count(objJabbaBasic), 1);
    EXPECT_EQ(play.world().backgrounds[3].x, 100);
    for (int object = 0; object < reg.objectCapacity(); ++object) {
        // The lookup gives null for an object that is not a dummy. For the others it names the
        // real object by text, and a name the registry does not know gives a negative number,
        // which stops the test before it is used as an index.
        const DummyKind* kind = dummyKindOf(object);
        if (!kind) continue;
        const int real = reg.objectNumber(kind->real);
        ASSERT_GE(real, 0) << kind->real;
        int made = 0;
        for (const eng::Instance* i : play.world().instancesOf(real))
            made += i->object_index == real;
        EXPECT_GE(made, 1) << kind->real << " in the played level";
    }
}

TEST_F(EditorLoad, EachNewLevelSavedAsItStandsReadsBackWithoutAFault) {
    for (int room : {rooLE_Small, rooLE_Medium, rooLE_Large}) {
        // Made inside the loop, so each size is opened by a fresh game and its settings cannot
        // come from the size before.
        editortest::EditorRoom r;
        r.enterAndSettle(room);
        const std::filesystem::path path = r.game.data.path / "fresh.ini";
        ASSERT_TRUE(level_rooms::writeRoom(r.world(), r.global(), level_rooms::Writer::Save, path));
        const level_file::ReadResult read =
            level_rooms::read(path, r.game.game->registry, level_rooms::Reader::PlayRoom, r.global());
        ASSERT_TRUE(read.ok);
        // The message after << is evaluated only when the check fails, that is when the list has
        // an entry, so front() is not called on an empty list.
        EXPECT_TRUE(read.problems.empty()) << read.problems.front();
        EXPECT_EQ(read.level.size, room == rooLE_Small ? 1 : room == rooLE_Medium ? 2 : 3);
        EXPECT_EQ(read.level.bgT[0], 0) << "the plain sky";
        EXPECT_EQ(read.level.bgT[1], 97) << "an empty layer";
        // A level of size n measures at least n screens of 1024 by 768 each way: 2048 by 1536 for
        // the medium one and 3072 by 2304 for the large one.
        EXPECT_GE(r.world().room_width, 1024 * read.level.size);
        EXPECT_GE(r.world().room_height, 768 * read.level.size);
    }
}

TEST_F(EditorLoad, AFileWithoutAMarkerOpensWithoutOne) {
    level_file::Level l = level();
    // Erases the marker, which level() lists first; a new first entry there would make this test
    // remove the wrong thing.
    l.placed.erase(l.placed.begin());
    sendForEditing(l);
    enterAndSettle();
    EXPECT_EQ(world().count(objLE_DummyPlayer), 0);
    EXPECT_EQ(dummies(), 1);
}

TEST_F(EditorLoad, AFileThatVanishedIsToldAndTheNewLevelStays) {
    sendForEditing(level());
    // Removed after the request was made, so the globals still name a file that is gone by the
    // time the room looks for it at frame 15.
    std::filesystem::remove(file);
    enterAndSettle();
    // The whole list of calls is compared, so the player is told once and no other message comes
    // with it.
    EXPECT_EQ(game.fakes.messages.calls, std::vector<std::string>{"show The level file could not be opened."});
    EXPECT_EQ(world().count(objLE_DummyPlayer), 1);
    EXPECT_EQ(marker()->x, 5696);
    EXPECT_EQ(world().count(objBtnLE_Playtest), 1);
    EXPECT_FALSE(std::filesystem::exists(file)) << "nothing is created in its place";
    // The request is cleared although the load failed, as it is after a good one.
    EXPECT_EQ(global().customLevelEditor, "null");
}

TEST_F(EditorRoomTest, EscapeDuringAPlaytestStopsItAndTheNextOneAsksToLeave) {
    enterAndSettle();
    // Only the flag is set; no real playtest has to run for the key to be tested. The first press
    // must use itself up on stopping it, without also opening the question.
    global().playTesting = 1;
    tapKey(kEscape);
    EXPECT_EQ(global().playTesting, 0);
    EXPECT_FALSE(world().exists(objScreenWarningEraseData));
    tapKey(kEscape);
    EXPECT_TRUE(world().exists(objScreenWarningEraseData));
    EXPECT_EQ(pointer()->myItemSprite, sprNothing);
    // The brush is emptied but the ghost flag stays up, and while it is up the pointer picks
    // nothing up. The test on Escape and the right press, further down, shows how it comes down
    // again.
    EXPECT_EQ(pointer()->hasGhost, 1);
}

TEST_F(EditorRoomTest, LeavingTheRoomTakesTheGuiDown) {
    enterAndSettle();
    world().roomGoto(rooMenuLevelEditorInit);
    runFrames(1);
    EXPECT_EQ(global().leGuiItemsPageCurrent, 0);
    EXPECT_EQ(global().leGuiItemsPageTotal, 0);
    EXPECT_FALSE(world().exists(objLE_HUD));
}

TEST_F(EditorRoomTest, TheTempSaveLastsWhileTheEditorRoomsDo) {
    enterAndSettle();
    const std::filesystem::path temp = level_rooms::tempSavePath(world());
    ASSERT_TRUE(level_rooms::writeRoom(world(), global(), level_rooms::Writer::TempSave, temp));
    // Entering the same small room again still counts as a room change, so this shows that the
    // temp file survives the end of one editor room when another follows.
    world().roomGoto(rooLE_Small);
    runFrames(1);
    EXPECT_TRUE(std::filesystem::exists(temp)) << "an editor room keeps it";
    world().roomGoto(rooMenuLevelEditorInit);
    runFrames(1);
    EXPECT_FALSE(std::filesystem::exists(temp));
}

// ---- the marker and the camera ----

TEST_F(EditorRoomTest, TheWheelZoomsInHalfStepsWithinTheSmallLevelsRange) {
    enterAndSettle();
    // The starting corner is kept because the zoom is expected to hold the centre. At 1.5 the view
    // is 1536 by 1152, which is 512 wider and 384 higher, so the corner moves by half of that: 256
    // left and 192 up.
    const double x0 = view().xview, y0 = view().yview;
    world().input.wheel(1); // up: in, but zoom 1 is the closest
    runFrames(1);
    EXPECT_EQ(view().wview, 1024);
    EXPECT_EQ(marker()->zoom, 1);
    world().input.wheel(-1);
    runFrames(1);
    EXPECT_EQ(marker()->zoom, 1.5);
    EXPECT_EQ(view().wview, 1536);
    EXPECT_EQ(view().hview, 1152);
    EXPECT_EQ(view().xview, x0 - 256) << "the centre holds";
    EXPECT_EQ(view().yview, y0 - 192);
    EXPECT_EQ(view().hspeed, 24);
    // From 1.5 the first of these notches reaches 2 and the other two must change nothing.
    for (int i = 0; i < 3; ++i) {
        world().input.wheel(-1);
        runFrames(1);
    }
    EXPECT_EQ(marker()->zoom, 2) << "a small level zooms out to 2";
    EXPECT_EQ(global().zoomMax, 2);
    world().input.keyDown(global().leShortcutKeyViewPan);
    tapKey(187);
    EXPECT_EQ(marker()->zoom, 1.5) << "Ctrl and + zoom in";
}

TEST_F(EditorRoomTest, PanningMovesTheRoomWithThePointerAndStopsAtItsEdges) {
    enterAndSettle();
    hover(skyX(), skyY());
    const double x0 = view().xview, y0 = view().yview;
    // Checks the start that the test needs: the view has to hang below the room's lowest allowed
    // place, which is 1536 - 768 = 768, or the hold after the pan could not be told from an
    // ordinary move.
    ASSERT_GT(y0, world().room_height - view().hview) << "the marker's centring is not held to the room";
    down(eng::MouseButton::Middle);
    world().input.mouseMoveTo(world().input.portX() + 100, world().input.portY() + 10);
    runFrames(1);
    EXPECT_EQ(view().xview, x0 - 100) << "the room moves with the pointer";
    EXPECT_EQ(view().yview, world().room_height - view().hview) << "the pan holds the view in the room";
    // A long drag to the left end, the mouse brought back each time with the button up.
    for (int i = 0; i < 30; ++i) {
        world().input.mouseMoveTo(world().input.portX() + 200, world().input.portY());
        runFrames(1);
        up(eng::MouseButton::Middle);
        world().input.mouseMoveTo(world().input.portX() - 200, world().input.portY());
        runFrames(1);
        down(eng::MouseButton::Middle);
    }
    EXPECT_EQ(view().xview, 0);
    up(eng::MouseButton::Middle);
    // Ctrl pans too.
    world().input.keyDown(global().leShortcutKeyViewPan);
    world().input.mouseMoveTo(world().input.portX() - 64, world().input.portY() + 32);
    runFrames(1);
    // The mouse went 64 left and 32 down, and the view goes the other way: 64 right from 0, and 32
    // up from its lowest place.
    EXPECT_EQ(view().xview, 64);
    EXPECT_EQ(view().yview, world().room_height - view().hview - 32);
}

TEST_F(EditorRoomTest, TheMarkerDropsOntoTheGridOrWhereItWasLetGo) {
    for (double grid : {1.0, 0.0}) {
        editortest::EditorRoom r;
        r.enterAndSettle();
        r.global().customGridOn = grid;
        ObjLE_DummyPlayer* m = r.marker();
        // Eight in from the marker's own place, so the press falls on it and not on its edge.
        r.hover(m->x + 8, m->y + 8);
        r.down();
        r.runFrames(1);
        // While something is carried itemHolding is the id of that instance; with empty hands it
        // is 6, as the check after the release shows.
        EXPECT_EQ(r.global().itemHolding, static_cast<int>(m->id));
        // The target is off the grid on purpose, so that snapping and not snapping end in
        // different places: with the view at 5184, x is 5485, which snaps to 5472.
        const double tx = r.view().xview + 301, ty = r.view().yview + 217;
        r.hover(tx, ty);
        EXPECT_EQ(m->x, tx) << "it follows the mouse";
        r.up();
        r.runFrames(1);
        EXPECT_EQ(r.global().itemHolding, 6);
        EXPECT_EQ(m->x, grid == 1 ? onGrid(tx) : tx);
        EXPECT_EQ(m->y, grid == 1 ? onGrid(ty) : ty);
    }
}

TEST_F(EditorRoomTest, ANewStartFormShowsOnTheMarkerTwoFramesLater) {
    enterAndSettle();
    global().customPlayerPowerup = 3;
    // The alarm is set by hand. It counts down once a frame, so 2 leaves the old sprite in the
    // first frame and brings the new one in the second.
    marker()->alarm[5] = 2;
    runFrames(1);
    EXPECT_EQ(marker()->sprite_index, sprPlayerWalk);
    runFrames(1);
    EXPECT_EQ(marker()->sprite_index, sprPlayerWalkPowerupHammer);
    EXPECT_EQ(marker()->image_index, 0);
    EXPECT_EQ(marker()->myParent, objPlayerPowerupHammer);
}

TEST_F(EditorRoomTest, FCentresTheViewOnTheMarker) {
    enterAndSettle();
    hover(skyX(), skyY());
    down(eng::MouseButton::Middle);
    world().input.mouseMoveTo(world().input.portX() + 200, world().input.portY() + 100);
    runFrames(1);
    up(eng::MouseButton::Middle);
    // If the pan had left the view where it was, the key would have nothing to do and the checks
    // below would pass anyway.
    ASSERT_NE(view().xview, marker()->x - 512);
    tapKey(global().leShortcutKeyFocusOnPlayer);
    EXPECT_EQ(view().xview, marker()->x - 512);
    EXPECT_EQ(view().yview, marker()->y - 384);
}

// ---- the brush and the pointer ----

TEST_F(EditorRoomTest, AHeldBrushPlacesOneItemAPressOntoTheGrid) {
    enterAndSettle();
    // With the view at 5184, a multiple of 32, 47 snaps to 32 from the view's left and the second
    // click's 49 snaps to 64. The two gnomes therefore land in neighbouring columns although the
    // clicks are 2 px apart.
    const double x = view().xview + 47, y = view().yview + 200;
    clickAt(x, y);
    EXPECT_EQ(dummies(), 0) << "the empty brush places nothing";
    brush(kBrushGnome);
    clickAt(x, y);
    clickAt(x + 2, y + 40);
    ASSERT_EQ(dummies(), 2);
    EXPECT_EQ(pointer()->myItemSprite, kBrushGnome) << "the brush stays";
    // An enemy stands with its feet on the grid line nearest the pointer, as on a block's top there.
    const eng::Instance* first = world().first(objLE_DummyJabbaBasic);
    EXPECT_EQ(first->x, onGrid(x));
    EXPECT_EQ(first->bbox().bottom, onGrid(y));
    // The gnome's own point lies above its feet, so it is the bottom of the box that stands on the
    // line and not y.
    EXPECT_LT(first->y, onGrid(y));
    global().customGridOn = 0;
    clickAt(x + 5, y + 90);
    ASSERT_EQ(dummies(), 3);
    // The last in the list is the newest, which is how the tests pick out the thing that was just
    // placed.
    const eng::Instance* free = world().instancesOf(objLE_DummyJabbaBasic).back();
    EXPECT_NE(free->x, onGrid(x + 5));
    EXPECT_EQ(free->bbox().bottom, y + 90) << "off the grid its feet are at the pointer";
}

// A gnome placed with the pointer on the ground's top stands on the ground, its ghost showing it there.
TEST_F(EditorRoomTest, AnEnemyPlacedOnTheGroundStandsOnIt) {
    enterAndSettle();
    // The ground has to lie on a grid line, or an enemy snapped to the nearest line could not
    // stand exactly on it.
    const double ground = onGrid(view().yview + 400);
    world().instanceCreate(view().xview + 288, ground, objLEP_BlocksGrassMid);
    brush(kBrushGnome);
    // One aim is above the ground and one is inside it. Both are less than 16 px away, half a
    // cell, so both belong to the same line.
    for (double aim : {ground - 10, ground + 12}) {
        clickAt(view().xview + 300, aim);
        const eng::Instance* gnome = world().instancesOf(objLE_DummyJabbaBasic).back();
        EXPECT_EQ(gnome->bbox().bottom, ground) << "aimed at " << aim;
        // The right and bottom sides are drawn in by one, since standing on the block makes the
        // edges touch and that must not count as being in it.
        EXPECT_FALSE(world().collisionRectangle(gnome->bbox().left, gnome->bbox().top, gnome->bbox().right - 1,
                                                gnome->bbox().bottom - 1, objBlock1))
            << "nothing of it in the ground";
    }
}

TEST_F(EditorRoomTest, AOneOfItemEmptiesTheBrushAndItsGhostClearsThreeFramesLater) {
    enterAndSettle();
    brush(kBrushBody);
    // The click ends with its release frame, so one frame has already passed since the press when
    // it returns. The two single frames below are thus the second and the third.
    clickAt(skyX(), skyY());
    EXPECT_EQ(world().count(objLE_DummyPlayerBody1), 1);
    EXPECT_EQ(pointer()->myItemSprite, sprNothing);
    runFrames(1);
    EXPECT_EQ(pointer()->hasGhost, 1) << "2 frames after the press";
    runFrames(1);
    EXPECT_EQ(pointer()->hasGhost, 0) << "3 frames after the press";
    clickAt(skyX() + 64, skyY());
    EXPECT_EQ(world().count(objLE_DummyPlayerBody1), 1);
}

// A press on any of the GUI is meant for it: with a gnome on the brush, the toolbar, the tabs, the pager, the
// HUD's backdrop and, with the Backgrounds tab open, the layer buttons, their remove buttons and the layer
// arrows place nothing; the level just above the HUD takes the gnome.
TEST_F(EditorRoomTest, AClickOnTheGuiPlacesNothing) {
    enterAndSettle();
    auto pressInside = [this](const eng::Instance* b) {
        const eng::BBox box = b->bbox();
        clickAt((box.left + box.right) / 2, (box.top + box.bottom) / 2);
    };
    const eng::Instance* backgrounds = world().first(objBtnLE_Backgrounds);
    ASSERT_NE(backgrounds, nullptr);
    pressInside(backgrounds);
    // Gives the tab time to put up its layer buttons. The brush is filled only afterwards, so the
    // press on the tab itself plays no part in the count.
    runFrames(12);
    ASSERT_EQ(global().leCurrentGUI, 6);
    brush(kBrushGnome);
    for (int button : {objBtnLE_BgUp, objBtnLE_BgDown, objBtnLE_B_Layer3, objBtnLE_B_RemoveBG, objBtnLE_Grid,
                       objBtnLE_Settings, objBtnLE_Playtest, objBtnLE_Arrow1Right, objBtnLE_Platforms}) {
        const eng::Instance* b = world().first(button);
        ASSERT_NE(b, nullptr) << world().registry().object(button)->name;
        pressInside(b);
        EXPECT_EQ(dummies(), 0) << world().registry().object(button)->name;
        ASSERT_EQ(pointer()->myItemSprite, kBrushGnome) << "the brush is kept";
    }
    // The backdrop begins at about 619 px of the view's 768. It is tried just inside its top and
    // near the bottom, at both sides and in the middle, so that a gap between the buttons is
    // tested too.
    const double hudTop = view().yview + view().hview / 1.24;
    for (double x : {view().xview + 4, view().xview + view().wview / 2, view().xview + view().wview - 4}) {
        clickAt(x, hudTop + 2);
        clickAt(x, view().yview + view().hview - 4);
    }
    EXPECT_EQ(dummies(), 0) << "the HUD's backdrop";
    // Shows that the zeros above came from the GUI and not from a brush that had stopped working.
    clickAt(view().xview + view().wview / 2, hudTop - 40);
    EXPECT_EQ(dummies(), 1);
}

TEST_F(EditorRoomTest, ARightPressWithABrushOnlyEmptiesItAndDeletesAfterTheCoolDown) {
    enterAndSettle();
    brush(kBrushGnome);
    const double x = view().xview + 320, y = view().yview + 320;
    clickAt(x, y);
    ASSERT_EQ(dummies(), 1);
    const eng::Instance* d = world().first(objLE_DummyJabbaBasic);
    // A little right of the dummy's point and above it, which is inside its box as its feet are at
    // the bottom.
    hover(d->x + 4, d->y - 4);
    down(eng::MouseButton::Right);
    runFrames(1); // the press
    up(eng::MouseButton::Right);
    EXPECT_EQ(pointer()->myItemSprite, sprNothing);
    EXPECT_EQ(dummies(), 1) << "the ghost flag protects it";
    // Counted from the press, these runs end on frames 4, 5, 11 and 12. Each change is checked on
    // the frame before it and on the frame it happens, so a delay that is one frame off fails.
    runFrames(4);
    EXPECT_EQ(pointer()->hasGhost, 1);
    runFrames(1);
    EXPECT_EQ(pointer()->hasGhost, 0) << "5 frames after the press";
    runFrames(6);
    EXPECT_EQ(pointer()->readyToDelPlatform, 0);
    runFrames(1);
    EXPECT_EQ(pointer()->readyToDelPlatform, 1) << "12 frames after the press";
    // The same button on the same spot now deletes, so it was the flags and not the place that
    // protected the dummy before.
    holdButton(eng::MouseButton::Right, 1);
    EXPECT_EQ(dummies(), 0);
}

TEST_F(EditorRoomTest, OneRightPressDeletesOneOfTwoOverlappingDummies) {
    enterAndSettle();
    const double x = view().xview + 320, y = view().yview + 320;
    // Both are created directly at one point, so the press hits both boxes. The first to go takes
    // readyToDelPlatform down to 0, and that saves the other.
    world().instanceCreate(x, y, objLE_DummyJabbaBasic);
    world().instanceCreate(x, y, objLE_DummyJabbaBasic);
    hover(x + 4, y - 4);
    holdButton(eng::MouseButton::Right, 1);
    EXPECT_EQ(dummies(), 1);
    EXPECT_EQ(pointer()->readyToDelPlatform, 0) << "the delete cool-down";
}

TEST_F(EditorRoomTest, TheHeldRightButtonSweepsPiecesAwayButAShortClickErasesNothing) {
    enterAndSettle();
    const double y = view().yview + 400, x0 = view().xview + 64;
    // Four pieces side by side, 32 px apart; the mouse is later led through the middle of each
    // one.
    for (int k = 0; k < 4; ++k)
        world().instanceCreate(x0 + 32 * k, y, objLEP_BlocksGrassMid);
    hover(x0 + 16, y + 16);
    holdButton(eng::MouseButton::Right, 3);
    EXPECT_EQ(world().count(objLEP_BlocksGrassMid), 4) << "a 3-frame click";
    EXPECT_EQ(pointer()->holdingRight, 0);
    down(eng::MouseButton::Right);
    // The first of these frames is the press, so they end 4 frames after it. The single frame that
    // follows is the fifth, when the sweep begins.
    runFrames(5);
    EXPECT_EQ(pointer()->holdingRight, 0);
    EXPECT_EQ(world().count(objLEP_BlocksGrassMid), 4);
    runFrames(1);
    EXPECT_EQ(pointer()->holdingRight, 1) << "on 5 frames after the press";
    // One frame on each piece, with the button still down from before: the sweep erases what the
    // pointer stands on, without a new press.
    for (int k = 0; k < 4; ++k)
        hover(x0 + 32 * k + 16, y + 16);
    EXPECT_EQ(world().count(objLEP_BlocksGrassMid), 0);
    up(eng::MouseButton::Right);
    runFrames(1);
    EXPECT_EQ(pointer()->holdingRight, 0);
}

TEST_F(EditorRoomTest, AfterEscapeNothingIsPickedUpUntilARightPressAndTwelveFrames) {
    enterAndSettle();
    const double x = view().xview + 320, y = view().yview + 320;
    world().instanceCreate(x, y, objLE_DummyJabbaBasic);
    tapKey(kEscape);
    // The question and its two buttons are taken away by hand, so that only the state Escape left
    // in the pointer can stop the press that follows.
    world().destroyAll(objScreenWarningEraseData);
    world().destroyAll(objBtnYes);
    world().destroyAll(objBtnNo);
    hover(x + 4, y - 4);
    holdButton(eng::MouseButton::Left, 1);
    EXPECT_EQ(global().itemHolding, 6);
    holdButton(eng::MouseButton::Right, 1);
    EXPECT_EQ(dummies(), 1);
    // Holding for one frame also ran the release frame, so this ends 11 frames after the right
    // press, and the next press comes in the twelfth.
    runFrames(10);
    holdButton(eng::MouseButton::Right, 1);
    EXPECT_EQ(dummies(), 0) << "12 frames after the right press";
}

TEST_F(EditorRoomTest, ARightPressOnTheToolbarDeletesNothingBeneathIt) {
    enterAndSettle();
    const eng::Instance* grid = world().first(objBtnLE_Grid);
    const double x = grid->x + 10, y = grid->y + 10;
    // Makes sure the dummy really lies under the point that will be pressed; otherwise it would
    // survive simply because the press missed it.
    ASSERT_TRUE(world().instanceCreate(x, y, objLE_DummyJabbaBasic)->bbox().contains(x, y));
    hover(x, y);
    holdButton(eng::MouseButton::Right, 1);
    EXPECT_EQ(dummies(), 1);
}

TEST_F(EditorRoomTest, APointerThatTheGamepadMovedStaysUntilTheMouseMoves) {
    enterAndSettle();
    hover(skyX(), skyY());
    // Written straight into the pointer while the mouse stands still. The pointer follows the
    // mouse only when that has moved, so the written place must last over the next frames.
    pointer()->x = skyX() + 150; // where the gamepad's stick put it
    runFrames(3);
    EXPECT_EQ(pointer()->x, skyX() + 150);
    hover(skyX() + 10, skyY());
    EXPECT_EQ(pointer()->x, skyX() + 10);
}

TEST_F(EditorRoomTest, OnePointerRemainsAndItWrapsAroundTheView) {
    enterAndSettle();
    world().instanceCreate(0, 0, objCursor);
    runFrames(1);
    EXPECT_EQ(world().count(objCursor), 1);
    hover(skyX(), skyY());
    // 25 px beyond the right edge comes back 8 px inside the left one. The mouse is not moved, so
    // it does not pull the pointer back first.
    pointer()->x = view().xview + view().wview + 25;
    runFrames(1);
    EXPECT_EQ(pointer()->x, view().xview + 8);
    EXPECT_EQ(pointer()->image_xscale, 1024.0 / 1080);
}

// ---- toolbar, grid, HUD and tooltips ----

TEST_F(EditorRoomTest, ATooltipShowsOnThe35thStepOfRestAndItsGlowFades) {
    enterAndSettle();
    auto* settings = world().first<ObjBtnLE_Settings>();
    // The hover runs one frame and counts as the first step of rest. With 33 more the counter is
    // at 34, and the next frame is the thirty-fifth.
    hover(settings->x + 20, settings->y + 20);
    runFrames(33);
    EXPECT_EQ(settings->hoverValue, 34);
    EXPECT_FALSE(settings->tooltipShown());
    runFrames(1);
    EXPECT_TRUE(settings->tooltipShown());
    EXPECT_EQ(settings->depth, -100002);
    EXPECT_NEAR(settings->hoverAlpha, 0.35, 1e-9);
    // Leaving takes effect in the hover's own frame for the counter and the depth, while the glow
    // needs that frame and up to nine more.
    hover(skyX(), skyY());
    EXPECT_EQ(settings->hoverValue, 0);
    EXPECT_EQ(settings->depth, -95);
    runFrames(9);
    EXPECT_NEAR(settings->hoverAlpha, 0, 1e-9);

    auto* save = world().first(objBtnLE_SaveLevel);
    hover(save->x + 20, save->y + 10);
    runFrames(40);
    // The save button has the counter from its base type, so it can be read, but resting on it for
    // longer than 35 frames does not move it.
    EXPECT_EQ(static_cast<EditorControl*>(save)->hoverValue, 0) << "the save button has no tooltip";
}

TEST_F(EditorRoomTest, AnOpenPanelKeepsTheToolbarsCountersAtZero) {
    enterAndSettle();
    // Created far outside the view, so the pointer cannot be over it: it is the panel's existence
    // that holds the toolbar back.
    world().instanceCreate(-10000, -10000, objLE_Save_Bg);
    auto* grid = world().first<ObjBtnLE_Grid>();
    hover(grid->x + 10, grid->y + 10);
    runFrames(40);
    EXPECT_EQ(grid->hoverValue, 0);
    tapKey(global().leShortcutKeyGrid);
    EXPECT_EQ(global().customGridOn, 1) << "the grid key waits too";
}

TEST_F(EditorRoomTest, ShiftSwitchesTheGridAlsoWithABrushHeld) {
    enterAndSettle();
    brush(kBrushGnome);
    tapKey(global().leShortcutKeyGrid);
    EXPECT_EQ(global().customGridOn, 0);
    EXPECT_EQ(world().first(objBtnLE_Grid)->image_index, 0);
    tapKey(global().leShortcutKeyGrid);
    EXPECT_EQ(global().customGridOn, 1);
}

// Records the lines drawn in a frame.
struct DrawnLines : eng::Renderer {
    std::vector<std::array<double, 4>> lines;
    std::vector<double> alphas;
    void beginFrame(int, bool) override {
        lines.clear();
        alphas.clear();
    }
    void drawLine(double x1, double y1, double x2, double y2, double, int, double alpha) override {
        lines.push_back({x1, y1, x2, y2});
        alphas.push_back(alpha);
    }
    std::vector<double> verticalsAt() const {
        std::vector<double> xs;
        // A line is vertical when both its ends have the same x. The order of drawing is kept, so
        // the caller can compare with a list that rises from the left.
        for (const auto& l : lines)
            if (l[0] == l[2]) xs.push_back(l[0]);
        return xs;
    }
};

TEST_F(EditorRoomTest, TheGridOverlayDraws32PxCellsOverTheRoomWhileTheGridIsOn) {
    // The room is made exactly one view large, so the expected lines can be counted: 1024 / 32 =
    // 32 vertical and 768 / 32 = 24 horizontal ones.
    game.setRoom(rooLE_Small, "size 1024 768\ninstance objController 0 0\ninstance objLE_DummyPlayer 512 400\n"
                              "instance objBtnLE_Grid 0 0\ninstance objBtnLE_Playtest 0 0\n");
    DrawnLines drawn;
    world().setRenderer(&drawn);
    enterAndSettle();
    std::vector<double> expected;
    for (double x = 0; x < 1024; x += 32)
        expected.push_back(x);
    EXPECT_EQ(drawn.verticalsAt(), expected) << "0 to 992, none on the right edge";
    EXPECT_EQ(drawn.lines.size(), 32u + 24u);
    EXPECT_EQ(drawn.alphas.front(), 0.3);
    tapKey(global().leShortcutKeyGrid);
    EXPECT_TRUE(drawn.lines.empty()) << "off at once";
    // The recorder is a local and goes before the world does, so the world must let go of it here
    // or it would be left with a pointer to a dead object.
    world().setRenderer(nullptr);
}

TEST_F(EditorRoomTest, ATooltipNearTheViewsRightEdgeEndsAtIt) {
    enterAndSettle();
    auto* grid = world().first<ObjBtnLE_Grid>();
    hover(grid->x + 40, grid->y + 40);
    // The tooltip has to have been moved left for the check to mean anything; with no move it
    // would not be near the edge.
    ASSERT_GT(grid->tooltipBoundX, 0);
    // The width of the text depends on the font that is set, so the font comes before the
    // measuring.
    world().draw.setFont(fntDefault);
    const double width = world().draw.textWidth(grid->myTip);
    const double right = world().mouseX() - grid->tooltipBoundX + (6 + width) * grid->image_xscale / 1.05;
    EXPECT_NEAR(right, view().xview + view().wview, 1e-6);
}

TEST_F(EditorRoomTest, TwoHudsBecomeOneWithin30Frames) {
    enterAndSettle();
    world().instanceCreate(0, 0, objLE_HUD);
    EXPECT_EQ(world().count(objLE_HUD), 2);
    runFrames(30);
    EXPECT_EQ(world().count(objLE_HUD), 1);
}

TEST_F(EditorRoomTest, TheHudsVisibilityIsTheWholeGuis) {
    enterAndSettle();
    world().first(objLE_HUD)->visible = false;
    // The others take their visibility from the HUD during a step, so a frame has to run before
    // they are looked at.
    runFrames(1);
    for (int object :
         {objBtnLE_Playtest, objBtnLE_Grid, objBtnLE_SaveLevel, objBtnLE_Settings, objBtnLE_Help, objBtnLE_Platforms,
          objBtnLE_Backgrounds, objBtnLE_Arrow1Right, objBtnLE_Arrow1Left, objLE_GridDraw, objCursor})
        EXPECT_FALSE(world().first(object)->visible) << world().registry().object(object)->name;
    world().destroyAll(objLE_HUD);
    runFrames(1);
    EXPECT_TRUE(pointer()->visible) << "without a HUD the pointer shows";
}

TEST_F(EditorRoomTest, TheGuiTeardownKeepsThePlayButtonAndWhatIsPlaced) {
    enterAndSettle();
    world().instanceCreate(skyX(), skyY(), objLE_DummyJabbaBasic);
    scrLE_GUI_Destroy(world());
    for (int gone : {objBtnLE_Grid, objBtnLE_SaveLevel, objBtnLE_Settings, objBtnLE_Help, objBtnLE_Platforms,
                     objBtnLE_Arrow1Right, objBtnLE_Arrow1Left, objLE_HUD})
        EXPECT_FALSE(world().exists(gone)) << world().registry().object(gone)->name;
    for (int kept : {objBtnLE_Playtest, objCursor, objLE_GridDraw, objLE_DummyPlayer, objLE_DummyJabbaBasic})
        EXPECT_TRUE(world().exists(kept)) << world().registry().object(kept)->name;
    scrLE_GUI_Create(world());
    EXPECT_EQ(world().count(objBtnLE_Grid), 1);
    EXPECT_EQ(world().count(objLE_HUD), 1);
    // The play button was never taken down, so making the GUI again must find it there and not add
    // a second one.
    EXPECT_EQ(world().count(objBtnLE_Playtest), 1);
}

// ---- dummies ----

TEST_F(EditorRoomTest, DuringAPlaytestADummyHidesBehindItsRealObjectAndComesBackAfter) {
    enterAndSettle();
    auto* d = static_cast<ObjLE_DummyJabbaBasic*>(world().instanceCreate(skyX(), skyY(), objLE_DummyJabbaBasic));
    // The dummy polls on frames 5, 10, 15 and so on after its creation. The playtest starts at 7,
    // so nothing changes up to 9 and the swap comes at 10.
    runFrames(7);
    global().playTesting = 1;
    global().hasTempSaved = 1; // the temp save is written
    runFrames(2);
    EXPECT_TRUE(d->visible) << "its poll comes 5 frames after its creation and every 5";
    EXPECT_FALSE(world().exists(objJabbaBasic));
    runFrames(1);
    EXPECT_FALSE(d->visible);
    ASSERT_EQ(world().count(objJabbaBasic), 1);
    eng::Instance* real = world().first(objJabbaBasic);
    // The start place is compared and not x, because the real gnome has already been running and
    // may have moved.
    EXPECT_EQ(real->xstart, d->x);
    real->instanceDestroy();
    // This reaches the poll at frame 15, which finds the real object missing. The later five reach
    // frame 20, where the poll sees that the playtest is over.
    runFrames(5);
    EXPECT_EQ(world().count(objJabbaBasic), 1) << "made again at its place";
    global().playTesting = 0;
    runFrames(5);
    EXPECT_TRUE(d->visible);
    EXPECT_FALSE(world().exists(objJabbaBasic));
}

TEST_F(EditorRoomTest, ADroppedDummyLandsOnTheGrid) {
    enterAndSettle();
    const double x = view().xview + 320, y = view().yview + 320;
    auto* d = world().instanceCreate(x, y, objLE_DummyJabbaBasic);
    hover(x + 4, y - 4);
    down();
    runFrames(1);
    EXPECT_EQ(global().itemHolding, static_cast<int>(d->id));
    // 104 from the view's left snaps to 96. The offsets are chosen off the grid, so a drop that
    // did not snap would be noticed.
    const double tx = view().xview + 100 + 4, ty = view().yview + 45 + 13;
    hover(tx, ty);
    EXPECT_EQ(d->x, tx);
    up();
    runFrames(1);
    EXPECT_EQ(d->x, onGrid(tx));
    // Here it is the dummy's own point that goes onto the line, whereas an enemy placed with the
    // brush has its feet put there.
    EXPECT_EQ(d->y, onGrid(ty));
    EXPECT_EQ(global().itemHolding, 6);
}

TEST_F(EditorRoomTest, InAPlayRoomADummyIsItsRealObjectBeforeTheFirstStep) {
    game.setRoom(rooLE_SmallPlay, "size 6144 1536\ninstance objController 0 0\n"
                                  "instance objLE_DummyJabbaBasic 300 568\ninstance objLE_DummySpikes1 400 568\n");
    // No frame is run after entering, so the exchange must have happened while the room was being
    // set up.
    enter(rooLE_SmallPlay);
    EXPECT_EQ(dummies(), 0);
    EXPECT_EQ(world().count(objJabbaBasic), 1);
    EXPECT_EQ(world().count(objSpikes1), 1);
}

// ---- the start menu ----

TEST_F(EditorRoomTest, TheSizeButtonsWaitTenFramesThenFadeIntoTheirRoom) {
    game.startIn(rooMenuLevelEditorInit);
    auto* medium = world().first(objBtnLE_Medium);
    ASSERT_NE(medium, nullptr);
    hover(medium->x, medium->y);
    // This press falls within the first few frames, before the buttons answer. The pointer stays
    // on the button, so the later press needs no new hover.
    holdButton(eng::MouseButton::Left, 1);
    EXPECT_EQ(global().fadeToBlack, 0) << "frame " << frame();
    runToRoomFrame(20); // the pop-in has shown the medium button
    down();
    runFrames(1);
    EXPECT_EQ(global().fadeToBlack, 1);
    EXPECT_EQ(global().fadeToRoom, rooLE_Medium);
    // A press on the large button while the fade runs keeps the room.
    up();
    // The first choice must win: the mouse is moved to another size and pressed while the screen
    // is still fading.
    const eng::Instance* large = world().first(objBtnLE_Large);
    moveMouse(large->x, large->y);
    runFrames(1);
    down();
    runFrames(1);
    EXPECT_EQ(world().room(), rooMenuLevelEditorInit);
    EXPECT_EQ(global().fadeToRoom, rooLE_Medium) << "the running fade keeps its room";
    up();
    runFrames(10);
    EXPECT_EQ(world().room(), rooLE_Medium);
    EXPECT_EQ(global().customRoomSize, 2);
}

// Calls the placing function alone with made-up displays, so no room is needed. All cases start
// from 362, and the expected offset is written beside it: the same system at two display sizes can
// give different ones, as Windows does with -32 and +32.
TEST(EditorStartMenu, TheSizeButtonsStandByTheDisplay) {
    using K = eng::SystemKind;
    struct Case {
        K kind;
        int w, h;
        double y;
    };
    const Case cases[] = {
        {K::Windows, 1024, 768, 362 - 32}, {K::Windows, 900, 700, 362 + 32},   {K::Android, 1280, 720, 362 + 88},
        {K::IOS, 1136, 640, 362 + 40},     {K::Android, 1920, 1080, 362 + 88}, {K::WindowsPhone, 1280, 768, 362 + 64},
        {K::Linux, 1920, 1080, 362 - 32},
    };
    for (const Case& c : cases) {
        eng::SystemInfo s;
        s.kind = c.kind;
        s.displayWidth = c.w;
        s.displayHeight = c.h;
        EXPECT_EQ(sizeButtonY(362, s), c.y) << eng::systemKindName(c.kind) << " " << c.w << "x" << c.h;
    }
}

// The things that a playtest makes without a dummy of their own leave the editor by themselves once it stops.
TEST_F(EditorRoomTest, AStrayCraftLordOrBallLeavesOnceNoPlaytestRuns) {
    enterAndSettle();
    for (int stray : {objPenguinCyborgDeadFly, objSquidCyborgAlive, objSquidBall1}) {
        world().instanceCreate(skyX(), skyY(), stray);
        // The flag goes up before the first frame, because without it the thing would be gone
        // after that frame and the first check would fail.
        global().playTesting = 1;
        runFrames(1);
        EXPECT_EQ(world().count(stray), 1) << "kept during a playtest";
        global().playTesting = 0;
        runFrames(1);
        EXPECT_EQ(world().count(stray), 0) << world().registry().object(stray)->name;
    }
}

TEST_F(EditorRoomTest, InThePauseMenuThePointerWrapsInsideThePauseButtonsBox) {
    enterAndSettle();
    global().gamepaused = 1;
    const eng::Instance* pause = world().instanceCreate(view().xview + 400, view().yview + 600, objBtnPause);
    world().instanceCreate(view().xview + 512, view().yview + 100, objHeadlinePause);
    runFrames(1);
    ASSERT_TRUE(world().exists(objHeadlinePause));
    // Read after the frame has run, so the places are those the button has settled on.
    const double bx = pause->x, by = pause->y;
    // Both ways are tried at once: 1025 to the right of the button comes back at 24 to its left,
    // and 801 above it comes back at 100 below.
    pointer()->x = bx + 1025;
    pointer()->y = by - 801;
    runFrames(1);
    EXPECT_EQ(pointer()->x, bx - 24);
    EXPECT_EQ(pointer()->y, by + 100);
}

} // namespace
