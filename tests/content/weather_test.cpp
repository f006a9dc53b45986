// Weather drops fly up and to the right and are removed 30 frames after they have left the top of the view or
// of the room; every kind counts as a rain drop for the weather cap.
#include "content/weather.hpp"
#include "tests/content/content_fixture.hpp"

#include <cmath>

using contenttest::ContentRoom;

namespace {

struct ContentWeather : ContentRoom {};

TEST_F(ContentWeather, RainRisesAt45DegreesAtOneOfItsFourSpeeds) {
    // The lookup by objRainDrop below also returns the acid and the snow drop. The indexes rely on
    // it giving them in the order of these lines: rain, acid, snow.
    start("instance objRainDrop 1000 900\ninstance objAcidDrop 1000 900\ninstance objSnowDrop 1000 900\n");
    auto drops = world().instancesOf(objRainDrop);
    ASSERT_EQ(drops.size(), 3u);
    for (eng::Instance* d : drops) {
        EXPECT_GT(d->hspeed, 0);
        EXPECT_LT(d->vspeed, 0);
        EXPECT_TRUE(d->image_index == 0 || d->image_index == 1);
    }
    for (eng::Instance* d : {drops[0], drops[1]}) {
        // With y growing downwards, direction 45 means a positive hspeed and a negative vspeed, so
        // up and to the right.
        EXPECT_DOUBLE_EQ(d->direction, 45);
        double s = d->speed;
        EXPECT_TRUE(s == 20 || s == 23 || s == 26 || s == 29) << s;
    }
    eng::Instance* snow = drops[2];
    EXPECT_GE(snow->direction, 20);
    EXPECT_LT(snow->direction, 60);
    EXPECT_EQ(snow->image_speed, 0);
    EXPECT_EQ(weatherDropCount(world()), 3) << "the cap counts every kind of drop";
}

TEST_F(ContentWeather, InTheForwardStoryRoomTheRainFalls) {
    start("instance objRainDrop 500 100\n", rooRescueZevoroduPre);
    // 225 is 45 + 180, the exact opposite of the usual course: down and to the left.
    EXPECT_DOUBLE_EQ(world().first(objRainDrop)->direction, 225);
}

TEST_F(ContentWeather, FallingRainIsRemoved30FramesAfterItLeavesTheBottomOfTheRoom) {
    start("instance objRainDrop 500 100\n", rooRescueZevoroduPre);
    eng::Instance* drop = world().first(objRainDrop);
    // Without speed the drop stays where the next line puts it, 20 px below the room, so the
    // countdown starts at a known frame.
    drop->speed = 0;
    drop->y = world().room_height + 20;
    runFrames(1);
    long left = frame();
    runUntil(left + 29);
    EXPECT_TRUE(world().exists(objRainDrop));
    runUntil(left + 30);
    EXPECT_FALSE(world().exists(objRainDrop));
}

TEST_F(ContentWeather, ADropIsRemoved30FramesAfterItLeavesTheTop) {
    start("instance objRainDrop 1000 900\n");
    eng::Instance* drop = world().first(objRainDrop);
    drop->speed = 0;
    double top = world().views[0].yview;
    drop->y = top - 17; // wholly above the view, more than 16 px
    // 100 px inside the view's left edge, so that only the top edge can count as left.
    drop->x = world().views[0].xview + 100;
    runFrames(1);
    long left = frame();
    runUntil(left + 29);
    EXPECT_TRUE(world().exists(objRainDrop));
    runUntil(left + 30);
    EXPECT_FALSE(world().exists(objRainDrop));
}

TEST_F(ContentWeather, ADropThatLeavesTheViewSidewaysStays) {
    start("instance objSnowDrop 1000 900\n");
    // The snow drop is found under objRainDrop too.
    eng::Instance* drop = world().first(objRainDrop);
    drop->speed = 0;
    const eng::ViewInfo& v = world().views[0];
    drop->x = v.xview + v.wview + 200;
    // Keeps the drop below the top of both the view and the room: were yview -200, the sum would
    // be -100 and 20 is taken instead.
    drop->y = std::max(v.yview + 100, 20.0);
    // Twice the 30 frames after which a removal would have come.
    runFrames(60);
    EXPECT_TRUE(world().exists(objSnowDrop));
}

} // namespace
