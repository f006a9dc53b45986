// World 1 as a new player meets it: from the start-up with an empty data folder, the story and then every level
// from 29 down to 1, each by its replay, Next on each result screen, with no paradox on the way; the world's level
// grid then shows a medal and a best time on every button.
#include <gtest/gtest.h>

#include <fstream>
#include <sstream>
#include <string>

#include "menus/level_buttons.hpp"
#include "state/game.hpp"
#include "tests/support/game_fixture.hpp"

namespace {

TEST(World1Run, FromAFreshStartTheStoryAndEveryLevelAreWonAndTheGridShowsThem) {
    gametest::GameFixture g;
    g.game->world.start(rooInit);
    std::ifstream in(gameDataFolder() / "replays" / "world1.input");
    std::stringstream text;
    text << in.rdbuf();
    const eng::InputScript script = eng::InputScript::parse(text.str());
    ASSERT_TRUE(script.errors.empty());
    g.runTo(script.lastFrame() + 120, script);

    for (const std::string& report : g.reports)
        EXPECT_EQ(report.find("failure"), std::string::npos) << report;
    ASSERT_EQ(g.world().room(), rooMenuLevelsWorld1) << "level 1's Next leads to the level grid";
    for (int level = 1; level <= 30; ++level) {
        SCOPED_TRACE(level);
        const LevelProgress& p = g.global().level(1, level);
        EXPECT_GE(p.score, 1) << "a medal";
        EXPECT_GT(p.time, 0) << "a best time";
        const auto* button = static_cast<const ObjBtnChooseLevelParent*>(g.world().first(levelButtonObject(1, level)));
        ASSERT_NE(button, nullptr);
        EXPECT_EQ(button->myscore, p.score) << "the button shows the medal";
        EXPECT_EQ(button->myunlocked, 1);
    }
    EXPECT_EQ(g.global().level(2, 30).unlocked, 1) << "world 2's boss is open";
}

} // namespace
