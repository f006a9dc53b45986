#pragma once
// The whole start-up on the headless engine, from frame 0: the room changes as they happen, and helpers to run
// to a frame of the room that is running.
#include <gtest/gtest.h>

#include <string>
#include <utility>
#include <vector>

#include "tests/support/game_fixture.hpp"

namespace startup_test {

struct StartedGame : gametest::GameFixture {
    std::vector<std::pair<long, int>> roomStarts; // (frame, room), in order

    explicit StartedGame(eng::SystemInfo system = {}) : gametest::GameFixture(system) {
        world().onRoomStart = [this](long frame, int room) { roomStarts.emplace_back(frame, room); };
    }
    // Starts the game at frame 0 (write any save file into data.path first).
    void start() { game->start(); }
    long frame() { return world().frame(); }
    std::filesystem::path saveFile() const { return data.path / "TarnivoData.ini"; }
    // Runs until the running room's own frame counter reaches `roomFrame`.
    void runToRoomFrame(long roomFrame) {
        while (world().roomFrame() < roomFrame)
            game->step();
    }
    // Runs until the given room has started (at most `limit` frames).
    void runUntilRoom(int room, long limit = 400) {
        for (long k = 0; k < limit && world().room() != room; ++k)
            game->step();
        ASSERT_EQ(world().room(), room);
    }
    int startsOf(int room) const {
        int n = 0;
        for (const auto& s : roomStarts)
            n += s.second == room ? 1 : 0;
        return n;
    }
};

} // namespace startup_test
