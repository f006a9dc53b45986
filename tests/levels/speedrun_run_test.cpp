// A speedrun as a player meets it: from a completed game's save, the speedrunner tile and its tip's OK start the
// whole game as one long level; the prologue, the story and then every level of the three worlds follow each
// other with no result screen between them, one clock and one count of failures running through, each world's
// boss reached straight from the level 1 before it. World 3's level 1 opens the speedrun's own result screen,
// which keeps the run's medal and time and posts the time to the leaderboard; its Next plays the closing comic,
// whose end button leads to the bonus world's menu. The script is assembled from data/replays/speedrun.chain.
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <string>
#include <vector>

#include "platform/data/files.hpp"
#include "state/game.hpp"
#include "state/save_file.hpp"
#include "tests/support/game_fixture.hpp"
#include "tools/level_chain.hpp"

namespace {

const std::filesystem::path kReplays = gameDataFolder() / "replays";

std::string fileText(const std::filesystem::path& path) {
    auto text = eng::files::readText(path, 1u << 20);
    return text ? *text : std::string();
}

// The world a speedrun room belongs to, by its name (the story's scenes are world 1's).
int worldOf(const std::string& room) {
    if (room.rfind("rooW2_", 0) == 0) return 2;
    if (room.rfind("rooW3_", 0) == 0) return 3;
    return 1;
}

TEST(SpeedrunRun, TheWholeGamePlaysAsOneLevelWithNoResultScreenBetweenItsRooms) {
    const tools::ChainList list = tools::parseChainList(fileText(kReplays / "speedrun.chain"), kReplays);
    ASSERT_TRUE(list.errors.empty()) << list.errors.front();
    gametest::GameFixture g;
    std::filesystem::copy_file(list.save, saveFilePath(g.data.path));
    struct Start {
        long frame;
        int room;
        double world, speedrun;
    };
    std::vector<Start> starts;
    g.world().onRoomStart = [&](long frame, int room) {
        starts.push_back({frame, room, g.global().currentWorld, g.global().speedRunnerMode});
    };
    const eng::InputScript script = eng::InputScript::parse(fileText(kReplays / "speedrun.input"));
    ASSERT_TRUE(script.errors.empty());
    g.game->world.start(rooInit);
    bool resultScreen = false;
    while (g.world().frame() < script.lastFrame() + 120) {
        g.runTo(g.world().frame() + 1, script);
        resultScreen = resultScreen || g.world().exists(objScreenWinSpeedrunner1);
    }

    for (const std::string& report : g.reports)
        EXPECT_EQ(report.find("failure"), std::string::npos) << report;
    EXPECT_EQ(g.global().currentDeaths, 0);

    // From the run's first room on, the rooms are the list's, in its order, each entered once.
    const int first = g.game->registry.roomNumber(list.rooms.front().name);
    auto at = std::find_if(starts.begin(), starts.end(), [&](const Start& s) { return s.room == first; });
    ASSERT_NE(at, starts.end());
    ASSERT_GE(static_cast<std::size_t>(starts.end() - at), list.rooms.size());
    const long runStart = at->frame;
    for (std::size_t i = 0; i < list.rooms.size(); ++i, ++at) {
        const std::string& name = list.rooms[i].name;
        SCOPED_TRACE(name);
        EXPECT_EQ(at->room, g.game->registry.roomNumber(name));
        EXPECT_EQ(at->speedrun, 1) << "the run is on in every room";
        if (name.find("_Boss") != std::string::npos) {
            EXPECT_EQ(at->world, worldOf(name)) << "each boss room sets its world";
        }
        // A level leads straight on: its exit (reported every 10 frames from the win) is the last thing in it.
        // (The credits between the rescues are a scene with no exit of its own.)
        if (i + 1 < list.rooms.size() && name != "rooCreditsPre") {
            long exit = -1;
            for (const std::string& r : g.reports) {
                const auto space = r.find(' ');
                const long frame = std::stol(r.substr(0, space));
                if (exit < 0 && frame >= at->frame && r.substr(space + 1) == "exit " + name) exit = frame;
            }
            ASSERT_GE(exit, 0) << "won";
            EXPECT_LE((at + 1)->frame - exit, 10) << "no result screen waits for Next";
        }
    }

    // After the last level: the speedrun's result screen, the closing comic, and the bonus world's menu.
    EXPECT_TRUE(resultScreen);
    ASSERT_NE(at, starts.end());
    EXPECT_EQ(at->room, rooComicRevealPlan);
    EXPECT_EQ(at->speedrun, 1) << "the comic is still part of the run";
    EXPECT_EQ(g.world().room(), rooMenuLevelWorldBonus);
    EXPECT_EQ(g.global().speedRunnerMode, 0) << "the run is over";

    // The run's medal and time are kept, and its time is posted: one clock ran through the whole run, about a
    // second for every 45 frames played (it waits out dialogs), far more than any one level's.
    Global saved;
    loadOrCreateSaveFile(saved, g.data.path);
    EXPECT_EQ(saved.worldSpeedrunnerTotalScore, 3) << "gold: not one paradox in the whole run";
    const double time = saved.worldSpeedrunnerTotalTime;
    EXPECT_GE(time, (at->frame - runStart) / 45 / 2);
    // (A room that fades out ticks the clock once more; each room starts its own second.)
    EXPECT_LE(time, (at->frame - runStart) / 45 + static_cast<double>(list.rooms.size()));
    const std::vector<std::string>& calls = g.fakes.steam.calls;
    EXPECT_NE(std::find(calls.begin(), calls.end(),
                        "uploadLeaderboardScore Speedrunner Mode " + std::to_string(static_cast<int>(time))),
              calls.end());
}

} // namespace
