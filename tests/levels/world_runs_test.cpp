// Worlds 2 and 3 as a player meets them once the worlds before are finished: from that save, the start-up and
// the menus to the world's boss, then every level of the world down to the lowest that has been built, each by
// its replay, Next on each result screen, with no paradox on the way; each level played keeps a medal and a best
// time, and the level after the last one played is open. Each script is assembled from a list of the rooms
// (data/replays/world2.chain, world3.chain).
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

class WorldRun : public ::testing::TestWithParam<int> {};

TEST_P(WorldRun, FromTheWorldBeforesEndTheBossAndEveryBuiltLevelAreWonInTurn) {
    const int world = GetParam();
    const std::string run = "world" + std::to_string(world);
    const tools::ChainList list = tools::parseChainList(fileText(kReplays / (run + ".chain")), kReplays);
    ASSERT_TRUE(list.errors.empty());
    ASSERT_GE(list.rooms.size(), 2u);
    gametest::GameFixture g;
    std::filesystem::copy_file(list.save, saveFilePath(g.data.path));
    std::vector<int> entered;
    g.world().onRoomStart = [&](long, int room) { entered.push_back(room); };
    const eng::InputScript script = eng::InputScript::parse(fileText(kReplays / (run + ".input")));
    ASSERT_TRUE(script.errors.empty());
    g.game->world.start(rooInit);
    g.runTo(script.lastFrame() + 900, script);

    for (const std::string& report : g.reports)
        EXPECT_EQ(report.find("failure"), std::string::npos) << report;
    // The rooms are met in the list's order: the boss (level 30) first, then one level lower each.
    std::vector<int> expected;
    for (const std::string& room : list.roomNames())
        expected.push_back(g.game->registry.roomNumber(room));
    std::vector<int> met;
    for (int room : entered)
        if (std::find(expected.begin(), expected.end(), room) != expected.end()) met.push_back(room);
    ASSERT_EQ(met, expected) << "every room of the list entered once, in turn";
    // What the result screens wrote (the last one may still be up, so the game has not read it back yet).
    Global saved;
    loadOrCreateSaveFile(saved, g.data.path);
    for (std::size_t i = 0; i < list.rooms.size(); ++i) {
        SCOPED_TRACE(list.rooms[i].name);
        const bool exited = std::any_of(g.reports.begin(), g.reports.end(), [&](const std::string& r) {
            return r.find(" exit " + list.rooms[i].name) != std::string::npos;
        });
        EXPECT_TRUE(exited);
        const LevelProgress& p = saved.level(world, 30 - static_cast<int>(i));
        EXPECT_GE(p.score, 1) << "a medal";
        EXPECT_GT(p.time, 0) << "a best time";
    }
    const int lowest = 31 - static_cast<int>(list.rooms.size());
    if (lowest > 1) {
        EXPECT_EQ(saved.level(world, lowest - 1).unlocked, 1) << "the level after the last one played is open";
    }
    if (lowest > 2) {
        EXPECT_EQ(saved.level(world, lowest - 2).unlocked, 0) << "and none beyond it";
    }
    if (world == 2 && lowest == 1) {
        EXPECT_EQ(g.world().room(), rooMenuLevelsWorld2) << "level 1's Next leads to the level grid";
        EXPECT_EQ(saved.level(3, 30).unlocked, 1) << "world 3's boss is open";
    }
    if (world == 3 && lowest == 1) {
        // The last of the campaign: level 1's Next plays the closing comic, whose end button leads to the grid.
        EXPECT_NE(std::find(entered.begin(), entered.end(), rooComicRevealPlan), entered.end());
        EXPECT_EQ(g.world().room(), rooMenuLevelsWorld3);
        EXPECT_EQ(saved.world4Unlocked, 1) << "the game is completed";
    }
    for (int before = 1; before < world; ++before)
        EXPECT_EQ(saved.level(before, 1).score, 3) << "world " << before << "'s medals are kept";
}

INSTANTIATE_TEST_SUITE_P(Worlds, WorldRun, ::testing::Values(2, 3),
                         [](const auto& info) { return "World" + std::to_string(info.param); });

} // namespace
