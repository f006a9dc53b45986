#pragma once
// One run of a level room on a fresh headless game, as the headless runner plays it (frame 0 is the start-up
// room, the level's room is created in frame 1): what the level tools (the room map, the level finder) build
// on. The run stops at the first exit or time paradox unless told to go on.
#include <filesystem>
#include <string>
#include <vector>

#include "platform/headless/input_script.hpp"

namespace tools {

// A data folder of its own for one run of a game, removed afterwards.
struct ScratchFolder {
    std::filesystem::path path;
    ScratchFolder();
    ~ScratchFolder();
    ScratchFolder(const ScratchFolder&) = delete;
    ScratchFolder& operator=(const ScratchFolder&) = delete;
};

struct PlayOptions {
    long frames = 1200;        // frames the run gets at most, frame 0 included
    bool stopAtEnd = true;     // stop at the first exit or paradox
    bool tracePath = false;    // record where the hero is in every frame of the level's room
    int stallFrames = 0;       // > 0: stop when the hero has not moved sideways for this many frames
};

struct HeroPoint {
    long frame;
    double x, y;
};

struct PlayResult {
    bool roomFound = false;
    long exitFrame = -1;
    long failureFrame = -1;
    std::string failureCode;
    long stuckFrame = -1; // with stallFrames: the frame the hero stopped in (walked into a wall)
    long framesRun = 0;
    std::vector<HeroPoint> path; // with tracePath
    bool won() const { return exitFrame >= 0 && failureFrame < 0; }
};

PlayResult playRoom(const std::string& room, const eng::InputScript& script, const PlayOptions& options);

// A script of taps of the jump key (Up) at the given frames, one line each.
std::string jumpScript(const std::vector<long>& frames);

} // namespace tools
