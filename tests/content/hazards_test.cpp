// Hazards: the touch raises the paradox once, restarts the room 25 frames later, and cools down for 30;
// rising icicles and spikes fly up once the hero is near and stop under the ground they hung from.
#include "content/hazards.hpp"
#include "tests/content/content_fixture.hpp"

using contenttest::ContentRoom;

namespace {

struct ContentHazards : ContentRoom, ::testing::WithParamInterface<const char*> {};

TEST_P(ContentHazards, TouchRaisesTheParadoxAndRestartsTheRoom25FramesLater) {
    start(std::string("instance objPlayer 2000 500\ninstance ") + GetParam() + " 1000 600\n");
    auto* hazard = world().first<ObjSpikes1>(objSpikes1);
    ASSERT_NE(hazard, nullptr);
    eng::InstanceId first = hazard->id;
    runFrames(3);
    EXPECT_TRUE(game.reports.empty());

    hold(hazard->x, hazard->y); // every kind's box covers its own origin's neighbourhood
    runFrames(1);
    long touch = frame();
    EXPECT_TRUE(reported(std::to_string(touch) + " failure 00x0e08")) << GetParam();
    EXPECT_EQ(hazard->canCollide, 0);

    hold(2000, 500);
    runUntil(touch + 24);
    ASSERT_NE(world().first(objSpikes1), nullptr);
    EXPECT_EQ(world().first(objSpikes1)->id, first);
    runUntil(touch + 25);
    ASSERT_NE(world().first(objSpikes1), nullptr);
    EXPECT_NE(world().first(objSpikes1)->id, first) << "the room has been restarted";
}

INSTANTIATE_TEST_SUITE_P(Content, ContentHazards,
                         ::testing::Values("objSpikes1", "objSpikes2", "objSpikes3", "objSpikes5", "objSpikesReverse2",
                                           "objIcecones1", "objUpSpikes3"));

struct ContentHazardTouch : ContentRoom {};

TEST_F(ContentHazardTouch, AfterAFailureATouchOnlyCoolsDownAndCountsAgainAfter30Frames) {
    start("instance objPlayer 2000 500\ninstance objSpikes1 1000 600\n");
    auto* hazard = world().first<ObjSpikes1>();
    global().fail = 1; // another object's failure is under way
    hold(1000, 600);
    runFrames(1);
    long touch = frame();
    EXPECT_TRUE(game.reports.empty());
    EXPECT_EQ(hazard->canCollide, 0);
    EXPECT_EQ(hazard->alarm[1], -1) << "no restart of its own";

    // Still on it: nothing changes within the cool-down, and it is armed again 30 frames after the touch.
    runUntil(touch + 29);
    EXPECT_EQ(hazard->canCollide, 0);
    global().fail = 0;
    runUntil(touch + 30);
    EXPECT_TRUE(reported(std::to_string(touch + 30) + " failure 00x0e08"))
        << "re-armed by its alarm and touched again in the same frame";
}

// Held still by a reviving corpse, the hero and each of his forms stand on the hazard without failing.
TEST_F(ContentHazardTouch, AFrozenHeroOrFormRaisesNothing) {
    for (const char* player : {"objPlayer", "objPlayerPowerup1", "objPlayerPowerupCrouch", "objPlayerPowerupHammer"}) {
        SCOPED_TRACE(player);
        start(std::string("instance ") + player + " 1000 600\ninstance objSpikes1 1000 600\n");
        auto* held = world().first<ObjPlayer>(objPlayer);
        ASSERT_NE(held, nullptr);
        held->isPowerupFrozen = 1;
        runFrames(5);
        EXPECT_TRUE(game.reports.empty());
        EXPECT_EQ(world().first<ObjSpikes1>()->canCollide, 1);
    }
}

struct ContentRisingHazard : ContentRoom {};

TEST_F(ContentRisingHazard, RisesOnceTheHeroIsWithin176PxAndStopsUnderTheGround) {
    // Ground hangs 200 px above the icicle: it rises 11 px a frame and stops under it.
    start("instance objPlayer 3000 900\ninstance objIcecones1 1000 600\ninstance objBlock1 992 368\n");
    auto* icicle = world().first<ObjIcecones1>();
    runFrames(2);
    EXPECT_EQ(icicle->still, 1);
    hold(1176, 900);
    runFrames(1);
    EXPECT_EQ(icicle->still, 1) << "176 px to its right is not near enough";
    hold(1175, 900);
    runFrames(1);
    EXPECT_EQ(icicle->still, 0);
    EXPECT_EQ(icicle->y, 600 - 11);
    runFrames(30);
    EXPECT_EQ(icicle->vspeed, 0);
    EXPECT_GE(icicle->bbox_top(), 368);
    EXPECT_LE(icicle->bbox_top(), 400 + 1) << "it stops where the ground lies just above it";
    double stopped = icicle->y;
    runFrames(10);
    EXPECT_EQ(icicle->y, stopped);
}

TEST_F(ContentRisingHazard, CannotStopInItsFirst8FramesAndWithoutGroundKeepsRising) {
    // The hero is already to its left at room start: it rises in the first frame; the ground it starts under
    // cannot stop it, and above that there is none.
    start("instance objPlayer 500 900\ninstance objUpSpikes3 1000 600\ninstance objBlock1 1000 560\n");
    auto* spikes = world().first<ObjIcecones1>(objUpSpikes3);
    runFrames(1);
    EXPECT_EQ(spikes->vspeed, -11);
    runFrames(40);
    EXPECT_EQ(spikes->vspeed, -11);
    EXPECT_LT(spikes->y, 600 - 11 * 40);
}

TEST_F(ContentRisingHazard, DoesNothingWithoutAHero) {
    start("instance objIcecones1 1000 600\n");
    runFrames(20);
    auto* icicle = world().first<ObjIcecones1>();
    EXPECT_EQ(icicle->still, 1);
    EXPECT_EQ(icicle->y, 600);
}

} // namespace
