#pragma once
// The level finder: searches the frames at which to tap jump until a room is won, so that a layout can be
// proven winnable (and one it cannot win rethought). Depth first over jump frames, replaying from the start
// each time (a game cannot be copied mid-run): a run that ends in a paradox at frame F asks for one more jump
// in the frames before F; each candidate that gets further is tried, the middle of the widest stretch of
// working frames first, so that what it finds has slack. Deterministic: the same room gives the same replay.
#include <iosfwd>
#include <string>
#include <vector>

namespace tools {

struct FinderOptions {
    long frames = 1500;  // frames each run gets
    int window = 100;    // how far before a paradox a jump is looked for
    int step = 2;        // frames between the candidates tried
    int maxJumps = 60;
    int maxRuns = 6000;  // a search that has not won by then gives up
    std::string extra;   // input script lines played in every run besides the jumps (closing a tip, ...)
    std::vector<long> guess; // jumps tried first: when they win, no search is made (to re-centre a replay)
};

struct FinderResult {
    bool won = false;
    std::vector<long> jumps;
    long exitFrame = -1;
    int runs = 0;
    long furthestFailure = -1;      // when not won: the latest paradox any run reached
    std::string furthestCode;
    std::vector<long> furthestJumps; // the jumps of that run
    // For each jump, how many frames earlier and later it may come with the room still won (each alone).
    std::vector<int> slackEarly, slackLate;
};

FinderResult findJumps(const std::string& room, const FinderOptions& options, std::ostream* log);
// Measures the slack of each jump of a winning list (filled into result.slackEarly / slackLate), up to `most`.
void measureSlack(const std::string& room, long frames, FinderResult& result, int most = 15,
                  const std::string& extra = "");
// Moves each jump of a winning list to the middle of the frames at which it still wins (the others kept),
// a few passes over the list, so that every input gets as much slack on both sides as the layout allows.
void centreJumps(const std::string& room, long frames, FinderResult& result, int passes = 3, int most = 20,
                 const std::string& extra = "");

} // namespace tools
