// Hidden treasures: bumping a hidden block from below releases its treasure once; 5 frames after it stops it
// counts towards "Treasurehunter" (each treasure once), and a treasure found before shows dimmed. Its label
// blinks: hidden 8 frames, shown 16, four times over.
#include "content/treasures.hpp"

#include "platform/data/ini_file.hpp"
#include "state/save_file.hpp"
#include "state/save_keys.hpp"
#include "tests/content/content_fixture.hpp"

using contenttest::ContentRoom;

namespace {

// Without a Steam user unless a test says otherwise. The hidden block is at (1000, 600); the hero right under
// it stands at (1000, 640).
struct ContentTreasure : ContentRoom {
    void startWith(const std::string& text) {
        game.fakes.steam.loggedOnAnswer = false;
        start("instance objPlayer 1300 300\n" + text);
        global().soundsOn = 1;
    }
    // A treasure as its block releases it, run until it has counted (it rises 12 frames, counts 5 later).
    TreasureFind* find(int object) {
        auto* t = static_cast<TreasureFind*>(world().instanceCreate(1016, 600, object));
        t->vspeed = -4;
        t->alarm[0] = 12;
        runFrames(17);
        return t;
    }
    double savedAchievement(const char* key) {
        return eng::IniFile::open(world().dataFolder / kSaveFileName).readReal(kSectionAchievements, key, -1);
    }
};

TEST_F(ContentTreasure, ABumpedBlockReleasesItsTreasureOnceWhichRisesCountsAndBlinksItsLabel) {
    startWith("instance objBlockHidden1 1000 600\n");
    hold(1000, 640);
    runFrames(1);
    // Made in the begin step, before the alarms phase, its timers count down in that same frame: its alarm N
    // fires N frames after the frame before. It moves from that frame too, so it rises 11 x 4 = 44 px.
    const long released = frame() - 1;
    auto* treasure = world().first<TreasureFind>(objHidden1);
    ASSERT_NE(treasure, nullptr);
    EXPECT_EQ(treasure->x, 1016);
    EXPECT_TRUE(world().sound.isPlaying(sndSecretFound));
    EXPECT_EQ(treasure->image_alpha, 1) << "a new find";
    runUntil(released + 7);
    EXPECT_EQ(treasure->textAlpha, 0);
    runUntil(released + 8);
    EXPECT_EQ(treasure->textAlpha, 1);
    runUntil(released + 12);
    EXPECT_EQ(treasure->y, 600 - 44) << "rose and stopped";
    EXPECT_EQ(treasure->vspeed, 0);
    EXPECT_EQ(world().count(objHidden1), 1) << "still under the block: no second treasure";
    runUntil(released + 16);
    EXPECT_EQ(global().achTreasureHunt1, 0);
    runUntil(released + 17);
    EXPECT_EQ(global().achTreasureHunt1, 1);
    EXPECT_EQ(global().achStateTreasureHunt, 1);
    EXPECT_EQ(treasure->image_alpha, 0.5);
    EXPECT_EQ(savedAchievement("achTreasureHunt1"), 1) << "written at once";
    EXPECT_EQ(savedAchievement("achStateTreasureHunt"), 1);

    // Shown 8..24, 32..48, 56..72, 80..96 after its creation, then hidden for good.
    for (long at : {23L, 31L, 32L, 47L, 48L, 80L, 95L, 96L, 104L, 140L}) {
        runUntil(released + at);
        const bool shown = (at >= 8 && at < 24) || (at >= 32 && at < 48) || (at >= 56 && at < 72) ||
                           (at >= 80 && at < 96);
        EXPECT_EQ(treasure->textAlpha, shown ? 1 : 0) << "frame " << at;
    }
}

TEST_F(ContentTreasure, ATreasureFoundBeforeIsDimmedAndCountsNothing) {
    startWith("");
    global().achTreasureHunt3 = 1;
    global().achStateTreasureHunt = 1;
    TreasureFind* t = find(objHidden3);
    EXPECT_EQ(t->image_alpha, 0.5);
    EXPECT_EQ(global().achStateTreasureHunt, 1);
}

TEST_F(ContentTreasure, ThreeDifferentTreasuresAwardTreasurehunterOneTreasureThreeTimesDoesNot) {
    startWith("");
    for (int k = 0; k < 3; ++k) find(objHidden2)->instanceDestroy();
    EXPECT_EQ(global().achStateTreasureHunt, 1);
    EXPECT_EQ(global().achHasTreasureHunt, 0);
    find(objHidden1);
    EXPECT_EQ(global().achHasTreasureHunt, 0);
    find(objHidden3);
    EXPECT_EQ(global().achStateTreasureHunt, 3);
    EXPECT_EQ(global().achHasTreasureHunt, 1);
    EXPECT_EQ(savedAchievement("achTreasureHunt"), 1);
}

TEST_F(ContentTreasure, WithASteamUserATreasureCountsByItsStatOnly) {
    startWith("");
    game.fakes.steam.loggedOnAnswer = true;
    game.fakes.steam.stats["steamAchTreasure1"] = 1; // counted on this account before
    TreasureFind* counted = find(objHidden1);
    EXPECT_EQ(counted->image_alpha, 1) << "counts nothing, keeps its alpha";
    EXPECT_EQ(global().achStateTreasureHunt, 0);
    global().achTreasureHunt2 = 1; // found before without Steam, but not on this account
    TreasureFind* again = find(objHidden2);
    EXPECT_EQ(again->image_alpha, 0.5);
    EXPECT_EQ(game.fakes.steam.stats["steamAchTreasure2"], 1);
}

} // namespace
