// Mushrooms: a landing on the cap bounces (myjump x mypower) and marks it touched; any touch cools it down for
// 30 frames; an ordinary mushroom passed by 96 px without a bounce is a paradox, raised at its next 10-frame test.
#include "content/mushrooms.hpp"
#include "play/tip_dialog.hpp"
#include "tests/content/content_fixture.hpp"

using contenttest::ContentRoom;

namespace {

// The mushroom stands with its foot at (1000, 600); its cap's top is y 536.
struct ContentMushrooms : ContentRoom {
    void startWith(const char* mushroom) {
        start(std::string("instance objPlayer 1200 300\ninstance ") + mushroom + " 1000 600\n");
    }
    ObjMushroom1* mushroom() { return world().first<ObjMushroom1>(objMushroom1); }
    // The hero falls onto the cap: after this frame's motion his y is 510, above the cap's top.
    void landOnCap() {
        hold(990, 510, 4);
        runFrames(1);
    }
};

TEST_F(ContentMushrooms, ALandingOnTheCapBouncesAFullJumpAndMarksItTouched) {
    startWith("objMushroom1");
    landOnCap();
    EXPECT_EQ(hero()->vspeed, -13);
    EXPECT_EQ(mushroom()->touched, 1);
    EXPECT_EQ(mushroom()->image_index, 1);
    EXPECT_EQ(mushroom()->canCollide, 0);
    runFrames(3);
    EXPECT_EQ(mushroom()->image_index, 0) << "squashed for 3 frames";
}

// In world 1 the first mushroom has its picture drawn once, near-invisibly, at the hero and at the fireball form;
// the dummies go 2 frames later, and a mushroom made while one is there makes none.
TEST_F(ContentMushrooms, WorldOneMushroomsDrawTheirPictureOnceBeforehand) {
    global().currentWorld = 1;
    start("instance objPlayer 1200 300\ninstance objPlayerPowerup1 1500 300\ninstance objMushroom1 1000 600\n"
          "instance objMushroom2 800 600\n");
    ASSERT_EQ(world().count(objDummyRenderMushroom1), 2);
    const eng::Instance* dummy = world().first(objDummyRenderMushroom1);
    EXPECT_EQ(dummy->sprite_index, sprMushroom1);
    EXPECT_LT(dummy->image_alpha, 0.001);
    runFrames(2);
    EXPECT_FALSE(world().exists(objDummyRenderMushroom1));

    global().currentWorld = 2;
    startWith("objMushroom1");
    EXPECT_FALSE(world().exists(objDummyRenderMushroom1)) << "only in world 1";
}

TEST_F(ContentMushrooms, TheSuperMushroomBouncesOneAndAHalfJumpsAndStaysSquashed8Frames) {
    startWith("objSuperShroom1");
    landOnCap();
    EXPECT_EQ(hero()->vspeed, -19.5);
    runFrames(7);
    EXPECT_EQ(mushroom()->image_index, 1);
    runFrames(1);
    EXPECT_EQ(mushroom()->image_index, 0);
}

TEST_F(ContentMushrooms, ASideTouchBouncesNothingAndBlocksALandingWithin30Frames) {
    startWith("objMushroom2");
    hold(990, 560, 0); // beside the stalk, not falling
    runFrames(1);
    long side = frame();
    EXPECT_EQ(mushroom()->touched, 0);
    EXPECT_EQ(mushroom()->canCollide, 0);
    runUntil(side + 28);
    landOnCap();
    EXPECT_GT(hero()->vspeed, 0) << "still cooling down: no bounce";
    EXPECT_EQ(mushroom()->touched, 0);
    hold(1200, 300);
    runUntil(side + 30);
    landOnCap();
    EXPECT_EQ(hero()->vspeed, -13);
    EXPECT_EQ(mushroom()->touched, 1);
}

TEST_F(ContentMushrooms, PassingAnOrdinaryMushroomUntouchedIsAParadoxAtItsNextTest) {
    startWith("objMushroom3");
    // Tests run at room frames 10, 20, 30 ...; at 903 he is not yet 96 px past it.
    hold(905, 300);
    runToRoomFrame(21);
    EXPECT_TRUE(game.reports.empty());
    hold(903, 300);
    runToRoomFrame(29);
    EXPECT_TRUE(game.reports.empty()) << "the test waits for its 10-frame beat";
    runToRoomFrame(30);
    EXPECT_TRUE(reported(std::to_string(roomStart + 30) + " failure 0x00b02"));
    EXPECT_EQ(game.reports.size(), 1u);
    runToRoomFrame(60);
    EXPECT_EQ(game.reports.size(), 1u) << "raised once";
}

TEST_F(ContentMushrooms, ABouncedMushroomMayBePassed) {
    startWith("objMushroom1");
    landOnCap();
    hold(100, 300);
    runFrames(40);
    EXPECT_TRUE(game.reports.empty());

}

TEST_F(ContentMushrooms, ASuperMushroomMayBePassedUntouched) {
    startWith("objSuperShroom1");
    hold(100, 300);
    runFrames(40);
    EXPECT_TRUE(game.reports.empty());
}

// The mushroom rain level: the tip opens once the hero is at x 1352 or less, once a room start, for one mushroom.
TEST_F(ContentMushrooms, TheMushroomTipOpensOnceWhenTheHeroComesToX1352InTheRainLevel) {
    auto tips = [&] {
        int n = 0;
        world().forEach(objDiagInfo, [&](eng::Instance&) { ++n; });
        return n;
    };
    start("instance objPlayer 1400 300\ninstance objMushroom1 1000 600\ninstance objMushroom2 600 600\n",
          rooW1_Level10_4_2);
    hold(1353, 300);
    runToRoomFrame(30);
    EXPECT_EQ(tips(), 0) << "not yet: the hero is right of x 1352";
    hold(1352, 300);
    runFrames(3);
    EXPECT_EQ(tips(), 1);
    EXPECT_EQ(world().first<ObjDiagInfo>()->mySpr, sprTipMushroom);
    world().first<ObjDiagInfo>()->close();
    runFrames(12);
    EXPECT_EQ(tips(), 0) << "once a room start, for every mushroom";

    // Elsewhere, and with tips off, no mushroom opens it.
    for (int room : {rooW1_Level10_4_1, rooW1_Level10_4_2}) {
        start("instance objPlayer 1000 300\ninstance objMushroom1 1000 600\n", room);
        global().tooltips = room == rooW1_Level10_4_2 ? 0 : 1;
        runToRoomFrame(30);
        EXPECT_EQ(tips(), 0) << room;
    }
}

TEST_F(ContentMushrooms, NoHeroNoPassTest) {
    start("instance objMushroom1 1000 600\n");
    runFrames(40);
    EXPECT_TRUE(game.reports.empty());
}

} // namespace
