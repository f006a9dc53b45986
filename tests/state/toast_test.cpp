// The achievement toast: its slide, rest and climb at the top centre of the view, one at a time, and the awards
// that make it.
#include <gtest/gtest.h>

#include "play/award_context.hpp"
#include "play/controller.hpp"
#include "results/achievement_toast.hpp"
#include "tests/support/game_fixture.hpp"

namespace {

// The room's text has to be set before startIn enters it. The sound log is cleared last, so that
// sounds from the start-up don't count in the tests.
struct StateStartupToast : ::testing::Test {
    gametest::GameFixture g;
    void SetUp() override {
        g.setRoom(rooMenuAchievements, "size 4096 768\ninstance objController 0 0\n");
        g.startIn(rooMenuAchievements);
        g.world().sound.log.clear();
    }
    ObjDiagAchievement* toast() { return g.world().first<ObjDiagAchievement>(); }
    void step() { g.game->step(); }
};

} // namespace

TEST_F(StateStartupToast, SlidesDownRestsClimbsOutAndClearsTheHandover) {
    g.global().soundsOn = 1;
    showAchievementToast(*g.game, "BSoD", sprAchPicBSoD);
    ObjDiagAchievement* t = toast();
    ASSERT_NE(t, nullptr);
    EXPECT_EQ(t->mymessage, "BSoD");
    EXPECT_EQ(t->mypic, sprAchPicBSoD);
    EXPECT_DOUBLE_EQ(t->depth, -1500);
    EXPECT_EQ(g.world().sound.log, std::vector<std::string>{"play " + std::to_string(sndMenuSelect1)});

    // Down 6 pixels a frame until alarm 0, 25 frames after it was made.
    double last = -1;
    // The first step leaves the toast at y 0 and step 24 at 6 * 23 = 138, which is the value kept
    // in last.
    for (int k = 1; k <= 24; ++k) {
        step();
        EXPECT_DOUBLE_EQ(t->x, 512);
        EXPECT_DOUBLE_EQ(t->y, 6 * (k - 1));
        last = t->y;
    }
    // This frame still moves the toast its 6 pixels, to 144, and also sets moving to 0. The stop
    // therefore shows in y only from frame 26.
    step(); // 25: rests
    EXPECT_EQ(t->moving, 0);
    const double rest = t->y;
    EXPECT_DOUBLE_EQ(rest, last + 6);
    // Ninety frames of rest. Frame 115 is still at rest although moving is -1 after it, because
    // the climb shows from frame 116.
    for (int k = 26; k <= 115; ++k) {
        step();
        EXPECT_DOUBLE_EQ(t->y, rest) << k;
    }
    EXPECT_EQ(t->moving, -1); // alarm 1 at 115
    for (int k = 116; k <= 204; ++k)
        step();
    // Frames 116 to 204 are 89 steps up, so y is 144 - 534 = -390. The toast must still exist
    // here, which pins its end to exactly the next frame.
    EXPECT_DOUBLE_EQ(t->y, rest - 6 * 89);
    ASSERT_TRUE(g.world().exists(objDiagAchievement));
    step(); // 205: gone
    EXPECT_FALSE(g.world().exists(objDiagAchievement));
    EXPECT_EQ(g.global().newAchName, "null");
    EXPECT_EQ(g.global().newAchPic, sprNothing);
}

TEST_F(StateStartupToast, KeepsItsPlaceOnTheScreenWhileTheViewMoves) {
    g.global().soundsOn = 0;
    showAchievementToast(*g.game, "Tortilla", sprAchPicTortilla);
    EXPECT_TRUE(g.world().sound.log.empty());
    // Thirty frames reach into the rest, which lasts from 25 to 115. The toast does not move by
    // itself in the next step, so any change in its place comes from the view.
    for (int k = 0; k < 30; ++k)
        step();
    const double rest = toast()->y;
    g.world().views[0].xview = 1500;
    g.world().views[0].yview = 40;
    step();
    EXPECT_DOUBLE_EQ(toast()->x, 1500 + 512);
    EXPECT_DOUBLE_EQ(toast()->y, 40 + rest);
}

TEST_F(StateStartupToast, SecondAwardWhileOneIsUpShowsNoToast) {
    ObjController* controller = g.world().first<ObjController>();
    ASSERT_NE(controller, nullptr);
    // No frame passes between the two awards, so the second one finds the first toast still up. It
    // must still set its own flag, and only its toast is dropped.
    awardLeapOfFaith(awardContextOf(*controller));
    awardTortilla(awardContextOf(*controller)); // the same frame
    EXPECT_EQ(g.world().count(objDiagAchievement), 1);
    EXPECT_EQ(toast()->mymessage, "Leap of Faith");
    EXPECT_EQ(g.global().achHasLeapOfFaith, 1);
    EXPECT_EQ(g.global().achHasTortilla, 1);
    EXPECT_EQ(g.global().newAchName, "Tortilla"); // left for the running toast to clear
    // 205 frames are the whole life of one toast. Finding none afterwards also shows that the
    // second award was not queued to follow it.
    for (int k = 0; k < 205; ++k)
        step();
    EXPECT_FALSE(g.world().exists(objDiagAchievement));
    EXPECT_EQ(g.global().newAchName, "null");
}

TEST_F(StateStartupToast, IsDrawnWithItsBannerTextsAndPicture) {
    showAchievementToast(*g.game, "Treasurehunter", sprAchPicTreasurehunter);
    // textCalls is a running total, so only the difference over one frame counts.
    const long before = g.world().renderer().textCalls;
    step();
    EXPECT_EQ(g.world().renderer().textCalls - before, 2); // the label and the title
}
