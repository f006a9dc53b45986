// The palette in the small editor room, frame by frame: the tabs build their categories into pages of 20 slots
// that follow the view, the pager turns them, a press on an item puts its code on the brush 8 frames later and
// the brush places the item's piece or dummy; the open category and its page come back after a playtest and a
// save.
#include <string>
#include <vector>

#include "editor/palette.hpp"
#include "editor/toolbar.hpp"
#include "tests/editor/palette_fixture.hpp"

namespace {

using Item = editortest::Item;
using Palette = editortest::PaletteTest;

// ---- pages and slots ----

TEST_F(Palette, APaletteIsBuiltAtFrame3AndNumbersItsItemsIntoPagesOf20) {
    // SetUp has already entered the room and let it settle, by which time the palette stands.
    // Entering again starts over, so that the frames before the build can be watched: nothing at
    // frame 2, all of it at frame 3.
    enter();
    runToRoomFrame(2);
    EXPECT_TRUE(items().empty());
    runToRoomFrame(3);
    ASSERT_EQ(items().size(), 36u) << "the platform pieces";
    EXPECT_EQ(global().leGuiItemsTotal, 36);
    EXPECT_EQ(global().leGuiItemsPageTotal, 2);
    EXPECT_EQ(global().leGuiItemsPageCurrent, 1);
    struct Case {
        int object;
        double page, slot;
    };
    // Page and slot follow from an item's place in the list, both counted from 1. The 20th item
    // still fits as page 1, slot 20; the 21st becomes page 2, slot 1; the 36th and last becomes
    // page 2, slot 16, since 36 - 20 = 16. The cases sit on both sides of each such border.
    for (Case c : {Case{objBtnLE_P_BlocksGrassLeft, 1, 1}, Case{objBtnLE_P_BlocksSnowLeft, 1, 10},
                   Case{objBtnLE_P_BlocksSnowMid, 1, 11}, Case{objBtnLE_P_BlocksGrass3Mid, 1, 20},
                   Case{objBtnLE_P_BlocksGrass3Right, 2, 1}, Case{objBtnLE_P_PlatformTallSandRight, 2, 16}}) {
        const Item* i = item(c.object);
        ASSERT_NE(i, nullptr) << world().registry().object(c.object)->name;
        EXPECT_EQ(i->myPage, c.page) << i->myTip;
        EXPECT_EQ(i->myCoordSlot, c.slot) << i->myTip;
    }

    pressOn(objBtnLE_Enemies);
    // 26 items make one full page and a second with 6, so the last enemy checked below has slot 6.
    ASSERT_EQ(items().size(), 26u);
    EXPECT_EQ(global().leGuiItemsPageTotal, 2);
    EXPECT_EQ(items().front()->object_index, objBtnLE_E_BlockReverseEnemy1) << "the reverser opens page 1";
    EXPECT_EQ(item(objBtnLE_E_PenguinCyborgAliveW)->myPage, 2);
    EXPECT_EQ(item(objBtnLE_E_PenguinCyborgAliveW)->myCoordSlot, 1) << "the western commando opens page 2";
    EXPECT_EQ(item(objBtnLE_E_SquidCyborgDeadW)->myCoordSlot, 6);
}

TEST_F(Palette, ItemsStandAtTheirSlotsOnTheirPageAndFollowTheViewInTheSameFrame) {
    // Held by reference, because the checks after the pan and zoom read the same v and need it to
    // show the changed view.
    const eng::ViewInfo& v = view();
    const Item* first = item(objBtnLE_P_BlocksGrassLeft);
    // Slots run in two rows of ten, so slot 11 shares its x with slot 1 and differs only in y.
    const Item* under = item(objBtnLE_P_BlocksSnowMid);  // slot 11, under slot 1
    const Item* last = item(objBtnLE_P_BlocksGrass3Mid); // slot 20
    const Item* nextPage = item(objBtnLE_P_BlocksGrass3Right);
    EXPECT_NEAR(first->x, v.xview + v.wview / 8.35, 1e-9);
    EXPECT_NEAR(first->y, v.yview + v.hview / 1.162, 1e-9);
    EXPECT_EQ(under->x, first->x);
    EXPECT_NEAR(under->y, v.yview + v.hview / 1.0775, 1e-9);
    EXPECT_NEAR(last->x, v.xview + v.wview / 1.5349, 1e-9);
    // Items of another page are not destroyed, only parked at this x. That is why item() still
    // finds them and why the pointers taken above stay usable after the page turns.
    EXPECT_EQ(nextPage->x, -100000) << "off its page, far off screen";
    EXPECT_NEAR(first->image_xscale, v.wview / 1000, 1e-9);
    EXPECT_NEAR(first->image_yscale, v.hview / 755, 1e-9);

    // Pan and zoom change together and a single frame is run, so an item placed from the previous
    // frame's view would fail here. Scale follows the view's width: 1536 / 1000 = 1.536.
    world().views[0].xview += 96;
    world().views[0].wview = 1536; // a zoom, then a pan
    world().views[0].hview = 1152;
    runFrames(1);
    EXPECT_NEAR(first->x, v.xview + v.wview / 8.35, 1e-9);
    EXPECT_NEAR(first->y, v.yview + v.hview / 1.162, 1e-9);
    EXPECT_NEAR(first->image_xscale, 1.536, 1e-9);

    // The page is set directly, without the pager, to show that items read this global every frame
    // instead of being told of a turn.
    global().leGuiItemsPageCurrent = 2;
    runFrames(1);
    EXPECT_EQ(first->x, -100000);
    EXPECT_NEAR(nextPage->x, v.xview + v.wview / 8.35, 1e-9) << "the first item of page 2 in slot 1";
    // itemX counts from 0, so index 15 is slot 16 and index 5 is slot 6. With ten slots to a row,
    // 16 - 10 = 6 puts them in one column.
    EXPECT_EQ(global().itemX[15], global().itemX[5]) << "page 2's lower row ends at slot 16";
}

TEST_F(Palette, ThePagerIsLitTowardsAPageAndTurnsNoFurther) {
    const eng::Instance* next = world().first(objBtnLE_Arrow1Right);
    const eng::Instance* previous = world().first(objBtnLE_Arrow1Left);
    // An arrow is lit at image_index 1 and dark at 0. On page 1 of 2 only the right one has
    // somewhere to go.
    EXPECT_EQ(next->image_index, 1);
    EXPECT_EQ(previous->image_index, 0);
    pressOn(next);
    EXPECT_EQ(global().leGuiItemsPageCurrent, 2);
    EXPECT_EQ(next->image_index, 0);
    EXPECT_EQ(previous->image_index, 1);
    pressOn(next);
    EXPECT_EQ(global().leGuiItemsPageCurrent, 2) << "no wrap on the last page";
    // Pressing the open tab rebuilds its category. The count must still be 36 afterwards; old
    // items left standing beside the new ones would make it 72.
    pressOn(objBtnLE_Platforms);
    EXPECT_EQ(global().leGuiItemsPageCurrent, 1) << "the current tab again: page 1 again";
    EXPECT_EQ(items().size(), 36u);
}

// ---- picking and placing ----

TEST_F(Palette, APickReachesTheBrush8FramesAfterThePressAndEachClickPlacesOne) {
    // The brush starts with another code, so both a pick that arrives early and a press that
    // empties the brush at once would show at frame 7.
    pointer()->myItemSprite = 250;
    const long pressed = pressOn(objBtnLE_P_BlocksSnowLeft);
    runToRoomFrame(pressed + 7);
    EXPECT_EQ(brushCode(), 250) << "what the brush held stays until the pick arrives";
    runToRoomFrame(pressed + 8);
    EXPECT_EQ(brushCode(), 13);
    EXPECT_EQ(pointer()->hasGhost, 1);
    // The other dummies derive from this object and count as it, so zero here rules out a dummy of
    // any derived kind too.
    EXPECT_EQ(world().count(objLE_DummyJabbaBasic), 0) << "a press on an item places nothing";
    clickAt(skyX(), skyY());
    clickAt(skyX() + 64, skyY());
    EXPECT_EQ(world().count(objLEP_BlocksSnowLeft), 2);
    EXPECT_EQ(brushCode(), 13) << "the code stays on the brush";
    // With a code still on the brush, the press below would be a placement and would say nothing
    // about dragging.
    pointer()->myItemSprite = sprNothing;
    pointer()->hasGhost = 0;
    const eng::Instance* piece = world().first(objLEP_BlocksSnowLeft);
    // Copied by value, since the piece pointer is live and would show a moved x on both sides of
    // the comparison.
    const double pieceX = piece->x;
    hover(piece->x + 16, piece->y + 16);
    down();
    runFrames(1);
    EXPECT_EQ(global().itemHolding, 6) << "a piece is never picked up";
    hover(piece->x + 90, piece->y + 16);
    up();
    runFrames(1);
    EXPECT_EQ(piece->x, pieceX);

    // Two items pressed a few frames apart: the brush ends with the one pressed last.
    pointer()->myItemSprite = 13;
    // Each pick runs its own 8 frames from its own press. The boss's code therefore lands first
    // and the enemy's replaces it, so the check waits 8 frames from the second press.
    pressOn(objBtnLE_Enemies);
    EXPECT_EQ(brushCode(), 13) << "a tab keeps the brush";
    pressOn(objBtnLE_E_JabbaBossRight);
    const long second = pressOn(objBtnLE_E_Enemy1);
    runToRoomFrame(second + 8);
    EXPECT_EQ(brushCode(), 288);
    pressOn(objBtnLE_E_JabbaBossRight);
    // pressOn has already run a frame beyond the press, so 8 more are past the pick's arrival and
    // the click uses the boss's code.
    runFrames(8);
    clickAt(skyX(), skyY() + 64);
    const eng::Instance* boss = world().first(objLE_DummyJabbaBossRight);
    ASSERT_NE(boss, nullptr);
    EXPECT_EQ(boss->image_xscale, -1) << "the right-rolling boss is drawn mirrored";
}

TEST_F(Palette, APressRefusedOrOvertakenByATabGivesNothing) {
    // The pick waits inside the item. Changing the tab destroys the item before the 8 frames are
    // over, and frame 12 is late enough to see that nothing came.
    const long pressed = pressOn(objBtnLE_P_PlatformMid);
    pressOn(objBtnLE_Enemies); // within the 8 frames: the item goes with its pick
    runToRoomFrame(pressed + 12);
    EXPECT_EQ(brushCode(), sprNothing);

    Item* reverser = item(objBtnLE_E_BlockReverseEnemy1);
    // The gray is lifted right after the press, before a pick would be due. The refusal must
    // therefore happen at the press and not at the arrival.
    reverser->image_index = 1; // grayed
    pressOn(reverser);
    reverser->image_index = 0;
    runFrames(10);
    EXPECT_EQ(brushCode(), sprNothing) << "a grayed item refuses the press";

    // While something is dragged this global holds its instance id; 6 means that nothing is held.
    // The marker merely lends a real id.
    global().itemHolding = static_cast<int>(marker()->id);
    pressOn(reverser);
    global().itemHolding = 6;
    runFrames(10);
    EXPECT_EQ(brushCode(), sprNothing) << "refused while something is dragged";

    for (int panel : {objLE_Save_Bg, objLE_S_Bg, objLE_Help_Bg}) {
        // The panel stands far off screen, so it cannot cover the item or catch the press itself.
        // Its existence alone has to block both the item and the tab.
        eng::Instance* open = world().instanceCreate(-10000, -10000, panel);
        pressOn(reverser);
        pressOn(objBtnLE_Decal);
        open->instanceDestroy();
        // The wait comes after the panel is gone, so a press that was only postponed would still
        // put its code on the brush and fail the check.
        runFrames(10);
        EXPECT_EQ(brushCode(), sprNothing) << world().registry().object(panel)->name;
        EXPECT_EQ(global().leCurrentGUI, 2) << "the tabs wait too";
    }
}

TEST_F(Palette, APickThatArrivesWhileAPanelIsOpenPlacesNothingUntilItCloses) {
    pressOn(objBtnLE_Enemies);
    const long pressed = pressOn(objBtnLE_E_JabbaBasicDead);
    // Opened after the press was accepted. Panels are looked at when an item is pressed, not when
    // its code arrives, so the code gets through and it is the click that is refused.
    eng::Instance* open = world().instanceCreate(-10000, -10000, objLE_S_Bg);
    runToRoomFrame(pressed + 8);
    EXPECT_EQ(brushCode(), 252) << "the pick is not asked again";
    clickAt(skyX(), skyY());
    EXPECT_EQ(world().count(objLE_DummyJabbaBasicDead), 0);
    open->instanceDestroy();
    clickAt(skyX(), skyY());
    EXPECT_EQ(world().count(objLE_DummyJabbaBasicDead), 1);
}

// Every listed item's code places exactly the piece or dummy of its name, and no two items share a code.
TEST_F(Palette, EveryItemPlacesItsOwnPieceOrDummy) {
    std::vector<int> codes;
    for (const PaletteItemRow& row : palette::rows()) {
        if (row.category != 1 && row.category != 2) continue;
        for (int seen : codes)
            EXPECT_NE(seen, row.brushCode) << row.tip;
        codes.push_back(row.brushCode);
        const std::string name = world().registry().object(row.object)->name;
        // Both prefixes, objBtnLE_P_ and objBtnLE_E_, are 11 characters long.
        // objBtnLE_P_BlocksSnowLeft thus gives objLEP_BlocksSnowLeft, and objBtnLE_E_Enemy1 gives
        // objLE_DummyEnemy1.
        const std::string placed = row.category == 1 ? "objLEP_" + name.substr(11) : "objLE_Dummy" + name.substr(11);
        const int object = world().registry().objectNumber(placed);
        ASSERT_GE(object, 0) << placed;
        // Everything is placed on one spot and stays, and a parent's count includes its
        // descendants, so only the difference tells what this click added.
        const int before = world().count(object);
        pointer()->myItemSprite = row.brushCode;
        clickAt(skyX(), skyY());
        EXPECT_EQ(world().count(object) - before, 1) << placed;
        const eng::Instance* made = world().instancesOf(object).back();
        // The count would also rise for an object derived from the expected one, so the newest
        // instance must have exactly this number.
        EXPECT_EQ(made->object_index, object) << placed << " and nothing of its kind";
        EXPECT_EQ(made->image_xscale, row.brushCode == 1000 ? -1 : 1) << placed;
    }
    // The table has 3 rows more than the 36 and 26 items that the two tabs show; the next test
    // names three pieces that no tab offers.
    EXPECT_EQ(codes.size(), 36u + 26u + 3u);
    const int before = world().count(eng::kAllObjects);
    pointer()->myItemSprite = 10;
    clickAt(skyX(), skyY());
    EXPECT_EQ(world().count(eng::kAllObjects), before) << "code 10 places nothing";
}

TEST_F(Palette, NoTabOffersTheLongMiddlePieces) {
    // Platforms comes last because it is open at the start; after the other tabs, pressing it is a
    // real change of category.
    for (int tab : {objBtnLE_Enemies, objBtnLE_Misc, objBtnLE_Decal, objBtnLE_Backgrounds, objBtnLE_Platforms}) {
        pressOn(tab);
        for (int piece : {objBtnLE_P_GrassMidX8, objBtnLE_P_SnowMidX8, objBtnLE_P_Grass3MidX8})
            EXPECT_FALSE(world().exists(piece));
    }
}

TEST_F(Palette, Resting35FramesOnAnItemShowsItsTooltipOverAllElse) {
    const Item* reverser = nullptr;
    pressOn(objBtnLE_Enemies);
    reverser = item(objBtnLE_E_BlockReverseEnemy1);
    EXPECT_EQ(reverser->myTip.rfind("ACME ENEMY REVERSER##", 0), 0u);
    EXPECT_EQ(item(objBtnLE_E_SquidBasicMauledFly)
                  ->myTip.rfind("FLYING ALIEN SQUID TROOPER (KILLED BY HAMMERHEAD POWERUP)##", 0),
              0u);
    // The item grows older than 35 frames with the pointer elsewhere, so a delay counted from its
    // creation instead of from the hover would show the tooltip too soon.
    runFrames(40);
    hover(reverser->x, reverser->y);
    // The frame that brings the pointer onto the item counts as well: with these 33 it makes 34,
    // and the next one is the 35th.
    runFrames(33);
    EXPECT_FALSE(reverser->tooltipShown());
    EXPECT_EQ(reverser->depth, -501);
    runFrames(1);
    EXPECT_TRUE(reverser->tooltipShown());
    // Lower depths are drawn later, so the item goes in front while its tooltip shows and must
    // return to -501 afterwards.
    EXPECT_EQ(reverser->depth, -100002);
    hover(skyX(), skyY());
    EXPECT_FALSE(reverser->tooltipShown());
    EXPECT_EQ(reverser->depth, -501);
    EXPECT_LT(reverser->hoverAlpha, 0.35) << "the flash fades";
}

// ---- the category through a playtest and a save ----

TEST_F(Palette, APlaytestBegunOnPage2OfTheEnemiesComesBackToIt) {
    pressOn(objBtnLE_Enemies);
    pressOn(objBtnLE_Arrow1Right);
    ASSERT_EQ(global().leGuiItemsPageCurrent, 2);
    const long started = pressPlay();
    EXPECT_TRUE(items().empty());
    EXPECT_EQ(global().leGuiItemsPageCurrent, 0);
    runToRoomFrame(started + 20);
    const long stopped = pressPlay();
    runToRoomFrame(stopped + 2);
    EXPECT_TRUE(items().empty());
    runToRoomFrame(stopped + 3);
    EXPECT_EQ(items().size(), 26u) << "the enemies' tab rebuilds 3 frames after the stop";
    EXPECT_EQ(global().leGuiItemsPageCurrent, 1);
    EXPECT_NE(item(objBtnLE_E_BlockReverseEnemy1)->x, -100000) << "page 1 drawn meanwhile";
    // The items return first, on page 1, and the kept page follows two frames later. Checking
    // frame 4 as well as 5 pins that order.
    runToRoomFrame(stopped + 4);
    EXPECT_EQ(global().leGuiItemsPageCurrent, 1);
    runToRoomFrame(stopped + 5);
    EXPECT_EQ(global().leGuiItemsPageCurrent, 2);
    EXPECT_EQ(global().leCurrentGUI, 2);
    EXPECT_EQ(global().customBgLayerCurrent, 1);
}

TEST_F(Palette, AfterASaveTheKeptCategoryIsRebuiltOnPage1) {
    pressOn(objBtnLE_Enemies);
    pressOn(objBtnLE_Arrow1Right);
    pressOn(objBtnLE_SaveLevel);
    // pressOn needs an existing instance, so the save panel gets time to build its text field
    // before the field is pressed.
    runFrames(17);
    pressOn(objLE_Save_Textfield);
    runFrames(8);
    world().input.textTyped("pages");
    runFrames(1);
    const long saved = pressOn(objLE_Save_BtnSave);
    runToRoomFrame(saved + 15);
    EXPECT_TRUE(items().empty());
    runToRoomFrame(saved + 16);
    EXPECT_EQ(items().size(), 26u);
    EXPECT_EQ(global().leCurrentGUI, 2);
    // After a playtest the kept page returns 2 frames after the rebuild; 10 frames would reveal
    // the same happening here.
    runFrames(10);
    EXPECT_EQ(global().leGuiItemsPageCurrent, 1) << "the page is not kept through a save";
}

// ---- the enemy reverser through a playtest ----

TEST_F(Palette, APlacedReverserHidesBehindARealOneDuringAPlaytest) {
    pointer()->myItemSprite = 566;
    clickAt(skyX(), skyY());
    pointer()->myItemSprite = sprNothing;
    const eng::Instance* dummy = world().first(objLE_DummyBlockReverseEnemy1);
    ASSERT_NE(dummy, nullptr);
    EXPECT_TRUE(dummy->visible);
    const long started = pressPlay();
    runToRoomFrame(started + 8);
    ASSERT_EQ(world().count(objBlockReverseEnemy1), 1);
    // This pointer is good only while the playtest runs, as the stop removes the real reverser.
    // The dummy is merely hidden and lives through it, so its pointer may be used to the end.
    const eng::Instance* real = world().first(objBlockReverseEnemy1);
    EXPECT_EQ(real->x, dummy->x);
    EXPECT_EQ(real->y, dummy->y);
    EXPECT_FALSE(dummy->visible);
    const long stopped = pressPlay();
    runToRoomFrame(stopped + 5);
    EXPECT_EQ(world().count(objBlockReverseEnemy1), 0);
    EXPECT_TRUE(dummy->visible);
}

// The alive commando and squid lord are gone once the test stops (the stop takes the one, the other leaves by
// itself), and their dummies show again.
TEST_F(Palette, AfterAPlaytestTheAliveCommandoAndSquidLordAreDummiesAgain) {
    for (int code : {294, 320}) {
        pointer()->myItemSprite = code;
        // The two are placed 160 apart, the commando at skyX and the squid lord to its right, so
        // that they do not share a spot.
        clickAt(skyX() + (code == 294 ? 0 : 160), skyY());
    }
    pointer()->myItemSprite = sprNothing;
    const long started = pressPlay();
    runToRoomFrame(started + 30);
    EXPECT_EQ(world().count(objPenguinCyborgAlive), 1);
    EXPECT_EQ(world().count(objSquidCyborgAlive), 1);
    const long stopped = pressPlay();
    runToRoomFrame(stopped + 5);
    EXPECT_EQ(world().count(objPenguinCyborgAlive), 0);
    EXPECT_EQ(world().count(objSquidCyborgAlive), 0);
    for (int dummy : {objLE_DummyPenguinCyborgAlive, objLE_DummySquidCyborgAlive}) {
        ASSERT_EQ(world().count(dummy), 1);
        EXPECT_TRUE(world().first(dummy)->visible);
    }
}

} // namespace
