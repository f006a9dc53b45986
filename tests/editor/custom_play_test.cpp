// A custom level played from its file in the levels folder: the play room builds it, its player-start marker
// becomes the hero in the level's start form, and running off the left edge shows the custom result screen.
#include <gtest/gtest.h>

#include "editor/dummies.hpp"
#include "editor/level_file.hpp"
#include "editor/level_rooms.hpp"
#include "editor/palette.hpp"
#include "tests/support/game_fixture.hpp"

namespace {

level_file::Level shortRun() {
    level_file::Level l;
    l.size = 1;
    l.music = 4;
    l.winmsg = "out in the open";
    l.winicon = 1;
    l.bgT = {28, 14, 97, 97, 97, 97};
    l.placed.push_back({"objLE_DummyPlayer", objLE_DummyPlayer, 640, 552});
    for (double x = 0; x < 1024; x += 256)
        l.placed.push_back({"objLEP_GrassMidX8", objLEP_GrassMidX8, x, 600});
    return l;
}

struct CustomRun {
    gametest::GameFixture g;
    std::filesystem::path file;

    void play(const level_file::Level& level, double powerup) {
        g.startIn(rooMenuLevelWorldCustom);
        file = g.global().steamUserdataPath / "tarnivocustomlevelshortrun.ini";
        ASSERT_TRUE(level_file::write(file, level));
        g.global().customLevels = {file.string()};
        g.global().customLevelsNowPlayingN = 0;
        g.global().customLevel = file.string();
        g.global().customPlayerPowerup = powerup; // what the browser's Play read
        g.world().roomGoto(rooLE_SmallPlay);
        g.runTo(g.world().frame() + 1);
    }
};

struct CustomPlay : ::testing::Test, CustomRun {};

TEST_F(CustomPlay, TheMarkerBecomesTheHeroWhoRunsToTheExit) {
    play(shortRun(), -100);
    ASSERT_EQ(g.world().room(), rooLE_SmallPlay);
    EXPECT_FALSE(g.world().exists(objLE_DummyPlayer)) << "the marker is gone at once";
    ASSERT_EQ(g.world().count(objPlayer), 1);
    const eng::Instance* hero = g.world().first(objPlayer);
    EXPECT_EQ(hero->object_index, objPlayer);
    EXPECT_EQ(hero->xstart, 640);
    EXPECT_EQ(hero->ystart, 552);
    EXPECT_EQ(g.world().backgrounds[0].background, 28);
    EXPECT_EQ(g.world().backgrounds[1].background, 14);
    EXPECT_EQ(g.global().customMusic, 4);

    long frames = 0;
    while (!g.world().exists(objScreenWinCustom) && frames++ < 600)
        g.runTo(g.world().frame() + 1);
    ASSERT_TRUE(g.world().exists(objScreenWinCustom)) << "the level's exit was never reached";
    EXPECT_EQ(g.global().customLevelWinMsg, "out in the open");
    EXPECT_EQ(g.global().customLevelWinIcon, 1);
    EXPECT_EQ(g.global().nextRoomLevelFile, file.string()) << "a list of one: the same level next";
}

TEST_F(CustomPlay, TheHeroStartsInTheLevelsStartForm) {
    for (auto [powerup, form] : {std::pair{1.0, objPlayerPowerup1}, std::pair{2.0, objPlayerPowerupCrouch},
                                 std::pair{3.0, objPlayerPowerupHammer}}) {
        CustomRun run;
        run.play(shortRun(), powerup);
        ASSERT_EQ(run.g.world().count(objPlayer), 1) << powerup;
        EXPECT_EQ(run.g.world().first(objPlayer)->object_index, form);
    }
}

TEST_F(CustomPlay, ALevelWithoutAMarkerHasNoHero) {
    level_file::Level l = shortRun();
    l.placed.erase(l.placed.begin());
    play(l, -100);
    EXPECT_EQ(g.world().count(objPlayer), 0);
    EXPECT_EQ(g.world().count(objBlock1), 4);
}

} // namespace

// Every enemy, misc item and decoration of the palette, placed as its dummy, is its real object at the same point
// once the play room has built the level; no dummy remains.
TEST_F(CustomPlay, EveryDummyOfThePaletteBecomesItsRealObjectWhereItStood) {
    level_file::Level level = shortRun();
    const eng::Registry& registry = g.world().registry();
    struct Spot {
        int real;
        double x;
    };
    std::vector<Spot> spots;
    for (const PaletteItemRow& row : palette::rows()) {
        if (row.category < 2 || row.category > 4) continue;
        const int dummy = dummyForBrushCode(row.brushCode);
        ASSERT_GE(dummy, 0) << row.tip;
        const double x = 64 + 12 * static_cast<double>(spots.size());
        level.placed.push_back({registry.object(dummy)->name, dummy, x, 200});
        spots.push_back({registry.objectNumber(dummyKindOf(dummy)->real), x});
    }
    ASSERT_EQ(spots.size(), 26u + 24u + 29u);
    play(level, -100);
    EXPECT_EQ(g.world().count(objLE_DummyJabbaBasic), 0);
    for (const Spot& s : spots) {
        bool found = false;
        for (const eng::Instance* i : g.world().instancesOf(s.real))
            found = found || (i->object_index == s.real && i->xstart == s.x && i->ystart == 200);
        EXPECT_TRUE(found) << registry.object(s.real)->name;
    }
}

// A coin dummy that a level file lists after the ground it lies in becomes nothing; listed before it, it stays.
TEST_F(CustomPlay, ACoinInsideTheGroundListedBeforeItBecomesNothing) {
    level_file::Level level = shortRun();
    level.placed.push_back({"objLE_DummyCoin", objLE_DummyCoin, 100, 610}); // in the grass at x 0
    level.placed.insert(level.placed.begin(), {"objLE_DummyCoinGhost", objLE_DummyCoinGhost, 300, 610});
    level.placed.push_back({"objLE_DummyCoinGhost", objLE_DummyCoinGhost, 600, 300}); // in the open
    play(level, -100);
    EXPECT_EQ(g.world().count(objCoin), 0);
    int ghosts = 0;
    for (const eng::Instance* c : g.world().instancesOf(objCoinGhost))
        ghosts += c->object_index == objCoinGhost;
    EXPECT_EQ(ghosts, 2) << "listed before the ground, the coin found none to refuse it";
}
