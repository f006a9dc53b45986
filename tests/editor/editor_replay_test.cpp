// The editor's own replay, as a new player meets it: from the start-up with an empty data folder, a small level
// made in the editor, playtested, saved under a typed name, found in the custom levels and played to its exit,
// with no paradox on the way (the faint coin given back, the gnome stomped back to life); the level file in the
// levels folder holds what was built.
#include <gtest/gtest.h>

#include <algorithm>
#include <sstream>
#include <string>
#include <vector>

#include "editor/level_rooms.hpp"
#include "state/game.hpp"
#include "tests/support/game_fixture.hpp"
#include "tests/support/runner.hpp"

namespace {

TEST(EditorReplay, FromAFreshStartALevelIsMadeTestedSavedAndPlayedToItsExit) {
    gametest::TempFolder data;
    const std::string input = (gameDataFolder() / "replays" / "editor.input").string();
    const std::string printed =
        testsupport::runRunner({"--data", data.path.string(), "--input", input, "--frames", "1400"});
    std::size_t at = 0;
    for (const char* line :
         {"room rooLE_Small ", "room rooMenuLevelWorldCustom ", "room rooLE_SmallPlay ", "exit rooLE_SmallPlay\n"}) {
        at = printed.find(line, at);
        ASSERT_NE(at, std::string::npos) << "no \"" << line << "\" in order in\n" << printed;
    }
    EXPECT_EQ(printed.find("failure"), std::string::npos) << printed;

    // The saved level, read as the play room reads it.
    gametest::GameFixture g;
    const level_file::ReadResult saved = level_rooms::read(data.path / "levels" / "tarnivocustomlevelfirst steps.ini",
                                                           g.game->registry, level_rooms::Reader::PlayRoom, g.global());
    ASSERT_TRUE(saved.ok);
    auto count = [&](const char* name) {
        return std::count_if(saved.level.placed.begin(), saved.level.placed.end(),
                             [&](const level_file::Placed& p) { return p.name == name; });
    };
    EXPECT_EQ(count("objLE_DummyPlayer"), 1);
    EXPECT_EQ(count("objLEP_BlocksGrassMid"), 28);
    EXPECT_EQ(count("objLE_DummyJabbaBasicDead"), 1);
    EXPECT_EQ(count("objLE_DummyCoinGhost"), 1);
}

} // namespace
