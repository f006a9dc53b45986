// The story told through its rooms on the headless runner: from the prologue's rescue, with each dialog
// closed by Z, the game reaches the credits, which rewind into the reverse rescue, from which the hero walks
// out to the world-1 boss.
#include <sstream>

#include "tests/levels/level_run.hpp"

namespace leveltest {
namespace {

// The frame at which each room started, in order.
std::vector<std::pair<long, std::string>> roomsEntered(const std::string& output) {
    std::vector<std::pair<long, std::string>> rooms;
    std::istringstream lines(output);
    for (std::string line; std::getline(lines, line);) {
        std::istringstream l(line);
        std::string word, what, name;
        long frame = 0;
        if (l >> word >> frame >> what >> name && word == "frame" && what == "room") rooms.emplace_back(frame, name);
    }
    return rooms;
}

TEST(StoryRun, FromTheProloguesRescueThroughTheCreditsToTheWorld1Boss) {
    std::string script;
    for (int f = 150; f <= 900; f += 25)
        script += std::to_string(f) + " tap z\n"; // closes every dialog
    const LevelRun run = runLevel("rooRescueZevoroduPre", script, 1400);
    ASSERT_EQ(run.status, 0) << run.errors;
    EXPECT_EQ(run.failureFrame, -1) << run.output;
    const auto rooms = roomsEntered(run.output);
    ASSERT_GE(rooms.size(), 5u) << run.output;
    EXPECT_EQ(rooms[1].second, "rooRescueZevoroduPre");
    EXPECT_EQ(rooms[2].second, "rooCreditsPre");
    EXPECT_EQ(rooms[3].second, "rooRescueZevorodu");
    EXPECT_EQ(rooms[3].first - rooms[2].first, 281) << "the credits rewind into the reverse rescue";
    EXPECT_EQ(rooms[4].second, "rooW1_Boss");
    EXPECT_NE(run.output.find("frame " + std::to_string(rooms[4].first) + " exit rooRescueZevorodu"), std::string::npos)
        << "the hero walks out of the reverse rescue";
}

} // namespace
} // namespace leveltest
