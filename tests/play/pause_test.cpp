// The pause menu: the corner button becomes the pause button; Escape, the gamepad's Start and a press on the
// button pause and resume; what the pause leaves running; the pause bar and its going; overlays that refuse it.
#include <algorithm>

#include "platform/data/ini_file.hpp"
#include "play/pause_menu.hpp"
#include "play/tip_dialog.hpp"
#include "tests/play/play_fixture.hpp"

using playtest::floorAt;
using playtest::PlayGame;

namespace {

struct PauseRoom : PlayGame {
    explicit PauseRoom(eng::SystemInfo system = {}, const std::string& extra = "") : PlayGame(system) {
        startIn(rooW1_Level1_1, "instance objGamepad1 0 0\ninstance objPlayer 3000 552\n" + floorAt() + extra);
        global().soundsOn = 1;
        // By the end of these 12 frames the corner button has given way to the pause button, which
        // button() relies on.
        runFrames(12);
    }
    ObjBtnPause* button() { return world().first<ObjBtnPause>(); }
    // The key is down for exactly one frame. No frame is run after the release, so the caller sees
    // the state right after the press, and the next tap counts as a new press.
    void tapKey(int key) {
        pressKey(key);
        runFrames(1);
        releaseKey(key);
    }
    // Takes two frames, one with the button down and one after its release, so a control that acts
    // on either of them has done so when this returns.
    void clickAt(double x, double y) {
        world().setMousePosition(x, y);
        world().input.mouseDown(eng::MouseButton::Left);
        runFrames(1);
        world().input.mouseUp(eng::MouseButton::Left);
        runFrames(1);
    }
};

// Empty on purpose: the tests build their own PauseRoom, because one needs another system and one
// needs a new game for each of its cases.
struct PlayPause : ::testing::Test {};

TEST_F(PlayPause, TheCornerButtonBecomesThePauseButton) {
    PauseRoom t;
    EXPECT_EQ(t.world().count(objBtnPause), 1);
    EXPECT_FALSE(t.world().exists(objBtnMenuCorner));
    const eng::ViewInfo& v = t.world().views[0];
    // 7 px is the hero's walk in one frame, and so the most by which the view can be ahead of the
    // button.
    EXPECT_NEAR(t.button()->x, v.xview + 88, 7) << "placed before the view follows this frame's walk";
    EXPECT_DOUBLE_EQ(t.button()->y, v.yview + t.global().viewHeight - 56);
    EXPECT_EQ(t.button()->image_index, 0);
}

TEST_F(PlayPause, EscapeFreezesTheLevelAndEscapeAgainGoesOnWhereItStopped) {
    PauseRoom t;
    // The pointers are taken before the pause. Once the two are deactivated a search no longer
    // finds them, but the objects remain and their fields can still be read.
    ObjPlayer* hero = t.hero();
    ObjController* controller = t.controller();
    t.tapKey(eng::key::Escape);
    const double heroX = hero->x;
    const int clockAlarm = controller->alarm[3], blinkAlarm = hero->alarm[1];
    EXPECT_EQ(t.global().gamepaused, 1);
    EXPECT_FALSE(t.world().exists(objPlayer)) << "deactivated: found by no existence test";
    EXPECT_FALSE(t.world().exists(objController));
    EXPECT_TRUE(t.world().exists(objGamepad1)) << "the running poller stays, so that Start resumes";
    EXPECT_TRUE(t.world().exists(objHeadlinePause));
    EXPECT_TRUE(t.world().exists(objBtnMenu));
    EXPECT_TRUE(t.world().exists(objBtnMute));
    EXPECT_TRUE(t.world().exists(objCursor)) << "the desktop pause brings a pointer";
    const eng::ViewInfo& v = t.world().views[0];
    const eng::Instance* menu = t.world().first(objBtnMenu);
    EXPECT_DOUBLE_EQ(menu->x, t.button()->x + 432);
    EXPECT_DOUBLE_EQ(t.world().first(objBtnMute)->x, t.button()->x + 832);
    EXPECT_DOUBLE_EQ(t.world().first(objHeadlinePause)->x, v.xview + 512);
    EXPECT_DOUBLE_EQ(t.world().first(objHeadlinePause)->y, v.yview + 96 - 10);

    // At 7 px a frame the hero would walk 280 px in this time, so an equal x shows that he did not
    // step at all.
    t.runFrames(40);
    EXPECT_DOUBLE_EQ(hero->x, heroX);
    EXPECT_EQ(controller->alarm[3], clockAlarm) << "the level clock stands still";
    EXPECT_EQ(hero->alarm[1], blinkAlarm);
    EXPECT_EQ(t.button()->image_index, 1);

    t.tapKey(eng::key::Escape);
    EXPECT_EQ(t.global().gamepaused, 0);
    EXPECT_TRUE(t.world().exists(objPlayer));
    t.runFrames(1);
    EXPECT_FALSE(t.world().exists(objHeadlinePause)) << "gone the frame after the resume";
    EXPECT_FALSE(t.world().exists(objBtnMenu));
    EXPECT_FALSE(t.world().exists(objBtnMute));
    EXPECT_FALSE(t.world().exists(objCursor));
    // He walks to the left, so going on means a smaller x. Alarms count down, so a running clock
    // shows a smaller value as well.
    EXPECT_LT(hero->x, heroX) << "walks on from where he stood";
    EXPECT_LT(controller->alarm[3], clockAlarm) << "the clock counts on from where it stopped";
}

TEST_F(PlayPause, StartPausesAndResumesThreeFramesAfterItsPress) {
    PauseRoom t;
    t.world().input.gamepadConnect(0, true);
    // The first round pauses and the second resumes with the same button. Armed in the frame of
    // the press, the alarm leaves the old state in place after that frame and the two that follow,
    // and changes it in the next. Hence the check for 1 - expected after three frames and for
    // expected after four.
    for (int round = 0; round < 2; ++round) {
        const double expected = round == 0 ? 1 : 0;
        t.world().input.gamepadDown(0, eng::gp::Start);
        t.runFrames(1); // the poller arms the pause button's alarm 0 with 3 frames
        // Start is let go after one frame, so a single press is what sets off the change three
        // frames later.
        t.world().input.gamepadUp(0, eng::gp::Start);
        t.runFrames(2);
        EXPECT_EQ(t.global().gamepaused, 1 - expected) << "round " << round;
        t.runFrames(1);
        EXPECT_EQ(t.global().gamepaused, expected) << "round " << round;
        t.runFrames(10);
    }
}

TEST_F(PlayPause, ADesktopClickOnTheButtonOnlyResumes) {
    PauseRoom t;
    const double bx = t.button()->x, by = t.button()->y;
    t.clickAt(bx, by);
    EXPECT_EQ(t.global().gamepaused, 0) << "no press area during play";
    t.tapKey(eng::key::Escape);
    ASSERT_EQ(t.global().gamepaused, 1);
    t.runFrames(1); // the press area comes with the paused button's next step
    // The position is read again, because the button may have moved with the view since bx and by
    // were taken.
    t.clickAt(t.button()->x, t.button()->y);
    EXPECT_EQ(t.global().gamepaused, 0);
}

TEST_F(PlayPause, AnOverlayRefusesEveryTrigger) {
    PauseRoom t;
    t.world().input.gamepadConnect(0, true);
    showDiagInfo(*t.controller(), sprTipGnomePre);
    t.runFrames(1);
    t.tapKey(eng::key::Escape);
    t.world().input.gamepadDown(0, eng::gp::Start);
    // Start is followed by a delay of three frames, so five are run: a pause that was only late
    // would show up here.
    t.runFrames(5);
    EXPECT_EQ(t.global().gamepaused, 0);
    EXPECT_DOUBLE_EQ(t.button()->x, -10000) << "out of reach while the dialog is up";
    EXPECT_FALSE(t.button()->visible);
}

TEST_F(PlayPause, ATouchOnTheButtonPausesAndTheClickThrottleRecovers) {
    // On a phone a press on the button also starts the pause, whereas on the desktop it only
    // resumes. The left mouse button plays the part of the finger.
    eng::SystemInfo android;
    android.kind = eng::SystemKind::Android;
    android.device = eng::DeviceClass::Phone;
    android.displayWidth = 1280;
    android.displayHeight = 720;
    PauseRoom t(android);
    const double bx = t.button()->x, by = t.button()->y;
    t.world().setMousePosition(bx, by);
    t.world().input.mouseDown(eng::MouseButton::Left);
    t.runFrames(1);
    EXPECT_EQ(t.global().gamepaused, 1);
    EXPECT_EQ(t.global().maskBtnJumpClicked, 1);
    EXPECT_TRUE(t.world().sound.isPlaying(sndBtnClick));
    // The bar is narrower on this display: Menu and Mute stand 392 and 752 px from the pause
    // button, against 432 and 832 on the desktop.
    EXPECT_DOUBLE_EQ(t.world().first(objBtnMenu)->x, bx + 392) << "the 1280 x 720 layout";
    EXPECT_DOUBLE_EQ(t.world().first(objBtnMute)->x, bx + 752);
    t.world().input.mouseUp(eng::MouseButton::Left);
    t.runFrames(1);
    EXPECT_EQ(t.global().maskBtnJumpClicked, 0);

    t.runFrames(20);
    t.world().input.mouseDown(eng::MouseButton::Left);
    t.runFrames(1);
    t.world().input.mouseUp(eng::MouseButton::Left);
    ASSERT_EQ(t.global().gamepaused, 0);
    EXPECT_EQ(t.global().canPlayClick, 0);
    // The click that resumed the game set canPlayClick to 0. If it did not return to 1 after the
    // pause, later clicks would stay silent.
    t.runFrames(5);
    EXPECT_EQ(t.global().canPlayClick, 1) << "the click sounds again after the pause";
}

TEST_F(PlayPause, EveryPauseWritesTheJumpCount) {
    PauseRoom t;
    t.global().achStateCaramba = 17;
    t.tapKey(eng::key::Escape);
    // The default of -1 tells a missing entry from a written one, since it is no possible jump
    // count.
    eng::IniFile save = eng::IniFile::open(t.world().dataFolder / "TarnivoData.ini");
    EXPECT_DOUBLE_EQ(save.readReal("ACHIEVEMENTS", "achStateCaramba", -1), 17);
}

// The jump count written by the pause headline and by the player at room end, and the mute written by the pause
// bar: a write that fails tells the player once, like every other write of the save file.
TEST_F(PlayPause, AFailedWriteOfThePauseOrThePlayerIsToldOnce) {
    const struct {
        const char* what;
        bool paused; // the mute button shows while paused
        void (*act)(PauseRoom&);
    } cases[] = {
        {"the pause headline", false, [](PauseRoom& t) { t.tapKey(eng::key::Escape); }},
        {"the mute button", true,
         [](PauseRoom& t) {
             eng::Instance* mute = t.world().first(objBtnMute);
             t.clickAt(mute->x, mute->y);
         }},
        {"the player at room end", false,
         [](PauseRoom& t) {
             t.world().roomRestart();
             t.runFrames(2);
         }},
    };
    // A new game for each case: a failed write is told once a run, so in a shared game the first
    // case would use up the message and the others would never show theirs.
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        PauseRoom t;
        // The pause has to come before the save file is blocked. Pausing writes the jump count
        // itself, and that failure would take the one message before the mute button is tried.
        if (c.paused) {
            t.tapKey(eng::key::Escape);
            t.runFrames(1);
        }
        // A folder where the save file should be: no write can replace it.
        const std::filesystem::path save = t.world().dataFolder / "TarnivoData.ini";
        std::filesystem::remove(save);
        // The entry inside keeps the folder from being empty, so neither a plain remove nor a
        // rename onto it can clear the way for a new file.
        std::filesystem::create_directories(save / "keep");
        c.act(t);
        EXPECT_EQ(t.game.fakes.messages.calls, std::vector<std::string>{"show progress cannot be saved"});
        // The same action once more. The list must still hold the single message from the first
        // time.
        c.act(t);
        EXPECT_EQ(t.game.fakes.messages.calls.size(), 1u) << "told once a run";
    }
}

TEST_F(PlayPause, TheHeadlineRocksBetweenMinusAndPlusTwoAndAHalfDegrees) {
    PauseRoom t;
    t.tapKey(eng::key::Escape);
    const eng::Instance* headline = t.world().first(objHeadlinePause);
    // Both start at 0, the middle of the swing, so each bound is reached only if the headline
    // really turns to that side within the 60 frames.
    double low = 0, high = 0;
    for (int i = 0; i < 60; ++i) {
        t.runFrames(1);
        low = std::min(low, static_cast<double>(headline->image_angle));
        high = std::max(high, static_cast<double>(headline->image_angle));
    }
    EXPECT_NEAR(low, -2.5, 1e-9);
    EXPECT_NEAR(high, 2.5, 1e-9);
}

TEST_F(PlayPause, TheBarsButtonsGrowInOneAfterAnother) {
    PauseRoom t;
    t.tapKey(eng::key::Escape);
    // Taken after the frame of the tap, so the offsets below count from the frame in which the
    // pause began.
    const long paused = t.frame();
    const eng::Instance* menu = t.world().first(objBtnMenu);
    const eng::Instance* mute = t.world().first(objBtnMute);
    t.game.runTo(paused + 5);
    EXPECT_EQ(menu->sprite_index, sprBtnGrow);
    EXPECT_EQ(t.button()->sprite_index, sprBtnGrow);
    EXPECT_EQ(mute->sprite_index, sprBtnGrow);
    // All three already show the growing picture but stand still on it: its speed stays 0 until
    // the button's turn comes. The turns are three frames apart, at 8, 11 and 14.
    EXPECT_DOUBLE_EQ(menu->image_speed, 0);
    t.game.runTo(paused + 8);
    EXPECT_DOUBLE_EQ(menu->image_speed, t.global().guiAnimateSpeed) << "Menu first";
    EXPECT_DOUBLE_EQ(t.button()->image_speed, 0);
    t.game.runTo(paused + 11);
    EXPECT_DOUBLE_EQ(t.button()->image_speed, t.global().guiAnimateSpeed) << "then the pause button";
    EXPECT_DOUBLE_EQ(mute->image_speed, 0);
    t.game.runTo(paused + 14);
    EXPECT_DOUBLE_EQ(mute->image_speed, t.global().guiAnimateSpeed) << "then Mute";
    t.runFrames(30);
    EXPECT_EQ(menu->sprite_index, sprBtnMenu) << "each takes its own picture back at the end of its growth";
    EXPECT_EQ(t.button()->sprite_index, sprBtnPause);
    // The pause button must come back to its second picture, the one it shows while paused, and
    // not to picture 0.
    EXPECT_EQ(t.button()->image_index, 1);
    EXPECT_EQ(mute->sprite_index, sprBtnMute);
}

TEST_F(PlayPause, TheMenuButtonLeavesForTheWorldsLevelGridAndThePauseEndsThere) {
    PauseRoom t;
    t.global().currentWorld = 1;
    t.game.setRoom(rooMenuLevelsWorld1, "instance objController 0 0\n");
    t.tapKey(eng::key::Escape);
    t.runFrames(5); // its press area comes 5 frames after it
    // The key is read from the global and not written out here, so the test follows whatever
    // shortcut is set.
    t.tapKey(t.global().keyShrtCutMenu);
    t.runFrames(1);
    EXPECT_EQ(t.world().room(), rooMenuLevelsWorld1);
    EXPECT_EQ(t.global().gamepaused, 0);
    // A deactivated hero would not be found either, so this check says something only together
    // with the new room and the ended pause above.
    EXPECT_FALSE(t.world().exists(objPlayer));
}

TEST_F(PlayPause, TheMuteButtonTogglesTheMuteWhilePaused) {
    PauseRoom t;
    t.tapKey(eng::key::Escape);
    t.runFrames(1);
    eng::Instance* mute = t.world().first(objBtnMute);
    t.clickAt(mute->x, mute->y);
    EXPECT_EQ(t.global().mute, 1);
    EXPECT_EQ(t.global().soundsOn, 0);
    EXPECT_EQ(t.global().gamepaused, 1) << "the bar stays";
    // The same coordinates still hit the button, because neither the hero nor the view moves
    // during the pause. The second click undoes the first.
    t.clickAt(mute->x, mute->y);
    EXPECT_EQ(t.global().mute, 0);
    EXPECT_EQ(t.global().musicOn, 1);
}

} // namespace
