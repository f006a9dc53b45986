// The two intros, frame by frame from the logo room's start: the head's fall, landing and rocking, the
// lettering's slides, the sounds and mute, the second intro's fade, and every way to skip.
#include <gtest/gtest.h>

#include <string>
#include <utility>
#include <vector>

#include "state/intro_logo.hpp"
#include "state/intro_picture.hpp"
#include "tests/state/startup_fixture.hpp"
#include "tests/state/state_test_support.hpp"

using startup_test::StartedGame;

namespace {

// A game that has just entered the logo intro (its frame 0).
struct LogoIntro : StartedGame {
    // The save file has to be in place before start reads it; without a save text no file is
    // written. The constructor returns with the logo room just entered, so tests can count from
    // its frame 0.
    explicit LogoIntro(eng::SystemInfo system = {}, const std::string& save = "") : StartedGame(system) {
        if (!save.empty()) state_test::writeRaw(data.path / "TarnivoData.ini", save);
        start();
        runUntilRoom(rooKV_Intro);
    }
    ObjKV_Head* head() { return world().first<ObjKV_Head>(); }
    // Every sound started from now on, as (room frame, "play N").
    std::vector<std::pair<long, std::string>> soundsUpTo(long roomFrame) {
        std::vector<std::pair<long, std::string>> heard;
        // Sounds from before the call are dropped, so only new ones are reported.
        world().sound.log.clear();
        // The room check ends the loop when the intro is left early; frames count anew in the next
        // room and would be mixed up with these.
        while (world().roomFrame() < roomFrame && world().room() == rooKV_Intro) {
            game->step();
            for (const std::string& s : world().sound.log)
                heard.emplace_back(world().roomFrame(), s);
            // Emptied after each step, so an entry is reported once and with the frame in which it
            // was played.
            world().sound.log.clear();
        }
        return heard;
    }
};

} // namespace

// From -600 to 350 is 950, which is 19 steps of 50 and fits frames 23 to 41. The rest line is 313;
// at 350 the head has passed it, so the next frame stops it at 313 + 50 = 363.
TEST(StateStartupLogo, HeadFallsFromAboveAndLandsAtFrame42) {
    LogoIntro g;
    ObjKV_Head* head = g.head();
    ASSERT_NE(head, nullptr);
    EXPECT_DOUBLE_EQ(head->x, 188);
    EXPECT_DOUBLE_EQ(head->y, -600);
    EXPECT_EQ(g.global().sndSwing, sndLogoSwing);
    g.runToRoomFrame(2);
    EXPECT_EQ(head->sprite_index, sprKV_Head);
    g.runToRoomFrame(22);
    EXPECT_DOUBLE_EQ(head->y, -600); // still waiting
    g.runToRoomFrame(41);
    EXPECT_DOUBLE_EQ(head->mySpeed, 50);
    EXPECT_DOUBLE_EQ(head->y, 350);
    g.runToRoomFrame(42);
    EXPECT_DOUBLE_EQ(head->mySpeed, 0);
    EXPECT_DOUBLE_EQ(head->y, 363); // drawn a whole fall step below its rest line
    g.runToRoomFrame(80);
    EXPECT_DOUBLE_EQ(head->y, 363);
}

// Head and lettering move down by the same amount: 64 on the two phones, 32 on the 1920 by 1200
// tablet, none elsewhere. The head passes a rest line of 345 at 350 in frame 41 and lands in 42,
// but one of 377 only at 400 in frame 42, so it lands in 43. The room change follows 68 frames
// after the landing.
TEST(StateStartupLogo, RestLinesFollowTheDisplayOnTouchSystemsOnly) {
    struct Case {
        eng::SystemInfo system;
        double drawnAt;  // the head at rest
        long landing;    // frame of the landing
        long roomChange; // frame in which the next intro starts
        double kelY, varnY;
    };
    using state_test::systemOf;
    const Case cases[] = {
        {systemOf(eng::SystemKind::Linux, eng::DeviceClass::Desktop, 800, 600), 363, 42, 110, 304, 450},
        {systemOf(eng::SystemKind::Windows, eng::DeviceClass::Desktop, 1280, 720), 363, 42, 110, 304, 450},
        {systemOf(eng::SystemKind::IOS, eng::DeviceClass::Phone, 1136, 640), 427, 43, 111, 368, 514},
        {systemOf(eng::SystemKind::WindowsPhone, eng::DeviceClass::Phone, 1280, 768), 427, 43, 111, 368, 514},
        {systemOf(eng::SystemKind::IOS, eng::DeviceClass::Tablet, 2048, 1536), 363, 42, 110, 304, 450},
        {systemOf(eng::SystemKind::Android, eng::DeviceClass::Tablet, 1920, 1200), 395, 42, 110, 336, 482},
    };
    for (const Case& c : cases) {
        LogoIntro g(c.system);
        EXPECT_DOUBLE_EQ(g.world().first<ObjKV_Kel>()->y, c.kelY);
        EXPECT_DOUBLE_EQ(g.world().first<ObjKV_Varn>()->y, c.varnY);
        ObjKV_Head* head = g.head();
        // Checking the frame before as well pins the landing to one exact frame.
        g.runToRoomFrame(c.landing - 1);
        EXPECT_DOUBLE_EQ(head->mySpeed, 50);
        g.runToRoomFrame(c.landing);
        EXPECT_DOUBLE_EQ(head->mySpeed, 0);
        EXPECT_DOUBLE_EQ(head->y, c.drawnAt);
        // The game frame at which this room began. It must be worked out before the room changes,
        // because roomFrame then starts again.
        const long start = g.frame() - g.world().roomFrame();
        g.runUntilRoom(rooQJ_Intro);
        EXPECT_EQ(g.frame() - start, c.roomChange);
    }
}

TEST(StateStartupLogo, HeadRocksFromFrame50ThenStandsUpright) {
    LogoIntro g;
    ObjKV_Head* head = g.head();
    g.runToRoomFrame(49);
    EXPECT_DOUBLE_EQ(head->image_angle, 0);
    // One entry per frame from 50 to 63. The swings get smaller, -9, 6, -5, 4, and end upright at
    // 0.
    const double angles[] = {-9, -9, -1, 6, 6, 0, -5, -5, -1, 2, 4, 4, 0, 0};
    long frame = 50;
    for (double angle : angles) {
        g.runToRoomFrame(frame);
        EXPECT_DOUBLE_EQ(head->image_angle, angle) << "room frame " << frame;
        ++frame;
    }
    EXPECT_DOUBLE_EQ(head->rotspeed, 9);
}

// Both parts move 80 a frame and are stopped at 670 instead of running past it. The right one is
// at 704 in frame 9 and would reach 624 next; the left one starts in frame 11, is at -755 + 17 *
// 80 = 605 in frame 27 and would reach 685.
TEST(StateStartupLogo, LetteringSlidesInAndRestsAtX670) {
    LogoIntro g;
    auto* kel = g.world().first<ObjKV_Kel>();
    auto* varn = g.world().first<ObjKV_Varn>();
    EXPECT_DOUBLE_EQ(kel->x, 1024 + 400);
    EXPECT_DOUBLE_EQ(varn->x, -755);
    EXPECT_EQ(kel->sprite_index, -1);
    g.runToRoomFrame(2);
    EXPECT_EQ(kel->sprite_index, sprKV_Kel);
    EXPECT_EQ(varn->sprite_index, sprKV_Varn);
    g.runToRoomFrame(9);
    EXPECT_DOUBLE_EQ(kel->x, 1424 - 9 * 80);
    g.runToRoomFrame(10);
    EXPECT_DOUBLE_EQ(kel->x, 670);
    g.runToRoomFrame(10);
    EXPECT_DOUBLE_EQ(varn->x, -755); // waits for frame 11
    g.runToRoomFrame(27);
    EXPECT_DOUBLE_EQ(varn->x, -755 + 17 * 80);
    g.runToRoomFrame(28);
    EXPECT_DOUBLE_EQ(varn->x, 670);
    g.runToRoomFrame(100);
    EXPECT_DOUBLE_EQ(kel->x, 670);
    EXPECT_DOUBLE_EQ(varn->x, 670);
    EXPECT_DOUBLE_EQ(kel->y, 304);
    EXPECT_DOUBLE_EQ(varn->y, 450);
    EXPECT_DOUBLE_EQ(kel->mySpeed, 0);
}

TEST(StateStartupLogo, SwingAndLaughPlayOnceEachWhileNotMuted) {
    LogoIntro g;
    ASSERT_EQ(g.global().soundsOn, 0); // the intros' sounds do not look at it
    // The swing of the lettering's right half (frame 4) still plays when the left half swings (frame 13); the
    // head's swing (frame 35) is heard again.
    const std::vector<std::pair<long, std::string>> expected{{4, "play 23"}, {35, "play 23"}, {50, "play 24"}};
    EXPECT_EQ(g.soundsUpTo(109), expected);
}

// The MUTE setting from the save file is what silences the intro. Frame 109 is the last before the
// room changes, so the whole intro is covered.
TEST(StateStartupLogo, MutedLogoIsSilent) {
    LogoIntro g({}, "[SETTINGS]\nMUTE=1\n");
    EXPECT_TRUE(g.soundsUpTo(109).empty());
}

TEST(StateStartupLogo, LaughIsNotStartedAgainWhilePlaying) {
    LogoIntro g;
    // After the last swing in frame 35 and before the laugh due in frame 50, so nothing else can
    // be heard. The laugh started by hand is not reported, as soundsUpTo clears the log first.
    g.runToRoomFrame(45);
    g.world().sound.play(sndLaugh1);
    const auto heard = g.soundsUpTo(109);
    EXPECT_TRUE(heard.empty());
    EXPECT_EQ(g.head()->wobble, 0); // it rocked all the same
}

TEST(StateStartupLogo, EndsAtFrame110AndStopsEverySound) {
    LogoIntro g;
    const long start = g.frame();
    g.runToRoomFrame(109);
    // A track the intro did not start itself, to show that leaving the room stops other sounds
    // too.
    g.world().sound.loop(sndTrackMainTheme);
    g.runUntilRoom(rooQJ_Intro);
    EXPECT_EQ(g.frame() - start, 110);
    EXPECT_EQ(g.world().sound.playingCount(), 0);
}

// ---- skips ----

namespace {

enum class Skip { Click, Key, PadFace, PadStart, PadTrigger, PadDpadHeld, AllAtOnce };

// Leaves the input held down. The caller steps one frame so that the game sees it, then calls
// release.
void press(eng::World& w, Skip skip) {
    eng::Input& in = w.input;
    // The pad has to be connected before its button counts; connecting it again for a further
    // button does no harm to AllAtOnce.
    auto pad = [&](int button) {
        in.gamepadConnect(0, true);
        in.gamepadDown(0, button);
    };
    switch (skip) {
    case Skip::Click:
        in.mouseDown(eng::MouseButton::Left);
        break;
    case Skip::Key:
        in.keyDown(eng::key::letter('q'));
        break;
    case Skip::PadFace:
        pad(eng::gp::Face3);
        break;
    case Skip::PadStart:
        pad(eng::gp::Start);
        break;
    case Skip::PadTrigger:
        pad(eng::gp::TriggerL);
        break;
    case Skip::PadDpadHeld:
        pad(eng::gp::PadLeft);
        break;
    case Skip::AllAtOnce:
        in.mouseDown(eng::MouseButton::Left);
        in.keyDown(eng::key::Space);
        pad(eng::gp::Face1);
        pad(eng::gp::Face2);
        pad(eng::gp::PadUp);
        break;
    }
}

// Lifts whatever press may have put down, whichever skip was chosen, so a new input there needs
// its counterpart here.
void release(eng::World& w) {
    eng::Input& in = w.input;
    in.mouseUp(eng::MouseButton::Left);
    for (int k : {eng::key::letter('q'), eng::key::Space})
        in.keyUp(k);
    for (int b : {eng::gp::Face1, eng::gp::Face2, eng::gp::Face3, eng::gp::Start, eng::gp::TriggerL, eng::gp::PadLeft,
                  eng::gp::PadUp})
        in.gamepadUp(0, b);
}

// Each TEST_P below runs once for every value named in the instantiation; a new Skip value is
// tested only when it is added there as well.
class StateStartupSkip : public ::testing::TestWithParam<Skip> {};

} // namespace

TEST_P(StateStartupSkip, LogoGoesOnInTheNextFrameOnce) {
    LogoIntro g;
    g.runToRoomFrame(19);
    g.world().sound.loop(sndTrackMainTheme);
    press(g.world(), GetParam()); // seen in frame 20, before the head has landed
    g.game->step();
    release(g.world());
    EXPECT_EQ(g.world().room(), rooKV_Intro);
    // The frame that saw the press is still in the logo room. The change must come exactly one
    // frame later, which the recorded room start confirms.
    const long pressed = g.frame();
    g.game->step();
    EXPECT_EQ(g.world().room(), rooQJ_Intro);
    EXPECT_EQ(g.roomStarts.back(), std::make_pair(pressed + 1, static_cast<int>(rooQJ_Intro)));
    EXPECT_EQ(g.world().sound.playingCount(), 0);
    // Runs on for 20 frames to catch a skip acting twice: a leftover press would push on to the
    // menu, and a second change would add another start of this room.
    g.runToRoomFrame(20);
    EXPECT_EQ(g.world().room(), rooQJ_Intro);
    EXPECT_EQ(g.startsOf(rooQJ_Intro), 1);
}

// Pressed in the middle of the picture's showing, when it is fully visible. AllAtOnce matters most
// here, as several inputs in one frame must still start the menu only once.
TEST_P(StateStartupSkip, SecondIntroGoesOnInTheNextFrameOnce) {
    LogoIntro g;
    g.runUntilRoom(rooQJ_Intro);
    g.runToRoomFrame(59);
    press(g.world(), GetParam());
    g.game->step();
    release(g.world());
    EXPECT_EQ(g.world().room(), rooQJ_Intro);
    g.game->step();
    EXPECT_EQ(g.world().room(), rooMenuMain);
    g.runToRoomFrame(10);
    EXPECT_EQ(g.startsOf(rooMenuMain), 1);
}

INSTANTIATE_TEST_SUITE_P(StateStartup, StateStartupSkip,
                         ::testing::Values(Skip::Click, Skip::Key, Skip::PadFace, Skip::PadStart, Skip::PadTrigger,
                                           Skip::PadDpadHeld, Skip::AllAtOnce));

// A skip needs a fresh press. The button that ended the logo stays down into the second intro and
// must not end that one too.
TEST(StateStartupLogo, HeldFaceButtonsAndSticksDoNotSkip) {
    LogoIntro g;
    eng::Input& in = g.world().input;
    in.gamepadConnect(0, true);
    in.gamepadDown(0, eng::gp::Face1);
    g.game->step(); // pressed in this frame: the skip
    // One frame left on the alarm is the delay between the press and the room change.
    EXPECT_EQ(g.head()->alarm[6], 1);
    g.runUntilRoom(rooQJ_Intro);
    // Face button 1 is still held and a stick is pushed: neither acts.
    in.gamepadAxis(0, 0, 1.0);
    in.gamepadAxis(0, 1, -1.0);
    g.runToRoomFrame(40);
    EXPECT_EQ(g.world().room(), rooQJ_Intro);
}

// Without objGamepad1 the press in the logo does nothing. The second intro reads the pad itself,
// so there a button does skip: the first step sees it and the second changes the room.
TEST(StateStartupLogo, TouchStoreSystemsHaveNoPadSkipInTheLogoButTheSecondIntroPollsItself) {
    LogoIntro g(state_test::systemOf(eng::SystemKind::Android, eng::DeviceClass::Phone, 1280, 720));
    ASSERT_FALSE(g.world().exists(objGamepad1));
    g.world().input.gamepadConnect(0, true);
    g.world().input.gamepadDown(0, eng::gp::Face1);
    g.runToRoomFrame(5);
    g.world().input.gamepadUp(0, eng::gp::Face1);
    EXPECT_EQ(g.world().room(), rooKV_Intro);
    g.runUntilRoom(rooQJ_Intro);
    g.world().input.gamepadDown(0, eng::gp::Face4);
    g.game->step();
    g.game->step();
    EXPECT_EQ(g.world().room(), rooMenuMain);
}

// ---- the second intro ----

TEST(StateStartupPicture, FadesInHoldsAndFadesOutThenTheMenuAtFrame160) {
    LogoIntro g;
    g.runUntilRoom(rooQJ_Intro);
    const long start = g.frame();
    // A reference to the live layer, so each check below reads the alpha of the current frame.
    const eng::BackgroundLayer& layer = g.world().backgrounds[kIntroPictureLayer];
    EXPECT_TRUE(layer.visible);
    EXPECT_EQ(layer.background, bgQJ_Intro);
    EXPECT_DOUBLE_EQ(g.world().views[0].xview, 512);
    EXPECT_DOUBLE_EQ(g.world().views[0].yview, 512);
    // The alpha changes by 0.1 every second frame: up from frame 30 to full at 30 + 9 * 2 = 48,
    // down from frame 110 to zero at 128. The pairs sit at both ends and inside the steps, so a
    // shift by one frame is noticed.
    const std::pair<long, double> alphas[] = {{0, 0},     {29, 0},    {30, 0.1}, {31, 0.1}, {32, 0.2},  {40, 0.6},
                                              {47, 0.9},  {48, 1},    {50, 1},   {109, 1},  {110, 0.9}, {111, 0.9},
                                              {118, 0.5}, {126, 0.1}, {128, 0},  {130, 0},  {159, 0}};
    for (const auto& [frame, alpha] : alphas) {
        g.runToRoomFrame(frame);
        // Adding 0.1 repeatedly is not exact in floating point, so a small tolerance is allowed.
        EXPECT_NEAR(layer.alpha, alpha, 1e-9) << "room frame " << frame;
    }
    auto* intro = g.world().first<ObjQJ_Intro>();
    ASSERT_NE(intro, nullptr);
    EXPECT_EQ(intro->fadedIn, 1);
    EXPECT_EQ(intro->alarm[2], 1); // set at frame 130 for 30 frames
    g.game->step();
    EXPECT_EQ(g.world().room(), rooMenuMain);
    EXPECT_EQ(g.frame() - start, 160);
}

// Alpha is already 1 in frame 48, but fadedIn follows later and is set by frame 50. The alarm then
// stands at 60, which leads to the fade-out at 50 + 60 = 110.
TEST(StateStartupPicture, FadedInOnlyOnceTheFadeHasReachedFull) {
    LogoIntro g;
    g.runUntilRoom(rooQJ_Intro);
    auto* intro = g.world().first<ObjQJ_Intro>();
    g.runToRoomFrame(48);
    EXPECT_EQ(intro->fadedIn, 0);
    g.runToRoomFrame(50);
    EXPECT_EQ(intro->fadedIn, 1);
    EXPECT_EQ(intro->alarm[1], 60);
}
