// Every campaign level ships with its solution replay: the headless runner plays the level from its start with
// the replay's input and must reach the level's exit with no time paradox, within a frame budget. A level that
// can no longer be won fails here. Each level also asks something of the player: the replay with its key jump
// taken out (or a wrong jump put in) must raise a paradox.
//
// Replays live in data/replays/<room>.input. Their frame numbers are the runner's own: with --room, frame 0 is
// the start-up room and the level's room is created in frame 1, so the replay runs exactly as
//   tarnivo-headless --room ROOM --input data/replays/ROOM.input
// runs it.
#include <gtest/gtest.h>

#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include "platform/data/files.hpp"
#include "tests/support/game_fixture.hpp"
#include "tools/headless_runner.hpp"

namespace {

struct LevelRun {
    int status = 0;
    long exitFrame = -1;         // the first "exit" report
    long failureFrame = -1;      // the first "failure" report
    std::string failureCode;
    std::string output, errors;
};

// Runs `room` on the headless runner for `frames` frames with `script` as its input, the way
//   tarnivo-headless --room ROOM --input FILE --frames N
// does, and reads the first exit and the first failure from its report lines ("frame F exit NAME").
LevelRun runLevel(const std::string& room, const std::string& script, long frames) {
    gametest::TempFolder folder;
    const std::filesystem::path input = folder.path / (room + ".input");
    std::ofstream(input) << script;
    std::vector<std::string> args = {"tarnivo-headless", "--room", room,          "--input",
                                     input.string(),     "--frames", std::to_string(frames)};
    std::vector<char*> argv;
    for (std::string& a : args) argv.push_back(a.data());
    std::ostringstream out, err;
    LevelRun run;
    run.status = runHeadless(static_cast<int>(argv.size()), argv.data(), out, err);
    run.output = out.str();
    run.errors = err.str();
    std::istringstream lines(run.output);
    std::string word, what;
    long frame = 0;
    for (std::string line; std::getline(lines, line);) {
        std::istringstream l(line);
        if (!(l >> word >> frame >> what) || word != "frame") continue;
        if (what == "exit" && run.exitFrame < 0) run.exitFrame = frame;
        if (what == "failure" && run.failureFrame < 0) {
            run.failureFrame = frame;
            l >> run.failureCode;
        }
    }
    return run;
}

std::string replayOf(const std::string& room) {
    auto text = eng::files::readText(gameDataFolder() / "replays" / (room + ".input"), 1u << 20);
    return text ? *text : std::string();
}

// The replay with the event line that starts with `event` ("516 tap up") taken out; empty if it has none, so
// that a replay edited without its test fails loudly.
std::string without(const std::string& script, const std::string& event) {
    std::istringstream in(script);
    std::string kept;
    bool found = false;
    for (std::string line; std::getline(in, line);) {
        if (line.rfind(event, 0) == 0) {
            found = true;
            continue;
        }
        kept += line + "\n";
    }
    return found ? kept : std::string();
}

struct Level {
    const char* room;
    long budget; // frames the runner gets; the exit must come before the end
};

// World 1 in play order after the prologue: levels 28, 27 and 26.
constexpr Level kLevels[] = {
    {"rooW1_Level7", 720},
    {"rooW1_Level1_10", 720},
    {"rooW1_Level1_9", 720},
};

TEST(Levels, EachRoomFileLoadsWithNoProblemsAndListsTheHeroBeforeTheController) {
    gametest::GameFixture fixture;
    Game& game = *fixture.game;
    for (const Level& level : kLevels) {
        SCOPED_TRACE(level.room);
        const std::string file = std::string(level.room) + ".room";
        for (const std::string& problem : game.loadProblems) EXPECT_NE(problem.rfind(file, 0), 0u) << problem;
        const eng::RoomInfo* room = game.registry.room(game.registry.roomNumber(level.room));
        ASSERT_NE(room, nullptr);
        // The controller decides at its creation whether this is a level room, by looking for the hero.
        int hero = -1, controller = -1;
        for (std::size_t i = 0; i < room->instances.size(); ++i) {
            if (room->instances[i].object == objPlayer && hero < 0) hero = static_cast<int>(i);
            if (room->instances[i].object == objController) controller = static_cast<int>(i);
        }
        ASSERT_GE(hero, 0);
        EXPECT_GT(controller, hero);
        EXPECT_TRUE(room->viewsEnabled);
        EXPECT_EQ(room->views[0].follow, objPlayer);
    }
}

TEST(Levels, EachReplayWinsItsLevelWithNoParadoxWithinItsBudget) {
    for (const Level& level : kLevels) {
        SCOPED_TRACE(level.room);
        const std::string script = replayOf(level.room);
        ASSERT_FALSE(script.empty()) << "no replay for " << level.room;
        LevelRun run = runLevel(level.room, script, level.budget);
        ASSERT_EQ(run.status, 0) << run.errors;
        EXPECT_EQ(run.failureFrame, -1) << "paradox " << run.failureCode << " at frame " << run.failureFrame;
        EXPECT_GT(run.exitFrame, 0) << run.output;
        EXPECT_LT(run.exitFrame, level.budget);
    }
}

TEST(Levels, WalkingThroughWithoutJumpingNeverWins) {
    for (const Level& level : kLevels) {
        SCOPED_TRACE(level.room);
        LevelRun run = runLevel(level.room, "", level.budget);
        EXPECT_EQ(run.exitFrame, -1);
        EXPECT_GT(run.failureFrame, 0);
    }
}

// The wrong moves, one table: a replay changed in one place, and the paradox it must raise.
struct WrongMove {
    const char* room;
    const char* what;
    const char* removed; // the replay's event line taken out ("" for none)
    const char* added;   // an event line put in ("" for none)
    const char* code;    // the paradox it raises
};

constexpr WrongMove kWrongMoves[] = {
    // Level 28: the spikes on the ground must be jumped, the hanging ones walked under.
    {"rooW1_Level7", "no jump out from under the second ledge", "516 tap up", "", "00x0e08"},
    {"rooW1_Level7", "a jump under the first ledge", "", "200 tap up\n", "00x0e08"},
    // Level 27: every dead gnome must be stomped; the pair asks for the bounce off the first onto the second.
    {"rooW1_Level1_10", "the first gnome left lying", "52 tap up", "", "0x03h01"},
    {"rooW1_Level1_10", "the pair left lying", "237 tap up", "", "0x03h01"},
    // Level 26: the living gnomes must be jumped clean over: walking into one hurts, landing on one kills it.
    {"rooW1_Level1_9", "walking into the first gnome", "50 tap up", "", "0x00c04"},
    {"rooW1_Level1_9", "landing on the first gnome", "50 tap up", "25 tap up\n", "0xf0c02"},
    {"rooW1_Level1_9", "walking into the gnome on the bank", "350 tap up", "", "0x00c04"},
};

TEST(Levels, TheWrongMoveRaisesAParadoxAndTheLevelIsNotWon) {
    for (const WrongMove& move : kWrongMoves) {
        SCOPED_TRACE(std::string(move.room) + ": " + move.what);
        std::string script = replayOf(move.room);
        if (*move.removed) {
            script = without(script, move.removed);
            ASSERT_FALSE(script.empty()) << "the replay has no line " << move.removed;
        }
        script += move.added;
        LevelRun run = runLevel(move.room, script, 720);
        ASSERT_EQ(run.status, 0) << run.errors;
        EXPECT_EQ(run.failureCode, move.code) << run.output;
        EXPECT_EQ(run.exitFrame, -1);
    }
}

} // namespace
