// The desktop's timing and geometry, without a window: the fixed step, the letterbox, the interpolation of a
// recorded frame and the key map.
#include <gtest/gtest.h>

#include "platform/engine/input.hpp"
#include "platform/sdl/draw_list.hpp"
#include "platform/sdl/frame_clock.hpp"
#include "platform/sdl/input_map.hpp"
#include "platform/sdl/letterbox.hpp"

namespace {

using desktop::CmdKind;
using desktop::DrawList;
using desktop::FrameClock;

TEST(DesktopClock, RunsExactlyTheRoomSpeedOnAnyRefresh) {
    for (int refresh : {60, 75, 144, 50}) {
        FrameClock clock;
        long frames = 0;
        std::int64_t spent = 0;
        // Ten minutes of presents at the screen's rate (the remainder of the division spread as a real clock would).
        for (int k = 0; k < refresh * 600; ++k) {
            std::int64_t next = static_cast<std::int64_t>(k + 1) * 1'000'000'000 / refresh;
            frames += clock.advance(next - spent, 45);
            spent = next;
        }
        EXPECT_EQ(frames, 45 * 600) << refresh << " Hz: no drift";
        EXPECT_EQ(clock.droppedFrames(), 0);
    }
}

TEST(DesktopClock, CatchesUpAFewFramesAfterAStallAndDropsTheRest) {
    FrameClock clock(4);
    EXPECT_EQ(clock.advance(2'000'000'000, 45), 4);
    EXPECT_EQ(clock.droppedFrames(), 86);
    EXPECT_LT(clock.alpha(), 1.0);
    // Then the normal pace again: one frame per 1/45 s.
    EXPECT_EQ(clock.advance(1'000'000'000 / 45 + 1, 45), 1);
}

TEST(DesktopClock, KeepsTheTimeOwedAcrossASpeedChange) {
    FrameClock clock;
    EXPECT_EQ(clock.advance(1'000'000'000 / 90, 45), 0); // half a frame at 45
    EXPECT_NEAR(clock.alpha(), 0.5, 1e-6);
    EXPECT_EQ(clock.advance(0, 30), 0); // the logo intro's speed: the same time is a third of its frame
    EXPECT_NEAR(clock.alpha(), 1.0 / 3, 1e-6);
    EXPECT_EQ(clock.advance(1'000'000'000 / 45 + 10, 30), 1);
    EXPECT_GT(clock.untilNext(), 0);
}

TEST(DesktopLetterbox, FitsWithTheShapeKeptAndSharpAtWholeScales) {
    struct Case {
        int w, h;
        int x, y, bw, bh;
        bool integral;
    };
    for (const Case& c : {Case{1024, 768, 0, 0, 1024, 768, true}, Case{2048, 1536, 0, 0, 2048, 1536, true},
                          Case{1920, 1080, 240, 0, 1440, 1080, false}, Case{1024, 1000, 0, 116, 1024, 768, true},
                          Case{2060, 1545, 6, 4, 2048, 1536, true}, Case{800, 600, 0, 0, 800, 600, false}}) {
        desktop::Letterbox b = desktop::fitPicture(c.w, c.h, 1024, 768);
        EXPECT_EQ(b.x, c.x) << c.w << "x" << c.h;
        EXPECT_EQ(b.y, c.y) << c.w << "x" << c.h;
        EXPECT_EQ(b.w, c.bw) << c.w << "x" << c.h;
        EXPECT_EQ(b.h, c.bh) << c.w << "x" << c.h;
        EXPECT_EQ(b.integral, c.integral) << c.w << "x" << c.h;
        // The mouse through the bars: window to port and back.
        EXPECT_NEAR(b.toPictureX(b.toWindowX(512)), 512, 1e-9);
        EXPECT_NEAR(b.toPictureY(b.toWindowY(700)), 700, 1e-9);
    }
    desktop::Letterbox wide = desktop::fitPicture(1920, 1080, 1024, 768);
    EXPECT_NEAR(wide.toPictureX(240), 0, 1e-9);        // the picture's left edge
    EXPECT_NEAR(wide.toPictureX(1920 - 240), 1024, 1e-9);
    EXPECT_LT(wide.toPictureX(100), 0);                // in the bar: outside the port
}

// One logic frame with an instance's sprite at (x, y), a second instance's rectangle and a background layer.
void record(DrawList& list, double x, double y, double viewX, double layerX = 0) {
    list.begin(0, true);
    list.setView(viewX, 0, 1024, 768, 0, 0, 1024, 768);
    eng::BackgroundLayer layer;
    layer.background = 1, layer.visible = true, layer.x = layerX;
    desktop::DrawCmd& bg = list.add(CmdKind::Background);
    bg.extra = list.addLayer(layer);
    list.setInstance(100001);
    desktop::DrawCmd& s = list.add(CmdKind::Sprite);
    s.x = static_cast<float>(x), s.y = static_cast<float>(y);
    list.setInstance(100002);
    desktop::DrawCmd& r = list.add(CmdKind::Rect);
    r.x = 10, r.y = 10, r.x2 = 20, r.y2 = 20;
    list.end();
}

TEST(DesktopInterpolation, DrawsBetweenTheLastTwoFrames) {
    DrawList list;
    record(list, 500, 300, 100, 0);
    record(list, 493, 310, 107, -3);
    const desktop::RecordedFrame& mid = list.at(0.5);
    EXPECT_FLOAT_EQ(mid.cmds[1].x, 496.5f);
    EXPECT_FLOAT_EQ(mid.cmds[1].y, 305);
    EXPECT_NEAR(mid.view.xview, 103.5, 1e-6) << "the view scrolls smoothly too";
    EXPECT_NEAR(mid.layers[mid.cmds[0].extra].x, -1.5, 1e-6) << "and the background layers";
    EXPECT_FLOAT_EQ(mid.cmds[2].x, 10) << "what stands still stays";
    const desktop::RecordedFrame& now = list.at(1);
    EXPECT_FLOAT_EQ(now.cmds[1].x, 493) << "alpha 1 is the newest frame as it is";
    EXPECT_EQ(list.newest().cmds[1].x, 493) << "interpolating never changes what was recorded";
}

TEST(DesktopInterpolation, JumpsAndNewRoomsAreNotSmearedAcross) {
    DrawList list;
    record(list, 500, 300, 100);
    record(list, 900, 300, 100); // a teleport
    EXPECT_FLOAT_EQ(list.at(0.5).cmds[1].x, 900);
    record(list, 910, 300, 900); // the view jumps with it
    EXPECT_NEAR(list.at(0.5).view.xview, 900, 1e-9);
    list.breakContinuity(); // the next frame is a new room
    record(list, 920, 300, 900);
    EXPECT_FLOAT_EQ(list.at(0.5).cmds[1].x, 920);
    EXPECT_EQ(list.matched(), 0);

    // An instance that appears in this frame has no partner: drawn where it is.
    record(list, 930, 300, 900);
    list.begin(0, true);
    list.setView(900, 0, 1024, 768, 0, 0, 1024, 768);
    list.setInstance(100009);
    list.add(CmdKind::Sprite).x = 40;
    list.end();
    EXPECT_FLOAT_EQ(list.at(0.5).cmds[0].x, 40);
}

TEST(DesktopKeys, SdlKeysBecomeTheGamesCodes) {
    struct Case {
        SDL_Keycode sdl;
        int game;
    };
    for (const Case& c : {Case{SDLK_a, 65}, Case{SDLK_z, 90}, Case{SDLK_m, 77}, Case{SDLK_r, 82}, Case{SDLK_UP, 38},
                          Case{SDLK_DOWN, 40}, Case{SDLK_LEFT, 37}, Case{SDLK_RIGHT, 39}, Case{SDLK_ESCAPE, 27},
                          Case{SDLK_SPACE, 32}, Case{SDLK_BACKSPACE, 8}, Case{SDLK_RETURN, 13}, Case{SDLK_LSHIFT, 16},
                          Case{SDLK_RCTRL, 17}, Case{SDLK_F1, 112}, Case{SDLK_F12, 123}, Case{SDLK_EQUALS, 187},
                          Case{SDLK_MINUS, 189}, Case{SDLK_5, 53}, Case{SDLK_KP_0, 96}, Case{SDLK_KP_9, 105},
                          Case{SDLK_SCROLLLOCK, 0}})
        EXPECT_EQ(desktop::gameKeyOf(c.sdl), c.game) << SDL_GetKeyName(c.sdl);
    EXPECT_EQ(desktop::gameButtonOf(SDL_CONTROLLER_BUTTON_A), eng::gp::Face1);
    EXPECT_EQ(desktop::gameButtonOf(SDL_CONTROLLER_BUTTON_START), eng::gp::Start);
    EXPECT_EQ(desktop::gameButtonOf(SDL_CONTROLLER_BUTTON_DPAD_LEFT), eng::gp::PadLeft);
}

} // namespace
