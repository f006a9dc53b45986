/*
 * Drives the award functions and checks their effects on four sides: flags and counters in Global,
 * the INI save file, the calls recorded by the Steam, store and analytics fakes, and the toasts. A
 * typical test builds an Awards, puts a counter or a Steam stat just short of its requirement,
 * passes the context to an award function and reads the results back. Two counts run side by side,
 * the local one and the Steam stat, and several tests set them apart to show which one decides.
 * The last test reads the achievement table alone, without any award.
 */
#include "platform/data/ini_file.hpp"
#include "state/achievement_awards.hpp"
#include "state/achievements.hpp"
#include "state/save_file.hpp"
#include "tests/state/state_test_support.hpp"

#include <gtest/gtest.h>

#include <algorithm>
#include <functional>

#include <string>
#include <vector>

namespace {

using eng::SystemKind;
using Lines = std::vector<std::string>;
using state_test::DataFolder;

// A game on a chosen system with recording fakes; Steam has no user unless a test logs one on.
struct Awards {
    // Members are built in the order they are declared, so data, global, fakes and services must
    // stay above context, which is made from them.
    DataFolder data;
    Global global;
    eng::FakeServiceSet fakes;
    eng::Services services = fakes.services();
    Lines toasts;
    Lines problems;
    AwardContext context;

    // Both callbacks capture this and append to this object's own lists, so a copied Awards would
    // still report into the one it was copied from. A toast is recorded as title, space, sprite
    // number, for example "BSoD 497".
    explicit Awards(SystemKind kind = SystemKind::Linux)
        : context{
              global,
              services,
              state_test::systemOf(kind),
              data.path(),
              [this](const std::string& title, int sprite) { toasts.push_back(title + " " + std::to_string(sprite)); },
              [this](const std::string& message) { problems.push_back(message); }} {
        fakes.steam.loggedOnAnswer = false;
    }

    // Opens the file afresh on each call, so it shows what has really been written and not what is
    // held in memory. A result of -1 means the key, or the whole file, is absent.
    double saved(const std::string& key, double fallback = -1) const {
        return eng::IniFile::open(data.saveFile()).readReal("ACHIEVEMENTS", key, fallback);
    }
    double savedLevels(const std::string& key) const {
        return eng::IniFile::open(data.saveFile()).readReal("LEVELS", key, -1);
    }
    // Leaves problems, global and the save file alone: only the recorded calls and toasts start
    // again, while the achievement progress runs on.
    void clearCalls() {
        fakes.steam.calls.clear();
        fakes.apple.calls.clear();
        fakes.google.calls.clear();
        fakes.analytics.calls.clear();
        toasts.clear();
    }
};

// The requirement is 10, so the ninth failure posts 9 * 100 / 10 = 90. The tenth posts 100 twice
// and awards. After that the counter still rises and is saved, 11 here, but nothing more is
// posted, shown or sent.
TEST(StateAwards, TenthFailureAwardsBSoDOnce) {
    Awards a(SystemKind::IOS);
    for (int i = 0; i < 9; ++i)
        awardBSoD(a.context);
    EXPECT_TRUE(a.toasts.empty());
    EXPECT_EQ(a.fakes.apple.calls.size(), 9u);
    EXPECT_EQ(a.fakes.apple.calls[8], "postAchievement 2 90");
    a.clearCalls();

    awardBSoD(a.context);
    EXPECT_EQ(a.toasts, (Lines{"BSoD 497"}));
    EXPECT_EQ(a.global.newAchName, "BSoD");
    EXPECT_EQ(a.global.newAchPic, 497);
    EXPECT_EQ(a.fakes.apple.calls, (Lines{"postAchievement 2 100", "postAchievement 2 100"}));
    EXPECT_EQ(a.fakes.analytics.calls, (Lines{"sendEvent ACHIEVEMENT: BSoD"}));
    EXPECT_EQ(a.saved("achBSoD"), 1);
    EXPECT_EQ(a.saved("achStateBSoD"), 10);
    a.clearCalls();

    awardBSoD(a.context);
    EXPECT_TRUE(a.toasts.empty());
    EXPECT_TRUE(a.fakes.apple.calls.empty());
    EXPECT_TRUE(a.fakes.analytics.calls.empty());
    EXPECT_EQ(a.saved("achStateBSoD"), 11);
}

// The local counter starts far below 10, yet the award comes, because with a user logged on the
// stat decides: 9 + 1 = 10.
TEST(StateAwards, BSoDOnSteamGoesByTheSteamStat) {
    Awards a(SystemKind::Windows);
    a.fakes.steam.loggedOnAnswer = true;
    a.fakes.steam.stats["steamAch_BSoDReq"] = 9; // counted on another machine
    awardBSoD(a.context);
    EXPECT_EQ(a.fakes.steam.calls, (Lines{"setStat steamAch_BSoDReq 10", "setAchievement steamAch_BSoD"}));
    EXPECT_EQ(a.global.achHasBSoD, 1);
    EXPECT_EQ(a.saved("achBSoD"), 1);
    EXPECT_TRUE(a.toasts.empty()); // the Steam step sets the flag without a toast
    EXPECT_TRUE(a.fakes.analytics.calls.empty());
    EXPECT_TRUE(a.fakes.apple.calls.empty());
}

// The counter lives in memory until the award, so a busy game does not write the file at each
// jump. Below the requirement the Google fake receives a step of 1 per jump, not a percentage; the
// 150th jump posts 100.
TEST(StateAwards, CarambaCountsJumpsInMemoryAndAwardsAt150) {
    Awards a(SystemKind::Android);
    for (int i = 0; i < 149; ++i)
        awardCaramba(a.context);
    EXPECT_FALSE(std::filesystem::exists(a.data.saveFile())); // jumps write nothing
    EXPECT_EQ(a.fakes.google.calls.size(), 149u);
    EXPECT_EQ(a.fakes.google.calls.back(), "postAchievement tn_android1 1"); // Google counts steps
    a.clearCalls();
    awardCaramba(a.context);
    EXPECT_EQ(a.toasts, (Lines{"Caramba! 498"}));
    EXPECT_EQ(a.fakes.google.calls, (Lines{"postAchievement tn_android1 100"}));
    EXPECT_EQ(a.fakes.analytics.calls, (Lines{"sendEvent ACHIEVEMENT: Caramba"}));
    EXPECT_EQ(a.saved("achCaramba"), 1);
    // The fallback value: the award writes the flag but not the counter.
    EXPECT_EQ(a.saved("achStateCaramba"), -1);
}

// The two counts move independently, the stat from 149 to 150 and the local one from 10 to 11. The
// stat reaches the requirement, so the flag is set although 11 is far from 150.
TEST(StateAwards, CarambaOnSteamMayAwardAtAnotherJump) {
    Awards a;
    a.fakes.steam.loggedOnAnswer = true;
    a.fakes.steam.stats["steamAch_CarambaReq"] = 149;
    a.global.achStateCaramba = 10;
    awardCaramba(a.context);
    EXPECT_EQ(a.global.achStateCaramba, 11);
    EXPECT_EQ(a.global.achHasCaramba, 1);
    EXPECT_EQ(a.fakes.steam.calls, (Lines{"setStat steamAch_CarambaReq 150", "setAchievement steamAch_Caramba"}));
    EXPECT_TRUE(a.toasts.empty());
}

// From 89, the call with false must leave the counter alone and post nothing; otherwise the award
// would already come there. The call with true makes it 90, the requirement.
TEST(StateAwards, GoldDiggerAtTheNinetiethFirstGold) {
    Awards a(SystemKind::MacOS);
    a.global.achStateGoldDigger = 89;
    awardGoldDigger(a.context, false); // a win without a first gold counts nothing
    EXPECT_TRUE(a.toasts.empty());
    awardGoldDigger(a.context, true);
    EXPECT_EQ(a.toasts, (Lines{"Gold Digger 501"}));
    EXPECT_EQ(a.fakes.apple.calls, (Lines{"postAchievement tn_mac4 100", "postAchievement tn_mac4 100"}));
    EXPECT_EQ(a.fakes.analytics.calls, (Lines{"sendEvent ACHIEVEMENT: Gold Digger"}));
    EXPECT_EQ(a.saved("achStateGoldDigger"), 90);
    EXPECT_EQ(a.saved("achGoldDigger"), 1);
}

// When the stat reaches 90 the local counter is lifted to 90 as well, not merely from 12 to 13, so
// that memory and save file agree with the award.
TEST(StateAwards, GoldDiggerOnSteamSetsTheCounterToTheRequirement) {
    Awards a;
    a.fakes.steam.loggedOnAnswer = true;
    a.fakes.steam.stats["steamAch_GoldDiggerReq"] = 89;
    a.global.achStateGoldDigger = 12;
    awardGoldDigger(a.context, true);
    EXPECT_EQ(a.fakes.steam.calls, (Lines{"setStat steamAch_GoldDiggerReq 90", "setAchievement steamAch_GoldDigger"}));
    EXPECT_EQ(a.global.achStateGoldDigger, 90);
    EXPECT_EQ(a.saved("achStateGoldDigger"), 90);
    EXPECT_EQ(a.toasts, (Lines{"Gold Digger 501"}));
    EXPECT_TRUE(a.fakes.analytics.calls.empty()); // the Steam path sends no event
}

// A counter of 120 against 90 would give about 133 percent, so the posted value is capped at 100.
// As the flag is already set, there is one post here instead of the two that go with a new award.
TEST(StateAwards, StoreProgressStaysWithinAHundred) {
    Awards a(SystemKind::IOS);
    a.global.achStateGoldDigger = 120; // a hand-edited file
    a.global.achHasGoldDigger = 1;
    awardGoldDigger(a.context, true);
    EXPECT_EQ(a.fakes.apple.calls, (Lines{"postAchievement 4 100"}));
}

// The requirement is 10. Starting from 8, the first gold makes 9 and posts 90, the second makes 10
// and awards.
TEST(StateAwards, MariachiChampWithoutSteam) {
    Awards a(SystemKind::IOS);
    a.global.achStateCompletionist = 8;
    awardMariachiChamp(a.context, true);
    EXPECT_EQ(a.fakes.apple.calls, (Lines{"postAchievement 9 90"}));
    EXPECT_TRUE(a.toasts.empty());
    a.clearCalls();
    awardMariachiChamp(a.context, true);
    EXPECT_EQ(a.toasts, (Lines{"Mariachi Champ 499"}));
    EXPECT_EQ(a.fakes.apple.calls, (Lines{"postAchievement 9 100", "postAchievement 9 100"}));
    EXPECT_EQ(a.fakes.analytics.calls, (Lines{"sendEvent ACHIEVEMENT: Mariachi Champ"}));
    EXPECT_EQ(a.saved("achCompletionist"), 1);
    EXPECT_EQ(a.saved("achStateCompletionist"), 10);
}

// Stat and local counter both start at 8 and rise together. The gold that brings the stat to 10
// must also be in the saved counter, so 10 is expected there and not 9.
TEST(StateAwards, MariachiChampOnSteamCountsTheGoldThatAwardsIt) {
    Awards a;
    a.fakes.steam.loggedOnAnswer = true;
    a.fakes.steam.stats["steamAch_CompletionistReq"] = 8;
    a.global.achStateCompletionist = 8;
    awardMariachiChamp(a.context, true);
    EXPECT_EQ(a.fakes.steam.calls, (Lines{"setStat steamAch_CompletionistReq 9"}));
    EXPECT_TRUE(a.toasts.empty());
    a.clearCalls();
    awardMariachiChamp(a.context, true);
    EXPECT_EQ(a.fakes.steam.calls,
              (Lines{"setStat steamAch_CompletionistReq 10", "setAchievement steamAch_Completionist"}));
    EXPECT_EQ(a.global.achStateCompletionist, 10);
    EXPECT_EQ(a.toasts, (Lines{"Mariachi Champ 499"}));
    EXPECT_EQ(a.fakes.analytics.calls, (Lines{"sendEvent ACHIEVEMENT: Mariachi Champ"}));
    EXPECT_EQ(a.saved("achStateCompletionist"), 10);
    EXPECT_EQ(a.saved("achCompletionist"), 1);
}

// The second argument is the world just won and the third tells whether the next world was open
// before. The count starts at 1 and needs 3, so opening world 2 gives 2 of 3, posted as 67 after
// rounding.
TEST(StateAwards, VuzudAzuvizovWhenWorldThreeOpens) {
    Awards a(SystemKind::IOS);
    awardVuzudAzuvizov(a.context, 1, false); // world 2 opens
    EXPECT_EQ(a.global.achStateColumbus, 2);
    EXPECT_EQ(a.fakes.apple.calls, (Lines{"postAchievement 3 67"}));
    awardVuzudAzuvizov(a.context, 1, true); // world 2 was open already: no count
    EXPECT_EQ(a.global.achStateColumbus, 2);
    EXPECT_TRUE(a.toasts.empty());
    a.clearCalls();
    awardVuzudAzuvizov(a.context, 2, false);
    EXPECT_EQ(a.toasts, (Lines{"Vuzud Azuvizov 500"}));
    EXPECT_EQ(a.fakes.analytics.calls, (Lines{"sendEvent ACHIVEMENTS: Vuzud Azuvizov"}));
    EXPECT_EQ(a.fakes.apple.calls, (Lines{"postAchievement 3 100", "postAchievement 3 100"}));
    EXPECT_EQ(a.saved("achStateColumbus"), 3);
    EXPECT_EQ(a.saved("achColumbus"), 1);
}

// The stat goes up even when the next world was open already, here from 2 to 3, which is enough to
// award. The local count follows newly opened worlds only.
TEST(StateAwards, VuzudAzuvizovOnSteamCountsEveryFirstLevelWin) {
    Awards a;
    a.fakes.steam.loggedOnAnswer = true;
    a.fakes.steam.stats["steamAch_ColumbusReq"] = 2;
    awardVuzudAzuvizov(a.context, 2, true);
    EXPECT_EQ(a.fakes.steam.calls, (Lines{"setStat steamAch_ColumbusReq 3", "setAchievement steamAch_Columbus"}));
    EXPECT_EQ(a.toasts, (Lines{"Vuzud Azuvizov 500"}));
    EXPECT_TRUE(a.fakes.analytics.calls.empty());
    EXPECT_EQ(a.global.achStateColumbus, 1); // world 3 was open: the local count stays
}

// Each treasure has its own flag, so finding number 2 again neither counts nor posts: one of three
// gives 33. A number outside 1 to 3 leaves the count as it was.
TEST(StateAwards, TreasuresCountOnceEach) {
    Awards a(SystemKind::IOS);
    awardTreasure(a.context, 2);
    awardTreasure(a.context, 2);
    EXPECT_EQ(a.global.achStateTreasureHunt, 1);
    EXPECT_EQ(a.fakes.apple.calls, (Lines{"postAchievement 8 33"}));
    awardTreasure(a.context, 1);
    awardTreasure(a.context, 3);
    EXPECT_EQ(a.toasts, (Lines{"Treasurehunter 506"}));
    EXPECT_EQ(a.fakes.analytics.calls, (Lines{"sendEvent ACHIEVEMENT: Treasurehunt"}));
    EXPECT_EQ(a.saved("achTreasureHunt1"), 1);
    EXPECT_EQ(a.saved("achTreasureHunt2"), 1);
    EXPECT_EQ(a.saved("achStateTreasureHunt"), 3);
    EXPECT_EQ(a.saved("achTreasureHunt"), 1);
    awardTreasure(a.context, 4); // no such treasure
    EXPECT_EQ(a.global.achStateTreasureHunt, 3);
}

// Steam keeps a stat per treasure beside the total. Treasure 1 is known locally but not there, so
// the first call raises both stats and sends the event while the local count stays 1. The second
// call finds the stat set and does nothing.
TEST(StateAwards, TreasureOnSteamSendsTheEventAtEveryFirstFind) {
    Awards a;
    a.fakes.steam.loggedOnAnswer = true;
    a.global.achTreasureHunt1 = 1; // found before, without Steam
    a.global.achStateTreasureHunt = 1;
    awardTreasure(a.context, 1);
    EXPECT_EQ(a.global.achStateTreasureHunt, 1);
    EXPECT_EQ(a.fakes.steam.calls, (Lines{"setStat steamAchTreasure1 1", "setStat steamAch_TreasurehuntReq 1"}));
    EXPECT_EQ(a.fakes.analytics.calls, (Lines{"sendEvent ACHIEVEMENT: Treasurehunt"}));
    a.clearCalls();
    awardTreasure(a.context, 1); // Steam has it now
    EXPECT_TRUE(a.fakes.analytics.calls.empty());
    EXPECT_EQ(a.fakes.steam.calls, Lines{});
}

// These have no counter: the first call awards at once with a single post of 100, and a repeat
// adds no toast.
TEST(StateAwards, OneShotAchievements) {
    Awards a(SystemKind::MacOS);
    awardTortilla(a.context);
    EXPECT_EQ(a.toasts, (Lines{"Tortilla 505"}));
    EXPECT_TRUE(a.fakes.analytics.calls.empty()); // Tortilla sends no event
    EXPECT_EQ(a.fakes.apple.calls, (Lines{"postAchievement tn_mac7 100"}));
    awardTortilla(a.context);
    EXPECT_EQ(a.toasts.size(), 1u);

    awardThanksTo(a.context);
    EXPECT_EQ(a.fakes.analytics.calls, (Lines{"sendEvent ACHIEVEMENT: Thanks to"}));
    EXPECT_EQ(a.saved("achTortilla"), 1);
    EXPECT_EQ(a.saved("achThanksTo"), 1);
}

// The local flag and the Steam achievement are checked separately. In the first half Steam holds
// it and the file does not, so there is a toast but no Steam call; in the second half it is the
// other way round.
TEST(StateAwards, OneShotHeldOnSteamToastsAgainWithAFreshFile) {
    Awards a;
    a.fakes.steam.loggedOnAnswer = true;
    a.fakes.steam.achievements.insert("steamAch_LeapOfFaith");
    awardLeapOfFaith(a.context);
    EXPECT_EQ(a.toasts, (Lines{"Leap of Faith 502"}));
    EXPECT_TRUE(a.fakes.steam.calls.empty());
    EXPECT_TRUE(a.fakes.apple.calls.empty());

    Awards b;
    b.fakes.steam.loggedOnAnswer = true;
    b.global.achHasThanksTo = 1; // held here, not yet on Steam
    awardThanksTo(b.context);
    EXPECT_TRUE(b.toasts.empty());
    EXPECT_EQ(b.fakes.steam.calls, (Lines{"setAchievement steamAch_ThanksTo"}));
}

// The award also opens world 5 together with its level 10, in memory and in the save file, and
// leaves 5 in newWorldUnlocked.
TEST(StateAwards, TarnivoOpensWorldFive) {
    Awards a;
    a.global.gameCompleted = 1;
    awardTarnivo(a.context);
    EXPECT_EQ(a.toasts, (Lines{"Tarnivo 503"}));
    EXPECT_EQ(a.fakes.analytics.calls, (Lines{"sendEvent ACHIEVEMENT: Tarnivo"}));
    EXPECT_EQ(a.global.world5Unlocked, 1);
    EXPECT_EQ(a.global.w5_level[10].unlocked, 1);
    EXPECT_EQ(a.global.newWorldUnlocked, 5);
    EXPECT_EQ(a.saved("achTarnivo"), 1);
    EXPECT_EQ(a.savedLevels("W5"), 1);
    EXPECT_EQ(a.savedLevels("W5_Level10"), 1);
    a.clearCalls();
    // Reset so that a second opening would show; it has to stay 0.
    a.global.newWorldUnlocked = 0;
    awardTarnivo(a.context); // without Steam: once
    EXPECT_TRUE(a.toasts.empty());
    EXPECT_EQ(a.global.newWorldUnlocked, 0);
}

// Opening the world does not hang on the award being new: with the flag already set there is no
// toast, yet a closed world 5 is opened.
TEST(StateAwards, TarnivoHeldStillOpensAClosedWorldFive) {
    Awards a;
    a.global.achHasTarnivo = 1;
    awardTarnivo(a.context);
    EXPECT_TRUE(a.toasts.empty());
    EXPECT_EQ(a.global.world5Unlocked, 1);
    EXPECT_EQ(a.global.newWorldUnlocked, 5);
}

// Once Steam's stat is at its requirement, every later reason to award finds the achievement given on both sides:
// no second toast, Steam call or analytics event.
TEST(StateAwards, SteamAwardsAreGivenOnce) {
    struct Case {
        const char* name;
        const char* stat;
        int statBefore;
        std::function<void(const AwardContext&)> reason;
        const char* toast; // "" for an award whose Steam step shows none
    };
    // Each stat starts one short of its requirement, so the first call is the one that awards: 2
    // of 3, 9 of 10, 9 of 10 and 149 of 150.
    const Case cases[] = {
        {"Vuzud Azuvizov", "steamAch_ColumbusReq", 2, [](const AwardContext& c) { awardVuzudAzuvizov(c, 2, true); },
         "Vuzud Azuvizov 500"},
        {"Mariachi Champ", "steamAch_CompletionistReq", 9, [](const AwardContext& c) { awardMariachiChamp(c, true); },
         "Mariachi Champ 499"},
        {"Tarnivo", "", 0, [](const AwardContext& c) { awardTarnivo(c); }, "Tarnivo 503"},
        {"BSoD", "steamAch_BSoDReq", 9, [](const AwardContext& c) { awardBSoD(c); }, ""},
        {"Caramba!", "steamAch_CarambaReq", 149, [](const AwardContext& c) { awardCaramba(c); }, ""},
    };
    for (const Case& row : cases) {
        SCOPED_TRACE(row.name);
        Awards a;
        a.fakes.steam.loggedOnAnswer = true;
        if (*row.stat) a.fakes.steam.stats[row.stat] = row.statBefore;
        a.global.gameCompleted = 1;
        row.reason(a.context);
        EXPECT_EQ(a.toasts, *row.toast ? Lines{row.toast} : Lines{});
        // Counts the live list anew at each call. Only setAchievement entries matter, since
        // setStat calls may go on after the award.
        const auto sets = [&] {
            return std::count_if(a.fakes.steam.calls.begin(), a.fakes.steam.calls.end(),
                                 [](const std::string& call) { return call.starts_with("setAchievement"); });
        };
        EXPECT_EQ(sets(), 1);
        // Taken after the award because the number differs by row: Mariachi Champ sends an event
        // on Steam, Vuzud Azuvizov does not. Only its staying the same is checked.
        const std::size_t events = a.fakes.analytics.calls.size();
        for (int later = 0; later < 3; ++later)
            row.reason(a.context);
        EXPECT_EQ(a.toasts, *row.toast ? Lines{row.toast} : Lines{});
        EXPECT_EQ(sets(), 1);
        EXPECT_EQ(a.fakes.analytics.calls.size(), events);
    }
}

// The stat keeps rising past its requirement of 3, from 5 to 6 and 7, but setAchievement is not
// called because Steam has the achievement. The missing local flag is what brings the one toast;
// once set, it prevents a second.
TEST(StateAwards, SteamAwardHeldOnSteamIsSetHereOnce) {
    Awards a;
    a.fakes.steam.loggedOnAnswer = true;
    a.fakes.steam.stats["steamAch_ColumbusReq"] = 5;
    a.fakes.steam.achievements.insert("steamAch_Columbus"); // earned on another machine, fresh file here
    awardVuzudAzuvizov(a.context, 2, true);
    EXPECT_EQ(a.global.achHasColumbus, 1);
    EXPECT_EQ(a.saved("achColumbus"), 1);
    EXPECT_EQ(a.toasts, (Lines{"Vuzud Azuvizov 500"}));
    awardVuzudAzuvizov(a.context, 2, true);
    EXPECT_EQ(a.toasts.size(), 1u);
    EXPECT_EQ(a.fakes.steam.calls, (Lines{"setStat steamAch_ColumbusReq 6", "setStat steamAch_ColumbusReq 7"}));
}

// Linux has no store here and nobody is logged on to Steam, so the local count alone decides: 9 +
// 1 = 10.
TEST(StateAwards, WithoutSteamOrStoreAwardsStillSaveToastAndSend) {
    Awards a(SystemKind::Linux);
    a.global.achStateBSoD = 9;
    awardBSoD(a.context);
    EXPECT_EQ(a.toasts, (Lines{"BSoD 497"}));
    EXPECT_EQ(a.fakes.analytics.calls, (Lines{"sendEvent ACHIEVEMENT: BSoD"}));
    EXPECT_TRUE(a.fakes.apple.calls.empty());
    EXPECT_TRUE(a.fakes.google.calls.empty());
    EXPECT_EQ(a.saved("achBSoD"), 1);
}

TEST(StateAwards, SaveProblemIsToldOnce) {
    Awards a;
    state_test::writeRaw(a.data.path() / "blocker", "");
    // The parent of this path is a plain file, so the folder cannot be created and saving must
    // fail. Both awards run into it, but the message comes once, and the achievement is still set
    // in memory.
    a.context.dataFolder = a.data.path() / "blocker" / "data";
    awardBSoD(a.context);
    awardTortilla(a.context);
    EXPECT_EQ(a.problems, (Lines{"progress cannot be saved"}));
    EXPECT_EQ(a.global.achHasTortilla, 1);
}

TEST(StateAchievementTable, DescriptionsCarryTheRequirement) {
    Global global;
    EXPECT_EQ(achievementDescription(achievementInfo(AchievementId::BSoD), global), "cause more than 10 paradoxes.");
    EXPECT_EQ(achievementDescription(achievementInfo(AchievementId::Tarnivo), global), "uncomplete the main game.");
    EXPECT_EQ(achievementDescription(achievementInfo(AchievementId::GoldDigger), global),
              "get gold star score in all 90 main#levels.");
    int counted = 0;
    // The address comparison proves that a lookup returns the table's own row, which would fail if
    // two rows shared an id. Counter and requirement must be given together or not at all; six
    // rows have them.
    for (const AchievementInfo& info : achievementTable()) {
        EXPECT_EQ(&achievementInfo(info.id), &info);
        counted += info.state != nullptr;
        EXPECT_EQ(info.state == nullptr, info.requirement == nullptr) << info.title;
    }
    EXPECT_EQ(counted, 6);
}

} // namespace
