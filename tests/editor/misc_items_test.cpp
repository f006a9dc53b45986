// The misc palette in the small editor room: its 24 items and their dummies, coins that refuse the ground, the
// signs that renew themselves, and the lost power-up's body and helmet, one of each and of one power-up.
#include <string>

#include "editor/dummies.hpp"
#include "editor/level_file.hpp"
#include "editor/toolbar.hpp"
#include "tests/editor/palette_fixture.hpp"

namespace {

using Item = editortest::Item;

struct Misc : editortest::PaletteTest {
    void SetUp() override {
        PaletteTest::SetUp();
        pressOn(objBtnLE_Misc);
    }
    const std::string& name(int object) { return world().registry().object(object)->name; }
    // A body or helmet item's grey state after its poll has run.
    void expectGrey(int item, const std::string& reason) {
        const Item* i = this->item(item);
        ASSERT_NE(i, nullptr);
        EXPECT_EQ(i->image_index, reason.empty() ? 0 : 1) << name(item);
        EXPECT_EQ(i->myTipGray, reason) << name(item);
    }
};

struct MiscRow {
    int item;
    const char* title;
    int code;
    int dummy;
    const char* real;
};

// The palette's misc list, in its order, with what each item places and what that becomes.
const MiscRow kMisc[] = {
    {objBtnLE_M_Spikes1, "SPIKES TYPE 1", 275, objLE_DummySpikes1, "objSpikes1"},
    {objBtnLE_M_Spikes2, "SPIKES TYPE 2", 307, objLE_DummySpikes2, "objSpikes2"},
    {objBtnLE_M_Spikes3, "SPIKES TYPE 3", 336, objLE_DummySpikes3, "objSpikes3"},
    {objBtnLE_M_Spikes5, "SPIKES TYPE 4", 371, objLE_DummySpikes5, "objSpikes5"},
    {objBtnLE_M_Mushroom1, "RED MUSHROOM", 277, objLE_DummyMushroom1, "objMushroom1"},
    {objBtnLE_M_Mushroom2, "BLUE MUSHROOM", 310, objLE_DummyMushroom2, "objMushroom2"},
    {objBtnLE_M_Mushroom3, "GREEN MUSHROOM", 339, objLE_DummyMushroom3, "objMushroom3"},
    {objBtnLE_M_Coin, "UNCOLLECTED COIN", 543, objLE_DummyCoin, "objCoin"},
    {objBtnLE_M_CoinGhost, "COLLECTED COIN", 4000, objLE_DummyCoinGhost, "objCoinGhost"},
    {objBtnLE_M_Block3Snow, "FRAGILE ICE", 299, objLE_DummyBlockSnow3, "objBlock3Snow"},
    {objBtnLE_M_SpikesReverse2, "ICECYCLE", 308, objLE_DummySpikesReverse2, "objSpikesReverse2"},
    {objBtnLE_M_Icecones1, "FALLEN ICECYCLE", 6000, objLE_DummyIcecones1, "objIcecones1"},
    {objBtnLE_M_UpSpikes3, "FALLEN SPIKES", 337, objLE_DummyUpSpikes3, "objUpSpikes3"},
    {objBtnLE_M_Oil1, "SLIPPERY OIL", 550, objLE_DummyOil1, "objOil1"},
    {objBtnLE_M_QuickSand1, "PUDDLE OF MUD", 340, objLE_DummyQuickSand1, "objQuicksand1"},
    {objBtnLE_M_SuperShroom1, "RED SUPER MUSHROOM", 278, objLE_DummySuperShroom1, "objSuperShroom1"},
    {objBtnLE_M_TurnAroundSign, "GO RIGHT SIGN", 557, objLE_DummyTurnAroundSign, "objTurnAroundSign"},
    {objBtnLE_M_TurnAroundSignLeft, "GO LEFT SIGN", 7000, objLE_DummyTurnAroundSignLeft, "objTurnAroundSignLeft"},
    {objBtnLE_M_PlayerBody1, "DEAD PLAYER (FIREBALL POWERUP)", 383, objLE_DummyPlayerBody1, "objPlayerDeadLE_1"},
    {objBtnLE_M_PlayerBody2, "DEAD PLAYER (ROLL POWERUP)", 388, objLE_DummyPlayerBody2, "objPlayerDeadLE_2"},
    {objBtnLE_M_PlayerBody3, "DEAD PLAYER (HAMMER POWERUP)", 393, objLE_DummyPlayerBody3, "objPlayerDeadLE_3"},
    {objBtnLE_M_Powerup1, "DRAGON MASK (FIREBALL POWERUP)", 544, objLE_DummyPowerup1, "objPowerup1"},
    {objBtnLE_M_PowerupCrouch, "ROLLER HELMET (ROLLER POWERUP)", 545, objLE_DummyPowerupCrouch, "objPowerupCrouch"},
    {objBtnLE_M_PowerupHammer, "HAMMERHEAD (HAMMER POWERUP)", 546, objLE_DummyPowerupHammer, "objPowerupHammer"},
};

constexpr const char* kOneBody = "grayed out because one body already exists in the level.";
constexpr const char* kOneBodyShort = "grayed out because one body already exists.";
constexpr const char* kOneHelmet = "grayed out because one powerup helmet already exists.";
constexpr const char* kWrongPowerup = "grayed out because an incompatible powerup exists.";
constexpr const char* kWrongBody = "grayed out because an incompatible body exists.";

} // namespace

TEST_F(Misc, TheTabOffersThe24ItemsInOrderAndEachPlacesItsDummy) {
    const std::vector<Item*> shown = items();
    ASSERT_EQ(shown.size(), 24u);
    EXPECT_EQ(global().leCurrentGUI, 3);
    EXPECT_EQ(global().leGuiItemsPageTotal, 2);
    for (std::size_t n = 0; n < shown.size(); ++n) {
        const MiscRow& row = kMisc[n];
        const Item* i = shown[n];
        EXPECT_EQ(i->object_index, row.item) << n;
        EXPECT_EQ(i->myTip.rfind(std::string(row.title) + "##", 0), 0u) << i->myTip;
        EXPECT_EQ(i->myParentSprite, row.code) << row.title;
        EXPECT_EQ(i->myPage, n < 20 ? 1 : 2) << row.title;
    }
    EXPECT_EQ(item(objBtnLE_M_PlayerBody3)->myCoordSlot, 1) << "the hammer body opens page 2";

    for (const MiscRow& row : kMisc) {
        pointer()->myItemSprite = row.code;
        clickAt(skyX(), skyY());
        ASSERT_EQ(world().count(row.dummy), 1) << row.title;
        const eng::Instance* d = world().first(row.dummy);
        EXPECT_EQ(d->object_index, row.dummy) << row.title;
        EXPECT_EQ(static_cast<const ObjLE_DummyJabbaBasic*>(d)->myParent, world().registry().objectNumber(row.real));
        EXPECT_EQ(d->image_xscale, row.code == 7000 ? -1 : 1) << row.title;
        EXPECT_EQ(d->image_alpha, row.code == 4000 ? 0.35 : 1) << row.title;
        // A body or helmet empties the brush; every other item stays on it.
        const bool oneOf = isOneOfCode(row.code);
        EXPECT_EQ(brushCode(), oneOf ? sprNothing : row.code) << row.title;
        if (oneOf) world().destroyAll(row.dummy); // the next one may then be placed
        runFrames(4);
    }
}

TEST_F(Misc, ACoinClickedIntoTheGroundPlacesNothingButOneDraggedThereStaysUntilTheLevelIsBuiltAgain) {
    eng::Instance* ground = world().instanceCreate(skyX() - 16, skyY() - 16, objLEP_GrassMidX8);
    const eng::BBox b = ground->bbox();
    pointer()->myItemSprite = 543;
    clickAt(b.left + 8, b.top + 8);
    EXPECT_EQ(world().count(objLE_DummyCoin), 0);
    EXPECT_EQ(brushCode(), 543) << "the brush keeps the coin";
    pointer()->myItemSprite = 4000;
    clickAt(b.left + 8, b.top + 8);
    EXPECT_EQ(world().count(objLE_DummyCoinGhost), 0);

    // Placed in the sky and dragged onto the ground, it stays.
    clickAt(b.left + 8, b.top - 100);
    ASSERT_EQ(world().count(objLE_DummyCoinGhost), 1);
    world().first(objLE_DummyCoinGhost)->x = b.left + 8;
    world().first(objLE_DummyCoinGhost)->y = b.top + 8;
    runFrames(10);
    EXPECT_EQ(world().count(objLE_DummyCoinGhost), 1);

    // Built in a level file's order, the ground listed before a coin takes it; a coin listed first survives.
    level_file::Level level;
    level.placed = {{"objLEP_GrassMidX8", objLEP_GrassMidX8, b.left, b.top},
                    {"objLE_DummyCoinGhost", objLE_DummyCoinGhost, b.left + 8, b.top + 8},
                    {"objLE_DummyCoin", objLE_DummyCoin, b.right + 8, b.top + 8},
                    {"objLEP_GrassMidX8", objLEP_GrassMidX8, b.right, b.top}};
    world().destroyAll(objLE_DummyCoinGhost);
    world().destroyAll(objLEP_GrassMidX8);
    for (const auto& p : level.placed)
        world().instanceCreate(p.x, p.y, p.object);
    EXPECT_EQ(world().count(objLE_DummyCoinGhost), 0);
    EXPECT_EQ(world().count(objLE_DummyCoin), 1);
}

TEST_F(Misc, ASignDummyThatFindsARealSignOnItsSpotRenewsItselfAndTheReversersGo) {
    pointer()->myItemSprite = 557;
    clickAt(skyX(), skyY());
    const eng::Instance* dummy = world().first(objLE_DummyTurnAroundSign);
    ASSERT_NE(dummy, nullptr);
    const eng::InstanceId first = dummy->id;
    const double x = dummy->x, y = dummy->y;
    // What a rebuild from a temp save written during a playtest brings back.
    world().instanceCreate(x, y, objTurnAroundSign);
    ASSERT_EQ(world().count(objBlockReversePlayer), 4) << "a real sign brings its column of reversers";
    world().instanceCreate(x + 300, y, objTurnAroundSign); // another real sign elsewhere stays
    runFrames(5);
    ASSERT_EQ(world().count(objLE_DummyTurnAroundSign), 1);
    const eng::Instance* renewed = world().first(objLE_DummyTurnAroundSign);
    EXPECT_NE(renewed->id, first);
    EXPECT_EQ(renewed->x, x);
    EXPECT_EQ(renewed->y, y);
    EXPECT_EQ(world().count(objTurnAroundSign), 1);
    EXPECT_EQ(world().first(objTurnAroundSign)->x, x + 300);
    EXPECT_EQ(world().count(objBlockReversePlayer), 4) << "the removed sign's reversers went with it";
    // A left sign on a right sign's spot is not its kind.
    world().instanceCreate(x, y, objTurnAroundSignLeft);
    runFrames(5);
    EXPECT_EQ(world().count(objTurnAroundSignLeft), 1);
}

// ---- the lost power-up's body and helmet ----

TEST_F(Misc, ARollBodyGreysEveryBodyAndTheOtherPowerupsHelmetsWithin10Frames) {
    const long made = frame();
    world().instanceCreate(skyX(), skyY(), objLE_DummyPlayerBody2);
    runToRoomFrame(made + 10);
    expectGrey(objBtnLE_M_PlayerBody1, kOneBody);
    expectGrey(objBtnLE_M_PlayerBody2, kOneBody);
    expectGrey(objBtnLE_M_PlayerBody3, kOneBodyShort);
    expectGrey(objBtnLE_M_Powerup1, kWrongBody);
    expectGrey(objBtnLE_M_PowerupCrouch, "");
    expectGrey(objBtnLE_M_PowerupHammer, kWrongBody);

    world().instanceCreate(skyX() + 100, skyY(), objLE_DummyPowerupCrouch);
    runFrames(10);
    for (int helmet : {objBtnLE_M_Powerup1, objBtnLE_M_PowerupCrouch, objBtnLE_M_PowerupHammer})
        expectGrey(helmet, kOneHelmet);
    expectGrey(objBtnLE_M_PlayerBody3, kOneBodyShort);

    // Without the body, the bodies of other power-ups stay grey for the roll helmet.
    world().destroyAll(objLE_DummyPlayerBody2);
    runFrames(10);
    expectGrey(objBtnLE_M_PlayerBody1, kWrongPowerup);
    expectGrey(objBtnLE_M_PlayerBody2, "");
    expectGrey(objBtnLE_M_PlayerBody3, kWrongPowerup);
}

TEST_F(Misc, AFreshItemIsChoosableUntilItsFirstPollAt5Frames) {
    world().instanceCreate(skyX(), skyY(), objLE_DummyPlayerBody1);
    const long opened = pressOn(objBtnLE_Misc);
    const Item* body = item(objBtnLE_M_PlayerBody2);
    ASSERT_NE(body, nullptr);
    EXPECT_EQ(body->image_index, 0);
    EXPECT_EQ(body->myTipGray, "grayed out because one body already exists in the level");
    runToRoomFrame(opened + 4);
    EXPECT_EQ(body->image_index, 0);
    runToRoomFrame(opened + 5);
    EXPECT_EQ(body->image_index, 1);
    EXPECT_EQ(body->myTipGray, kOneBody);
}

// A body placed empties the brush; a press on a body item before its next poll, or a body code put on the brush
// some other way, still never places a second body.
TEST_F(Misc, OneBodyAPickAndNeverASecondOneEvenBeforeThePoll) {
    runFrames(10); // the polls are now at rest: every item choosable
    pressOn(objBtnLE_M_PlayerBody1);
    runFrames(8);
    ASSERT_EQ(brushCode(), 383);
    clickAt(skyX(), skyY());
    EXPECT_EQ(world().count(objLE_DummyPlayerBody1), 1);
    EXPECT_EQ(brushCode(), sprNothing);
    clickAt(skyX() + 64, skyY());
    EXPECT_EQ(world().count(objLE_DummyJabbaBasic), 1) << "an empty brush places nothing";

    // Straight away, before the items' next poll: the press is refused.
    pressOn(objBtnLE_M_PlayerBody2);
    runFrames(8);
    EXPECT_EQ(brushCode(), sprNothing);
    EXPECT_EQ(item(objBtnLE_M_PlayerBody2)->image_index, 1);
    // A code that reached the brush anyway: two clicks in a row place nothing more.
    for (int code : {388, 544}) {
        pointer()->myItemSprite = code;
        clickAt(skyX() + 128, skyY());
        EXPECT_EQ(brushCode(), sprNothing);
    }
    EXPECT_EQ(world().count(objLE_DummyPlayerBody2), 0);
    EXPECT_EQ(world().count(objLE_DummyPowerup1), 1) << "the fireball's own helmet is welcome";
    pointer()->myItemSprite = 546;
    clickAt(skyX() + 192, skyY());
    EXPECT_EQ(world().count(objLE_DummyPowerupHammer), 0);
}

TEST_F(Misc, ALevelWithTwoHelmetsKeepsBothAndGreysEveryHelmet) {
    // Nothing checks a loaded level: both helmets are built, and the rule greys all three items.
    world().instanceCreate(skyX(), skyY(), objLE_DummyPowerup1);
    world().instanceCreate(skyX() + 64, skyY(), objLE_DummyPowerupHammer);
    runFrames(10);
    EXPECT_EQ(world().count(objLE_DummyPowerup1) + world().count(objLE_DummyPowerupHammer), 2);
    for (int helmet : {objBtnLE_M_Powerup1, objBtnLE_M_PowerupCrouch, objBtnLE_M_PowerupHammer})
        expectGrey(helmet, kOneHelmet);
    expectGrey(objBtnLE_M_PlayerBody1, kWrongPowerup);
    expectGrey(objBtnLE_M_PlayerBody2, kWrongPowerup);
    expectGrey(objBtnLE_M_PlayerBody3, kWrongPowerup);
}

// Two placements in one frame (a pick and a click that meet, or a level script): the first body stands, the
// second finds it and places nothing; a helmet of the first body's power-up still may come.
TEST_F(Misc, TwoBodiesArrivingInOneFrameMakeOneBody) {
    for (int code : {388, 383, 393, 545, 546}) {
        pointer()->myItemSprite = code;
        pointer()->place();
    }
    EXPECT_EQ(world().count(objLE_DummyPlayerBody2), 1);
    EXPECT_EQ(world().count(objLE_DummyPlayerBody1) + world().count(objLE_DummyPlayerBody3), 0);
    EXPECT_EQ(world().count(objLE_DummyPowerupCrouch), 1);
    EXPECT_EQ(world().count(objLE_DummyPowerupHammer), 0);
    EXPECT_EQ(brushCode(), sprNothing);
}

TEST_F(Misc, APlaytestsSignsGoWhenItStopsAndLeaveTheirDummies) {
    pointer()->myItemSprite = 7000;
    clickAt(skyX(), skyY());
    pointer()->myItemSprite = sprNothing;
    const eng::InstanceId dummy = world().first(objLE_DummyTurnAroundSignLeft)->id;
    const long started = pressPlay();
    runToRoomFrame(started + 12);
    EXPECT_EQ(world().count(objTurnAroundSignLeft), 1);
    EXPECT_EQ(world().count(objBlockReversePlayer), 4);
    EXPECT_FALSE(world().first(objLE_DummyTurnAroundSignLeft)->visible);
    const long stopped = pressPlay();
    runToRoomFrame(stopped + 6);
    EXPECT_EQ(world().count(objTurnAroundSignLeft), 0);
    EXPECT_EQ(world().count(objBlockReversePlayer), 0);
    ASSERT_EQ(world().count(objLE_DummyTurnAroundSignLeft), 1);
    EXPECT_EQ(world().first(objLE_DummyTurnAroundSignLeft)->id, dummy) << "its own sign is no repair";
    EXPECT_TRUE(world().first(objLE_DummyTurnAroundSignLeft)->visible);
    EXPECT_EQ(world().first(objLE_DummyTurnAroundSignLeft)->image_xscale, -1);
}
