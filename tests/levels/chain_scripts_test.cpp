// Every long run kept as a script (data/replays/NAME.input beside its list NAME.chain) is the one that its list
// and the rooms' replays assemble today: a replay found again, or a level made longer, moves every later room
// of a run, and the run's script must be assembled again.
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <string>
#include <vector>

#include "platform/data/files.hpp"
#include "state/game.hpp"
#include "tools/level_chain.hpp"

namespace {

const std::filesystem::path kReplays = gameDataFolder() / "replays";

std::string fileText(const std::filesystem::path& path) {
    auto text = eng::files::readText(path, 1u << 20);
    return text ? *text : std::string();
}

std::vector<std::string> chainNames() {
    std::vector<std::string> names;
    for (const auto& entry : std::filesystem::directory_iterator(kReplays))
        if (entry.path().extension() == ".chain") names.push_back(entry.path().stem().string());
    std::sort(names.begin(), names.end());
    return names;
}

class ChainScript : public ::testing::TestWithParam<std::string> {};

TEST_P(ChainScript, IsTheOneItsListAndTheReplaysAssemble) {
    const std::string name = GetParam();
    const tools::ChainList list = tools::parseChainList(fileText(kReplays / (name + ".chain")), kReplays);
    ASSERT_TRUE(list.errors.empty()) << list.errors.front();
    const tools::ChainResult r = tools::assembleChain(list, tools::ChainOptions{});
    ASSERT_TRUE(r.ok) << r.error;
    EXPECT_EQ(r.script, fileText(kReplays / (name + ".input")))
        << "data/replays/" << name << ".input is out of date: assemble it again with\n  tarnivo-headless --chain "
        << "data/replays/" << name << ".chain --out data/replays/" << name << ".input";
}

INSTANTIATE_TEST_SUITE_P(Runs, ChainScript, ::testing::ValuesIn(chainNames()),
                         [](const auto& info) { return info.param; });

} // namespace
