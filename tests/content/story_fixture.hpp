#pragma once
// The story's rooms as they ship (data/rooms), on the headless engine, with frames counted from the room's
// start (its creation frame is 0).
#include <gtest/gtest.h>

#include <string>

#include "play/tip_dialog.hpp"
#include "tests/support/game_fixture.hpp"

namespace storytest {

struct StoryGame {
    gametest::GameFixture game;
    long roomStart = 0;

    // Sounds and music on (set after the start-up has read the save file).
    explicit StoryGame(int room, eng::SystemInfo system = {}) : game(system) {
        start(room);
        game.global().soundsOn = 1;
        game.global().musicOn = 1;
    }
    eng::World& world() { return game.world(); }
    Global& global() { return game.global(); }

    void start(int room) {
        game.startIn(room);
        roomStart = world().frame();
    }
    // The room's own frame counter.
    long roomFrame() { return world().frame() - roomStart; }
    void runToRoomFrame(long n) { game.runTo(roomStart + n); }
    void runFrames(long n) { game.runTo(world().frame() + n); }
    // A key pressed in the next frame and released after it.
    void tapKey(int key) {
        world().input.keyDown(key);
        runFrames(1);
        world().input.keyUp(key);
    }
    void click(double x, double y) {
        world().input.mouseMoveTo(x, y);
        world().input.mouseDown(eng::MouseButton::Left);
        runFrames(1);
        world().input.mouseUp(eng::MouseButton::Left);
    }
    ObjDiagInfo* dialog() { return world().first<ObjDiagInfo>(); }
    // Waits until a dialog may be closed and closes it with Z.
    void closeDialog() {
        while (dialog() && dialog()->canPressAway != 1)
            runFrames(1);
        tapKey('Z');
    }
    int timesPlayed(int sound) {
        int n = 0;
        for (const std::string& line : world().sound.log)
            n += line == "play " + std::to_string(sound) ? 1 : 0;
        return n;
    }
};

} // namespace storytest
