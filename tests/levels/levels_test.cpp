// The checks that every campaign level passes; the tables of levels are in the files beside this one.
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include "platform/data/files.hpp"
#include "tests/levels/level_run.hpp"
#include "tests/support/game_fixture.hpp"
#include "tools/headless_runner.hpp"

namespace leveltest {

// Plays level rooms on the headless runner inside the test process and judges them by the report
// lines it prints. A script, either a stored replay, an edited one or an empty one, goes into a
// temporary input file, and the printed text comes back as a LevelRun that the parameterized
// checks compare with their table entry. The room-file check alone skips the runner and inspects
// the loaded room. The helpers assert nothing themselves: they answer with an empty string or a
// frame of -1, which the checks must test for.
LevelRun runLevel(const std::string& room, const std::string& script, long frames) {
    gametest::TempFolder folder;
    const std::filesystem::path input = folder.path / (room + ".input");
    // The unnamed stream is destroyed at the end of this statement, so the script is flushed and
    // closed before the runner opens the file.
    std::ofstream(input) << script;
    std::vector<std::string> args = {"tarnivo-headless", "--room", room,          "--input",
                                     input.string(),     "--frames", std::to_string(frames)};
    std::vector<char*> argv;
    // These pointers refer into the strings of args, so args must stay alive and unchanged until
    // the runner returns.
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
        // Keeps only lines shaped like "frame 543 exit rooW1_Level8", which gives frame 543 and
        // what "exit"; other lines are skipped.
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

std::string without(const std::string& script, const std::string& event) {
    std::istringstream in(script);
    std::string kept;
    bool found = false;
    for (std::string line; std::getline(in, line);) {
        // Matches at the start of the line only, so "12 tap up" leaves "112 tap up" alone; every
        // line with that start is dropped.
        if (line.rfind(event, 0) == 0) {
            found = true;
            continue;
        }
        kept += line + "\n";
    }
    return found ? kept : std::string();
}

std::string levelName(const ::testing::TestParamInfo<Level>& info) { return info.param.room; }
std::string wrongMoveName(const ::testing::TestParamInfo<WrongMove>& info) {
    return std::string(info.param.room) + "_" + std::to_string(info.index);
}

TEST_P(LevelReplay, TheRoomFileLoadsWithNoProblemsAndListsTheHeroBeforeTheController) {
    const Level& level = GetParam();
    gametest::GameFixture fixture;
    Game& game = *fixture.game;
    const std::string file = std::string(level.room) + ".room";
    for (const std::string& problem : game.loadAllRooms())
        EXPECT_NE(problem.rfind(file, 0), 0u) << problem;
    const eng::RoomInfo* room = game.registry.room(game.registry.roomNumber(level.room));
    ASSERT_NE(room, nullptr);
    // The controller decides at its creation whether this is a level room, by looking for the hero (the plain
    // player or one of his family: the forward player of the prologue, a power-up form).
    const std::vector<int>& heroes = game.registry.familyOf(objPlayer);
    int hero = -1, controller = -1;
    for (std::size_t i = 0; i < room->instances.size(); ++i) {
        const int object = room->instances[i].object;
        if (hero < 0 && std::find(heroes.begin(), heroes.end(), object) != heroes.end()) hero = static_cast<int>(i);
        if (object == objController) controller = static_cast<int>(i);
    }
    ASSERT_GE(hero, 0);
    // A room without a controller fails here too, since -1 is never greater than a hero index of 0
    // or more.
    EXPECT_GT(controller, hero);
    EXPECT_TRUE(room->viewsEnabled);
}

TEST_P(LevelReplay, TheReplayWinsTheLevelWithNoParadoxWithinItsBudget) {
    const Level& level = GetParam();
    const std::string script = replayOf(level.room);
    ASSERT_FALSE(script.empty()) << "no replay for " << level.room;
    LevelRun run = runLevel(level.room, script, level.budget);
    ASSERT_EQ(run.status, 0) << run.errors;
    EXPECT_EQ(run.failureFrame, -1) << "paradox " << run.failureCode << " at frame " << run.failureFrame;
    EXPECT_GT(run.exitFrame, 0) << run.output;
    EXPECT_LT(run.exitFrame, level.budget);
}

TEST_P(LevelReplay, WalkingThroughWithoutJumpingNeverWins) {
    const Level& level = GetParam();
    LevelRun run = runLevel(level.room, "", level.budget);
    EXPECT_EQ(run.exitFrame, -1);
    if (!level.waitsForTheFirstStomp) {
        EXPECT_GT(run.failureFrame, 0);
    }
}

TEST_P(LevelWrongMove, RaisesItsParadoxAndTheLevelIsNotWon) {
    const WrongMove& move = GetParam();
    std::string script = replayOf(move.room);
    if (*move.removed) {
        script = without(script, move.removed);
        ASSERT_FALSE(script.empty()) << "the replay has no line " << move.removed;
    }
    // The added event goes last even when its frame is earlier, as with "560 tap up" after "1300
    // tap up".
    script += move.added;
    LevelRun run = runLevel(move.room, script, move.budget);
    ASSERT_EQ(run.status, 0) << run.errors;
    // For a move with code "", this demands that no failure code was read, because failureCode
    // then stays empty.
    EXPECT_EQ(run.failureCode, move.code) << run.output;
    EXPECT_EQ(run.exitFrame, -1);
}

} // namespace leveltest
