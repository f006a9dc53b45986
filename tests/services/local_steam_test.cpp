/*
 * Checks the Steam service that keeps its stats, achievements, leaderboards, cloud files and
 * published items in a data folder. Many tests write through one LocalSteam and then open another
 * on the same folder, or read the files directly, to tell what was stored from what is merely in
 * memory. Downloads and publishes return an id at once, while the answer comes out of takeAnswers.
 * That call also tells the service the current frame, so an answer is due one frame after the last
 * one taken, or at frame 0 if none was.
 */
#include "platform/data/files.hpp"
#include "platform/data/ini_file.hpp"
#include "platform/data/number_text.hpp"
#include "platform/services/local_steam.hpp"
#include "tests/services/temp_folder.hpp"

#include <gtest/gtest.h>

#include <fstream>
#include <string>
#include <vector>

namespace {

using eng::AsyncEvent;
using eng::LocalSteam;
namespace fs = std::filesystem;

// The same text is the section name in leaderboards.ini, so the hand-written file in one of the
// tests below must match it.
const std::string kBoard = "Speedrunner Mode";

// Binary mode keeps each "\n" as one byte on every platform, so contents can be compared exactly.
// The stream is a temporary, so the file is flushed and closed before the function returns.
void writeFile(const fs::path& path, const std::string& text) {
    fs::create_directories(path.parent_path());
    std::ofstream(path, std::ios::binary) << text;
}

// A file that cannot be read becomes "<missing>", so it fails a comparison visibly and is not
// mistaken for an empty one.
std::string readFile(const fs::path& path) {
    return eng::files::readText(path, 1 << 20).value_or("<missing>");
}

// The test framework builds a new fixture for each test, so every test starts with its own folder
// and no state passes between them.
class ServicesLocalSteam : public ::testing::Test {
  protected:
    services_test::TempFolder temp;
    fs::path data() const { return temp.path(); }

    // Call this before building the LocalSteam that is to see the value. A failed ASSERT in here
    // leaves this helper but does not stop the calling test.
    void setLoggedOn(double value) {
        auto ini = eng::IniFile::open(data() / "steam" / "settings.ini");
        ini.writeReal("steam", "logged_on", value);
        ASSERT_TRUE(ini.close());
    }

    // The answers of one download, taken on the frame after the call.
    AsyncEvent download(LocalSteam& steam, int first, int last, long frame = 10) {
        // Sets the current frame, so with the default of 10 the answer is due at 11. It also
        // throws away older answers that are due, which would upset the count below. A second
        // download steps back from 11 to 10, which works because the service follows the last
        // frame taken, not the highest.
        steam.takeAnswers(frame);
        const long id = steam.downloadLeaderboard(kBoard, first, last);
        EXPECT_GT(id, 0);
        EXPECT_TRUE(steam.takeAnswers(frame).empty()) << "no answer in the frame of the call";
        auto answers = steam.takeAnswers(frame + 1);
        EXPECT_EQ(answers.size(), 1u);
        // EXPECT records a failure and goes on, so without this check an empty result would be
        // indexed. ASSERT cannot be used in a function that returns a value.
        if (answers.empty()) return {};
        EXPECT_EQ(answers[0].real("id"), id);
        return answers[0];
    }
};

TEST_F(ServicesLocalSteam, LoggedOnWithTheGivenNameByDefault) {
    LocalSteam steam(data(), "lena");
    EXPECT_TRUE(steam.loggedOn());
    EXPECT_EQ(steam.personaName(), "lena");
    EXPECT_FALSE(LocalSteam(data()).personaName().empty()) << "the system user's name, or Player";
}

TEST_F(ServicesLocalSteam, AchievementsAndStatsOutliveTheInstance) {
    {
        // storeStats is not called in this block, so the stats reach the disk when the instance is
        // destroyed at the closing brace.
        LocalSteam steam(data(), "lena");
        EXPECT_EQ(steam.getStat("steamAch_BSoDReq"), 0) << "a stat never written reads 0";
        EXPECT_FALSE(steam.achievement("steamAch_BSoD"));
        steam.setStat("steamAch_BSoDReq", 9);
        steam.setStat("steamAch_BSoDReq", steam.getStat("steamAch_BSoDReq") + 1);
        EXPECT_EQ(steam.getStat("steamAch_BSoDReq"), 10) << "a read right after a write gives the value written";
        // Stats are signed: a negative value has to survive the trip through the file.
        steam.setStat("steamAchTreasure2", -3);
        steam.setAchievement("steamAch_BSoD");
        steam.setAchievement("steamAch_BSoD");
    }
    LocalSteam again(data(), "lena");
    EXPECT_EQ(again.getStat("steamAch_BSoDReq"), 10);
    EXPECT_EQ(again.getStat("steamAchTreasure2"), -3);
    EXPECT_EQ(again.getStat("steamAch_CarambaReq"), 0);
    EXPECT_TRUE(again.achievement("steamAch_BSoD"));
    EXPECT_FALSE(again.achievement("steamAch_Tortilla"));
}

// A jump changes a stat: it stays in memory until the game stores the stats (at a level's end) or exits, so
// that play never waits on the disk, and what was stored is on disk even if the game never exits cleanly.
TEST_F(ServicesLocalSteam, StatsReachTheDiskWhenStoredNotAtEveryChange) {
    // The file's existence and write time are watched directly, since reading a stat back from the
    // same instance would show the value in memory and say nothing about the disk.
    const fs::path statsFile = data() / "steam" / "stats.ini";
    LocalSteam steam(data(), "lena");
    steam.setStat("steamAch_CarambaReq", 1);
    steam.setStat("steamAch_CarambaReq", 2);
    EXPECT_FALSE(fs::exists(statsFile)) << "no write per change";
    steam.storeStats();
    // A second instance on the same folder sees what is on disk, not the memory of the first,
    // which is still alive.
    EXPECT_EQ(LocalSteam(data(), "lena").getStat("steamAch_CarambaReq"), 2) << "stored while still running";
    const auto stored = fs::last_write_time(statsFile);
    // Storing has to remember whether anything changed since the last time; otherwise this call
    // would rewrite the file and move its write time.
    steam.storeStats();
    EXPECT_EQ(fs::last_write_time(statsFile), stored) << "nothing new: nothing written";
    steam.setStat("steamAch_CarambaReq", 3);
    // At this point the first instance holds 3 in memory while the file still says 2.
    EXPECT_EQ(LocalSteam(data(), "lena").getStat("steamAch_CarambaReq"), 2) << "a crash now keeps the stored value";
}

TEST_F(ServicesLocalSteam, HandEditedFilesReadAsSafeValues) {
    // Text that is not a number reads as 0, and 1e300 is cut to 2147483647, the largest 32-bit
    // signed integer; converting it without that limit would be undefined behaviour in C++.
    writeFile(data() / "steam" / "stats.ini", "[stats]\nbroken=abc\nhuge=1e300\nfine=7\n");
    writeFile(data() / "steam" / "achievements.ini", "[achievements]\noff=0\non=1\nword=yes\n");
    // The count claims 1e12 rows where there are four. Row 2 has no name and drops out, and "slow"
    // appears with 900 and 5 and keeps 5. That leaves slow with 5 and fast with 300, so the answer
    // counts 2.
    writeFile(data() / "steam" / "leaderboards.ini",
              "[Speedrunner Mode]\ncount=1e12\nname1=slow\nscore1=900\nname2=\nscore2=1\nname3=fast\nscore3=300\n"
              "name4=slow\nscore4=5\n");
    LocalSteam steam(data(), "lena");
    EXPECT_EQ(steam.getStat("broken"), 0);
    EXPECT_EQ(steam.getStat("huge"), 2147483647);
    EXPECT_EQ(steam.getStat("fine"), 7);
    EXPECT_FALSE(steam.achievement("off"));
    EXPECT_TRUE(steam.achievement("on"));
    EXPECT_FALSE(steam.achievement("word"));
    // Rows without a name are skipped, a name given twice keeps its best, and the rows are put in order again.
    auto answer = download(steam, 1, 10);
    ASSERT_EQ(answer.real("count"), 2);
    EXPECT_EQ(answer.str("name1"), "slow");
    EXPECT_EQ(answer.real("score1"), 5);
    EXPECT_EQ(answer.str("name2"), "fast");
}

// A lower time is better. Runner i uploads 500 - 10 * i, so runner0 starts with 500 and runner11
// with 390; each upload goes through a new instance, so every one must build on the scores already
// in the file.
TEST_F(ServicesLocalSteam, LeaderboardRanksTheTenFastestAndKeepsEachBest) {
    // Twelve players, each uploading from their own machine's view of the same data folder.
    for (int i = 0; i < 12; ++i)
        LocalSteam(data(), "runner" + std::to_string(i)).uploadLeaderboardScore(kBoard, 500 - i * 10);
    LocalSteam runner0(data(), "runner0");
    runner0.uploadLeaderboardScore(kBoard, 600); // slower than their 500: not kept
    LocalSteam runner11(data(), "runner11");
    runner11.uploadLeaderboardScore(kBoard, 100); // faster than their 390: kept
    LocalSteam tie(data(), "late");
    tie.uploadLeaderboardScore(kBoard, 480); // the same time as runner2, reached later

    // Thirteen players are now on the board: runner11 leads with 100, runner10 follows with 400,
    // and so on up to runner2 with 480 in tenth place. Late (480), runner1 (490) and runner0 (500)
    // take ranks 11 to 13.
    auto answer = download(tie, 1, 10);
    ASSERT_EQ(answer.type, "leaderboard_download");
    EXPECT_EQ(answer.str("board"), kBoard);
    ASSERT_EQ(answer.real("count"), 10);
    const std::vector<std::string> expected{"runner11", "runner10", "runner9", "runner8", "runner7",
                                            "runner6",  "runner5",  "runner4", "runner3", "runner2"};
    for (int k = 1; k <= 10; ++k) {
        const std::string n = std::to_string(k);
        // The answer's fields are numbered from 1 and the vector from 0.
        EXPECT_EQ(answer.str("name" + n), expected[k - 1]) << "rank " << k;
        EXPECT_EQ(answer.real("rank" + n), k);
    }
    EXPECT_EQ(answer.real("score1"), 100);
    EXPECT_EQ(answer.real("score10"), 480);

    // Ranks 10 to 20 are asked for, but the board ends at 13, so four rows come back. Field
    // numbers start again at 1 for each answer: name1 is rank 10 here, and the rank field carries
    // the true place.
    auto rest = download(tie, 10, 20);
    ASSERT_EQ(rest.real("count"), 4);
    EXPECT_EQ(rest.str("name1"), "runner2");
    EXPECT_EQ(rest.str("name2"), "late") << "an equal time reached later ranks lower";
    EXPECT_EQ(rest.real("rank2"), 11);
    EXPECT_EQ(rest.str("name4"), "runner0");
    EXPECT_EQ(rest.real("score4"), 500) << "a slower upload never replaces a best";
    EXPECT_EQ(rest.real("rank4"), 13);
}

// The first name contains quotes, which must survive the leaderboard file, as another instance
// wrote it, and must then be escaped in the JSON so that they don't end the string early.
TEST_F(ServicesLocalSteam, LeaderboardAnswerCarriesTheEntriesAsJsonToo) {
    LocalSteam(data(), "a \"quoted\" name").uploadLeaderboardScore(kBoard, 125);
    LocalSteam steam(data(), "zed");
    steam.uploadLeaderboardScore(kBoard, 130);
    auto answer = download(steam, 1, 10);
    EXPECT_EQ(answer.str("entries"), "{\"entries\":[{\"name\":\"a \\\"quoted\\\" name\",\"score\":125,\"rank\":1},"
                                     "{\"name\":\"zed\",\"score\":130,\"rank\":2}]}");
}

// A player name is any text the system gives: the JSON escapes it as the list text form does, and a broken
// UTF-8 byte becomes U+FFFD, so that the entries are always valid JSON.
TEST_F(ServicesLocalSteam, LeaderboardJsonEscapesNamesAsEveryQuotedTextIs) {
    // The name holds a tab, a backspace and the byte FF, which cannot occur in valid UTF-8. In the
    // JSON the first two become backslash escapes, and the last becomes EF BF BD, the three UTF-8
    // bytes of U+FFFD.
    LocalSteam steam(data(), "tab\there\b\xff");
    steam.uploadLeaderboardScore(kBoard, 125);
    auto answer = download(steam, 1, 10);
    EXPECT_EQ(answer.str("entries"), "{\"entries\":[{\"name\":\"tab\\there\\b\xEF\xBF\xBD\",\"score\":125,\"rank\":1}]}");
    EXPECT_EQ(answer.str("name1"), "tab\there\b\xff") << "the plain field keeps the name as it is";
}

TEST_F(ServicesLocalSteam, EmptyOrUnknownBoardAnswersWithNoEntries) {
    LocalSteam steam(data(), "lena");
    auto answer = download(steam, 1, 10);
    // The fallback of -1 tells an answer without a count field from one that really says 0.
    EXPECT_EQ(answer.real("count", -1), 0);
    EXPECT_EQ(answer.str("entries"), "{\"entries\":[]}");
    steam.uploadLeaderboardScore(kBoard, 50);
    // The board now has one entry, and the range is both beyond it and reversed; the result is
    // still an answer, not a refusal.
    EXPECT_EQ(download(steam, 5, 2).real("count", -1), 0) << "a range that holds no rank";
}

TEST_F(ServicesLocalSteam, RequestIdsAreDistinctAndAnswersComeOnceInCallOrder) {
    LocalSteam steam(data(), "lena");
    // With frame 3 current, both requests fall due at frame 4, so the order of the calls is all
    // that can put one before the other.
    steam.takeAnswers(3);
    const long first = steam.downloadLeaderboard(kBoard, 1, 10);
    const long second = steam.downloadLeaderboard(kBoard, 1, 10);
    EXPECT_NE(first, second);
    auto answers = steam.takeAnswers(7); // frames may be skipped: overdue answers still come
    ASSERT_EQ(answers.size(), 2u);
    EXPECT_EQ(answers[0].real("id"), first);
    EXPECT_EQ(answers[1].real("id"), second);
    EXPECT_TRUE(steam.takeAnswers(8).empty());
}

TEST_F(ServicesLocalSteam, PublishCopiesTheLevelAndPreviewAndAnswersNextFrame) {
    // The level lies in a subfolder and the preview does not. Both copies end up side by side in
    // the item's folder under their plain file names.
    const fs::path level = data() / "levels" / "tnlevel_lena_bridge.ini";
    const fs::path preview = data() / "tnlevel_lenabridge.png";
    writeFile(level, "[level]\nname=\"bridge\"\n");
    writeFile(preview, "picture bytes");
    LocalSteam steam(data(), "lena");
    steam.takeAnswers(20);
    const long id = steam.publishWorkshopItem(level, preview, "bridge", "bridge by lena");
    ASSERT_GT(id, 0);
    EXPECT_TRUE(steam.takeAnswers(20).empty());
    auto answers = steam.takeAnswers(21);
    ASSERT_EQ(answers.size(), 1u);
    const AsyncEvent& answer = answers[0];
    EXPECT_EQ(answer.type, "workshop_publish");
    EXPECT_EQ(answer.real("id"), id);
    EXPECT_EQ(answer.real("ok"), 1);
    // Two numbers are in play: the request id matches the answer to the call, while the item id
    // names the folder under "published".
    const long item = static_cast<long>(answer.real("item_id"));
    ASSERT_GT(item, 0);
    const fs::path folder = data() / "published" / std::to_string(item);
    EXPECT_EQ(readFile(folder / "tnlevel_lena_bridge.ini"), "[level]\nname=\"bridge\"\n");
    EXPECT_EQ(readFile(folder / "tnlevel_lenabridge.png"), "picture bytes");
    auto info = eng::IniFile::open(folder / "item.ini");
    EXPECT_EQ(info.readString("item", "title", ""), "bridge");
    EXPECT_EQ(info.readString("item", "description", ""), "bridge by lena");
    EXPECT_EQ(info.readString("item", "owner", ""), "lena");
    EXPECT_TRUE(fs::exists(level)) << "publishing copies, it does not move";

    // A second publish, from a new session, is a new item; nothing of the first is touched.
    LocalSteam later(data(), "lena");
    // This instance has no memory of the first publish, so a larger item id can come about only if
    // the service looks at what is already in the data folder.
    later.publishWorkshopItem(level, preview, "bridge", "bridge by lena");
    auto second = later.takeAnswers(1);
    ASSERT_EQ(second.size(), 1u);
    EXPECT_GT(second[0].real("item_id"), item);
    EXPECT_TRUE(fs::exists(folder / "tnlevel_lena_bridge.ini"));
}

TEST_F(ServicesLocalSteam, PublishFromCloudFilesAndWithoutPreview) {
    const fs::path level = data() / "tnlevel_lena_hill.ini";
    writeFile(level, "level text");
    LocalSteam steam(data(), "lena");
    ASSERT_TRUE(steam.cloudCopy("tnlevel_lena_hill.ini", level));
    // With the original gone, the bare file name below has to be found among the cloud files.
    fs::remove(level);
    // The preview was never made: the item is published all the same, without one.
    steam.publishWorkshopItem("tnlevel_lena_hill.ini", "tnlevel_lenahill.png", "hill", "hill by lena");
    auto answers = steam.takeAnswers(0);
    ASSERT_EQ(answers.size(), 1u);
    ASSERT_EQ(answers[0].real("ok"), 1) << answers[0].str("error");
    // The item id arrives as a real, and formatNumber gives the folder name without decimals;
    // std::to_string on a double would give "1.000000" for 1.
    const fs::path folder = data() / "published" / eng::formatNumber(answers[0].real("item_id"));
    EXPECT_EQ(readFile(folder / "tnlevel_lena_hill.ini"), "level text");
    // The fallback "?" shows that the key is present with an empty value and not simply absent.
    EXPECT_EQ(eng::IniFile::open(folder / "item.ini").readString("item", "preview", "?"), "");
}

TEST_F(ServicesLocalSteam, PublishOfAMissingFileAnswersWithAnError) {
    LocalSteam steam(data(), "lena");
    // A missing level file does not refuse the request: it gets an id as usual, and the failure
    // comes in the answer, with ok at 0 and an error text.
    const long id = steam.publishWorkshopItem(data() / "nothing.ini", "", "gone", "gone by lena");
    auto answers = steam.takeAnswers(0);
    ASSERT_EQ(answers.size(), 1u);
    EXPECT_EQ(answers[0].real("id"), id);
    EXPECT_EQ(answers[0].real("ok", -1), 0);
    EXPECT_FALSE(answers[0].str("error").empty());
    // The first item in a new data folder would be number 1, so a failed publish must not leave
    // that folder behind.
    EXPECT_FALSE(fs::exists(data() / "published" / "1"));
}

TEST_F(ServicesLocalSteam, CloudFilesStayInTheCloudFolder) {
    LocalSteam steam(data(), "lena");
    EXPECT_TRUE(steam.cloudWrite("notes.txt", "hello"));
    EXPECT_EQ(readFile(steam.cloudFolder() / "notes.txt"), "hello");
    // A cloud name must be a single plain file name. Backslash and colon have a meaning in Windows
    // paths, but are refused on every platform.
    for (const char* name : {"", ".", "..", "../escape.txt", "sub/file.txt", "a\\b", "c:d", "line\nbreak"})
        EXPECT_FALSE(steam.cloudWrite(name, "x")) << "name: " << name;
    EXPECT_FALSE(fs::exists(data() / "steam" / "escape.txt"));
    EXPECT_FALSE(steam.cloudCopy("copy.txt", data() / "missing.txt"));
}

TEST_F(ServicesLocalSteam, ScreenshotsAreRequestedByTheKeyAndNeverOverwritten) {
    LocalSteam steam(data(), "lena");
    EXPECT_FALSE(steam.screenshotRequested());
    // The request is a flag that stays up until it is cleared; reading it does not take it down.
    steam.requestScreenshot();
    EXPECT_TRUE(steam.screenshotRequested());
    steam.clearScreenshotRequest();
    EXPECT_FALSE(steam.screenshotRequested());

    const fs::path picture = data() / "Tarnivo_Screenshot_42.png";
    writeFile(picture, "first");
    steam.addScreenshot(picture, 1024, 768);
    // The same path is added again with new content. The library holds copies, so the first
    // picture keeps its bytes and the second is stored with _2 before the extension.
    writeFile(picture, "second");
    steam.addScreenshot(picture, 1024, 768);
    const fs::path library = data() / "steam" / "screenshots";
    EXPECT_EQ(readFile(library / "Tarnivo_Screenshot_42.png"), "first");
    EXPECT_EQ(readFile(library / "Tarnivo_Screenshot_42_2.png"), "second");
}

TEST_F(ServicesLocalSteam, TheSettingLogsTheUserOff) {
    {
        // Stores real values first, so that the zeros and false read later can come only from
        // being logged off.
        LocalSteam steam(data(), "lena");
        steam.setStat("steamAch_CarambaReq", 4);
        steam.setAchievement("steamAch_Caramba");
        steam.uploadLeaderboardScore(kBoard, 300);
    }
    setLoggedOn(0);
    LocalSteam steam(data(), "lena");
    EXPECT_FALSE(steam.loggedOn());
    EXPECT_EQ(steam.personaName(), "");
    EXPECT_EQ(steam.getStat("steamAch_CarambaReq"), 0);
    EXPECT_FALSE(steam.achievement("steamAch_Caramba"));
    steam.setStat("steamAch_CarambaReq", 99);
    steam.setAchievement("steamAch_Tortilla");
    // A time of 1 would beat the stored 300, so if this upload were kept it would show as score1
    // at the end.
    steam.uploadLeaderboardScore(kBoard, 1);
    steam.requestScreenshot();
    EXPECT_FALSE(steam.screenshotRequested());
    EXPECT_EQ(steam.downloadLeaderboard(kBoard, 1, 10), 0);
    // The settings file exists, as setLoggedOn has just written it, so the 0 is due to the login
    // state and not to a missing level.
    EXPECT_EQ(steam.publishWorkshopItem(data() / "steam" / "settings.ini", "", "t", "d"), 0);
    EXPECT_FALSE(steam.cloudWrite("notes.txt", "x"));
    EXPECT_TRUE(steam.takeAnswers(100).empty()) << "a refused request is never answered";

    // Logged on again, nothing written while logged off shows, and nothing kept before is lost.
    setLoggedOn(1);
    LocalSteam back(data(), "lena");
    EXPECT_TRUE(back.loggedOn());
    EXPECT_EQ(back.getStat("steamAch_CarambaReq"), 4);
    EXPECT_TRUE(back.achievement("steamAch_Caramba"));
    EXPECT_FALSE(back.achievement("steamAch_Tortilla"));
    auto answer = download(back, 1, 10);
    EXPECT_EQ(answer.real("count"), 1);
    EXPECT_EQ(answer.real("score1"), 300);
}

TEST_F(ServicesLocalSteam, LoggedOnSettingThatIsNotANumberKeepsTheDefault) {
    // A word in place of a number leaves the user logged on, unlike an achievement, where a word
    // counts as not earned.
    writeFile(data() / "steam" / "settings.ini", "[steam]\nlogged_on=maybe\n");
    EXPECT_TRUE(LocalSteam(data(), "lena").loggedOn());
}

} // namespace
