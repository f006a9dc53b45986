// The menu titles: where each stands on each system and display, the main title's drop and the rocking.
#include "menus/headlines.hpp"
#include "tests/menus/menu_popup_fixture.hpp"

namespace {

using popuptest::MenuRoom;
using eng::SystemKind;

eng::SystemInfo display(SystemKind kind, int w, int h) { return {kind, eng::DeviceClass::Phone, w, h}; }

struct PlaceCase {
    eng::SystemInfo system;
    double headline1; // offset from the layout position, or -100 for the drop from above (start at -100)
    double adjusted;  // scrAdjustHeadlines1's offset
};

class MenuHeadlinePlace : public ::testing::TestWithParam<PlaceCase> {};

TEST_P(MenuHeadlinePlace, ByTheSystemAndTheDisplay) {
    const PlaceCase c = GetParam();
    const double L = 100;
    EXPECT_EQ(headline1StartY(c.system, L), c.headline1 == -100 ? -100 : L + c.headline1);
    EXPECT_EQ(scrAdjustHeadlines1(c.system, L), L + c.adjusted);
}

INSTANTIATE_TEST_SUITE_P(
    MenuHeadlineSystems, MenuHeadlinePlace,
    ::testing::Values(PlaceCase{display(SystemKind::Windows, 800, 600), -100, -64},
                      PlaceCase{display(SystemKind::Linux, 800, 600), -100, -64},
                      PlaceCase{display(SystemKind::IOS, 1136, 640), 144, 48},
                      PlaceCase{display(SystemKind::Android, 1920, 1100), 64, 48},
                      PlaceCase{display(SystemKind::IOS, 1024, 768), -100, -64},
                      PlaceCase{display(SystemKind::Android, 1000, 768), -100, 0},
                      PlaceCase{display(SystemKind::Android, 960, 540), 128, 48},
                      PlaceCase{display(SystemKind::WindowsPhone, 1280, 768), 128, 64}));

struct DropCase {
    double layoutY;
    double restY;
};
class MenuHeadlineDrop : public ::testing::TestWithParam<DropCase> {};

TEST_P(MenuHeadlineDrop, FromAboveInStepsOf25ToTheFirstPlaceNotAboveLayoutPlus15) {
    const DropCase c = GetParam();
    MenuRoom t;
    t.startIn(rooMenuMain, "instance objHeadline1 512 " + std::to_string(c.layoutY) + "\n");
    // The start already ran 10 frames: the title has come down 25 px in each and rocks once it rests.
    auto* title = t.world().first<ObjHeadline1>();
    ASSERT_NE(title, nullptr);
    t.runFrames(10);
    EXPECT_EQ(title->y, c.restY);
    EXPECT_EQ(title->wiggling, 1);
}

INSTANTIATE_TEST_SUITE_P(MenuHeadlineLayouts, MenuHeadlineDrop,
                         ::testing::Values(DropCase{100, 125}, DropCase{110, 125}, DropCase{111, 150}));

TEST(MenuHeadline, NineStepsFromAboveForALayoutOf100ThenTheRocking) {
    MenuRoom t;
    t.game.setRoom(rooMenuMain, "size 1024 768\ninstance objHeadline1 512 100\n");
    t.game.startIn(rooMenuMain);
    auto* title = t.world().first<ObjHeadline1>();
    ASSERT_NE(title, nullptr);
    const double startY = title->y;
    int steps = 0;
    while (title->wiggling == 0 && steps < 20) {
        const double y = title->y;
        t.runFrames(1);
        if (title->y != y) ++steps;
    }
    EXPECT_EQ(startY, -100);
    EXPECT_EQ(steps, 9);
    EXPECT_EQ(title->y, 125);
    // Rocking: to -2.5 in 10 frames (the first in the frame it came to rest), then alarm 0 of 4 frames, which
    // turns it in the frame it fires, up to +2.5 in 20 frames.
    EXPECT_NEAR(title->image_angle, -0.25, 1e-9);
    t.runFrames(9);
    EXPECT_NEAR(title->image_angle, -2.5, 1e-9);
    t.runFrames(4);
    EXPECT_NEAR(title->image_angle, -2.5, 1e-9) << "resting while alarm 0 runs";
    t.runFrames(1);
    EXPECT_NEAR(title->image_angle, -2.25, 1e-9);
    t.runFrames(19);
    EXPECT_NEAR(title->image_angle, 2.5, 1e-9);
}

TEST(MenuHeadline, TheSettingsTitleRocksFromItsCreationAndTheAchievementsTitleStandsStill) {
    MenuRoom t;
    t.startIn(rooMenuSettings, "instance objHeadlineOptions 512 200\ninstance objHeadlineAchievements 512 400\n");
    const eng::Instance* options = t.world().first(objHeadlineOptions);
    const eng::Instance* achievements = t.world().first(objHeadlineAchievements);
    EXPECT_EQ(options->y, 136);
    EXPECT_EQ(achievements->y, 336);
    EXPECT_NEAR(options->image_angle, -2.5, 1e-9) << "10 frames of tilting";
    EXPECT_EQ(achievements->image_angle, 0);
}

} // namespace
