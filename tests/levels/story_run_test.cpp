// The story told through its rooms, from the prologue's boss room played by its replay: the forward hero walks
// on to the princess, each dialog is closed by Z, the game reaches the credits, which rewind into the reverse
// rescue, from which the hero walks out to the world-1 boss, whose replay wins level 30. Nothing on the way waits
// on a sound, so with sounds and music off every room is entered at the same frame.
#include <algorithm>
#include <string>
#include <utility>
#include <vector>

#include <gtest/gtest.h>

#include "results/screen_win.hpp"
#include "tests/results/result_fixture.hpp"

namespace leveltest {
namespace {

// Frames as the headless runner counts them: the first room is created in frame 1.
constexpr long kRescueAt = 441;                      // the prologue's boss room is left on the right
constexpr long kCreditsAt = 850;                     // the congratulation closed
constexpr long kReverseAt = 1131;                    // 281 frames of credits, rolling up and rewinding
constexpr long kBossAt = 1490;                       // the hero has set her down and walked out on the left
constexpr long kFirstClose = 600, kLastClose = 1475; // Z every 25 frames closes every story dialog

std::string readReplay(const std::string& room) {
    auto text = eng::files::readText(gameDataFolder() / "replays" / (room + ".input"), 1u << 20);
    return text ? *text : std::string();
}

// The boss's replay counts from its own room start (created in frame 1): its events moved to start at `at` and
// laid in with the rest.
void addShifted(eng::InputScript& script, const std::string& replay, long at) {
    for (eng::ScriptEvent e : eng::InputScript::parse(replay).events) {
        e.frame += at - 1;
        script.events.push_back(e);
    }
    std::stable_sort(script.events.begin(), script.events.end(),
                     [](const eng::ScriptEvent& a, const eng::ScriptEvent& b) { return a.frame < b.frame; });
}

struct StoryChain : ::testing::TestWithParam<bool> {};

TEST_P(StoryChain, FromTheProloguesBossThroughTheRescueAndTheCreditsToLevel30Won) {
    const bool sound = GetParam();
    std::string script = readReplay("rooW1_BossPre");
    ASSERT_FALSE(script.empty());
    for (long f = kFirstClose; f <= kLastClose; f += 25)
        script += std::to_string(f) + " tap z\n";
    const std::string bossReplay = readReplay("rooW1_Boss");
    ASSERT_FALSE(bossReplay.empty());

    resulttest::ResultGame t;
    t.global().currentWorld = 1;
    t.script = eng::InputScript::parse(script);
    addShifted(t.script, bossReplay, kBossAt);
    t.startIn(rooW1_BossPre);
    t.global().soundsOn = t.global().musicOn = sound ? 1 : 0;

    std::vector<std::pair<long, int>> entered;
    int room = t.world().room();
    while (!t.world().exists(objScreenWin) && t.world().frame() < kBossAt + 900) {
        t.runTo(t.world().frame() + 1);
        if (t.world().room() != room) {
            room = t.world().room();
            entered.emplace_back(t.world().frame(), room);
        }
    }
    const std::vector<std::pair<long, int>> expected = {{kRescueAt, rooRescueZevoroduPre},
                                                        {kCreditsAt, rooCreditsPre},
                                                        {kReverseAt, rooRescueZevorodu},
                                                        {kBossAt, rooW1_Boss}};
    EXPECT_EQ(entered, expected);
    for (const std::string& report : t.reports)
        EXPECT_EQ(report.find("failure"), std::string::npos) << report;
    ASSERT_TRUE(t.world().exists(objScreenWin)) << "level 30 is won";
    EXPECT_EQ(t.world().first<ObjScreenWin>()->currentLevel, "W1_Level30");
}

INSTANTIATE_TEST_SUITE_P(SoundsOnAndOff, StoryChain, ::testing::Bool());

} // namespace
} // namespace leveltest
