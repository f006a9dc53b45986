// Ground: grounding, fragile ice's fall and return, switched ice forming, hidden and leap-of-faith blocks.
#include "content/ground.hpp"
#include "tests/content/content_fixture.hpp"

using contenttest::ContentRoom;

namespace {

// Sets out pieces of ground, with or without a hero, and checks what standing on, under or near
// them does, frame by frame. Time-dependent pieces are checked just before and just after the
// frame in which they change. Some tests start a piece by writing its field or alarm directly,
// others let the hero's own step do it, so both the piece's timing and its link to the hero are
// covered.
struct ContentGround : ContentRoom {};

TEST_F(ContentGround, EveryKindOfGroundGroundsTheHeroOnlyWhenItLiesRightUnderHim) {
    for (const char* ground : {"objBlock1", "objLEP_GrassMidX8", "objLEP_PlatformTallSandMid", "objBlock3Snow",
                               "objBlockLeapOfFaith", "objBlockHidden2"}) {
        // A game of its own for each kind keeps the pieces and hero of the previous pass out of
        // the lookups below.
        gametest::GameFixture fresh;
        fresh.setRoom(contenttest::kLevelRoom,
                      std::string("size 4096 1024\ninstance objPlayer 1000 568\ninstance ") + ground + " 1000 600\n");
        fresh.startIn(contenttest::kLevelRoom);
        auto* hero = fresh.world().first<ObjPlayer>();
        // With this mask his box at y 568 ends right on the ground's top at 600, so moving him to
        // 567 leaves a gap of exactly one pixel.
        hero->mask_index = sprBlock1;
        EXPECT_TRUE(isGrounded(*hero)) << ground;
        hero->y = 567;
        EXPECT_FALSE(isGrounded(*hero)) << ground << ": one pixel above is in the air";
        // Looking up objBlock1 finds whichever kind was placed, because descendants count as their
        // parent.
        EXPECT_TRUE(fresh.world().first(objBlock1)->solid) << ground;
    }
}

TEST_F(ContentGround, FragileIceFallsFourFramesAfterItIsStoodOnAndReturnsFortyLater) {
    start("instance objBlock3Snow 1000 600\n");
    auto* ice = world().first<ObjBlock3Snow>();
    runFrames(5);
    EXPECT_EQ(ice->image_index, 0) << "untouched ice stays whole";
    ice->touched = 1;
    // Written between two frames, the flag first takes effect in the next one, so the count starts
    // there.
    long stood = frame() + 1; // the player sets it in his step of this frame
    runUntil(stood + 3);
    EXPECT_EQ(ice->x, 1000) << "still there, crumbling";
    runUntil(stood + 4);
    // Fallen ice is moved a million pixels to the left, not destroyed, so this pointer stays good
    // and the same instance comes back later.
    EXPECT_EQ(ice->x, 1000 - 1000000);
    EXPECT_FALSE(ice->visible);
    EXPECT_TRUE(ice->bbox().empty) << "touched by nothing while gone";
    EXPECT_EQ(ice->image_index, 5);

    runUntil(stood + 43);
    EXPECT_FALSE(ice->visible);
    // 4 frames to fall and 40 away make 44; the 10 frames of re-forming then end at 54.
    runUntil(stood + 44);
    EXPECT_EQ(ice->x, 1000);
    EXPECT_TRUE(ice->visible);
    EXPECT_FALSE(ice->bbox().empty);
    EXPECT_EQ(ice->image_index, 5);
    runUntil(stood + 54);
    EXPECT_EQ(ice->image_index, 0) << "re-formed in 10 frames";
    // Well after re-forming it is still whole and in place: one touch brings about one fall only.
    runUntil(stood + 70);
    EXPECT_EQ(ice->image_index, 0);
    EXPECT_EQ(ice->x, 1000);
}

TEST_F(ContentGround, TheHeroStandingOnFragileIceBringsItDown) {
    start("instance objPlayer 1000 568\ninstance objBlock3Snow 1000 600\n");
    auto* ice = world().first<ObjBlock3Snow>();
    runFrames(4);
    EXPECT_EQ(ice->x, 1000);
    // His first step on the ice is in frame 1, so it goes in frame 1 + 4 = 5.
    runFrames(1);
    EXPECT_EQ(ice->x, 1000 - 1000000) << "stood on from his first step, gone 4 frames later";
}

TEST_F(ContentGround, FragileIceBeyondX2500IsRemovedInTheLevelThatWantsNone) {
    // The pieces at 2500 and 2501 stand on either side of the limit, which is strict: the one at
    // exactly 2500 stays. The spikes and the snail at 2600 go in the same sweep, at room frame 15.
    start("instance objBlock3Snow 2500 600\ninstance objBlock3Snow 2501 600\ninstance objSpikes2 2600 600\n"
          "instance objSnail2 2600 500\n",
          rooW2_Level9_8_2);
    runToRoomFrame(14);
    EXPECT_EQ(world().count(objBlock3Snow), 2);
    EXPECT_EQ(world().count(objSpikes2), 1);
    runToRoomFrame(15);
    EXPECT_EQ(world().count(objBlock3Snow), 1);
    EXPECT_EQ(world().first(objBlock3Snow)->x, 2500);
    EXPECT_EQ(world().count(objSpikes2), 0);
    EXPECT_EQ(world().count(objSnail2), 0);
}

TEST_F(ContentGround, SwitchedIceIsNoGroundUntilItFormsAndIsWhole10FramesAfterTheFirstStep) {
    start("instance objPlayer 1000 568\ninstance objBlockSwitchedSnow1 1000 600\n");
    auto* ice = world().first<ObjBlockSwitchedSnow1>();
    runFrames(3);
    EXPECT_FALSE(isGrounded(*hero()));
    EXPECT_FALSE(ice->visible);
    // Setting the alarm by hand stands in for the switch; it rings 2 frames later, and the ice
    // counts as ground from that frame, while still at image 4.
    ice->alarm[2] = 2;
    long set = frame();
    runUntil(set + 2);
    EXPECT_TRUE(ice->visible);
    EXPECT_EQ(ice->image_index, 4);
    EXPECT_TRUE(isGrounded(*hero()));
    runUntil(set + 10);
    EXPECT_EQ(ice->image_index, 0);
}

TEST_F(ContentGround, AHiddenBlockShowsWhenTheHeroIsRightUnderIt) {
    start("instance objPlayer 1000 700\ninstance objBlockHidden1 1000 600\n");
    auto* block = world().first(objBlockHidden1);
    runFrames(2);
    EXPECT_DOUBLE_EQ(block->image_alpha, 0.1);
    // The block's top is at 600, so 632 puts him directly beneath it; at 700 he was too far below
    // to reveal it.
    hold(1000, 632);
    runFrames(1);
    EXPECT_DOUBLE_EQ(block->image_alpha, 1);
}

TEST_F(ContentGround, StandingOnTheDestroyerRemovesEveryLeapOfFaithBlock) {
    start("instance objPlayer 1000 300\ninstance objBlockLeapOfFaithDestroyer 1000 600\n"
          "instance objBlockLeapOfFaith 800 600\ninstance objBlockLeapOfFaith 700 600\n");
    runFrames(2);
    EXPECT_EQ(world().count(objBlockLeapOfFaith), 2);
    // He stands on the destroyer alone, so the blocks at 700 and 800 vanish without being touched.
    hold(1000, 568);
    runFrames(1);
    EXPECT_EQ(world().count(objBlockLeapOfFaith), 0);
}

TEST_F(ContentGround, TheDestroyerIsAbsentOnceTheAwardIsOwnedAndABlockStoodOnGoes) {
    start("instance objPlayer 800 568\ninstance objBlockLeapOfFaithDestroyer 1000 600\n"
          "instance objBlockLeapOfFaith 800 600\ninstance objBlockLeapOfFaith 700 600\n");
    // The award has to be set before the restart, because the destroyer's absence is checked in
    // the room as it is entered anew.
    global().achHasLeapOfFaith = 1; // owned from an earlier run: the room is entered again
    world().roomRestart();
    runFrames(1);
    hold(800, 568);
    EXPECT_EQ(world().count(objBlockLeapOfFaithDestroyer), 0);
    runFrames(1);
    // The block at 700 staying shows that no destroyer was at work; the one at 800 went because he
    // stood on it.
    EXPECT_EQ(world().count(objBlockLeapOfFaith), 1) << "only the block he stands on goes";
}

TEST_F(ContentGround, StandingOnALeapOfFaithBlockAwardsItOnce) {
    start("instance objPlayer 800 568\ninstance objBlockLeapOfFaith 800 600\n");
    // A single frame is enough both to remove the block and to set the award that the previous
    // test writes by hand.
    runFrames(1);
    EXPECT_EQ(world().count(objBlockLeapOfFaith), 0);
    EXPECT_EQ(global().achHasLeapOfFaith, 1);
}

} // namespace

namespace {

// Mud and oil lie on the ground (placed at its top); the hero reads them under his feet each frame.
struct PuddleCase {
    // Instance lines added to the room after the hero and his ground, so their order here is their
    // order of creation.
    const char* puddles;
    double speed;
};
struct ContentPuddles : ContentRoom, ::testing::WithParamInterface<PuddleCase> {};

TEST_P(ContentPuddles, TheHeroWalkingOverThemTakesTheirSpeed) {
    start(std::string("instance objPlayer 1000 568\ninstance objBlock1 1000 600\n") + GetParam().puddles);
    runFrames(2);
    EXPECT_EQ(hero()->myspeed, GetParam().speed);
}

// Mud halves the normal 7 to 3.5 and oil doubles it to 14. Where both lie under him oil wins
// outright: the result is 14, not the 7 that combining them would give. Puddles placed at 960
// reach under the hero at 1000, while oil starting at 1040 lies beyond his feet and changes
// nothing.
INSTANTIATE_TEST_SUITE_P(Content, ContentPuddles,
                         ::testing::Values(PuddleCase{"", 7}, PuddleCase{"instance objQuicksand1 960 600\n", 3.5},
                                           PuddleCase{"instance objOil1 960 600\n", 14},
                                           PuddleCase{"instance objQuicksand1 960 600\ninstance objOil1 960 600\n", 14},
                                           PuddleCase{"instance objOil1 1040 600\n", 7}));

} // namespace
