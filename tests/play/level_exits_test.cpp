// The level exits: the play order of the four worlds, the story rooms, the speedrun chain and the custom
// levels' next file.
#include <algorithm>
#include <filesystem>
#include <fstream>

#include "play/level_exits.hpp"
#include "results/win_screen_scripts.hpp"
#include "tests/play/play_fixture.hpp"

using playtest::floorAt;
using playtest::PlayRoom;

namespace {

TEST(PlayExitTable, WorldOneFromLevel30ToLevel1) {
    // Index i holds level 30 - i, so the array runs in play order. The room numbers have gaps and
    // jumps (25 is followed by 34), so no formula could replace the table.
    const int rooms[] = {31, 36, 35, 30, 29, 28, 27, 26, 25, 34, 33, 24, 23, 22, 21,
                         54, 53, 52, 51, 49, 48, 47, 46, 45, 44, 43, 42, 41, 40, 39};
    // The same rooms moved up by one place, with room 12 as the exit of level 1. For i = 0, level
    // 30 is room 31 and leads to 36; for i = 29, level 1 is room 39 and leads to 12.
    const int next[] = {36, 35, 30, 29, 28, 27, 26, 25, 34, 33, 24, 23, 22, 21, 54,
                        53, 52, 51, 49, 48, 47, 46, 45, 44, 43, 42, 41, 40, 39, 12};
    ASSERT_EQ(worldPlayOrder(1).size(), 30u);
    for (int i = 0; i < 30; ++i) {
        EXPECT_EQ(worldPlayOrder(1)[i], rooms[i]) << "level " << 30 - i;
        EXPECT_EQ(nextRoomAfter(rooms[i], false), next[i]) << "room " << rooms[i];
        ASSERT_TRUE(levelOfRoom(rooms[i]).has_value());
        EXPECT_EQ(levelOfRoom(rooms[i])->level, 30 - i);
    }
    // This room gives the same level and the same exit, 35, as room 36 in the table, though it is
    // looked up by its own name.
    EXPECT_EQ(nextRoomAfter(rooW1_Level8Real, false), 35) << "level 29 from its button";
    EXPECT_EQ(levelOfRoom(rooW1_Level8Real)->level, 29);
    // A room outside the play order answers -1, which callers have to check before they use the
    // result as a room.
    EXPECT_EQ(nextRoomAfter(rooW1_Level10_6, false), -1) << "no exit";
    EXPECT_EQ(nextRoomAfter(rooMenuMain, false), -1);
}

TEST(PlayExitTable, WorldsTwoThreeAndFiveCountDownToTheirEnds) {
    struct World {
        // firstRoom is the room of level 1, the last one played. end is the exit of that level in
        // normal play and speedrunEnd its exit in a speedrun; only world 2 has two different ones
        // here.
        int world, firstRoom, levels, end, speedrunEnd;
    } worlds[] = {{2, 57, 30, rooMenuLevelsWorld2, rooW3_Boss},
                  {3, 87, 30, rooComicRevealPlan, rooComicRevealPlan},
                  {5, 117, 10, rooMenuLevelsWorld5, rooMenuLevelsWorld5}};
    for (const World& w : worlds) {
        ASSERT_EQ(worldPlayOrder(w.world).size(), static_cast<std::size_t>(w.levels));
        for (int level = w.levels; level >= 1; --level) {
            // Room numbers rise with the level while play counts down. In world 2, level 30 is
            // room 57 - 1 + 30 = 86 at index 0 and leads to 85, and level 1 is room 57 at index 29
            // and leads to the world's end.
            const int room = w.firstRoom - 1 + level;
            EXPECT_EQ(worldPlayOrder(w.world)[w.levels - level], room);
            EXPECT_EQ(levelOfRoom(room)->world, w.world);
            EXPECT_EQ(levelOfRoom(room)->level, level);
            EXPECT_EQ(nextRoomAfter(room, false), level > 1 ? room - 1 : w.end) << "room " << room;
        }
        EXPECT_EQ(nextRoomAfter(w.firstRoom, true), w.speedrunEnd);
    }
    EXPECT_EQ(nextRoomAfter(rooW1_Level9_9_1, true), rooW2_Boss);
}

TEST(PlayExitTable, LevelKeysOfTheResultScreen) {
    struct Case {
        int room;
        // The keys are plain text, and "null" is a word in them, not a null pointer. At the end of
        // worlds 1 and 2 the next level is level 30 of the following world. At the end of worlds 3
        // and 5 the level names itself as the next one, and world 3 still gives W4 as the next
        // world.
        const char *level, *next, *world;
    } cases[] = {{rooW1_Boss, "W1_Level30", "W1_Level29", "null"},
                 {rooW1_Level8Real, "W1_Level29", "W1_Level28", "null"},
                 {rooW1_Level9_9_1, "W1_Level1", "W2_Level30", "W2"},
                 {rooW2_Level9_5, "W2_Level1", "W3_Level30", "W3"},
                 {rooW3_Level1, "W3_Level1", "W3_Level1", "W4"},
                 {rooW5_Level10_1, "W5_Level1", "W5_Level1", "null"},
                 {rooW5_Level10_10, "W5_Level10", "W5_Level9", "null"}};
    for (const Case& c : cases) {
        auto keys = levelKeysOfRoom(c.room);
        ASSERT_TRUE(keys.has_value()) << c.room;
        EXPECT_EQ(keys->currentLevel, c.level);
        EXPECT_EQ(keys->nextLevel, c.next);
        EXPECT_EQ(keys->nextWorld, c.world);
    }
    EXPECT_FALSE(levelKeysOfRoom(rooW1_Level10_6).has_value());
}

TEST(PlayExitTable, TheSpeedrunChainFromThePrologueToTheLastLevelOfWorld3) {
    // Forward prologue: story rooms change at once; the credits lead on to the rescue by themselves.
    EXPECT_EQ(storyRoomTarget(rooW1_Level8, false), rooW1_BossPre);
    EXPECT_EQ(storyRoomTarget(rooW1_BossPre, false), rooRescueZevoroduPre);
    EXPECT_EQ(storyRoomTarget(rooRescueZevoroduPre, false), rooCreditsPre);
    EXPECT_EQ(storyRoomTarget(rooRescueZevorodu, false), rooW1_Boss);
    // The flag decides what the same room is: in forward play it is a story room with a fixed
    // target, in reverse it has no story target and its exit comes from the play order.
    EXPECT_EQ(storyRoomTarget(rooW1_Level8, true), -1) << "in reverse it is level 29";

    std::vector<int> chain;
    int room = rooW1_Boss;
    // The size limit ends the loop if the exits ever run in a circle or stop at -1, so a broken
    // table fails the count below and does not hang the test.
    while (room != rooComicRevealPlan && chain.size() < 200) {
        chain.push_back(room);
        room = nextRoomAfter(room, true);
    }
    ASSERT_EQ(chain.size(), 90u) << "three worlds of 30 levels";
    EXPECT_EQ(chain[1], rooW1_Level8);
    // Each world takes 30 places, so the worlds begin at indexes 0, 30 and 60, and the last level
    // sits at index 89.
    EXPECT_EQ(chain[30], rooW2_Boss);
    EXPECT_EQ(chain[60], rooW3_Boss);
    EXPECT_EQ(chain.back(), rooW3_Level1);
}

struct PlaySpeedrun : PlayRoom {
    // Calls the exit script directly in the hero's name. No frame runs between the call and the
    // checks, so they see what the script itself has set and not what the fade does later.
    void exitFrom(int room) {
        startIn(room, "instance objPlayer 5000 552\n" + floorAt());
        global().speedRunnerMode = 1;
        scrNewRoom(*hero());
    }
};

TEST_F(PlaySpeedrun, WorldOnesLastLevelFadesToWorldTwosBossWithNoScreen) {
    global().currentWorld = 1;
    exitFrom(rooW1_Level9_9_1);
    EXPECT_FALSE(world().exists(objScreenWin));
    EXPECT_EQ(global().currentWorld, 2);
    EXPECT_EQ(global().nextRoom, rooW2_Boss);
    EXPECT_EQ(global().fadeToBlack, 1);
    EXPECT_EQ(global().fadeToRoom, rooW2_Boss);
    // A hero who stays in the exit may call the script again. The second call must neither move
    // currentWorld on once more nor store the stats twice, and the counts below cover both calls.
    scrNewRoom(*hero());
    EXPECT_EQ(reportsContaining("exit"), 1) << "a running fade makes the repeat do nothing";
    const auto& calls = game.fakes.steam.calls;
    EXPECT_EQ(std::count(calls.begin(), calls.end(), "storeStats"), 1) << "the level's stats are stored at its end";
}

TEST_F(PlaySpeedrun, TheBossSwitchesReversePlayOnAndTheLastRoomShowsTheScreen) {
    global().inReverse = 0;
    exitFrom(rooW1_Boss);
    EXPECT_EQ(global().inReverse, 1);
    EXPECT_EQ(global().fadeToRoom, rooW1_Level8);

    // A second game is used, because the fade started above is still running in the first and
    // would make another exit do nothing.
    playtest::PlayGame last;
    last.startIn(rooW3_Level1, "instance objPlayer 5000 552\n" + floorAt());
    last.global().speedRunnerMode = 1;
    scrNewRoom(*last.hero());
    EXPECT_TRUE(last.world().exists(objScreenWinSpeedrunner1));
    // nextRoom is set but no fade starts: the speedrun's screen stands between the last level and
    // the room after it.
    EXPECT_EQ(last.global().fadeToBlack, 0);
    EXPECT_EQ(last.global().nextRoom, rooComicRevealPlan);
}

TEST_F(PlaySpeedrun, TheForwardPrologueChangesRoomAtOnce) {
    global().inReverse = 0;
    game.standIn(rooW1_BossPre);
    startIn(rooW1_Level8, "instance objPlayer 5000 552\n" + floorAt());
    // With reverse play off, rooW1_Level8 leads to rooW1_BossPre as a story room. With it on, the
    // same room would be level 29 and take that level's exit.
    global().inReverse = 0;
    scrNewRoom(*hero());
    runFrames(1);
    EXPECT_EQ(world().room(), rooW1_BossPre);
    EXPECT_FALSE(world().exists(objScreenWin));
}

struct PlayCustomExit : PlayRoom {
    // playing is a zero-based index into levels: with three files and 1, "/b.ini" is being played
    // and "/c.ini" comes next.
    void exitWith(std::vector<std::string> levels, double playing) {
        startIn(rooLE_SmallPlay, "instance objPlayer 5000 552\n" + floorAt());
        global().customLevels = std::move(levels);
        global().customLevelsNowPlayingN = playing;
        scrNewRoomCustom(*hero());
    }
};

TEST_F(PlayCustomExit, NextFileFirstAfterLastAndNoneForAnEmptyList) {
    exitWith({"/a.ini", "/b.ini", "/c.ini"}, 1);
    EXPECT_EQ(global().nextRoomLevelFile, "/c.ini");
    EXPECT_EQ(global().retryRoom, rooLE_SmallPlay);
    EXPECT_TRUE(world().exists(objScreenWinCustom));
    const auto& calls = game.fakes.steam.calls;
    EXPECT_EQ(std::count(calls.begin(), calls.end(), "storeStats"), 1) << "the level's stats are stored at its end";

    playtest::PlayGame last;
    last.startIn(rooLE_SmallPlay, "instance objPlayer 5000 552\n" + floorAt());
    last.global().customLevels = {"/a.ini", "/b.ini", "/c.ini"};
    // Index 2 is the last of three files, so the choice wraps round to the first.
    last.global().customLevelsNowPlayingN = 2;
    scrNewRoomCustom(*last.hero());
    EXPECT_EQ(last.global().nextRoomLevelFile, "/a.ini");

    playtest::PlayGame one;
    one.startIn(rooLE_SmallPlay, "instance objPlayer 5000 552\n" + floorAt());
    // With a single file the wrap leads back to that file, so the level follows itself.
    one.global().customLevels = {"/only.ini"};
    scrNewRoomCustom(*one.hero());
    EXPECT_EQ(one.global().nextRoomLevelFile, "/only.ini");

    playtest::PlayGame none;
    none.startIn(rooLE_SmallPlay, "instance objPlayer 5000 552\n" + floorAt());
    // An old name is put in first, to show that an empty list clears it. Otherwise the win screen
    // could offer a level from an earlier list.
    none.global().nextRoomLevelFile = "/stale.ini";
    scrNewRoomCustom(*none.hero());
    EXPECT_EQ(none.global().nextRoomLevelFile, "") << "no next level";
    EXPECT_TRUE(none.world().exists(objScreenWinCustom));
}

TEST_F(PlayCustomExit, NothingInTheEditorRooms) {
    // The editor's own room, not the one in which its levels are played. The script must leave
    // before it reports an exit, makes the win screen or stores any stats.
    startIn(rooLE_Small, "instance objPlayer 5000 552\n" + floorAt());
    scrNewRoomCustom(*hero());
    EXPECT_FALSE(world().exists(objScreenWinCustom));
    EXPECT_EQ(reportsContaining("exit"), 0);
    EXPECT_TRUE(game.fakes.steam.calls.empty());
}

} // namespace
