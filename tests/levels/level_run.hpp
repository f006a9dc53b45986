#pragma once
// Every campaign level ships with its solution replay: the headless runner plays the level from its start with
// the replay's input and must reach the level's exit with no time paradox, within a frame budget. A level that
// can no longer be won fails here. Each level also asks something of the player: the replay with its key jump
// taken out (or a wrong jump put in) must raise a paradox.
//
// Replays live in data/replays/<room>.input. Their frame numbers are the runner's own: with --room, frame 0 is
// the start-up room and the level's room is created in frame 1, so the replay runs exactly as
//   tarnivo-headless --room ROOM --input data/replays/ROOM.input
// runs it.
//
// The checks are written once (levels_test.cpp); each group of levels lists its rooms and wrong moves in a file
// of its own (world1_levels.cpp, ...) and instantiates the checks for them, so that every level is a test case
// of its own and the groups run side by side.
#include <gtest/gtest.h>

#include <ostream>
#include <string>

namespace leveltest {

struct LevelRun {
    int status = 0;
    long exitFrame = -1;    // the first "exit" report
    long failureFrame = -1; // the first "failure" report
    std::string failureCode;
    std::string output, errors;
};

// Runs `room` on the headless runner for `frames` frames with `script` as its input, the way
//   tarnivo-headless --room ROOM --input FILE --frames N
// does, and reads the first exit and the first failure from its report lines ("frame F exit NAME").
LevelRun runLevel(const std::string& room, const std::string& script, long frames);
// The replay of `room` from data/replays/; empty when there is none.
std::string replayOf(const std::string& room);
// The replay with the event line that starts with `event` ("516 tap up") taken out; empty if it has none, so
// that a replay edited without its test fails loudly.
std::string without(const std::string& script, const std::string& event);

struct Level {
    const char* room;
    long budget; // frames the runner gets; the exit must come before the end
    // A boss that lies dead until the hero's first stomp: walking his pen without a jump, nothing ever happens,
    // so nothing fails either (the level is not won all the same).
    bool waitsForTheFirstStomp = false;
};

// A replay changed in one place, and the paradox it must raise ("" for a move that only leaves the level unwon).
struct WrongMove {
    const char* room;
    const char* what;
    const char* removed; // the replay's event line taken out ("" for none)
    const char* added;   // an event line put in ("" for none)
    const char* code;    // the paradox it raises; "" for none
    long budget = 720;   // frames the runner gets
};

inline void PrintTo(const Level& level, std::ostream* os) { *os << level.room; }
inline void PrintTo(const WrongMove& move, std::ostream* os) { *os << move.room << ": " << move.what; }

struct LevelReplay : ::testing::TestWithParam<Level> {};
struct LevelWrongMove : ::testing::TestWithParam<WrongMove> {};

// Test names from the room ("rooW1_Level7") and, for wrong moves, their place in the table.
std::string levelName(const ::testing::TestParamInfo<Level>& info);
std::string wrongMoveName(const ::testing::TestParamInfo<WrongMove>& info);

} // namespace leveltest

// Instantiates the level checks for a table of levels and a table of wrong moves under the name `group`.
#define TARNIVO_LEVELS(group, levels, wrongMoves)                                                                    \
    INSTANTIATE_TEST_SUITE_P(group, LevelReplay, ::testing::ValuesIn(levels), leveltest::levelName);                  \
    INSTANTIATE_TEST_SUITE_P(group, LevelWrongMove, ::testing::ValuesIn(wrongMoves), leveltest::wrongMoveName)
