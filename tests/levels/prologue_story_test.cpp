// The prologue as the story plays it: forwards at the story's opening, where the gnome's tip makes the hero jump
// onto it and every coin records whether he took it, then the same meadow backwards as level 29, rebuilt from
// that record. The shipped room and its replays are played on the headless game, frame by frame, with the
// runner's frame numbers (the room is created in frame 1).
#include <gtest/gtest.h>

#include <fstream>
#include <sstream>
#include <vector>

#include "content/coins.hpp"
#include "menus/level_buttons.hpp"
#include "platform/data/ini_file.hpp"
#include "platform/data/list_text.hpp"
#include "play/tip_dialog.hpp"
#include "state/game.hpp"
#include "state/save_file.hpp"
#include "tests/support/game_fixture.hpp"
#include "tools/headless_runner.hpp"

namespace {

// The coins of the shipped room, as placed: x and height, coin 1 to coin 6.
struct PlacedCoin {
    double x, y;
};
constexpr PlacedCoin kCoins[] = {{1904, 568}, {2208, 430}, {2512, 568}, {2816, 430}, {3120, 568}, {3424, 430}};

// The forward run of the story: the tip's close jumps onto the gnome; then over coin 1, up to coin 2, over
// coin 3, under coin 4, through coin 5 and under coin 6. Coins 2 and 5 are taken.
const char* const kForwardTakingTwoAndFive = "64 tap up\n219 tap up\n274 tap up\n330 tap up\n";
// Its reverse: under 6, through 5 (faint), under 4, over 3, up to 2 (faint), over 1, and the revive tip's
// close jumps onto the gnome.
const char* const kBackwardsAfterTwoAndFive = "124 tap up\n178 tap up\n236 tap up\n280 tap up\n";

constexpr long kForwardExitFrame = 543; // 14 frames after he leaves at the right

struct PrologueStory : ::testing::Test {
    gametest::GameFixture game;

    eng::World& world() { return game.world(); }
    Global& global() { return game.global(); }

    // Plays `script` (frames counted as the runner counts them in a room entered at `roomStart`) up to `frame`.
    void play(const std::string& script, long frame, long roomStart = 1) {
        game.runTo(roomStart - 1 + frame, eng::InputScript::parse(shift(script, roomStart)));
    }
    // The script of the frames to come: `text` with the runner's frame numbers of a room created in `roomStart`.
    eng::InputScript script;
    void inputFrom(const std::string& text, long roomStart) {
        script = eng::InputScript::parse(shift(text, roomStart));
    }
    static std::string shift(const std::string& text, long roomStart) {
        std::istringstream in(text);
        std::string shifted;
        for (std::string line; std::getline(in, line);) {
            if (line.empty() || line[0] == '#') continue;
            std::istringstream words(line);
            long f = 0;
            std::string rest;
            words >> f;
            std::getline(words, rest);
            shifted += std::to_string(f + roomStart - 1) + rest + "\n";
        }
        return shifted;
    }
    // Runs the script until `done` holds, at most `limit` frames; whether it came to hold.
    template <class Done> bool runUntil(Done done, long limit) {
        for (long k = 0; k < limit && !done(); ++k) game.runTo(world().frame() + 1, script);
        return done();
    }
    bool runUntilRoom(int room, long limit) {
        return runUntil([&] { return world().room() == room; }, limit);
    }
    // The frame the current room was created in.
    long roomStart() { return world().frame() - world().roomFrame(); }
    static std::string replay(const std::string& room) {
        std::ifstream in(gameDataFolder() / "replays" / (room + ".input"));
        std::stringstream text;
        text << in.rdbuf();
        return text.str();
    }
    bool reported(const std::string& text, long since) const {
        for (const std::string& r : game.reports)
            if (std::stol(r) >= since && r.find(text) != std::string::npos) return true;
        return false;
    }

    // Comes back to the prologue in reverse play, as the world-1 boss's Next does; the frame the room starts in.
    long enterBackwards() {
        global().inReverse = 1;
        world().roomGoto(rooW1_Level8);
        game.runTo(world().frame() + 1);
        EXPECT_EQ(world().room(), rooW1_Level8);
        return world().frame();
    }
    int reportsWith(const std::string& text) const {
        int n = 0;
        for (const std::string& r : game.reports) n += r.find(text) != std::string::npos ? 1 : 0;
        return n;
    }
    const eng::Instance* coinAt(int object, const PlacedCoin& c) {
        for (const eng::Instance* coin : world().instancesOf(object))
            if (coin->x == c.x && coin->y == c.y) return coin;
        return nullptr;
    }
};

TEST_F(PrologueStory, ForwardsTheGnomesTipJumpsTheHeroOntoItAndHeLeavesForTheBossRoom) {
    game.game->startInRoom(rooW1_Level8, false);
    ASSERT_TRUE(world().exists(objPlayerPre)) << "forward play keeps the story's hero";
    play(kForwardTakingTwoAndFive, 61);
    const auto* tip = world().first<ObjDiagInfo>();
    ASSERT_NE(tip, nullptr) << "the gnome's tip, 60 frames into the room, whatever the tips setting";
    EXPECT_EQ(tip->mySpr, sprTipGnomePre);
    EXPECT_EQ(global().playerPreCanJump, 0);

    play(kForwardTakingTwoAndFive, 180);
    const eng::Instance* gnome = world().first(objJabbaBasicPre);
    ASSERT_NE(gnome, nullptr);
    EXPECT_EQ(gnome->sprite_index, sprJabbaBasicDie1) << "stomped by the jump of the tip's close";
    EXPECT_EQ(gnome->mask_index, sprNothing);
    EXPECT_EQ(global().playerPreCanJump, 1) << "the stomp lets him jump";

    play(kForwardTakingTwoAndFive, kForwardExitFrame);
    EXPECT_EQ(reportsWith("failure"), 0);
    EXPECT_EQ(game.reports.front(), std::to_string(kForwardExitFrame) + " exit rooW1_Level8");
    EXPECT_EQ(world().room(), rooW1_BossPre) << "no result screen: the story goes straight on";

    eng::IniFile record = eng::IniFile::open(preCoinsFile(world()));
    for (int n = 1; n <= 6; ++n) {
        const std::string section = "coin" + std::to_string(n);
        EXPECT_EQ(record.readReal(section, "taken", -1), n == 2 || n == 5 ? 1 : 0) << section;
        EXPECT_EQ(record.readReal(section, "x", -1), kCoins[n - 1].x) << section;
    }
}

TEST_F(PrologueStory, BackwardsTheCoinsTakenForwardsAreFaintTheOthersWholeAndTheLevelIsWon) {
    game.game->startInRoom(rooW1_Level8, false);
    play(kForwardTakingTwoAndFive, kForwardExitFrame);
    ASSERT_EQ(world().room(), rooW1_BossPre);

    const long start = enterBackwards();
    EXPECT_FALSE(world().exists(objPlayerPre)) << "handed over to the plain hero";
    const eng::Instance* hero = world().first(objPlayer);
    ASSERT_NE(hero, nullptr);
    EXPECT_EQ(hero->x, world().room_width - 64);
    EXPECT_EQ(world().count(objCoinGhost), 2);
    EXPECT_EQ(world().count(objCoin), 4);
    for (int n = 1; n <= 6; ++n)
        EXPECT_NE(coinAt(n == 2 || n == 5 ? objCoinGhost : objCoin, kCoins[n - 1]), nullptr) << "coin " << n;
    ASSERT_TRUE(world().exists(objJabbaBasicDead)) << "the gnome lies where it stood";

    play(kBackwardsAfterTwoAndFive, 600, start);
    EXPECT_EQ(reportsWith("failure"), 0) << game.reports.back();
    EXPECT_TRUE(reported("exit rooW1_Level8", start + 1)) << "level 29's exit";
}

TEST_F(PrologueStory, BackwardsWithNoRecordEveryCoinIsFaintAtItsOwnPlace) {
    game.game->startInRoom(rooW1_Level8, true);
    EXPECT_EQ(world().count(objCoinGhost), 6);
    EXPECT_EQ(world().count(objCoin), 0);
    for (const PlacedCoin& c : kCoins) EXPECT_NE(coinAt(objCoinGhost, c), nullptr) << c.x;
}

// The story from its opening: the prologue forwards leads on to the prologue's boss room, whose replay wins it
// from there; the world-1 boss (the rescue and the credits in between are left out) and its Next lead back to the
// meadow as level 29, won backwards; its Menu goes to the level grid, whose button 29, now open, enters level
// 29's own meadow, which its replay wins.
TEST_F(PrologueStory, AfterTheStoryTheLevel29ButtonEntersItsOwnMeadowAndItsReplayWinsIt) {
    game.game->startInRoom(rooW1_Level8, false);
    inputFrom(kForwardTakingTwoAndFive, 1);
    ASSERT_TRUE(runUntilRoom(rooW1_BossPre, 600));
    long start = roomStart();
    inputFrom(replay("rooW1_BossPre"), start);
    ASSERT_TRUE(runUntil([&] { return reported("exit rooW1_BossPre", start); }, 1500)) << game.reports.back();
    EXPECT_FALSE(reported("failure", 0)) << "the prologue and its boss room are played without a paradox";

    world().roomGoto(rooW1_Boss);
    game.runTo(world().frame() + 1);
    start = roomStart();
    inputFrom(replay("rooW1_Boss"), start);
    ASSERT_TRUE(runUntil([&] { return world().exists(objScreenWin); }, 1500)) << "level 30's result screen";
    inputFrom("10 tap z\n", world().frame()); // Next
    ASSERT_TRUE(runUntilRoom(rooW1_Level8, 200));
    EXPECT_EQ(global().inReverse, 1);
    start = roomStart();
    EXPECT_EQ(world().count(objCoinGhost), 2) << "coins 2 and 5, taken forwards";
    inputFrom(kBackwardsAfterTwoAndFive, start);
    ASSERT_TRUE(runUntil([&] { return world().exists(objScreenWin); }, 800)) << "level 29's result screen";
    EXPECT_TRUE(reported("exit rooW1_Level8", start));
    inputFrom("10 tap m\n", world().frame()); // Menu
    ASSERT_TRUE(runUntilRoom(rooMenuLevelsWorld1, 100));

    game.runTo(world().frame() + 40); // popped in, click throttle open
    const eng::Instance* button = world().first(levelButtonObject(1, 29));
    ASSERT_NE(button, nullptr);
    inputFrom("2 tap mouse left " + std::to_string(button->x) + " " + std::to_string(button->y) + "\n",
              world().frame());
    ASSERT_TRUE(runUntilRoom(rooW1_Level8Real, 10)) << "level 29 is open and its button enters its own room";
    start = roomStart();
    inputFrom(replay("rooW1_Level8Real"), start);
    ASSERT_TRUE(runUntil([&] { return world().exists(objScreenWin); }, 800)) << game.reports.back();
    EXPECT_EQ(global().inReverse, 1);
    EXPECT_TRUE(reported("exit rooW1_Level8Real", start));
    EXPECT_FALSE(reported("failure", start));
}

// With tips off no revive tip comes to stop the hero and jump him onto the gnome: both rooms of level 29 are won
// all the same, the meadow of the story by its own replay, level 29's own meadow by a jump of the hero's own
// onto its first gnome, the tip's pause left out of the later jumps.
TEST_F(PrologueStory, WithTipsOffLevel29IsWonInBothRooms) {
    const struct {
        int room;
        std::string script;
    } runs[] = {
        {rooW1_Level8, replay("rooW1_Level8")},
        {rooW1_Level8Real, "101 tap up\n169 tap up\n278 tap up\n381 tap up\n468 tap up\n"},
    };
    for (const auto& run : runs) {
        gametest::GameFixture fresh;
        saveWriteReal(fresh.data.path, "SETTINGS", "TOOLTIPS", 0);
        fresh.game->startInRoom(run.room, true);
        ASSERT_EQ(fresh.global().tooltips, 0);
        const eng::InputScript input = eng::InputScript::parse(run.script);
        bool tip = false;
        while (fresh.world().frame() < 720 && fresh.reports.empty()) {
            fresh.runTo(fresh.world().frame() + 1, input);
            tip = tip || fresh.world().exists(objDiagInfo);
        }
        EXPECT_FALSE(tip) << run.room;
        ASSERT_FALSE(fresh.reports.empty()) << run.room << ": neither won nor failed";
        EXPECT_NE(fresh.reports.front().find(" exit "), std::string::npos) << fresh.reports.front();
    }
}

// The runner enters a room as the level grid does, in reverse play (the level replays rely on it); --forward
// plays the prologue as the story opens.
TEST_F(PrologueStory, TheRunnerPlaysThePrologueForwardsOnlyWhenAskedTo) {
    const std::filesystem::path input = game.data.path / "forward.input";
    std::ofstream(input) << kForwardTakingTwoAndFive;
    for (bool forward : {true, false}) {
        std::vector<std::string> args = {"tarnivo-headless", "--room",  "rooW1_Level8",  "--input",
                                         input.string(),     "--frames", "560"};
        if (forward) args.push_back("--forward");
        std::vector<char*> argv;
        for (std::string& a : args) argv.push_back(a.data());
        std::ostringstream out, err;
        ASSERT_EQ(runHeadless(static_cast<int>(argv.size()), argv.data(), out, err), 0) << err.str();
        const bool storyGoesOn = out.str().find("frame 543 room rooW1_BossPre") != std::string::npos;
        EXPECT_EQ(storyGoesOn, forward) << out.str();
        EXPECT_EQ(out.str().find("failure") == std::string::npos, forward) << out.str();
    }
}

// The prologue's own start places the coins that the record's maps list, in reverse play only. Nothing in the
// game writes those maps; a hand-made record shows that the room reads them.
TEST_F(PrologueStory, OnEntryBackwardsTheRoomPlacesTheCoinsOfTheRecordsMaps) {
    for (bool reverse : {true, false}) {
        gametest::GameFixture fresh;
        fresh.game->world.start(rooInit); // the start-up deletes any record, so it is written after it
        eng::IniFile record = eng::IniFile::open(preCoinsFile(fresh.world()));
        record.writeString("info", "coins", eng::writeList({"0_x", 640.0, "0_y", 300.0}));
        record.writeReal("count", "coins", 1);
        record.writeString("info", "coinsGhost",
                           eng::writeList({"0_x", 700.0, "0_y", 310.0, "1_x", 760.0, "1_y", 320.0}));
        record.writeReal("count", "coinsGhost", 2);
        record.close();
        fresh.global().inReverse = reverse ? 1 : 0;
        fresh.world().roomGoto(rooW1_Level8);
        fresh.world().step();
        ASSERT_EQ(fresh.world().room(), rooW1_Level8);
        int mapped = 0;
        for (const eng::Instance* c : fresh.world().instancesOf(objCoin)) mapped += c->x == 640 && c->y == 300;
        for (const eng::Instance* c : fresh.world().instancesOf(objCoinGhost))
            mapped += (c->x == 700 && c->y == 310) || (c->x == 760 && c->y == 320);
        EXPECT_EQ(mapped, reverse ? 3 : 0) << (reverse ? "reverse play" : "forward play");
        EXPECT_EQ(fresh.global().myCountGhostCoins, reverse ? 2 : 0);
    }
}

} // namespace
