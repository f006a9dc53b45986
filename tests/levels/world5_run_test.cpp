// The bonus world as a player who has completed the game meets it: from the start-up, Play, the bonus-worlds tile,
// the world-5 tile, level 10, and every level down to 1 by its replay with Next on each result screen. World 5
// opens with its level 10 once the game is completed (the menu writes W5 and W5_Level10); each win opens the level
// below it, and the bonus world's tile reads only W5. A save that has not opened it keeps the tile locked, with the
// notice that tells how to open it. The run's script is assembled from data/replays/world5.chain; a completed game
// whose bonus world never opened has it opened by the next menu.
#include <gtest/gtest.h>

#include <fstream>
#include <map>
#include <sstream>
#include <string>

#include "menus/level_buttons.hpp"
#include "menus/world_tiles.hpp"
#include "state/game.hpp"
#include "tests/support/game_fixture.hpp"

namespace {

std::string replaysFile(const std::string& name) {
    std::ifstream in(gameDataFolder() / "replays" / name);
    std::stringstream text;
    text << in.rdbuf();
    return text.str();
}

// The run of the bonus world, assembled from data/replays/world5.chain.
eng::InputScript chainScript() {
    return eng::InputScript::parse(replaysFile("world5.input"));
}

std::string roomName(gametest::GameFixture& g) {
    return g.game->registry.room(g.world().room())->name;
}

// A game started from the start-up with `save` as its save file.
struct BonusWorldGame {
    gametest::GameFixture g;
    eng::InputScript script = chainScript();
    std::map<std::string, long> entered; // the frame each room was first entered

    explicit BonusWorldGame(const std::string& save) {
        std::ofstream(g.data.path / "TarnivoData.ini") << save;
        g.game->world.start(rooInit);
    }
    void runTo(long frame) {
        while (g.world().frame() < frame) {
            const int before = g.world().room();
            g.runTo(g.world().frame() + 1, script);
            if (g.world().room() != before) entered.emplace(roomName(g), g.world().frame());
        }
    }
    const ObjBtnChooseWorld5* tile() {
        return static_cast<const ObjBtnChooseWorld5*>(g.world().first(objBtnChooseWorld5));
    }
    const ObjBtnChooseLevelParent* levelButton(int level) {
        return static_cast<const ObjBtnChooseLevelParent*>(g.world().first(levelButtonObject(5, level)));
    }
    long exitOf(const std::string& room) const {
        for (const std::string& report : g.reports)
            if (report.ends_with(" exit " + room)) return std::stol(report);
        return -1;
    }
};

TEST(World5Run, ACompletedGameOpensTheBonusWorldAndEveryLevelIsWonFrom10DownTo1) {
    // What the menu leaves in the save once the completed game has opened the bonus world.
    BonusWorldGame run(replaysFile("game_completed.ini"));
    ASSERT_TRUE(run.script.errors.empty());
    gametest::GameFixture& g = run.g;

    run.runTo(200); // the bonus menu, past the tile's notice timer
    ASSERT_EQ(roomName(g), "rooMenuLevelWorldBonus") << "the bonus-worlds tile leads to the bonus menu";
    ASSERT_NE(run.tile(), nullptr);
    EXPECT_EQ(run.tile()->myunlocked, 1);
    EXPECT_FALSE(g.world().exists(objScreenBonusInfo1)) << "no notice once the bonus world is open";

    run.runTo(280); // the world's level grid, before level 10 is clicked
    ASSERT_EQ(roomName(g), "rooMenuLevelsWorld5");
    EXPECT_EQ(g.global().currentWorld, 5);
    EXPECT_EQ(run.levelButton(10)->myunlocked, 1) << "level 10 opens with the world";
    for (int level = 1; level <= 9; ++level)
        EXPECT_EQ(run.levelButton(level)->myunlocked, 0) << level;

    run.runTo(run.script.lastFrame() - 1); // the last event is Escape, from the grid back to the bonus menu
    for (const std::string& report : g.reports)
        EXPECT_EQ(report.find("failure"), std::string::npos) << report;
    ASSERT_EQ(roomName(g), "rooMenuLevelsWorld5") << "level 1's Next leads back to the world's grid";

    long previousStart = 0;
    double sumOfTimes = 0;
    for (int level = 10; level >= 1; --level) {
        const std::string room = "rooW5_Level10_" + std::to_string(level);
        SCOPED_TRACE(room);
        ASSERT_TRUE(run.entered.contains(room));
        const long start = run.entered[room], exit = run.exitOf(room);
        EXPECT_GT(start, previousStart) << "played in order, from level 10 down";
        previousStart = start;
        ASSERT_GT(exit, start);
        const LevelProgress& p = g.global().level(5, level);
        EXPECT_EQ(p.score, 3) << "a run with no paradox is gold";
        // The clock starts again from 0 in every level and ticks once a second, the first tick one frame into the
        // room; a level reached by Next also counts the tick that the room before gives while it fades out.
        const double seconds = (exit - start) / 45.0;
        EXPECT_GE(p.time, seconds);
        EXPECT_LE(p.time, seconds + 2);
        EXPECT_EQ(p.unlocked, 1);
        EXPECT_EQ(run.levelButton(level)->myscore, 3) << "the button shows the medal";
        EXPECT_EQ(run.levelButton(level)->myunlocked, 1);
        sumOfTimes += p.time;
    }
    EXPECT_EQ(g.global().world5TotalScore, 10) << "ten first golds";
    EXPECT_EQ(g.global().world5TotalTime, sumOfTimes);
    EXPECT_EQ(g.global().achHasCompletionist, 1) << "the tenth first gold of the bonus world is Mariachi Champ";
    EXPECT_TRUE(g.fakes.steam.achievement("steamAch_Completionist"));
    EXPECT_EQ(g.global().world5Unlocked, 1);

    run.runTo(run.script.lastFrame() + 120);
    ASSERT_EQ(roomName(g), "rooMenuLevelWorldBonus");
    ASSERT_NE(run.tile(), nullptr);
    EXPECT_EQ(run.tile()->myscore, 3) << "every level gold: the tile shows the stars";
    const int total = static_cast<int>(sumOfTimes);
    EXPECT_EQ(std::stoi(run.tile()->mins) * 60 + std::stoi(run.tile()->secs), total) << "and the world's time";
}

// The completion is stored (W4) but the moment of it is not: a game left between world 3's last win and the next
// menu room never opened its bonus world. The first menu room opens it then, as it does on the completion itself,
// with the title award and the news; the same input then plays on into level 10.
TEST(World5Run, ACompletedGameWhoseBonusWorldNeverOpenedOpensItInTheMainMenu) {
    BonusWorldGame run("[LEVELS]\nW2=1\nW3=1\nW4=1\n");
    run.runTo(60); // 20 frames into the main menu
    ASSERT_EQ(roomName(run.g), "rooMenuMain");
    EXPECT_EQ(run.g.global().world5Unlocked, 1);
    EXPECT_EQ(run.g.global().level(5, 10).unlocked, 1);
    EXPECT_EQ(run.g.global().achHasTarnivo, 1);
    EXPECT_TRUE(run.g.world().exists(objScreenNewWorld)) << "the news of the bonus world";
    std::ifstream in(run.g.data.path / "TarnivoData.ini");
    std::stringstream file;
    file << in.rdbuf();
    EXPECT_NE(file.str().find("\nW5=1\n"), std::string::npos);
    EXPECT_NE(file.str().find("\nW5_Level10=1\n"), std::string::npos);

    run.runTo(300);
    EXPECT_EQ(roomName(run.g), "rooW5_Level10_10");
}

// Saves in which the bonus world has not been opened: the same input reaches the bonus menu, the tile stays locked
// with its notice up, and its click opens nothing.
struct ClosedSave {
    const char* what;
    const char* save;
};

TEST(World5Run, WithoutTheOpeningTheTileStaysLockedWithItsNotice) {
    const ClosedSave saves[] = {
        {"the main game not yet completed", "[LEVELS]\nW2=1\nW3=1\nW3_Level1=1\n"},
        {"level 10 open but the world not", "[LEVELS]\nW2=1\nW3=1\nW5_Level10=1\n"},
    };
    for (const ClosedSave& c : saves) {
        SCOPED_TRACE(c.what);
        BonusWorldGame run(c.save);
        run.runTo(200);
        ASSERT_EQ(roomName(run.g), "rooMenuLevelWorldBonus");
        ASSERT_NE(run.tile(), nullptr);
        EXPECT_EQ(run.tile()->myunlocked, 0);
        EXPECT_TRUE(run.g.world().exists(objScreenBonusInfo1)) << "the notice tells how the bonus world opens";
        const auto* speedrun =
            static_cast<const ObjBtnChooseWorld5*>(run.g.world().first(objBtnChooseWorldSpeedrunner1));
        ASSERT_NE(speedrun, nullptr);
        EXPECT_EQ(speedrun->myunlocked, 0) << "the speedrun opens with the bonus world";

        run.runTo(400); // the click on the tile (frame 220) and the one meant for level 10 (290)
        EXPECT_EQ(roomName(run.g), "rooMenuLevelWorldBonus") << "a locked tile leads nowhere";
        EXPECT_EQ(run.g.global().world5Unlocked, 0);
    }
}

} // namespace
