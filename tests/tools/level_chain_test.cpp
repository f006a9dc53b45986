// The level chain: a list of rooms assembled into one script that plays them in turn from the start-up.
#include <gtest/gtest.h>

#include <filesystem>

#include "state/game.hpp"
#include "tests/support/temp_folder.hpp"
#include "tools/level_chain.hpp"

namespace {

TEST(LevelChain, ShiftingAReplayMovesEveryEventAndKeepsItsOwnComments) {
    const std::string replay = "# a replay's opening comment\n"
                               "20 tap up     # over the gap\n"
                               "\n"
                               "  107 press z\n"
                               "108 tap mouse left 512 384\n";
    // The offset is added to each event's frame, so 20 becomes 1020 and 107 becomes 1107. Lines
    // holding only a comment or nothing are dropped and indentation goes, but a comment behind an
    // event stays with its spacing.
    EXPECT_EQ(tools::shiftScript(replay, 1000), "1020 tap up     # over the gap\n"
                                                "1107 press z\n"
                                                "1108 tap mouse left 512 384\n");
}

TEST(LevelChain, AListNamesItsSaveOpeningEventsAndRoomsAndRefusesWhatItCannotPlay) {
    const tools::ChainList list = tools::parseChainList("# what the run is\n"
                                                        "# how to run it\n"
                                                        "save start.ini\n"
                                                        "10 tap mouse left 512 384   # past the intro\n"
                                                        "room rooW2_Boss\n"
                                                        "room rooW2_Level10_10_2\n",
                                                        "/some/folder");
    EXPECT_TRUE(list.errors.empty());
    // The comment lines at the top are kept one by one, without their line ends, while the events
    // below stay one block of text with theirs.
    EXPECT_EQ(list.opening, (std::vector<std::string>{"# what the run is", "# how to run it"}));
    EXPECT_EQ(list.save, std::filesystem::path("/some/folder/start.ini"));
    EXPECT_EQ(list.events, "10 tap mouse left 512 384   # past the intro\n");
    EXPECT_EQ(list.roomNames(), (std::vector<std::string>{"rooW2_Boss", "rooW2_Level10_10_2"}));
    // A room without a replay clause gets its own name plus .input, looked up in the folder passed
    // to the parser.
    EXPECT_EQ(list.rooms[0].replay, std::filesystem::path("/some/folder/rooW2_Boss.input"));

    // Scenes that lead on by themselves, a replay of another name or none, and what follows the last room.
    const tools::ChainList scenes =
        tools::parseChainList("next none\nroom a replay none\nnext tap\nroom b replay other.input\n+30 tap z\n", "/f");
    EXPECT_TRUE(scenes.errors.empty());
    ASSERT_EQ(scenes.rooms.size(), 2u);
    // A next line holds for the rooms after it until another one changes it: a comes under "next
    // none" and b under "next tap". "replay none" leaves the path empty.
    EXPECT_FALSE(scenes.rooms[0].next);
    EXPECT_TRUE(scenes.rooms[0].replay.empty());
    EXPECT_TRUE(scenes.rooms[1].next);
    EXPECT_EQ(scenes.rooms[1].replay, std::filesystem::path("/f/other.input"));
    EXPECT_EQ(scenes.closing, "+30 tap z\n");

    struct Bad {
        const char* text;
        const char* error;
    };
    // Each text has one fault, and the expected error is only the start of the message. The last
    // case has no line number because the fault belongs to the whole list.
    for (const Bad& bad :
         {Bad{"room a b\n", "line 1: room takes a name and optionally replay FILE"},
          Bad{"room a replay\n", "line 1: room takes a name"}, Bad{"next always\nroom a\n", "line 1: next takes"},
          Bad{"+30 tap z\nroom a\n", "line 1: +FRAMES events come after the last room"},
          Bad{"room a\n10 tap up\n", "line 2: events come before the first room"},
          Bad{"10 tap nokey\nroom a\n", "line 1: unknown key"}, Bad{"10 tap up\n", "no room"}}) {
        SCOPED_TRACE(bad.text);
        const tools::ChainList l = tools::parseChainList(bad.text, ".");
        // Must stop the test here, since front() on an empty list is undefined.
        ASSERT_FALSE(l.errors.empty());
        // rfind with position 0 can only match at the start, so this tests for a prefix.
        EXPECT_EQ(l.errors.front().rfind(bad.error, 0), 0u) << l.errors.front();
    }
}

// World 2's boss from a save that finished world 1, then level 29 with the replay given.
tools::ChainResult bossThen(const std::string& room, const std::string& replay) {
    // The folder is removed when this function returns, so the chain has to be assembled before
    // that. The result is returned by value.
    testsupport::TempFolder folder;
    const std::filesystem::path replays = gameDataFolder() / "replays";
    // The list looks for both replays in one folder, so the boss's is copied next to the one
    // written by the test. The save is not copied and is named by its full path instead.
    std::filesystem::copy_file(replays / "rooW2_Boss.input", folder / "rooW2_Boss.input");
    // An empty replay still creates the file, so the room is played without any input instead of
    // failing for a missing replay.
    testsupport::writeRaw(folder / (room + ".input"), replay);
    // The taps lead from the start-up into the boss's room. The last one is at frame 250, the
    // start frame the test below expects for the first step.
    const tools::ChainList list = tools::parseChainList("save " + (replays / "world1_finished.ini").string() +
                                                            "\n10 tap mouse left 512 384\n20 tap mouse left 512 384\n"
                                                            "80 tap mouse left 512 372\n150 tap mouse left 512 262\n"
                                                            "250 tap mouse left 953 520\nroom rooW2_Boss\nroom " +
                                                            room + "\n",
                                                        folder.path());
    tools::ChainOptions options;
    // The number of frames a room may take to start before the chain gives up; it returns in the
    // error text checked below.
    options.roomTimeout = 600;
    return tools::assembleChain(list, options);
}

TEST(LevelChain, ALevelThatIsNotWonOrARoomThatNextDoesNotLeadToStopsTheChainAndSaysWhere) {
    const tools::ChainResult lost = bossThen("rooW2_Level10_10_2", "");
    EXPECT_FALSE(lost.ok);
    // Only the start is compared, so the frame number at the end of the message may change without
    // breaking the test.
    EXPECT_EQ(lost.error.rfind("rooW2_Level10_10_2 raised the paradox 00x0e08 at frame ", 0), 0u) << lost.error;
    // One step means that the boss's room was completed and the room that failed was not added. It
    // must hold before steps[0] is read.
    ASSERT_EQ(lost.steps.size(), 1u) << "the boss was won";
    EXPECT_EQ(lost.steps[0].startFrame, 250);

    // After the boss the game goes to rooW2_Level10_10_2, so the room asked for here never comes.
    // The error has to name both the room awaited and the one the game is in.
    const tools::ChainResult skipped = bossThen("rooW2_Level10_10_1", "");
    EXPECT_FALSE(skipped.ok);
    EXPECT_EQ(skipped.error.rfind("rooW2_Level10_10_1 did not start within 600 frames; the game is in "
                                  "rooW2_Level10_10_2",
                                  0),
              0u)
        << skipped.error;
}

} // namespace
