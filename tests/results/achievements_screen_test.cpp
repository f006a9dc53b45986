// The achievements screen: each button's description from the achievement table, the opening of the panel and
// the buttons' grow at their frames, and a press that shows an achievement's texts.
#include <gtest/gtest.h>

#include "results/achievements_screen.hpp"
#include "tests/results/result_fixture.hpp"

namespace {

using resulttest::ResultGame;

TEST(AchievementsScreen, DescriptionsFollowTheTable) {
    ResultGame t;
    Global& g = t.global();
    EXPECT_EQ(achievementDescription(g, objBtnAchColumbus),
              "unlock all 3 main worlds.##worlds unlocked: 1##this achievement has not been unlocked.");
    EXPECT_EQ(achievementDescription(g, objBtnAchTortilla),
              "get squished flat as a tortilla.##this achievement has not been unlocked.");
    g.achStateCaramba = 200; // a counter past its goal is shown whole, the goal text unchanged
    g.achHasCaramba = 1;
    EXPECT_EQ(achievementDescription(g, objBtnAchCaramba),
              "jump more than 150 times.##jumps: 200##this achievement has been unlocked.");
    g.achStateGoldDigger = 2.9999999; // read back from the save file
    EXPECT_EQ(achievementDescription(g, objBtnAchGoldDigger),
              "get gold star score in all 90 main#levels.##levels with gold star score: 3"
              "##this achievement has not been unlocked.");
}

TEST(AchievementsScreen, ThePanelOpensThenTheButtonsGrowAndAPressShowsTheTexts) {
    ResultGame t;
    t.startIn(rooMenuMain); // the start-up's work first: it sets the table from the save file
    t.runTo(t.world().frame() + 1);
    t.global().achHasTortilla = 1;
    t.global().achTitle = "left over";
    t.world().roomGoto(rooMenuAchievements);
    t.runTo(t.world().frame() + 1);
    ASSERT_EQ(t.world().room(), rooMenuAchievements);
    const long start = t.world().frame();
    auto* panel = t.world().first<ObjScreenShowAchievements>();
    ASSERT_NE(panel, nullptr);
    EXPECT_EQ(t.global().achTitle, "null");
    EXPECT_EQ(t.global().achDescription, "click an achievement to see its#description");
    EXPECT_EQ(t.world().count(objBtnAchParent), 10);

    // The opening: 6 frames at 0.35 a frame have played 18 frames after the room starts; the buttons grow 10
    // frames later.
    long opened = -1;
    for (long f = start + 1; f <= start + 40 && opened < 0; ++f) {
        t.runTo(f);
        if (panel->sprite_index == sprScreenNewWorld) opened = f;
    }
    ASSERT_EQ(opened, start + 18);
    auto* tortilla = static_cast<ObjBtnAchParent*>(t.world().first(objBtnAchTortilla));
    EXPECT_FALSE(tortilla->visible);
    t.runTo(opened + 9);
    EXPECT_FALSE(tortilla->visible);
    EXPECT_EQ(panel->myImgIndex, 3) << "the lower half is open before the buttons show";
    t.runTo(opened + 10);
    EXPECT_TRUE(tortilla->visible);
    EXPECT_EQ(tortilla->sprite_index, sprAchGrow);
    t.runTo(opened + 40);
    EXPECT_EQ(tortilla->sprite_index, sprAchPicTortilla);
    EXPECT_EQ(tortilla->image_index, 1) << "earned: the picture in colour";
    EXPECT_EQ(t.world().first(objBtnAchBSoD)->image_index, 0);

    t.input("1 tap mouse left 512 402");
    t.runTo(t.world().frame() + 2);
    EXPECT_EQ(t.global().achTitle, "tortilla");
    EXPECT_EQ(t.global().achDescription, tortilla->mydesc);
}

TEST(AchievementsScreen, AHiddenButtonAnswersNoPress) {
    ResultGame t;
    t.startIn(rooMenuAchievements);
    t.input("1 tap mouse left 512 402");
    t.runTo(t.world().frame() + 2);
    EXPECT_EQ(t.global().achTitle, "null");
}

} // namespace
