#pragma once
// The level chain: one input script that plays a run of levels as a player meets them, from the start-up
// through the menus, each level by its own solution replay and Next on each result screen between them.
// It is assembled by playing the game: each level's replay is shifted to the frame its room really starts,
// so that a level that gets longer or shorter moves every later one along with it.
//
// A chain list names the run, one line each:
//
//   # comment lines at the top open the assembled script (what the run is, how to run it)
//   save FILE                 the save file the run starts from (relative to the list's folder); none: a new game
//   FRAME EVENT ...           opening events, as in an input script: the menus up to the first level
//   room NAME [replay FILE]   a room, played by NAME.input from the replays folder (the list's folder), or by
//                             FILE from that folder (`replay none`: no input, the room plays itself)
//   +FRAMES EVENT ...         after the last room: events that many frames after its exit (Next on its result
//                             screen, what follows it)
//   next tap | next none      from here on, Next is tapped after each room (the default), or none is: the
//                             rooms lead on by themselves (the story's scenes, a speedrun's levels)
//
// After every room but the last, unless `next none` holds, Next is tapped (Z) a little after the room's first
// exit, once the result screen takes it; the last room's result screen is left up. A room that leads on by
// itself ends at its exit or when another room starts (a scene reports no exit).
#include <filesystem>
#include <string>
#include <vector>

namespace tools {

struct ChainList {
    std::vector<std::string> opening; // the comment lines at the top, '#' included
    std::filesystem::path save;       // empty: a new game
    std::string events;               // the opening events, one a line
    std::string closing;              // the events after the last room, "+FRAMES EVENT" a line
    struct Room {
        std::string name;
        std::filesystem::path replay; // empty: no input
        bool next = true;             // Next is tapped after its exit
    };
    std::vector<Room> rooms; // in play order
    std::vector<std::string> roomNames() const;
    std::vector<std::string> errors; // "line 4: ..."
};

// Reads a chain list; paths are taken relative to `folder`.
ChainList parseChainList(const std::string& text, const std::filesystem::path& folder);

struct ChainStep {
    std::string room;
    long startFrame = -1; // the frame the room started in
    long exitFrame = -1;  // its first exit
};

struct ChainResult {
    bool ok = false;
    std::string error;  // why the chain could not be assembled
    std::string script; // the assembled input script
    std::vector<ChainStep> steps;
    long lastFrame = 0; // the last room's exit, or the last closing event
};

struct ChainOptions {
    int nextDelay = 30;        // frames from a level's first exit to its Next
    long roomTimeout = 4000;   // frames to wait for a room to start
    long levelTimeout = 20000; // frames a level gets to reach its exit
};

// Plays the chain and writes the script that plays it; fails at the first level that does not start, raises a
// paradox or does not reach its exit.
ChainResult assembleChain(const ChainList& list, const ChainOptions& options);

// Shifts every event line of an input script by `by` frames, keeping each line's own comment and dropping
// comment lines; "" for a line that is not an event.
std::string shiftScript(const std::string& script, long by);

} // namespace tools
