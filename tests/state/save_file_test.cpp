/*
 * Follows the save file from its creation to its erasure: first content, reading back, damaged
 * input, failed writes, batches and deletion. Most tests call loadOrCreateSaveFile on a new
 * Global, then compare the returned flags, the values in memory and the file on disk. Every test
 * has a DataFolder of its own, so nothing carries over from one to the next. The parameterised
 * suite runs one test body over a table of damaged contents, each with its own check of the values
 * that must come out.
 */
#include "platform/data/ini_file.hpp"
#include "state/save_file.hpp"
#include "state/save_keys.hpp"
#include "tests/state/state_test_support.hpp"

#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <string>
#include <vector>

namespace {

using state_test::DataFolder;
using state_test::readRaw;
using state_test::writeRaw;
using Names = std::vector<std::string>;

// The keys of a fresh file, written out from the file's description rather than from the code's table.
Names levelNames(const std::string& suffix) {
    Names names;
    // Worlds 1, 2 and 3 have 30 levels and world 5 has 10, so one call gives 100 names. World 4
    // has no levels.
    for (int world : {1, 2, 3, 5})
        for (int level = 1; level <= (world == 5 ? 10 : 30); ++level)
            names.push_back("W" + std::to_string(world) + "_Level" + std::to_string(level) + suffix);
    return names;
}

// Joins the lists in the order given and keeps duplicates, so the result can be compared directly
// with the ordered keys of a section.
Names concat(std::initializer_list<Names> parts) {
    Names all;
    for (const Names& part : parts)
        all.insert(all.end(), part.begin(), part.end());
    return all;
}

TEST(StateSaveFile, FreshFileHoldsTheKeysOfEverySectionInOrder) {
    DataFolder data;
    Global global;
    const SaveFileLoad load = loadOrCreateSaveFile(global, data.path());
    EXPECT_TRUE(load.created);
    EXPECT_TRUE(load.canSave);
    EXPECT_EQ(load.message, "");

    const eng::IniFile file = eng::IniFile::open(data.saveFile());
    EXPECT_EQ(file.sections(), (Names{"SETTINGS", "SCORE", "LEVELS", "ACHIEVEMENTS"}));
    EXPECT_EQ(file.keys("SETTINGS"), (Names{"MUSIC", "SOUND", "FULLSCREEN", "GAMEPADAUTO", "MUTE", "TOOLTIPS", "RATED",
                                            "SHOWTIPS", "SHOWTIPSPEEDRUNNER"}));
    // 100 scores, 100 times and 10 totals make 210 keys. The totals of world 5 stand last, after
    // those of the speedrunner.
    EXPECT_EQ(file.keys("SCORE"), concat({levelNames(""),
                                          levelNames("_Time"),
                                          {"W1_SCORE", "W2_SCORE", "W3_SCORE", "WSpeedrunner_SCORE", "W1_TIME",
                                           "W2_TIME", "W3_TIME", "WSpeedrunner_TIME", "W5_SCORE", "W5_TIME"}}));
    // 100 levels and 6 worlds make 106 keys. W4 has a world key although it has no level keys.
    EXPECT_EQ(file.keys("LEVELS"), concat({levelNames(""), {"W1", "W2", "W3", "W4", "WSpeedrunner", "W5"}}));
    EXPECT_EQ(file.keys("ACHIEVEMENTS"),
              (Names{"achBSoD", "achStateBSoD", "achCaramba", "achStateCaramba", "achCompletionist",
                     "achStateCompletionist", "achColumbus", "achStateColumbus", "achGoldDigger", "achStateGoldDigger",
                     "achLeapOfFaith", "achTarnivo", "achThanksTo", "achTortilla", "achTreasureHunt",
                     "achStateTreasureHunt", "achTreasureHunt1", "achTreasureHunt2", "achTreasureHunt3"}));

    // Every key holds 0 but these ten.
    const std::vector<std::pair<std::string, std::string>> ones{{"LEVELS", "W1_Level30"},
                                                                {"LEVELS", "W1"},
                                                                {"ACHIEVEMENTS", "achStateColumbus"},
                                                                {"SETTINGS", "MUSIC"},
                                                                {"SETTINGS", "SOUND"},
                                                                {"SETTINGS", "FULLSCREEN"},
                                                                {"SETTINGS", "GAMEPADAUTO"},
                                                                {"SETTINGS", "TOOLTIPS"},
                                                                {"SETTINGS", "SHOWTIPS"},
                                                                {"SETTINGS", "SHOWTIPSPEEDRUNNER"}};
    int keys = 0;
    for (const std::string& section : file.sections())
        for (const std::string& key : file.keys(section)) {
            ++keys;
            const bool one = std::find(ones.begin(), ones.end(), std::pair{section, key}) != ones.end();
            // Compares the stored text, not the number, so a value written as 1.0 would fail. The
            // question mark shows a key that is listed but cannot be read.
            EXPECT_EQ(file.readString(section, key, "?"), one ? "1" : "0") << section << " " << key;
        }
    // 9 settings, 210 scores, 106 levels and 19 achievements make 344. The table in the code must
    // have the same size, so a new key needs a change here as well as in the lists above.
    EXPECT_EQ(keys, 344);
    EXPECT_EQ(saveKeys().size(), 344u);
}

TEST(StateSaveFile, FreshGameOpensOnlyWorldOneAndItsBossLevel) {
    DataFolder data;
    Global global;
    global.w2_level[5].score = 3; // anything in memory before the load is replaced by the first values
    global.world3Unlocked = 1;
    loadOrCreateSaveFile(global, data.path());
    int open = 0;
    forEachLevel([&](int world, int level) {
        const LevelProgress& progress = global.level(world, level);
        open += progress.unlocked != 0;
        EXPECT_EQ(progress.score, 0);
        EXPECT_EQ(progress.time, 0);
    });
    // With a count of 1, the next check is enough to show that level 30 of world 1 is the single
    // open level.
    EXPECT_EQ(open, 1);
    EXPECT_EQ(global.w1_level[30].unlocked, 1);
    EXPECT_EQ(global.world1Unlocked, 1);
    EXPECT_EQ(global.world3Unlocked, 0);
    EXPECT_EQ(global.achStateColumbus, 1);
    EXPECT_EQ(global.achStateBSoD, 0);
}

TEST(StateSaveFile, ReadsBackWhatTheGameWroteWithoutWritingItself) {
    DataFolder data;
    {
        // A Global of its own creates the file and then goes away, so what the second one holds
        // later can only come from the disk.
        Global first;
        loadOrCreateSaveFile(first, data.path());
    }
    SaveBatch batch(data.path());
    // Every value in this batch differs from the first value of its key, so a load that fell back
    // to first values would fail the checks below.
    batch.writeReal("SCORE", "W2_Level7", 2);
    batch.writeReal("SCORE", "W2_Level7_Time", 754);
    batch.writeReal("LEVELS", "W5_Level10", 1);
    batch.writeReal("LEVELS", "W3", 1);
    batch.writeReal("SCORE", "W3_TIME", 4321);
    batch.writeReal("SETTINGS", "MUTE", 1);
    batch.writeReal("ACHIEVEMENTS", "achStateCaramba", 149);
    batch.writeReal("ACHIEVEMENTS", "achTreasureHunt2", 1);
    ASSERT_TRUE(batch.close().ok);
    // Taken after the batch is closed, so a difference at the end of the test can only come from
    // the second load.
    const std::string before = readRaw(data.saveFile());

    Global global;
    const SaveFileLoad load = loadOrCreateSaveFile(global, data.path());
    EXPECT_FALSE(load.created);
    EXPECT_TRUE(load.canSave);
    EXPECT_EQ(global.w2_level[7].score, 2);
    EXPECT_EQ(global.w2_level[7].time, 754);
    EXPECT_EQ(global.w5_level[10].unlocked, 1);
    EXPECT_EQ(global.world3Unlocked, 1);
    EXPECT_EQ(global.world3TotalTime, 4321); // the start-up reads the world times; the menus' re-read sums them
    EXPECT_EQ(global.mute, 1);
    EXPECT_EQ(global.achStateCaramba, 149);
    EXPECT_EQ(global.achTreasureHunt2, 1);
    EXPECT_EQ(readRaw(data.saveFile()), before);
}

// Damaged and partial files: what each gives, and that the load leaves every one of them byte for byte.
struct DamagedFile {
    // Becomes part of the test's name through the generator at the end of the table, so it must be
    // unique and made of plain letters and digits.
    const char* name;
    // A std::string rather than a C string, because the junk content holds zero bytes that would
    // cut a C string short.
    std::string content;
    std::function<void(const Global&)> check;
};

// Adds nothing to the fixture; it only ties TEST_P to its parameter type.
class StateSaveFileDamaged : public ::testing::TestWithParam<DamagedFile> {};

TEST_P(StateSaveFileDamaged, ReadsWhatItCanAndLeavesTheFileAlone) {
    DataFolder data;
    writeRaw(data.saveFile(), GetParam().content);
    Global global;
    const SaveFileLoad load = loadOrCreateSaveFile(global, data.path());
    // Damaged is not the same as unreadable: even an empty file or pure junk counts as found and
    // readable. That is why the load neither creates a new file nor reports a failure here.
    EXPECT_FALSE(load.created);
    EXPECT_TRUE(load.readable);
    GetParam().check(global);
    EXPECT_EQ(readRaw(data.saveFile()), GetParam().content);
}

// Used where the load finds nothing it can use. Five of the values checked are 1, so a Global that
// was merely zeroed would not pass.
void expectFirstValues(const Global& g) {
    EXPECT_EQ(g.musicOn, 1);
    EXPECT_EQ(g.soundsOn, 1);
    EXPECT_EQ(g.mute, 0);
    EXPECT_EQ(g.w1_level[30].unlocked, 1);
    EXPECT_EQ(g.w1_level[1].score, 0);
    EXPECT_EQ(g.world1Unlocked, 1);
    EXPECT_EQ(g.achStateColumbus, 1);
}

std::string bytesWithNulsAndJunk() {
    std::string junk;
    // 37 is odd, so 256 steps in a row give every byte value once, and 4096 steps do so 16 times.
    // The content therefore holds zeros, line breaks, brackets and equals signs, yet is the same
    // on every run. The first two bytes are 11 and 48.
    for (int i = 0; i < 4096; ++i)
        junk.push_back(static_cast<char>((i * 37 + 11) % 256));
    return junk;
}

INSTANTIATE_TEST_SUITE_P(
    State, StateSaveFileDamaged,
    ::testing::Values(
        DamagedFile{"OnlyMusicOff", "[SETTINGS]\nMUSIC=0\n",
                    [](const Global& g) {
                        // Only the key in the file departs from the first values. The boss level
                        // of world 1 is open although the file has no LEVELS section at all.
                        EXPECT_EQ(g.musicOn, 0);
                        EXPECT_EQ(g.soundsOn, 1);
                        EXPECT_EQ(g.w1_level[30].unlocked, 1);
                        EXPECT_EQ(g.achStateColumbus, 1);
                    }},
        DamagedFile{"LevelsWithoutW3", "[LEVELS]\nW1=1\nW2=1\nW2_Level30=1\n",
                    [](const Global& g) {
                        // W2 and its level come from the file. The missing W3 takes its first
                        // value, 0, even though its section is there.
                        EXPECT_EQ(g.world2Unlocked, 1);
                        EXPECT_EQ(g.world3Unlocked, 0);
                        EXPECT_EQ(g.w2_level[30].unlocked, 1);
                    }},
        DamagedFile{"Empty", "", expectFirstValues},
        DamagedFile{"JunkBytes", bytesWithNulsAndJunk(), expectFirstValues},
        DamagedFile{"CutOffMidLine", "[SCORE]\nW1_Level1=3\nW1_Level2=2\nW1_Level3",
                    [](const Global& g) {
                        // The complete lines before the cut still count. The last line has no
                        // equals sign and so no value, which leaves level 3 at 0.
                        EXPECT_EQ(g.w1_level[1].score, 3);
                        EXPECT_EQ(g.w1_level[2].score, 2);
                        EXPECT_EQ(g.w1_level[3].score, 0);
                    }},
        DamagedFile{"NotNumbers", "[SETTINGS]\nMUSIC=yes\nSOUND=\n[SCORE]\nW1_Level1=gold\nW1_Level1_Time=inf\n",
                    [](const Global& g) {
                        // Text that is not a number gives the first value of its key, not plain 0:
                        // 1 for the two settings, 0 for the score and the time. "inf" belongs here
                        // too; it is not cut down to kMaxLevelSeconds as 1e300 is in the next
                        // case.
                        EXPECT_EQ(g.musicOn, 1);
                        EXPECT_EQ(g.soundsOn, 1);
                        EXPECT_EQ(g.w1_level[1].score, 0);
                        EXPECT_EQ(g.w1_level[1].time, 0);
                    }},
        DamagedFile{"HugeNumbers",
                    "[SCORE]\nW1_Level1=1e300\nW1_Level1_Time=1e300\nW2_SCORE=1e300\nWSpeedrunner_TIME=1e308\n"
                    "[ACHIEVEMENTS]\nachStateCaramba=1e308\nachBSoD=1e300\n",
                    [](const Global& g) {
                        // Finite numbers that are too large are cut to the top of their range
                        // instead of being dropped: 3 for a level's score, 30 for the world's
                        // total, 1 for a flag. The speedrunner's limit is 90 level times, as many
                        // as worlds 1 to 3 have levels.
                        EXPECT_EQ(g.w1_level[1].score, 3);
                        EXPECT_EQ(g.w1_level[1].time, kMaxLevelSeconds);
                        EXPECT_EQ(g.world2TotalScore, 30);
                        EXPECT_EQ(g.worldSpeedrunnerTotalTime, 90 * kMaxLevelSeconds);
                        EXPECT_EQ(g.achStateCaramba, kMaxCounter);
                        EXPECT_EQ(g.achHasBSoD, 1);
                    }},
        DamagedFile{"OutOfRangeAndFractions",
                    "[SETTINGS]\nMUTE=7\nTOOLTIPS=-1\n[SCORE]\nW1_Level1=2.6\nW1_Level2=-3\nW1_Level1_Time=-5\n"
                    "W5_SCORE=11\n[LEVELS]\nW2=0.4\n",
                    [](const Global& g) {
                        // Out of range differs from not a number: TOOLTIPS=-1 gives 0, the near
                        // end of the range, and not the first value 1. Fractions are rounded, so
                        // 2.6 becomes 3 where cutting off would give 2, and 0.4 becomes 0.
                        // W5_SCORE=11 stops at 10, while world 2 may reach 30.
                        EXPECT_EQ(g.mute, 1);
                        EXPECT_EQ(g.tooltips, 0);
                        EXPECT_EQ(g.w1_level[1].score, 3);
                        EXPECT_EQ(g.w1_level[2].score, 0);
                        EXPECT_EQ(g.w1_level[1].time, 0);
                        EXPECT_EQ(g.world5TotalScore, 10);
                        EXPECT_EQ(g.world2Unlocked, 0);
                    }},
        DamagedFile{"KeysInTheWrongSection", "[LEVELS]\nMUSIC=0\n[SETTINGS]\nW1_Level1=3\n",
                    [](const Global& g) {
                        // A key counts only in its own section. MUSIC under LEVELS and a level's
                        // score under SETTINGS are ignored, and both fields take their first
                        // values.
                        EXPECT_EQ(g.musicOn, 1);
                        EXPECT_EQ(g.w1_level[1].score, 0);
                    }},
        DamagedFile{"OnlyAchievements", "[ACHIEVEMENTS]\nachBSoD=1\nachStateBSoD=12\n",
                    [](const Global& g) {
                        // The sections that are missing do not stop this one from being read, and
                        // their own fields take first values.
                        EXPECT_EQ(g.achHasBSoD, 1);
                        EXPECT_EQ(g.achStateBSoD, 12);
                        EXPECT_EQ(g.fullScreen, 1);
                        EXPECT_EQ(g.w1_level[30].unlocked, 1);
                    }},
        DamagedFile{"WindowsLinesAndByteOrderMark", "\xEF\xBB\xBF[SETTINGS]\r\nMUTE=1\r\n[SCORE]\r\nW3_Level4=2\r\n",
                    [](const Global& g) {
                        // The byte order mark stands right before the first bracket and has to be
                        // skipped for SETTINGS to be recognised. The carriage returns must not end
                        // up in a section name or a value.
                        EXPECT_EQ(g.mute, 1);
                        EXPECT_EQ(g.w3_level[4].score, 2);
                    }}),
    [](const ::testing::TestParamInfo<DamagedFile>& info) { return std::string(info.param.name); });

TEST(StateSaveFile, FileThatCannotBeReadIsNeverReplaced) {
    DataFolder data;
    std::filesystem::create_directory(data.saveFile()); // something is there that no reader can take
    Global global;
    const SaveFileLoad load = loadOrCreateSaveFile(global, data.path());
    EXPECT_FALSE(load.created);
    EXPECT_FALSE(load.readable);
    EXPECT_FALSE(load.canSave);
    EXPECT_EQ(load.message, "progress cannot be saved");
    // The game can still be played: memory holds the first values just as with a fresh file.
    expectFirstValues(global);

    // This call gets only a path and no Global, so it cannot learn from the earlier load that the
    // file is out of reach. It has to refuse by itself.
    const SaveReport write = saveWriteReal(data.path(), "SETTINGS", "MUSIC", 0);
    EXPECT_FALSE(write.ok);
    EXPECT_TRUE(std::filesystem::is_directory(data.saveFile()));
    EXPECT_EQ(takeSaveProblemNotice(global, write), ""); // told once a run, at the load
}

TEST(StateSaveFile, OversizedFileIsReadAsNothingAndKept) {
    DataFolder data;
    std::string content = "[SETTINGS]\nMUSIC=0\n";
    // The 19 bytes already there push the size over the limit. The semicolons form a single
    // comment line, so without the limit the file would parse and MUSIC=0 would be taken; musicOn
    // staying at 1 shows that not even the start of the file is used.
    content.append(eng::IniFile::kMaxFileBytes, ';');
    writeRaw(data.saveFile(), content);
    Global global;
    const SaveFileLoad load = loadOrCreateSaveFile(global, data.path());
    EXPECT_FALSE(load.readable);
    EXPECT_EQ(global.musicOn, 1);
    // A write has to keep the other keys of the file. Here they were not read, so going ahead
    // would lose them.
    EXPECT_FALSE(saveWriteReal(data.path(), "SETTINGS", "SOUND", 0).ok);
    EXPECT_EQ(std::filesystem::file_size(data.saveFile()), content.size());
}

TEST(StateSaveFile, UnwritableFolderStillLoadsAndSaysSoOnce) {
    DataFolder data;
    // A plain file in the place of a parent folder makes creating the folder below it fail for any
    // user, which a permission setting would not do for an administrator.
    writeRaw(data.path() / "blocker", "a file where the data folder should be");
    const std::filesystem::path folder = data.path() / "blocker" / "tarnivo";
    Global global;
    const SaveFileLoad load = loadOrCreateSaveFile(global, folder);
    // Here created tells only that no file was found and first values were taken. Whether progress
    // can be kept is told by canSave.
    EXPECT_TRUE(load.created);
    EXPECT_FALSE(load.canSave);
    EXPECT_EQ(load.message, "progress cannot be saved");
    expectFirstValues(global);

    const SaveReport write = saveWriteReal(folder, "SETTINGS", "MUTE", 1);
    EXPECT_FALSE(write.ok);
    EXPECT_FALSE(write.error.empty());
    EXPECT_EQ(takeSaveProblemNotice(global, write), "");
}

TEST(StateSaveFile, FirstFailedWriteIsToldOnce) {
    DataFolder data;
    Global global;
    const SaveReport failed{false, "disk full"};
    // A default SaveReport counts as a success. It gives no text and must not use up the one
    // notice, which the next call still gets.
    EXPECT_EQ(takeSaveProblemNotice(global, SaveReport{}), "");
    EXPECT_EQ(takeSaveProblemNotice(global, failed), "progress cannot be saved");
    EXPECT_EQ(takeSaveProblemNotice(global, failed), "");
}

TEST(StateSaveFile, BatchWritesManyKeysInOneCloseAndKeepsTheRest) {
    DataFolder data;
    Global global;
    loadOrCreateSaveFile(global, data.path());
    {
        SaveBatch batch(data.path());
        for (int level = 1; level <= 30; ++level)
            batch.writeReal("SCORE", levelKey(2, level), 3);
        // The fraction shows that a batch writes the number as it is, without rounding it.
        batch.writeReal("SCORE", "W2_TIME", 12.5);
        EXPECT_TRUE(batch.close().ok);
    }
    const eng::IniFile file = eng::IniFile::open(data.saveFile());
    EXPECT_EQ(file.readReal("SCORE", "W2_Level17", -1), 3);
    EXPECT_EQ(file.readReal("SCORE", "W2_TIME", -1), 12.5);
    // A key from another section that the batch did not touch keeps its value.
    EXPECT_EQ(file.readReal("LEVELS", "W1_Level30", -1), 1);
    // Still 100 scores, 100 times and 10 totals: 31 writes to existing keys added no duplicates.
    EXPECT_EQ(file.keys("SCORE").size(), 210u); // replaced in place
}

TEST(StateSaveFile, BatchNotClosedStillWrites) {
    DataFolder data;
    {
        // The inner block ends without a call to close, so the destructor has to do the writing.
        // The file may be opened only after the block, when the batch is gone.
        SaveBatch batch(data.path());
        batch.writeReal("SETTINGS", "RATED", 1);
    }
    const eng::IniFile file = eng::IniFile::open(data.saveFile());
    EXPECT_EQ(file.readReal("SETTINGS", "RATED", 0), 1);
    EXPECT_EQ(file.keys("SETTINGS"), (Names{"RATED"})); // a write to a missing file makes one of only its keys
}

TEST(StateSaveFile, StartUpRemovesTheRunFilesButNeverTheSaveFile) {
    DataFolder data;
    writeRaw(data.path() / "TarnivoPreCoins.ini", "[coin1]\ntaken=1\n");
    writeRaw(data.path() / "tempsave.ini", "[level]\nsize=1\n");
    writeRaw(data.saveFile(), "[SETTINGS]\nMUTE=1\n");
    removeRunFiles(data.path());
    EXPECT_FALSE(std::filesystem::exists(data.path() / "TarnivoPreCoins.ini"));
    EXPECT_FALSE(std::filesystem::exists(data.path() / "tempsave.ini"));
    EXPECT_TRUE(std::filesystem::exists(data.saveFile()));
    removeRunFiles(data.path()); // nothing there: nothing happens
}

TEST(StateSaveFile, ErasingForgetsProgressOnlyWhenTheFileIsGone) {
    DataFolder data;
    Global global;
    // A file that is not there has a result of its own, so a caller can tell it from a deletion
    // that failed.
    EXPECT_EQ(eraseSaveData(global, data.path()), EraseResult::NotFound);

    loadOrCreateSaveFile(global, data.path());
    // These changes are in memory only, so the checks after erasing show that the Global itself is
    // put back to first values.
    global.w1_level[29].unlocked = 1;
    global.achHasBSoD = 1;
    global.mute = 1;
    global.currentWorld = 3; // run state is not saved data and stays
    EXPECT_EQ(eraseSaveData(global, data.path()), EraseResult::Erased);
    EXPECT_FALSE(std::filesystem::exists(data.saveFile()));
    EXPECT_EQ(global.w1_level[29].unlocked, 0);
    EXPECT_EQ(global.achHasBSoD, 0);
    EXPECT_EQ(global.mute, 0);
    EXPECT_EQ(global.currentWorld, 3);

    // std::filesystem::remove would delete an empty folder as readily as a file, so Failed shows
    // that erasing does not take a folder for the save file.
    std::filesystem::create_directory(data.saveFile());
    global.achHasBSoD = 1;
    EXPECT_EQ(eraseSaveData(global, data.path()), EraseResult::Failed);
    // Memory is reset only after a successful deletion; otherwise the game would forget progress
    // that is still on the disk.
    EXPECT_EQ(global.achHasBSoD, 1);
}

} // namespace
