// World 3's last two levels, in play order, and their wrong moves; and level 1, the end of the story, played by its
// replay through its exit into the closing comic.
#include <fstream>
#include <sstream>

#include "platform/data/ini_file.hpp"
#include "state/save_file.hpp"
#include "tests/levels/level_run.hpp"
#include "tests/support/game_fixture.hpp"

namespace leveltest {
namespace {

constexpr Level kWorld3Last[] = {
    {"rooW3_Level2", 1000}, // level 2
    {"rooW3_Level1", 2400}, // level 1
};

constexpr WrongMove kWorld3LastWrongMoves[] = {
    // Level 2: narrow ledges over spiked pits, on the walkway, in the mud and on oil: every jump taken as the hero
    // lands, sooner on oil and later in the mud than on the walkway.
    {"rooW3_Level2", "a hop at the start, over the lasers' switch", "", "3 tap up\n", "0x02f0c11", 1000},
    {"rooW3_Level2", "no jump over the first pit", "15 tap up", "", "00x0e08", 1000},
    {"rooW3_Level2", "a jump onto the mud ledge taken late, off the walkway's edge", "130 tap up", "136 tap up\n",
     "00x0e08", 1000},
    {"rooW3_Level2", "no jump off the mud ledge", "190 tap up", "", "00x0e08", 1000},
    {"rooW3_Level2", "a jump from a slick taken late, sliding off its edge", "303 tap up", "307 tap up\n", "00x0e08",
     1000},
    {"rooW3_Level2", "the trooper rising out of the walkway left lying", "480 tap up", "", "0x03h01", 1000},
    {"rooW3_Level2", "no jump up to the ledge by the exit", "682 tap up", "", "00x0e08", 1000},
    // Level 1: the roll form's tunnels and the helmet, then every trial of the three worlds as the plain hero.
    {"rooW3_Level1", "no jump over the spikes at the start", "33 tap up", "", "00x0e08", 2400},
    {"rooW3_Level1", "no roll into the first tunnel: the hero stands at its rock", "100 press z", "", "", 2400},
    {"rooW3_Level1", "a jump under the spikes that rise past the first tunnel", "", "180 tap up\n", "00x0e08", 2400},
    {"rooW3_Level1", "the roll held out of the first tunnel, under the coin before the second", "125 release z", "",
     "0x00b02", 2400},
    {"rooW3_Level1", "the helmet not put back", "362 tap up", "", "01x0ec04", 2400},
    {"rooW3_Level1", "no jump over the pit at the walkway's end", "447 tap up", "", "00x0e08", 2400},
    {"rooW3_Level1", "the troopers rising out of the bank left lying", "758 tap up", "", "0x03h01", 2400},
    {"rooW3_Level1", "the wreck left lying", "955 tap up", "", "0x03h01", 2400},
    {"rooW3_Level1", "a jump that comes down on the living lord", "1135 tap up", "1118 tap up\n", "0xf0c02", 2400},
    {"rooW3_Level1", "the second mushroom missed", "1464 tap up", "", "0x00b02", 2400},
    {"rooW3_Level1", "walking into the trooper on the slick", "1576 tap up", "", "0x00c04", 2400},
    {"rooW3_Level1", "a jump under the spikes that rise under the ledge", "", "1900 tap up\n", "00x0e08", 2400},
    {"rooW3_Level1", "no jump over the first pit past the ledge", "1946 tap up", "", "00x0e08", 2400},
    {"rooW3_Level1", "a late jump at the last pit, off its edge", "2025 tap up", "2031 tap up\n", "00x0e08", 2400},
};

} // namespace

TARNIVO_LEVELS(World3Last, kWorld3Last, kWorld3LastWrongMoves);

} // namespace leveltest

namespace {

eng::InputScript levelOneReplay() {
    std::ifstream in(gameDataFolder() / "replays" / "rooW3_Level1.input");
    std::stringstream text;
    text << in.rdbuf();
    return eng::InputScript::parse(text.str());
}

// Its exit's result screen, Next into the closing comic, and the comic's end button to world 3's level menu, with
// the win in the save file.
TEST(World3LastLevel, ItsReplayWinsIntoTheClosingComicAndItsEndButtonLeadsToTheLevelMenu) {
    gametest::GameFixture g;
    const eng::InputScript replay = levelOneReplay();
    ASSERT_TRUE(replay.errors.empty());
    g.startIn(rooW3_Level1);
    g.runTo(2400, replay);
    for (const std::string& report : g.reports)
        EXPECT_EQ(report.find("failure"), std::string::npos) << report;
    ASSERT_TRUE(g.world().exists(objScreenWin)) << "the result screen of an ordinary run";
    EXPECT_FALSE(g.world().exists(objScreenWinSpeedrunner1));
    EXPECT_EQ(g.global().nextRoom, rooComicRevealPlan);

    const eng::IniFile save = eng::IniFile::open(saveFilePath(g.data.path));
    EXPECT_GE(save.readReal("SCORE", "W3_Level1", -1), 1) << "a medal for world 3's level 1";
    EXPECT_GT(save.readReal("SCORE", "W3_Level1_Time", -1), 0);
    EXPECT_EQ(save.readReal("LEVELS", "W4", -1), 1) << "the main game is completed";

    // Next (Z) on the result screen, then the comic plays to its end button.
    const eng::InputScript next = eng::InputScript::parse("2401 tap z\n");
    g.runTo(2402, next);
    for (int i = 0; i < 300 && g.world().room() != rooComicRevealPlan; ++i)
        g.game->step();
    ASSERT_EQ(g.world().room(), rooComicRevealPlan);
    const long comicStart = g.world().frame();
    g.runTo(comicStart + 330);
    const eng::Instance* button = g.world().first(objBtnEndComic);
    ASSERT_NE(button, nullptr);
    g.world().input.mouseMoveTo(button->x, button->y);
    g.world().input.mouseDown(eng::MouseButton::Left);
    g.game->step();
    g.world().input.mouseUp(eng::MouseButton::Left);
    for (int i = 0; i < 300 && g.world().room() == rooComicRevealPlan; ++i)
        g.game->step();
    EXPECT_EQ(g.world().room(), rooMenuLevelsWorld3);
}

// In a speedrun the same win is the only one that opens the speedrun's result screen; its Next fades to the
// closing comic with the mode still on.
TEST(World3LastLevel, InASpeedrunItsWinOpensTheSpeedrunScreenWhoseNextLeadsToTheComic) {
    gametest::GameFixture g;
    g.startIn(rooW3_Level1);
    g.global().speedRunnerMode = 1;
    g.global().currentWorld = 3;
    g.runTo(2400, levelOneReplay());
    ASSERT_TRUE(g.world().exists(objScreenWinSpeedrunner1));
    EXPECT_EQ(g.world().count(objScreenWin), 1) << "the speedrun's screen, and no ordinary one beside it";
    EXPECT_EQ(g.global().nextRoom, rooComicRevealPlan);
    g.runTo(2402, eng::InputScript::parse("2401 tap z\n"));
    for (int i = 0; i < 300 && g.world().room() != rooComicRevealPlan; ++i)
        g.game->step();
    EXPECT_EQ(g.world().room(), rooComicRevealPlan);
    EXPECT_EQ(g.global().speedRunnerMode, 1);
}

} // namespace
