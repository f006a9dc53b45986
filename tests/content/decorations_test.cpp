// Decorations change face within 10 frames of a failure; the cloud stands while a dialog pauses the level.
#include <set>
#include <string>

#include "content/decorations.hpp"
#include "tests/content/content_fixture.hpp"

using contenttest::ContentRoom;

namespace {

// Builds rooms from instance text, steps them by frames, and checks how decorations follow
// global().fail, global().paused and the hero's position. No hero is placed by the text, so
// start() leaves nothing held.
struct ContentDecorations : ContentRoom {};

TEST_F(ContentDecorations, CloudCactusAndSnailShowFrame1WithinTenFramesOfAFailure) {
    start("instance objCloud2 500 100\ninstance objCactus1Western 700 600\ninstance objSnail2 900 600\n");
    runToRoomFrame(35);
    for (int object : {objCloud2, objCactus1Western, objSnail2}) EXPECT_EQ(world().first(object)->image_index, 0);
    global().fail = 1;
    long failed = frame();
    // Ten frames is only an upper bound; the exact frame at which each object changes is left
    // open.
    runUntil(failed + 10);
    for (int object : {objCloud2, objCactus1Western, objSnail2})
        EXPECT_EQ(world().first(object)->image_index, 1) << object;
}

TEST_F(ContentDecorations, TheCloudDriftsAndStandsWhileTheDialogPauseIsOn) {
    start("instance objCloud2 500 100\n");
    auto* cloud = world().first<ObjCloud2>();
    EXPECT_LT(cloud->hspeed, 0);
    global().paused = 1;
    runToRoomFrame(30);
    EXPECT_EQ(cloud->hspeed, 0);
    global().paused = 0;
    runToRoomFrame(40);
    EXPECT_EQ(cloud->hspeed, cloud->myhspeed);
}

TEST_F(ContentDecorations, EachCloudDriftsAtOneOfThreePaces) {
    std::string clouds;
    // Thirty clouds, at x 100 to 5900, stay inside the 8192 px room. The test compares exact sets,
    // so each pace must turn up at least once.
    for (int k = 0; k < 30; ++k) clouds += "instance objCloud2 " + std::to_string(100 + 200 * k) + " 100\n";
    start(clouds);
    std::set<double> paces;
    world().forEach(objCloud2, [&](eng::Instance& cloud) {
        EXPECT_EQ(cloud.hspeed, static_cast<ObjCloud2&>(cloud).myhspeed);
        paces.insert(cloud.hspeed);
    });
    EXPECT_EQ(paces, (std::set<double>{-2.0, -1.5, -1.0}));
}

TEST_F(ContentDecorations, TheCyclopsEyeLooksTowardsTheHeroAndKeepsItsPlaceWithoutOne) {
    start("instance objCyclopEye 0 0\n");
    runFrames(2);
    auto* eye = world().first<ObjCyclopEye>();
    EXPECT_EQ(eye->x, 0);
    EXPECT_EQ(eye->y, 0);
    world().instanceCreate(5000, 56, objPlayer);
    // start() found no hero and released the hold, so the new one needs his own. Far right at the
    // eye's height, he pulls it purely sideways: 12 px from 246, with y near 56.
    hold(5000, 56);
    runFrames(3);
    EXPECT_NEAR(eye->x, 246 + 12, 1e-6);
    EXPECT_NEAR(eye->y, 56, 0.1);
}

} // namespace
