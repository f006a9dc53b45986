#pragma once
// A whole game started in one of the menu rooms, with the rooms as they ship, for the frame-exact tests of the
// menus. Frames are counted from the room's start (frame 0 is the frame the room's instances were created in).
#include <gtest/gtest.h>

#include <algorithm>
#include <string>

#include "state/save_file.hpp"
#include "tests/support/game_fixture.hpp"

namespace menutest {

struct MenuGame {
    gametest::GameFixture game;

    eng::World& world() { return game.world(); }
    Global& global() { return game.global(); }
    long roomFrame() { return world().roomFrame(); }

    // Writes a key of the save file before the game starts (the menu rooms read the file back at their start).
    void saveKey(const char* section, const std::string& key, double value) {
        saveWriteReal(game.data.path, section, key, value);
    }
    void startIn(int room) { game.startIn(room); }
    // Runs until the current room has run `frame` frames (or the room changes).
    void runToRoomFrame(long frame) {
        const int room = world().room();
        while (roomFrame() < frame && world().room() == room && !world().ended()) game.runTo(world().frame() + 1);
    }
    void runFrames(long n) { game.runTo(world().frame() + n); }
    // Runs until the room is `room`, at most `limit` frames; true when it got there.
    bool runUntilRoom(int room, long limit = 200) {
        for (long k = 0; k < limit && world().room() != room; ++k) runFrames(1);
        return world().room() == room;
    }
    // A left click (press in the next frame, release in the one after) at a room position.
    void clickAt(double x, double y) {
        world().input.mouseMoveTo(x, y);
        world().input.mouseDown(eng::MouseButton::Left);
        runFrames(1);
        world().input.mouseUp(eng::MouseButton::Left);
    }
    // A click on the first instance of an object, where it stands.
    void clickOn(int object) {
        eng::Instance* i = world().first(object);
        ASSERT_NE(i, nullptr) << "no instance of object " << object;
        clickAt(i->x, i->y);
    }
    bool played(int sound) const {
        const auto& log = game.game->world.sound.log;
        return std::find(log.begin(), log.end(), "play " + std::to_string(sound)) != log.end();
    }
    int playCount(int sound) const {
        const auto& log = game.game->world.sound.log;
        return static_cast<int>(std::count(log.begin(), log.end(), "play " + std::to_string(sound)));
    }
    void clearSounds() { game.game->world.sound.log.clear(); }
};

struct MenuRoom : ::testing::Test, MenuGame {};

} // namespace menutest
