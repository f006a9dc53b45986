#pragma once
// One running game: its tables, its world, its platform services and its global game state. The desktop
// game, the headless runner and the tests each make one; nothing of it is a process-wide singleton.
#include <filesystem>
#include <functional>
#include <optional>
#include <memory>
#include <string>
#include <vector>

#include "platform/engine/world.hpp"
#include "platform/services/services.hpp"
#include "state/global.hpp"
#include "state/views.hpp"

struct GameSetup {
    std::filesystem::path dataFolder;          // the working directory: save file, levels, screenshots
    eng::SystemInfo system;                    // Linux desktop unless a test says otherwise
    eng::Renderer* renderer = nullptr;         // null: draw nothing (headless)
    eng::Services services;                    // borrowed; every pointer set
    std::uint64_t seed = 0x7a12c0ffee;
};

class Game {
public:
    explicit Game(const GameSetup& setup);
    Game(const Game&) = delete;
    Game& operator=(const Game&) = delete;

    eng::Registry registry;
    eng::World world;
    eng::Services services;
    Global global; // the global game state: global.hpCurrent, global.fadeToRoom ...

    // Reports of game events that tools and tests watch, one text each: "failure 0x00c04", "exit rooW1_Level1".
    std::function<void(const std::string&)> onReport;
    void report(const std::string& text) const {
        if (onReport) onReport(text);
    }
    // What the game asks of the window: its caption, full screen or a window, the orientation lock. The start-up
    // sets it; the desktop backend applies it whenever displayRequests has grown since it last looked.
    DisplaySetup display;
    int displayRequests = 0;

    // Problems found while loading the tables and rooms (an unknown object in a room file ...). A room's file
    // is read when the room is first used, so its problems join the list then, each also told to
    // onLoadProblem.
    std::vector<std::string> loadProblems;
    std::function<void(const std::string&)> onLoadProblem;
    // Reads every room's file now (as a check of them all) and gives the problems found so far.
    const std::vector<std::string>& loadAllRooms();

    // Starts the game in its first room (frame 0).
    void start();
    // Runs the start-up's creation work, then enters `room` instead of the intros. `reverse` says whether reverse
    // play is on when the room starts, as the level grid (a menu room) leaves it on, or off as for the forward
    // prologue; by default it stays as the start-up leaves it.
    void startInRoom(int room, std::optional<bool> reverse = std::nullopt);
    void step() { world.step(); }

    static Game& of(eng::World& w) { return *static_cast<Game*>(w.context); }
};

// Fills a registry with every object, sprite, sound, background and room of the game and binds the objects'
// behaviour; each room's file in `roomsFolder` is read when the room is first used, its problems told to
// `roomProblem`. Returns the problems of the tables.
using RoomProblemSink = std::function<void(const std::string&)>;
std::vector<std::string> buildGameRegistry(eng::Registry& registry, const std::filesystem::path& roomsFolder,
                                           const RoomProblemSink& roomProblem = nullptr);

// The folder of the game's own data files (rooms, replays) in the source tree.
std::filesystem::path gameDataFolder();
