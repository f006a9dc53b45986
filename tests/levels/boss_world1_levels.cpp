// The world-1 boss's two rooms on the headless runner: level 30 (rooW1_Boss) won by its replay, the moves that
// leave it unwon, and the prologue's boss room played forward to its exit.
//
// The boss room is no walk-through level: a hero who does nothing is penned in by the markers for ever, which is
// neither a win nor a paradox, so the general level checks are replaced here by the boss's own.
#include <string>

#include "results/screen_win.hpp"
#include "tests/levels/level_run.hpp"
#include "tests/results/result_fixture.hpp"
#include "tests/support/game_fixture.hpp"

namespace leveltest {
namespace {

constexpr long kBossBudget = 900;

TEST(BossWorld1Level, TheRoomFileLoadsWithTheBossBeforeTheHeroAndTheHeroBeforeTheController) {
    for (const char* name : {"rooW1_Boss", "rooW1_BossPre"}) {
        gametest::GameFixture fixture;
        Game& game = *fixture.game;
        const std::string file = std::string(name) + ".room";
        for (const std::string& problem : game.loadAllRooms())
            EXPECT_NE(problem.rfind(file, 0), 0u) << problem;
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

// The replay played in the game itself, through the level exit to the result screen: a win with no failure is
// gold, it is written under level 30 and opens level 29, and Next goes on to level 29 in reverse play. With
// sounds and music off the fight runs the same: nothing in it waits on a sound.
struct BossWorld1Win : ::testing::TestWithParam<bool> {};

TEST_P(BossWorld1Win, TheReplaysWinRecordsLevel30AndOpensLevel29) {
    const bool sound = GetParam();
    resulttest::ResultGame t;
    t.global().currentWorld = 1;
    t.playReplay("rooW1_Boss");
    t.global().soundsOn = t.global().musicOn = sound ? 1 : 0;
    const long screen = t.runUntilScreen(kBossBudget);
    ASSERT_GT(screen, 0) << "no result screen";
    ASSERT_EQ(t.world().room(), rooW1_Boss);
    EXPECT_EQ(t.global().currentScore, 3) << "no failure: gold";
    const auto* win = t.world().first<ObjScreenWin>();
    ASSERT_NE(win, nullptr);
    EXPECT_EQ(win->currentLevel, "W1_Level30");
    const eng::IniFile file = t.saveFile();
    EXPECT_EQ(file.readReal("SCORE", "W1_Level30", -1), 3);
    EXPECT_EQ(file.readReal("SCORE", "W1_Level30_Time", -1), t.global().currentTime);
    EXPECT_GT(file.readReal("SCORE", "W1_Level30_Time", -1), 0);
    EXPECT_EQ(file.readReal("LEVELS", "W1_Level29", -1), 1) << "level 29 is open";

    t.input("1 tap z");
    t.runTo(screen + 10);
    EXPECT_EQ(t.global().inReverse, 1);
    EXPECT_EQ(t.global().w1_level[29].unlocked, 1);
    EXPECT_EQ(t.global().w1_level[30].score, 3);
    for (long f = screen + 10; f < screen + 120 && t.world().room() == rooW1_Boss; ++f) t.runTo(f + 1);
    EXPECT_EQ(t.world().room(), rooW1_Level8) << "on to level 29";
}

INSTANTIATE_TEST_SUITE_P(SoundsOnAndOff, BossWorld1Win, ::testing::Bool());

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
    // Without the stomp he never gets out: the marker on the right turns him back, the ledge on the left stops him.
    LevelRun unstomped = runLevel("rooW1_BossPre", without(script, "287 tap up"), 600);
    EXPECT_EQ(unstomped.exitFrame, -1) << unstomped.output;
}

} // namespace
} // namespace leveltest
