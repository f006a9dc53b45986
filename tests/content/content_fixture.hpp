#pragma once
// A level room built in the test, with a hero the test moves by hand: before every frame he is put back where
// the test holds him (canMove 0, so he does not walk), with a 32 x 32 box whose origin is its top left, so that
// the tests' numbers do not depend on the player's own walking and picture. His own gravity still adds up to
// 0.5 px in a frame.
#include <gtest/gtest.h>

#include <string>

#include "play/player.hpp"
#include "tests/support/game_fixture.hpp"

namespace contenttest {

inline constexpr int kLevelRoom = rooW1_Level1_1;

struct ContentRoom : ::testing::Test {
    gametest::GameFixture game;

    eng::World& world() { return game.world(); }
    Global& global() { return game.global(); }

    void start(const std::string& text, int room = kLevelRoom) {
        game.setRoom(room, "size 8192 1024\n" + text);
        game.startIn(room);
        roomStart = world().frame();
        if (ObjPlayer* p = hero()) hold(p->x, p->y);
        else release();
    }
    ObjPlayer* hero() { return world().first<ObjPlayer>(); }
    // Holds the hero at (x, y), falling at `vspeed`, for the motion and touches of every following frame.
    void hold(double x, double y, double vspeed = 0) {
        holding = true;
        heldX = x, heldY = y, heldV = vspeed;
        pose();
    }
    void release() { holding = false; }
    void pose() {
        ObjPlayer* p = hero();
        if (!p) return;
        double x = heldX, y = heldY, vspeed = heldV;
        p->canMove = 0;
        p->gravity = 0;
        p->mask_index = sprBlock1;
        p->hspeed = 0;
        p->x = x;
        p->y = y - vspeed; // the motion brings him to y
        p->vspeed = vspeed;
    }
    long roomStart = 0; // the world frame that was the room's frame 0
    // Runs until the room's own frame counter reaches n (its creation frame is 0).
    void runToRoomFrame(long n) { runUntil(roomStart + n); }
    void runFrames(long n) { runUntil(world().frame() + n); }
    void runUntil(long worldFrame) {
        while (world().frame() < worldFrame) {
            if (holding) pose();
            game.runTo(world().frame() + 1);
        }
    }
    bool holding = false;
    double heldX = 0, heldY = 0, heldV = 0;
    long frame() { return world().frame(); }
    bool reported(const std::string& text) {
        for (const std::string& r : game.reports)
            if (r.find(text) != std::string::npos) return true;
        return false;
    }
};

} // namespace contenttest
