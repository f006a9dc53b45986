/*
 * Plays one room from a fresh game and boils the run down to a few frame numbers. The game's text
 * reports set the exit and failure frames while the loop feeds input, steps, and watches the
 * hero's position for the path and the stall check.
 */
#include "tools/room_play.hpp"

#include <cmath>
#include <random>
#include <sstream>

#include "platform/data/files.hpp"
#include "platform/engine/world.hpp"
#include "play/room_kinds.hpp"
#include "state/game.hpp"
#include "state/ids.hpp"

namespace tools {

ScratchFolder::ScratchFolder() {
    std::random_device rd;
    path = std::filesystem::temp_directory_path() / ("tarnivo-tools-" + std::to_string(rd()) + std::to_string(rd()));
    eng::files::makeDirectories(path);
}

ScratchFolder::~ScratchFolder() {
    std::error_code ec;
    std::filesystem::remove_all(path, ec);
}

PlayResult playRoom(const std::string& room, const eng::InputScript& script, const PlayOptions& options) {
    PlayResult result;
    // Declared before the services and the game, so it is destroyed after them and the folder
    // outlives its users.
    ScratchFolder folder;
    eng::ServiceSet serviceSet(folder.path);
    GameSetup setup;
    setup.dataFolder = folder.path;
    setup.services = serviceSet.services();
    Game game(setup);
    eng::World& w = game.world;
    const int number = game.registry.roomNumber(room);
    if (number < 0) return result;
    result.roomFound = true;
    game.onReport = [&](const std::string& text) {
        std::istringstream in(text);
        std::string what;
        in >> what;
        // Only the first exit and the first failure count; later reports leave the frames as they
        // are.
        if (what == "exit" && result.exitFrame < 0) result.exitFrame = w.frame();
        if (what == "failure" && result.failureFrame < 0) {
            result.failureFrame = w.frame();
            in >> result.failureCode;
        }
    };
    script.feed(0, w);
    // As the runner enters it: in reverse play as the level grid does, the forward-only story rooms forwards.
    game.startInRoom(number, !rooms::isForwardStoryRoom(number));
    const int hero = objPlayer;
    // Far outside any room, so the first sighting of the hero counts as movement and sets
    // stillSince.
    double lastX = -1e9;
    long stillSince = -1;
    while (w.frame() < options.frames - 1 && !w.ended()) {
        if (options.stopAtEnd && (result.exitFrame >= 0 || result.failureFrame >= 0)) break;
        script.feed(w.frame() + 1, w);
        game.step();
        const eng::Instance* h = w.room() == number ? w.first(hero) : nullptr;
        if (options.tracePath && h) result.path.push_back({w.frame(), h->x, h->y});
        if (options.stallFrames > 0 && h) {
            // A dialog or an open tip holds the hero still on purpose: that is no wall.
            if (std::abs(h->x - lastX) > 0.5 || game.global.paused != 0 || w.exists(objDiagInfo))
                lastX = h->x, stillSince = w.frame();
            else if (w.frame() - stillSince >= options.stallFrames && result.exitFrame < 0) {
                // The frame he stopped in, not the one that noticed it: with stallFrames 20, a
                // hero last seen moving in frame 300 ends the run in frame 320 with stuckFrame
                // 300.
                result.stuckFrame = stillSince;
                break;
            }
        }
    }
    result.framesRun = w.frame() + 1;
    return result;
}

// Frames 10 and 25 give "10 tap up" and "25 tap up"; each line ends in a newline, so more script
// can be appended directly.
std::string jumpScript(const std::vector<long>& frames) {
    std::string s;
    for (long f : frames) s += std::to_string(f) + " tap up\n";
    return s;
}

} // namespace tools
