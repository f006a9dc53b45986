/*
 * Checks the shared game state: how levels and worlds are addressed by number, what the tables
 * hold at the start, and how game start, system and data folder change them. Most tests work on a
 * fresh Global and one function; the last one runs prepareGlobalState, which combines the loading
 * of the save file with the system defaults, folders, views and object names.
 */
#include "state/global.hpp"
#include "state/object_names.hpp"
#include "state/startup_data.hpp"
#include "tests/state/state_test_support.hpp"

#include <gtest/gtest.h>

#include <stdexcept>
#include <vector>

namespace {

using eng::SystemKind;
using state_test::DataFolder;
using state_test::systemOf;

// These strings are keys of the save file, so a changed format would lose stored progress. Numbers
// are not padded: level 1 gives W5_Level1.
TEST(StateLevelProgress, LevelKeys) {
    EXPECT_EQ(levelKey(1, 30), "W1_Level30");
    EXPECT_EQ(levelTimeKey(1, 30), "W1_Level30_Time");
    EXPECT_EQ(levelKey(5, 1), "W5_Level1");
    EXPECT_EQ(levelTimeKey(5, 10), "W5_Level10_Time");
}

// Worlds 1 to 3 have 30 levels each and world 5 has 10, which makes 100. World 4 has none, so
// index 89 is W3_Level30 and index 90 is already W5_Level1.
TEST(StateLevelProgress, HundredLevelsInSaveFileOrder) {
    std::vector<std::string> keys;
    forEachLevel([&](int world, int level) { keys.push_back(levelKey(world, level)); });
    ASSERT_EQ(keys.size(), 100u);
    EXPECT_EQ(keys[0], "W1_Level1");
    EXPECT_EQ(keys[29], "W1_Level30");
    EXPECT_EQ(keys[30], "W2_Level1");
    EXPECT_EQ(keys[89], "W3_Level30");
    EXPECT_EQ(keys[90], "W5_Level1");
    EXPECT_EQ(keys[99], "W5_Level10");
}

// Levels count from 1. For a world or level that does not exist findLevel returns null, while
// level and the row index throw, so callers with unchecked numbers need findLevel.
TEST(StateLevelProgress, NamedRowsAndNumberedAccessAreTheSameCells) {
    Global global;
    global.level(3, 12).score = kMedalSilver;
    global.w5_level[10].time = 81;
    EXPECT_EQ(global.w3_level[12].score, 2);
    EXPECT_EQ(global.level(5, 10).time, 81);
    EXPECT_EQ(global.findLevel(2, 30), &global.w2_level[30]);
    EXPECT_EQ(global.findLevel(4, 1), nullptr);
    EXPECT_EQ(global.findLevel(5, 11), nullptr);
    EXPECT_EQ(global.findLevel(1, 0), nullptr);
    EXPECT_THROW(global.level(5, 11), std::out_of_range);
    EXPECT_THROW(global.w1_level[31], std::out_of_range);
}

// World 2 gives 40 + 55 = 95; the 9 belongs to world 3 and must not leak in. Levels without a time
// add nothing.
TEST(StateLevelProgress, WorldTimeIsTheSumOfBestTimes) {
    Global global;
    global.w2_level[4].time = 40;
    global.w2_level[17].time = 55;
    global.w3_level[1].time = 9;
    EXPECT_EQ(global.sumOfBestTimes(2), 95);
    EXPECT_EQ(global.sumOfBestTimes(5), 0);
}

// The copies must equal the tables at the start, otherwise a difference would show before anything
// was played. In world 1 level 30 starts open and level 29 closed.
TEST(StateLevelProgress, ButtonCopiesStartLikeTheTable) {
    Global global;
    EXPECT_EQ(global.w1_levelLast[30].unlocked, 1);
    EXPECT_EQ(global.levelLast(1, 29).unlocked, 0);
    EXPECT_EQ(global.w1_levelLast, global.w1_level);
    EXPECT_EQ(global.w5_levelLast, global.w5_level);
}

// The accessors return references, so assigning through them changes the named fields. World 4 has
// an unlocked flag but no total score, hence the throw for 4 in one and for 6 in the other.
TEST(StateGlobal, WorldsByNumber) {
    Global global;
    global.worldUnlocked(4) = 1;
    global.worldTotalScore(5) = 7;
    global.worldTotalTime(2) = 300;
    EXPECT_EQ(global.world4Unlocked, 1);
    EXPECT_EQ(global.world5TotalScore, 7);
    EXPECT_EQ(global.world2TotalTime, 300);
    EXPECT_THROW(global.worldTotalScore(4), std::out_of_range);
    EXPECT_THROW(global.worldUnlocked(6), std::out_of_range);
}

TEST(StateGlobal, BackgroundLayersByNumber) {
    Global global;
    global.bgLayerT(3) = 12;
    global.bgLayerY(5) = 64;
    EXPECT_EQ(global.bg3t, 12);
    EXPECT_EQ(global.bg5y, 64);
    EXPECT_EQ(global.bgLayerX(0), -1);
    EXPECT_THROW(global.bgLayerT(6), std::out_of_range);
}

// The fields are first set to other values, so the test shows that applyGameStart resets them and
// does not rely on their defaults.
TEST(StateGlobal, GameStartSilencesTheIntrosAndStartsForward) {
    Global global;
    global.paused = 1;
    global.inReverse = 1;
    global.preCoinsLoad["0_x"] = 12;
    applyGameStart(global);
    EXPECT_EQ(global.soundsOn, 0);
    EXPECT_EQ(global.musicOn, 0);
    EXPECT_EQ(global.paused, 0);
    EXPECT_EQ(global.inReverse, 0);
    EXPECT_EQ(global.virtualKeys, 0);
    EXPECT_TRUE(global.preCoinsLoad.empty());
    EXPECT_EQ(global.failMessageEnd, "press <ACTION> to continue");
    EXPECT_EQ(global.keyShrtCutRetry, 82);
    EXPECT_EQ(global.maxrain, 40);
}

TEST(StateGlobal, SystemDefaults) {
    struct Case {
        SystemKind kind;
        int tipOverlay;
        std::string rateLink;
    };
    // An untouched Global supplies the expected links, so the table need not repeat them.
    Global defaults;
    const std::vector<Case> cases{
        {SystemKind::Linux, 574, "not determined"},
        {SystemKind::Windows, 574, "not determined"},
        {SystemKind::MacOS, 574, defaults.rateLinkMacAppstore},
        {SystemKind::Android, 516, defaults.rateLinkGooglePlay},
        {SystemKind::IOS, 516, defaults.rateLinkAppstore},
        {SystemKind::Windows8Store, 516, defaults.rateLinkWindowsStore},
        {SystemKind::WindowsPhone, 516, defaults.rateLinkWindowsPhoneStore},
        {SystemKind::WebBrowser, 516, "not determined"},
    };
    for (const Case& c : cases) {
        Global global;
        applySystemDefaults(global, systemOf(c.kind));
        EXPECT_EQ(global.tipOverlaySprite, c.tipOverlay) << eng::systemKindName(c.kind);
        EXPECT_EQ(global.rateLink, c.rateLink) << eng::systemKindName(c.kind);
    }
}

TEST(StateGlobal, LevelFoldersLieInTheDataFolder) {
    DataFolder data;
    Global global;
    EXPECT_TRUE(applyDataFolder(global, data.path()));
    EXPECT_TRUE(std::filesystem::is_directory(data.path() / "published"));
    EXPECT_TRUE(std::filesystem::is_directory(data.path() / "levels"));
    EXPECT_EQ(global.customLevelsPath, data.path() / "published");
    // The stored path is the resolved one, so the expected path goes through canonical too; that
    // needs the folder to exist.
    EXPECT_EQ(global.steamUserdataPath, std::filesystem::canonical(data.path() / "levels"));

    // A plain file stands where the data folder should be, so the folders cannot be made and the
    // result is false.
    Global blocked;
    state_test::writeRaw(data.path() / "file", "");
    EXPECT_FALSE(applyDataFolder(blocked, data.path() / "file"));
}

TEST(StateGlobal, ObjectNameMapHoldsEveryTableObject) {
    const std::map<std::string, int> names = buildObjectNameMap();
    int rows = 0;
// Each table file expands this once per row, which counts the row and checks its number under its
// name. If two rows shared a name, the map would have fewer entries than rows and the size check
// would fail.
#define OBJECT(number, name, ...)                                                                                      \
    ++rows;                                                                                                            \
    EXPECT_EQ(names.at(#name), (number));
#include "state/tables/objects.def"
#include "play/tables/objects.def"
#include "content/tables/objects.def"
#include "menus/tables/objects.def"
#include "results/tables/objects.def"
#include "editor/tables/objects.def"
#undef OBJECT
    EXPECT_EQ(static_cast<int>(names.size()), rows);
}

TEST(StateGlobal, StartUpDataLoadsTheFileAndSizesTheViews) {
    DataFolder data;
    // Written before the state is prepared, so the file is loaded and not created. MUTE=1 must
    // arrive both as the mute field and as a master volume of 0.
    state_test::writeRaw(data.saveFile(), "[SETTINGS]\nMUTE=1\nFULLSCREEN=0\n");
    state_test::writeRaw(data.path() / "tempsave.ini", "[level]\n");
    Global global;
    const StartUpData start =
        prepareGlobalState(global, systemOf(SystemKind::Android, eng::DeviceClass::Phone, 2400, 1080), data.path());
    EXPECT_FALSE(start.save.created);
    EXPECT_EQ(start.save.message, "");
    EXPECT_EQ(start.masterVolume, 0);
    EXPECT_EQ(global.mute, 1);
    EXPECT_EQ(global.VIEW_WIDTH, 960);
    EXPECT_EQ(start.views.size(), 130u);
    EXPECT_EQ(global.tipOverlaySprite, 516);
    EXPECT_FALSE(start.display.fullScreen);
    EXPECT_FALSE(std::filesystem::exists(data.path() / "tempsave.ini"));
    EXPECT_TRUE(std::filesystem::is_directory(data.path() / "levels"));
    EXPECT_EQ(global.ds_obj_name, buildObjectNameMap());
}

} // namespace
