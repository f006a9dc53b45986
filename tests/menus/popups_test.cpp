// The popups without buttons: how each opens and which input closes it from which frame on; the speedrunner
// tip's OK.
#include "menus/popups.hpp"
#include "tests/menus/menu_popup_fixture.hpp"

namespace {

using popuptest::MenuRoom;

// Handed to MenuRoom where a phone is wanted; a MenuRoom built without it counts as a desktop, as
// the help picture test below shows.
const eng::SystemInfo kAndroid{eng::SystemKind::Android, eng::DeviceClass::Phone, 1280, 800};

TEST(MenuPopup, NewWorldOpensTwentyFramesInAndAPressDuringTheGrowClosesIt) {
    MenuRoom t(kAndroid);
    t.global().newWorldUnlocked = 1;
    t.startIn(rooMenuLevelsWorld1);
    // startIn has already run 10 frames, so 9 more stop one frame short of the opening at frame
    // 20.
    t.runFrames(9); // frame 19
    EXPECT_FALSE(t.world().exists(objScreenNewWorld));
    t.runFrames(1);
    auto* news = t.world().first<ObjScreenNewWorld>();
    ASSERT_NE(news, nullptr);
    EXPECT_FALSE(news->grown);
    // pressAt runs one frame itself, so the popup must go in the very frame of the press, frame
    // 21; it has no holding time like the help screen's.
    t.pressAt(10, 10); // anywhere, during the grow
    EXPECT_FALSE(t.world().exists(objScreenNewWorld));
    EXPECT_EQ(t.global().newWorldUnlocked, 0);
    EXPECT_EQ(t.global().gameCompleted, 0);
    // In the world-1 grid the rate prompt follows 16 frames after the close.
    const long closed = t.frame();
    // Closed at frame 21, the prompt is still missing at 36 and stands at 37.
    t.runFrames(15);
    EXPECT_FALSE(t.world().exists(objScreenWarningEraseData));
    t.runFrames(1);
    EXPECT_EQ(t.frame(), closed + 16);
    EXPECT_TRUE(t.world().exists(objScreenWarningEraseData));
}

TEST(MenuPopup, NewWorldClosedElsewhereAsksForNoRating) {
    MenuRoom t(kAndroid);
    t.global().newWorldUnlocked = 5;
    t.startIn(rooMenuWorlds);
    ASSERT_TRUE(t.runUntilExists(objScreenNewWorld));
    t.tapKey('Q');
    EXPECT_FALSE(t.world().exists(objScreenNewWorld));
    // Well past the 16 frames after which the world-1 grid would have asked.
    t.runFrames(30);
    EXPECT_FALSE(t.world().exists(objScreenWarningEraseData));
}

TEST(MenuPopup, GameCompletedShowsTheBonusNewsAndClosingClearsBoth) {
    MenuRoom t;
    t.startIn(rooMenuWorlds);
    t.global().gameCompleted = 1;
    t.global().newWorldUnlocked = 1;
    // Created by hand after both flags are set, because the popup reads them as it is created:
    // newBonusItems is checked before another frame runs.
    t.world().instanceCreate(512, 384, objScreenNewWorld);
    EXPECT_EQ(t.global().newBonusItems, 1);
    t.pressAt(0, 0, eng::MouseButton::Right);
    EXPECT_EQ(t.global().gameCompleted, 0);
    EXPECT_EQ(t.global().newWorldUnlocked, 0);
}

// The help screen and the bonus-world notice hold for 15 frames; then any press or key closes them, and only
// the help screen's left press sounds.
struct CloseCase {
    int popup;
    enum Input { Left, Right, Key, Pad } input;
    // Click sounds the closing input itself adds.
    int clicks;
};

class MenuPopupClose : public ::testing::TestWithParam<CloseCase> {};

TEST_P(MenuPopupClose, HeldForFifteenFramesThenClosedByTheInput) {
    const CloseCase c = GetParam();
    MenuRoom t;
    t.startIn(rooMenuMain, "instance objGamepad1 0 0\n");
    // Connected one frame before the popup opens, so the pad is known by then. The popup thus
    // opens at frame 11, outside the first 10 frames in which clicks are silent.
    t.world().input.gamepadConnect(0, true);
    t.runFrames(1);
    t.world().instanceCreate(512, 384, c.popup);
    const long opened = t.frame();
    // Each branch runs exactly one frame, which keeps the frame sums below the same for every
    // input.
    auto give = [&] {
        switch (c.input) {
        case CloseCase::Left: t.pressAt(5, 5); break;
        case CloseCase::Right: t.pressAt(5, 5, eng::MouseButton::Right); break;
        case CloseCase::Key: t.tapKey('A'); break;
        case CloseCase::Pad:
            t.world().input.gamepadDown(0, eng::gp::kFirstButton);
            t.runFrames(1);
            t.world().input.gamepadUp(0, eng::gp::kFirstButton);
            break;
        }
    };
    // 13 frames and the input's own make 14, still held. One more frame lets the release be seen,
    // and the second input then lands on frame 16.
    t.runFrames(13);
    give(); // frame opened + 14
    EXPECT_TRUE(t.world().exists(c.popup)) << "held for its first 15 frames";
    t.runFrames(1);
    // Counted only now, so that a sound from the held input does not enter the difference.
    const int before = t.clicks();
    give(); // frame opened + 16
    EXPECT_EQ(t.frame(), opened + 16);
    EXPECT_FALSE(t.world().exists(c.popup));
    EXPECT_EQ(t.clicks() - before, c.clicks);
}

// On the help screen a pad button sounds once like the left press, while the right button and a
// key close it silently.
INSTANTIATE_TEST_SUITE_P(
    MenuPopupHelpAndNotice, MenuPopupClose,
    ::testing::Values(CloseCase{objScreenHelp, CloseCase::Left, 1}, CloseCase{objScreenHelp, CloseCase::Right, 0},
                      CloseCase{objScreenHelp, CloseCase::Key, 0}, CloseCase{objScreenHelp, CloseCase::Pad, 1},
                      CloseCase{objScreenBonusInfo1, CloseCase::Left, 0},
                      CloseCase{objScreenBonusInfo1, CloseCase::Key, 0}));

TEST(MenuPopup, TheHelpPictureFollowsTheSystem) {
    MenuRoom desktop;
    desktop.startIn(rooMenuMain);
    // The picture is chosen at creation; no frame runs before the check.
    EXPECT_EQ(desktop.world().create<ObjScreenHelp>(512, 384)->mySpr, sprScreenHelpDesktop);
    MenuRoom phone(kAndroid);
    phone.startIn(rooMenuMain);
    EXPECT_EQ(phone.world().create<ObjScreenHelp>(512, 384)->mySpr, sprScreenHelpTouch);
}

TEST(MenuPopup, TipOkStartsTheRunForwardFromWorldOne) {
    MenuRoom t;
    t.startIn(rooMenuLevelWorldBonus);
    // Reverse and world 3 are set so that the values expected after OK can only come from the
    // press.
    t.global().inReverse = 1;
    t.global().currentWorld = 3;
    // Created away from the centre on purpose: x can only be 512 below if the tip moves itself
    // there.
    t.world().instanceCreate(200, 200, objScreenTipSpeedrunner);
    ASSERT_TRUE(t.runUntilExists(objBtnOk));
    const auto* tip = t.world().first<ObjScreenTipSpeedrunner>();
    EXPECT_EQ(tip->myHeader, "speedrunner mode");
    EXPECT_NEAR(tip->x, 512, 1e-9) << "the tip keeps to the view centre";
    const eng::Instance* ok = t.world().first(objBtnOk);
    EXPECT_NEAR(ok->x, tip->x - 72, 1e-9);
    EXPECT_NEAR(t.world().first(objBtnChkAlternative)->y, tip->y + 124, 1e-9);
    // The run's settings change in the frame of the press, the room one frame later.
    t.pressOn(objBtnOk);
    EXPECT_EQ(t.global().speedRunnerMode, 1);
    EXPECT_EQ(t.global().inReverse, 0);
    EXPECT_EQ(t.global().currentWorld, 1);
    t.runFrames(1);
    EXPECT_EQ(t.world().room(), rooW1_Level8);
}

} // namespace
