// Turn-around signs: in the editor's play rooms each sign carries a column of four player reversers that turn
// the hero, and takes only its own away when removed; on creation it makes its render dummies at the hero and
// at each power-up form, and none while there is no hero.
#include "content/signs.hpp"

#include "tests/content/content_fixture.hpp"

using contenttest::ContentRoom;

namespace {

struct ContentSign : ContentRoom {
    std::vector<eng::Instance*> reversers() { return world().instancesOf(objBlockReversePlayer); }
};

TEST_F(ContentSign, InAPlayRoomTheSignsReversersTurnTheHero) {
    start("instance objPlayer 2300 300\ninstance objTurnAroundSignLeft 2000 600\n", rooLE_SmallPlay);
    const auto column = reversers();
    ASSERT_EQ(column.size(), 4u);
    for (std::size_t k = 0; k < 4; ++k) {
        EXPECT_EQ(column[k]->x, 2000);
        EXPECT_EQ(column[k]->y, 600 - 128 + 64.0 * k);
    }
    EXPECT_EQ(world().first(objTurnAroundSign)->image_xscale, -1) << "the left sign is the sign mirrored";
    ObjPlayer* hero = this->hero();
    ASSERT_EQ(hero->mydir, 1) << "walking left";
    hold(2010, 540);
    runFrames(1);
    EXPECT_EQ(hero->mydir, -1) << "turned to walk right";
}

TEST_F(ContentSign, RemovingASignRemovesOnlyItsOwnReversers) {
    start("instance objPlayer 2300 300\ninstance objTurnAroundSign 2000 600\ninstance objTurnAroundSign 3000 600\n"
          "instance objBlockReversePlayer 500 600\n",
          rooLE_MediumPlay);
    ASSERT_EQ(reversers().size(), 9u);
    world().first(objTurnAroundSign)->instanceDestroy();
    const auto left = reversers();
    ASSERT_EQ(left.size(), 5u);
    for (eng::Instance* r : left) EXPECT_NE(r->x, 2000);
}

TEST_F(ContentSign, InALevelRoomASignIsOnlyAPicture) {
    start("instance objPlayer 2300 300\ninstance objTurnAroundSign 2000 600\n");
    EXPECT_TRUE(reversers().empty());
}

TEST_F(ContentSign, TheRenderDummiesStandAtTheHeroAndEachFormAndLive2Frames) {
    start("instance objPlayerPowerupCrouch 1200 300\ninstance objTurnAroundSign 2000 600\n"
          "instance objTurnAroundSign 2500 600\n");
    const auto dummies = world().instancesOf(objDummyRenderSign);
    ASSERT_EQ(dummies.size(), 2u) << "only a form: two dummies, both at it; the second sign makes none";
    for (eng::Instance* d : dummies) {
        EXPECT_EQ(d->x, 1200);
        EXPECT_EQ(d->y, 300);
    }
    runToRoomFrame(1);
    EXPECT_TRUE(world().exists(objDummyRenderSign));
    runToRoomFrame(2);
    EXPECT_FALSE(world().exists(objDummyRenderSign));

    gametest::GameFixture empty;
    empty.setRoom(contenttest::kLevelRoom, "size 4096 1024\ninstance objTurnAroundSign 2000 600\n");
    empty.startIn(contenttest::kLevelRoom);
    EXPECT_FALSE(empty.world().exists(objDummyRenderSign)) << "no hero: nothing to draw at";
}

} // namespace
