// The input snapshot and the sound state.
#include <gtest/gtest.h>

#include "platform/engine/input.hpp"
#include "platform/engine/registry.hpp"
#include "platform/engine/sound.hpp"

namespace {

// Key events gather until beginFrame turns them into the state that keyPressed, keyHeld and
// keyReleased read. A press lasts one frame, while the hold goes on until the key is let go.
TEST(EngineInput, PressHoldReleaseAndATapBetweenFrames) {
    eng::Input in;
    in.keyDown(eng::key::Up);
    in.beginFrame();
    EXPECT_TRUE(in.keyPressed(eng::key::Up));
    EXPECT_TRUE(in.keyHeld(eng::key::Up));
    EXPECT_TRUE(in.keyPressed(eng::key::AnyKey));
    in.beginFrame();
    EXPECT_FALSE(in.keyPressed(eng::key::Up));
    EXPECT_TRUE(in.keyHeld(eng::key::Up));
    in.keyUp(eng::key::Up);
    in.beginFrame();
    EXPECT_TRUE(in.keyReleased(eng::key::Up));
    EXPECT_FALSE(in.keyHeld(eng::key::Up));
    // down and up before the frame: still one press and one release
    in.keyDown(90);
    in.keyUp(90);
    in.beginFrame();
    EXPECT_TRUE(in.keyPressed(90));
    EXPECT_TRUE(in.keyReleased(90));
    EXPECT_TRUE(in.keyPressed(eng::key::AnyKey));
    in.beginFrame();
    // The press of 90 ended with this second beginFrame, and NoKey answers true when nothing was
    // pressed.
    EXPECT_TRUE(in.keyPressed(eng::key::NoKey));
}

TEST(EngineInput, SimulatedKeysClearAndTouchKeys) {
    eng::Input in;
    in.beginFrame();
    in.simulateKeyPress(90);
    EXPECT_TRUE(in.keyPressed(90)) << "a simulated press is seen in the same frame";
    in.beginFrame();
    EXPECT_TRUE(in.keyHeld(90));
    EXPECT_FALSE(in.keyPressed(90));
    in.simulateKeyRelease(90);
    EXPECT_TRUE(in.keyReleased(90));
    // The key has to reach the snapshot before clear, so that there is both a press and a hold to
    // wipe.
    in.keyDown(38);
    in.beginFrame();
    in.clear();
    EXPECT_FALSE(in.keyPressed(38));
    EXPECT_FALSE(in.keyHeld(38));
    in.beginFrame();
    EXPECT_TRUE(in.keyHeld(38)) << "still held after a clear, but no new press";
    EXPECT_FALSE(in.keyPressed(38));

    // The area runs from (0, 640) to (128, 768), so the mouse at (64, 700) falls inside and its
    // left button acts as key 38.
    int handle = in.addVirtualKey(0, 640, 128, 128, 38);
    // Key 38 is still down from above. Letting it go first leaves the mouse as the one source of
    // the press and release that follow.
    in.keyUp(38);
    in.mouseMoveTo(64, 700);
    in.mouseDown(eng::MouseButton::Left);
    in.beginFrame();
    EXPECT_TRUE(in.keyPressed(38));
    in.beginFrame();
    EXPECT_TRUE(in.keyHeld(38));
    in.mouseUp(eng::MouseButton::Left);
    in.beginFrame();
    EXPECT_TRUE(in.keyReleased(38));
    in.deleteVirtualKey(handle);
    EXPECT_EQ(in.virtualKeyCount(), 0);
}

TEST(EngineInput, GamepadsNeedAConnectedSlot) {
    eng::Input in;
    in.gamepadDown(0, eng::gp::Face1);
    in.beginFrame();
    EXPECT_FALSE(in.gamepadPressed(0, eng::gp::Face1));
    // The earlier press on the unconnected slot did not count, so the button is sent again after
    // connecting.
    in.gamepadConnect(0, true);
    in.gamepadDown(0, eng::gp::Face1);
    in.gamepadAxis(0, eng::gp::AxisLH, 3);
    in.beginFrame();
    EXPECT_TRUE(in.gamepadPressed(0, eng::gp::Face1));
    // The axis value 3 is cut to the top of its range, 1.
    EXPECT_DOUBLE_EQ(in.gamepadAxisValue(0, eng::gp::AxisLH), 1);
    in.gamepadConnect(0, false); // unplugged: nothing held any more
    in.beginFrame();
    EXPECT_FALSE(in.gamepadHeld(0, eng::gp::Face1));
}

TEST(EngineSound, IsPlayingFollowsTheSoundsLengthInFrames) {
    eng::Registry reg;
    reg.addSound(eng::SoundInfo{23, "sndSwing", 3});
    reg.addSound(eng::SoundInfo{0, "sndTheme", 10});
    eng::Sound s(reg);
    s.play(23);
    s.loop(0);
    // A sound of length 3 still plays after two ticks and ends on the third.
    for (int i = 0; i < 2; ++i) s.tick();
    EXPECT_TRUE(s.isPlaying(23));
    s.tick();
    EXPECT_FALSE(s.isPlaying(23));
    // With the three ticks before, this makes 53, more than five lengths of the looped sound.
    for (int i = 0; i < 50; ++i) s.tick();
    EXPECT_TRUE(s.isPlaying(0)) << "a loop plays until stopped";
    s.stopAll();
    EXPECT_FALSE(s.isPlaying(0));
    s.setMasterVolume(3);
    EXPECT_DOUBLE_EQ(s.masterVolume(), 1);
    // The log takes plays and loops in call order; ticks, stopAll and the volume change leave no
    // entry.
    EXPECT_EQ(s.log, (std::vector<std::string>{"play 23", "loop 0"}));
}

} // namespace
