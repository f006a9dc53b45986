/*
 * Checks how a system's kind, device class and display size decide the view, and what every room's
 * view is then set to. chooseViewSize turns a SystemInfo into a ViewSize, and viewsForRooms turns
 * that into a list of RoomView entries. The size cases look at the first entry, while the room
 * tests pass a default ViewSize because they read only the room, the followed object and the
 * switch. The last two tests cover what is derived for the whole game: the view globals and the
 * display setup.
 */
#include "state/views.hpp"
#include "tests/state/state_test_support.hpp"

#include <gtest/gtest.h>

#include <map>
#include <set>

namespace {

using eng::DeviceClass;
using eng::SystemKind;
using state_test::systemOf;

// The name becomes the end of the test's name, so it must be unique among the cases and made of
// letters and digits only.
struct ViewCase {
    const char* name;
    eng::SystemInfo system;
    double width;
    double height;
    int xview;
    int yview;
};

class StateViewSize : public ::testing::TestWithParam<ViewCase> {};

TEST_P(StateViewSize, SizeAndPlaceOnTheDesignArea) {
    const ViewCase& c = GetParam();
    const ViewSize size = chooseViewSize(c.system);
    // The wide cases have widths such as 640 * 16 / 9 = 1137.78 that are not exact in binary,
    // hence the tolerance.
    EXPECT_NEAR(size.width, c.width, 1e-9);
    EXPECT_NEAR(size.height, c.height, 1e-9);
    const std::vector<RoomView> views = viewsForRooms(size);
    ASSERT_FALSE(views.empty());
    EXPECT_EQ(views.front().xview, c.xview);
    EXPECT_EQ(views.front().yview, c.yview);
    EXPECT_NEAR(views.front().hborder, c.width / 2, 1e-9);
    EXPECT_NEAR(views.front().vborder, c.height / 2, 1e-9);
    EXPECT_NEAR(views.front().wport, c.width, 1e-9);
}

// The mobile cases turn on the ratio 3:2. Narrower displays keep the width 960 and grow in height:
// 1024 x 768 gives 960 * 3 / 4 = 720. Wider ones keep the height 640 and grow in width. The views
// smaller or wider than 1024 x 768 are centred on x 512 and y 444, so height 720 starts at 444 -
// 360 = 84. Fractions are cut towards zero: (1024 - 1137.78) / 2 = -56.89 becomes -56, where
// rounding would give -57.
INSTANTIATE_TEST_SUITE_P(
    State, StateViewSize,
    ::testing::Values(
        ViewCase{"LinuxWideDisplay", systemOf(SystemKind::Linux), 1024, 768, 0, 0},
        ViewCase{"WindowsSmallDisplay", systemOf(SystemKind::Windows, DeviceClass::Desktop, 800, 600), 1024, 768, 0, 0},
        ViewCase{"MacOS", systemOf(SystemKind::MacOS, DeviceClass::Desktop, 2880, 1800), 1024, 768, 0, 0},
        ViewCase{"Browser", systemOf(SystemKind::WebBrowser, DeviceClass::Desktop, 1920, 1080), 1024, 768, 0, 0},
        ViewCase{"Tablet", systemOf(SystemKind::IOS, DeviceClass::Tablet, 2048, 1536), 1024, 768, 0, 0},
        ViewCase{"Phone", systemOf(SystemKind::IOS, DeviceClass::Phone, 2532, 1170), 960, 640, 32, 124},
        ViewCase{"FourByThree", systemOf(SystemKind::Android, DeviceClass::Desktop, 1024, 768), 960, 720, 32, 84},
        ViewCase{"SixteenByNine", systemOf(SystemKind::Android, DeviceClass::Desktop, 1920, 1080), 640.0 * 16 / 9, 640,
                 -56, 124},
        ViewCase{"ExactlyThreeByTwo", systemOf(SystemKind::WindowsPhone, DeviceClass::Desktop, 960, 640), 960, 640, 32,
                 124},
        ViewCase{"WindowsPhoneWide", systemOf(SystemKind::WindowsPhone, DeviceClass::Desktop, 1280, 768),
                 640.0 * 1280 / 768, 640, -21, 124}),
    [](const ::testing::TestParamInfo<ViewCase>& info) { return std::string(info.param.name); });

TEST(StateViews, EveryRoomButZeroSixAndThirtyEightIsSet) {
    const std::vector<RoomView> views = viewsForRooms(ViewSize{});
    std::set<int> rooms;
    for (const RoomView& view : views)
        rooms.insert(view.room);
    // The list and the set of its rooms having the same size proves that no room is listed twice.
    EXPECT_EQ(views.size(), 130u);
    EXPECT_EQ(rooms.size(), 130u);
    EXPECT_FALSE(rooms.count(0));
    EXPECT_FALSE(rooms.count(6));
    EXPECT_FALSE(rooms.count(38));
    // The set is ordered, so its last element is the highest room number.
    EXPECT_EQ(*rooms.rbegin(), 132);
}

TEST(StateViews, LevelRoomsFollowThePlayerAndTheIntroItsObject) {
    std::map<int, int> follow;
    for (const RoomView& view : viewsForRooms(ViewSize{}))
        follow[view.room] = view.follow;
    // A room missing from the list would be created here with 0 and fail against 102, so these
    // checks also prove that the room is present.
    for (int room : {21, 31, 32, 37, 39, 54, 57, 86, 87, 116, 117, 126})
        EXPECT_EQ(follow[room], 102) << room;
    for (int room : {1, 3, 4, 5, 7, 15, 17, 20, 55, 56, 127, 132})
        EXPECT_EQ(follow[room], tables::noone) << room;
    EXPECT_EQ(follow[rooQJ_Intro], 730);
}

TEST(StateViews, ViewsAreSwitchedOnInTheStartUpsRoomsAndTheWorld5Grid) {
    std::set<int> on;
    for (const RoomView& view : viewsForRooms(ViewSize{}))
        if (view.switchOn) on.insert(view.room);
    EXPECT_EQ(on.size(), 88u); // the 87 of the start-up and the world-5 level grid
    EXPECT_TRUE(on.count(rooMenuLevelsWorld5));
    // The samples sit on both sides of the changes, such as 56 on and 57 off, or 68 on and 69 off,
    // so a range that is off by one shows up.
    for (int room : {1, 14, 16, 37, 39, 56, 59, 68, 76, 96, 101, 106, 108, 114, 116, 127, 132})
        EXPECT_TRUE(on.count(room)) << room;
    for (int room : {57, 58, 69, 75, 87, 95, 97, 100, 102, 105, 107, 109, 113, 117, 126})
        EXPECT_FALSE(on.count(room)) << room;
}

TEST(StateViews, GlobalsTakeTheSize) {
    Global global;
    // This is the FourByThree case from above. Both spellings of the globals must be written,
    // since they are separate fields.
    setViewGlobals(global, chooseViewSize(systemOf(SystemKind::Android, DeviceClass::Desktop, 1024, 768)));
    EXPECT_EQ(global.VIEW_WIDTH, 960);
    EXPECT_EQ(global.VIEW_HEIGHT, 720);
    EXPECT_EQ(global.viewWidth, 960);
    EXPECT_EQ(global.viewHeight, 720);
}

TEST(StateViews, DesktopsGetTheCaptionAndTheFullScreenSetting) {
    Global global;
    // Set before the call because the desktop's full-screen choice is taken from the globals.
    // Android gets no caption at all, not an empty one.
    global.fullScreen = 0;
    const DisplaySetup linux = displaySetupFor(systemOf(SystemKind::Linux), global);
    EXPECT_EQ(linux.windowCaption, "Tarnivo");
    EXPECT_EQ(linux.fullScreen, false);
    EXPECT_FALSE(linux.lockOrientation);
    const DisplaySetup android = displaySetupFor(systemOf(SystemKind::Android), global);
    EXPECT_FALSE(android.windowCaption);
    EXPECT_FALSE(android.fullScreen);
    EXPECT_TRUE(displaySetupFor(systemOf(SystemKind::WindowsPhone), global).lockOrientation);
}

} // namespace
