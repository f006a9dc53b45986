#pragma once
// A whole game on the headless engine, for tests: a fresh temporary data folder, recording fakes for every
// platform service, Linux desktop unless the test says otherwise. Rooms can be built in the test.
#include <filesystem>
#include <memory>
#include <random>
#include <string>

#include "platform/engine/room_file.hpp"
#include "platform/headless/input_script.hpp"
#include "platform/services/services.hpp"
#include "state/game.hpp"
#include "tests/support/temp_folder.hpp"

namespace gametest {

// A fresh data folder for one game; `path` names it.
struct TempFolder {
    testsupport::TempFolder folder;
    std::filesystem::path path = folder.path();
};

struct GameFixture {
    TempFolder data;
    eng::FakeServiceSet fakes;
    std::unique_ptr<Game> game;
    std::vector<std::string> reports; // "failure 0x00c04", "exit rooW1_Level1", each with its frame: "12 failure ..."

    explicit GameFixture(eng::SystemInfo system = {}) {
        GameSetup setup;
        setup.dataFolder = data.path;
        setup.system = system;
        setup.services = fakes.services();
        game = std::make_unique<Game>(setup);
        game->onReport = [this](const std::string& t) {
            reports.push_back(std::to_string(game->world.frame()) + " " + t);
        };
    }
    eng::World& world() { return game->world; }
    Global& global() { return game->global; }

    // Replaces a room's contents (the room keeps its number and name) with the given text in the room file
    // format, e.g. "size 2048 768\ninstance objPlayer 1500 600\n".
    void setRoom(int number, const std::string& text) {
        // Nothing of the room's data file stays: its views, backgrounds and size belong to its level.
        eng::RoomInfo* r = game->registry.roomMutable(number);
        eng::RoomInfo fresh;
        fresh.number = r->number;
        fresh.name = r->name;
        *r = fresh;
        eng::parseRoomText(text, game->registry, *r);
    }
    // Gives a room whose data file does not exist yet an empty one, so that a test can pass through it (the game
    // enters no room without data).
    void standIn(int number) {
        if (!game->registry.room(number)->hasData) setRoom(number, "");
    }
    // Starts the game directly in a room, after the start-up's creation work.
    void startIn(int room) { game->startInRoom(room); }
    // Runs frames until the world's frame counter reaches `frame`, feeding the script's events.
    void runTo(long frame, const eng::InputScript& script = {}) {
        while (world().frame() < frame) {
            script.feed(world().frame() + 1, world());
            game->step();
        }
    }
};

} // namespace gametest
