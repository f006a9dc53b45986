// The story's own replay, as a new player meets it: from the start-up with an empty data folder and no --room,
// through the menus to level 30 and along the whole story to the world-1 boss won backwards, with no paradox on
// the way; its result screen's Next then opens level 29, and the save file keeps both.
#include <gtest/gtest.h>

#include <sstream>
#include <string>
#include <vector>

#include "platform/data/ini_file.hpp"
#include "state/game.hpp"
#include "tests/support/runner.hpp"
#include "tests/support/temp_folder.hpp"

namespace {

TEST(StoryReplay, FromAFreshStartThroughTheStoryToLevel30WonAndLevel29Open) {
    testsupport::TempFolder data;
    const std::string input = (gameDataFolder() / "replays" / "story.input").string();
    const std::string printed =
        testsupport::runRunner({"--data", data.path().string(), "--input", input, "--frames", "3000"});

    // The story's rooms in their order, each found after the one before it.
    std::size_t at = 0;
    for (const char* line :
         {"room rooW1_Level8 ", "room rooW1_BossPre ", "room rooRescueZevoroduPre ", "room rooCreditsPre ",
          "room rooRescueZevorodu ", "room rooW1_Boss ", "exit rooW1_Boss\n", "room rooW1_Level8 "}) {
        at = printed.find(line, at);
        ASSERT_NE(at, std::string::npos) << "no \"" << line << "\" in order in\n" << printed;
    }
    EXPECT_EQ(printed.find("failure"), std::string::npos) << printed;

    const eng::IniFile save = eng::IniFile::open(data.path() / "TarnivoData.ini");
    EXPECT_GT(save.readReal("SCORE", "W1_Level30", 0), 0) << "level 30's result is recorded";
    EXPECT_EQ(save.readReal("LEVELS", "W1_Level29", 0), 1) << "level 29 is open";
}

} // namespace
