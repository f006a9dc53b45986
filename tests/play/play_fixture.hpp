#pragma once
// A level room built in the test around the room controller and the real player, for the frame-exact tests
// of level play. The floor is one wide ground block whose top is at kFloorTop; a hero standing on it has his
// origin kStandY.
#include <gtest/gtest.h>

#include <string>

#include "play/controller.hpp"
#include "play/player.hpp"
#include "tests/support/game_fixture.hpp"

namespace playtest {

inline constexpr double kFloorTop = 600;
inline constexpr double kStandY = 552; // the hero's mask ends 48 px below his origin

inline std::string floorAt(double top = kFloorTop) {
    return "instance objBlock1 0 " + std::to_string(top) + " xscale 200\n";
}

struct PlayGame {
    gametest::GameFixture game;

    PlayGame() = default;
    explicit PlayGame(eng::SystemInfo system) : game(system) {}

    eng::World& world() { return game.world(); }
    Global& global() { return game.global(); }
    long frame() { return world().frame(); }
    void runFrames(long n, const eng::InputScript& script = {}) { game.runTo(frame() + n, script); }
    ObjPlayer* hero() { return world().first<ObjPlayer>(); }
    ObjController* controller() { return world().first<ObjController>(); }

    // Fills `room` with `contents` and then the controller (which must see the player at its creation), and
    // starts the game there.
    void startIn(int room, const std::string& contents, const std::string& size = "size 6400 768\n") {
        game.setRoom(room, size + contents + "instance objController 0 0\n");
        game.startIn(room);
    }
    bool reported(const std::string& line) const {
        for (const std::string& r : game.reports)
            if (r == line) return true;
        return false;
    }
    int reportsContaining(const std::string& text) const {
        int n = 0;
        for (const std::string& r : game.reports) n += r.find(text) != std::string::npos ? 1 : 0;
        return n;
    }
    // Presses (and next frame releases) a key between frames.
    void pressKey(int key) { world().input.keyDown(key); }
    void releaseKey(int key) { world().input.keyUp(key); }
};

struct PlayRoom : ::testing::Test, PlayGame {};

} // namespace playtest
