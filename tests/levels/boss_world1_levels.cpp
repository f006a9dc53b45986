// The world-1 boss's two rooms on the headless runner: level 30 (rooW1_Boss) won by its replay, the moves that
// leave it unwon, and the prologue's boss room played forward to its exit.
//
// The boss room is no walk-through level: a hero who does nothing is penned in by the markers for ever, which is
// neither a win nor a paradox, so the general level checks are replaced here by the boss's own.
#include <string>

#include "tests/levels/level_run.hpp"
#include "tests/support/game_fixture.hpp"

namespace leveltest {
namespace {

constexpr long kBossBudget = 900;

TEST(BossWorld1Level, TheRoomFileLoadsWithTheBossBeforeTheHeroAndTheHeroBeforeTheController) {
    for (const char* name : {"rooW1_Boss", "rooW1_BossPre"}) {
        gametest::GameFixture fixture;
        Game& game = *fixture.game;
        const std::string file = std::string(name) + ".room";
        for (const std::string& problem : game.loadProblems) EXPECT_NE(problem.rfind(file, 0), 0u) << problem;
        const eng::RoomInfo* room = game.registry.room(game.registry.roomNumber(name));
        ASSERT_NE(room, nullptr);
        EXPECT_TRUE(room->viewsEnabled) << name;
        int hero = -1, controller = -1, boss = -1;
        for (std::size_t i = 0; i < room->instances.size(); ++i) {
            const int object = room->instances[i].object;
            if (object == objPlayer || object == objPlayerPre) hero = static_cast<int>(i);
            if (object == objController) controller = static_cast<int>(i);
            if (object == objBoss2 || object == objBoss2DummyPre) boss = static_cast<int>(i);
        }
        ASSERT_GE(hero, 0) << name;
        ASSERT_GE(boss, 0) << name;
        EXPECT_GT(controller, hero) << name;
    }
    // The reverse boss must exist when the hero is made (his hit points are filled for a boss room); the prologue
    // boss must come after the forward hero, whose creation would allow the jumps the boss forbids.
    gametest::GameFixture fixture;
    const eng::RoomInfo* reverse = fixture.game->registry.room(rooW1_Boss);
    const eng::RoomInfo* prologue = fixture.game->registry.room(rooW1_BossPre);
    auto indexOf = [](const eng::RoomInfo* room, int object) {
        for (std::size_t i = 0; i < room->instances.size(); ++i)
            if (room->instances[i].object == object) return static_cast<int>(i);
        return -1;
    };
    EXPECT_LT(indexOf(reverse, objBoss2), indexOf(reverse, objPlayer));
    EXPECT_GT(indexOf(prologue, objBoss2DummyPre), indexOf(prologue, objPlayerPre));
}

TEST(BossWorld1Level, TheReplayStompsHimSitsOutHisSpeechAndWalksOutLeftWithNoParadox) {
    const std::string script = replayOf("rooW1_Boss");
    ASSERT_FALSE(script.empty());
    LevelRun run = runLevel("rooW1_Boss", script, kBossBudget);
    ASSERT_EQ(run.status, 0) << run.errors;
    EXPECT_EQ(run.failureFrame, -1) << "paradox " << run.failureCode << " at frame " << run.failureFrame;
    EXPECT_GT(run.exitFrame, 0) << run.output;
    EXPECT_LT(run.exitFrame, kBossBudget);
}

// A replay changed in one place: the level is not won, and nothing raises a paradox either, since the boss
// fight's one paradox (running out of hit points) needs the hero to stand in the rising boss.
struct UnwonMove {
    const char* what;
    const char* removed; // the replay's event line taken out ("" for none)
    const char* added;   // an event line put in ("" for none)
};

inline void PrintTo(const UnwonMove& move, std::ostream* os) { *os << move.what; }

struct BossWorld1UnwonMove : ::testing::TestWithParam<UnwonMove> {};

TEST_P(BossWorld1UnwonMove, LeavesTheLevelUnwon) {
    const UnwonMove& move = GetParam();
    std::string script = replayOf("rooW1_Boss");
    if (*move.removed) {
        script = without(script, move.removed);
        ASSERT_FALSE(script.empty()) << "the replay has no line " << move.removed;
    }
    script += move.added;
    LevelRun run = runLevel("rooW1_Boss", script, kBossBudget);
    ASSERT_EQ(run.status, 0) << run.errors;
    EXPECT_EQ(run.exitFrame, -1) << run.output;
    EXPECT_EQ(run.failureFrame, -1) << run.failureCode;
}

constexpr UnwonMove kUnwonMoves[] = {
    {"no stomp: the markers keep turning the hero", "175 tap up", ""},
    {"a jump too late sails clean over the boss", "175 tap up", "200 tap up\n"},
    {"the speech left open", "400 tap z", ""},
    {"a Z before the speech may be closed", "400 tap z", "365 tap z\n"},
    {"no jump up the ledge", "545 tap up", ""},
};

INSTANTIATE_TEST_SUITE_P(World1Boss, BossWorld1UnwonMove, ::testing::ValuesIn(kUnwonMoves),
                         [](const ::testing::TestParamInfo<UnwonMove>& info) {
                             return std::to_string(info.index);
                         });

TEST(BossWorld1Level, ThePrologueIsPlayedForwardToItsExitOnTheRightAndGoesOnToThePrincess) {
    const std::string script = replayOf("rooW1_BossPre");
    ASSERT_FALSE(script.empty());
    LevelRun run = runLevel("rooW1_BossPre", script, 600);
    ASSERT_EQ(run.status, 0) << run.errors;
    EXPECT_EQ(run.failureFrame, -1) << run.failureCode;
    EXPECT_GT(run.exitFrame, 0) << run.output;
    EXPECT_NE(run.output.find("room rooRescueZevoroduPre"), std::string::npos) << run.output;
    // Without the stomp the markers keep him in for ever.
    LevelRun unstomped = runLevel("rooW1_BossPre", without(script, "287 tap up"), 600);
    EXPECT_EQ(unstomped.exitFrame, -1) << unstomped.output;
}

} // namespace
} // namespace leveltest
