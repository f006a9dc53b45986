#pragma once
// A menu room built in the test around the room controller, for the frame-exact tests of the popups, the
// check-boxes and the headlines. Clicks are a press in one frame and a release in the next.
#include <gtest/gtest.h>

#include <filesystem>
#include <string>

#include "platform/data/ini_file.hpp"
#include "state/save_file.hpp"
#include "tests/support/game_fixture.hpp"

namespace popuptest {

struct MenuRoom {
    gametest::GameFixture game;

    explicit MenuRoom(eng::SystemInfo system = {}) : game(system) {}

    eng::World& world() { return game.world(); }
    Global& global() { return game.global(); }
    long frame() { return world().frame(); }
    void runFrames(long n) { game.runTo(frame() + n); }

    // Fills `room` with `contents` and the room controller and starts the game there; the first 10 frames, in
    // which no click may sound, are run.
    void startIn(int room, const std::string& contents = "") {
        game.setRoom(room, "size 1024 768\n" + contents + "instance objController 0 0\n");
        game.startIn(room);
        runFrames(10);
    }
    // A left press on a point of the room in the next frame, released in the frame after it.
    void pressAt(double x, double y, eng::MouseButton button = eng::MouseButton::Left) {
        world().setMousePosition(x, y);
        world().input.mouseDown(button);
        runFrames(1);
        world().input.mouseUp(button);
    }
    void pressOn(int object) {
        eng::Instance* i = world().first(object);
        ASSERT_NE(i, nullptr);
        pressAt(i->x, i->y);
    }
    void tapKey(int key) {
        world().input.keyDown(key);
        runFrames(1);
        world().input.keyUp(key);
    }
    // Runs until an instance of `object` exists (at most `limit` frames); false if it never came.
    bool runUntilExists(int object, long limit = 60) {
        for (long n = 0; n < limit && !world().exists(object); ++n) runFrames(1);
        return world().exists(object);
    }
    std::filesystem::path saveFile() { return saveFilePath(world().dataFolder); }
    double savedSetting(const char* key, double fallback = -1) {
        return eng::IniFile::open(saveFile()).readReal("SETTINGS", key, fallback);
    }
    int clicks() {
        int n = 0;
        for (const std::string& entry : world().sound.log) n += entry == "play " + std::to_string(sndBtnClick);
        return n;
    }
};

} // namespace popuptest
