// The world-2 boss room on the headless runner: BIG BAD SQUID won by its replay, the moves that cost the hero
// his last heart, and the moves that leave the level unwon with no paradox.
#include "results/screen_win.hpp"
#include "tests/levels/level_run.hpp"
#include "tests/results/result_fixture.hpp"

namespace leveltest {
namespace {

// Four stomps, each a full flight cycle of the squid apart, then the speech and the walk out.
constexpr long kBossBudget = 1600;

// Left alone the hero walks his pen for ever beside the dead squid: no win and no paradox.
constexpr Level kBossWorld2[] = {
    {"rooW2_Boss", kBossBudget, true},
};

constexpr WrongMove kBossWorld2WrongMoves[] = {
    // A stomp missed: the squid sleeps on the ice in his path and every pass into it costs a heart.
    {"rooW2_Boss", "no second stomp", "445 tap up", "", "01x01a01", kBossBudget},
    {"rooW2_Boss", "no third stomp", "695 tap up", "", "01x01a01", kBossBudget},
    {"rooW2_Boss", "no fourth stomp", "1126 tap up", "", "01x01a01", kBossBudget},
    // Up into the hovering squid from below: a heart, and the hearts that follow from it.
    {"rooW2_Boss", "a jump into the hovering squid", "", "560 tap up\n", "01x01a01", kBossBudget},
    // The speech left open keeps him frozen; unreleased, he never gets up the step.
    {"rooW2_Boss", "the speech left open", "1260 tap z", "", "", kBossBudget},
    {"rooW2_Boss", "no jump up the step", "1300 tap up", "", "", kBossBudget},
};

// In the game itself, through the level exit to the result screen: a win with no paradox is gold, recorded
// under level 30, whether sounds and music are on or off (nothing in the fight waits on a sound).
TEST(BossWorld2Level, TheReplayWinsLevel30WithSoundsAndMusicOnAndOff) {
    for (const int on : {1, 0}) {
        resulttest::ResultGame t;
        t.global().currentWorld = 2;
        t.playReplay("rooW2_Boss");
        t.global().soundsOn = t.global().musicOn = on;
        const long screen = t.runUntilScreen(kBossBudget);
        ASSERT_GT(screen, 0) << "no result screen, sounds " << on;
        EXPECT_EQ(t.world().room(), rooW2_Boss);
        EXPECT_EQ(t.global().currentScore, 3) << "sounds " << on;
        const auto* win = t.world().first<ObjScreenWin>();
        ASSERT_NE(win, nullptr);
        EXPECT_EQ(win->currentLevel, "W2_Level30");
        EXPECT_EQ(t.saveFile().readReal("LEVELS", "W2_Level29", -1), 1) << "level 29 is open";
    }
}

} // namespace

TARNIVO_LEVELS(BossWorld2, kBossWorld2, kBossWorld2WrongMoves);

} // namespace leveltest
