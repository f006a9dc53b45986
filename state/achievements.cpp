/*
 * Holds one row per achievement and turns a row into its description text. A row ties together the
 * picture, the fields of AchievementState, the save-file keys, the names used by Steam and the
 * stores, and the texts. The fields are stored as member pointers, so the table has no game state
 * of its own and the live values are read through whichever AchievementState it is applied to.
 */
#include "state/achievements.hpp"

#include "platform/data/number_text.hpp"
#include "state/ids.hpp"

using A = AchievementState;

// Built at the first call and kept to the end of the program, so references to its rows stay
// valid. The rows must stand in the order of the AchievementId values, because achievementInfo()
// takes the id as the index. An achievement without a counter has nullptr for state and
// requirement and empty strings for the counter's key and the Steam stat; the two pointers go
// together.
const std::array<AchievementInfo, kAchievementCount>& achievementTable() {
    static const std::array<AchievementInfo, kAchievementCount> table{{
        {AchievementId::BSoD, "BSoD", sprAchPicBSoD, &A::achHasBSoD, "achBSoD", &A::achStateBSoD, "achStateBSoD",
         &A::achReqBSoD, "steamAch_BSoD", "steamAch_BSoDReq", "2", "tn_mac2", "tn_android2", "ACHIEVEMENT: BSoD",
         "bsod", "cause more than ", " paradoxes."},
        {AchievementId::Caramba, "Caramba!", sprAchPicCaramba, &A::achHasCaramba, "achCaramba", &A::achStateCaramba,
         "achStateCaramba", &A::achReqCaramba, "steamAch_Caramba", "steamAch_CarambaReq", "1", "tn_mac1", "tn_android1",
         "ACHIEVEMENT: Caramba", "caramba!", "jump more than ", " times."},
        {AchievementId::Columbus, "Vuzud Azuvizov", sprAchPicChiliColumbus, &A::achHasColumbus, "achColumbus",
         &A::achStateColumbus, "achStateColumbus", &A::achReqColumbus, "steamAch_Columbus", "steamAch_ColumbusReq", "3",
         "tn_mac3", "tn_android3", "ACHIVEMENTS: Vuzud Azuvizov", "vuzud azuvizov", "unlock all ", " main worlds."},
        {AchievementId::GoldDigger, "Gold Digger", sprAchPicGoldDigger, &A::achHasGoldDigger, "achGoldDigger",
         &A::achStateGoldDigger, "achStateGoldDigger", &A::achReqGoldDigger, "steamAch_GoldDigger",
         "steamAch_GoldDiggerReq", "4", "tn_mac4", "tn_android4", "ACHIEVEMENT: Gold Digger", "gold digger",
         "get gold star score in all ", " main#levels."},
        {AchievementId::LeapOfFaith, "Leap of Faith", sprAchPicLeapOfFaith, &A::achHasLeapOfFaith, "achLeapOfFaith",
         nullptr, "", nullptr, "steamAch_LeapOfFaith", "", "5", "tn_mac5", "tn_android5", "ACHIEVEMENT: Leap of Faith",
         "leap of faith", "do the leap of faith in world 3, level 12#without middle landing on the support#block.", ""},
        {AchievementId::Completionist, "Mariachi Champ", sprAchPicMariachiChamp, &A::achHasCompletionist,
         "achCompletionist", &A::achStateCompletionist, "achStateCompletionist", &A::achReqCompletionist,
         "steamAch_Completionist", "steamAch_CompletionistReq", "9", "tn_mac9", "tn_android9",
         "ACHIEVEMENT: Mariachi Champ", "mariachi champ", "get gold star score in all ",
         " levels#in the mariachi world."},
        {AchievementId::Tarnivo, "Tarnivo", sprAchPicTarnivo, &A::achHasTarnivo, "achTarnivo", nullptr, "", nullptr,
         "steamAch_Tarnivo", "", "10", "tn_mac10", "tn_android10", "ACHIEVEMENT: Tarnivo", "tarnivo",
         "uncomplete the main game.", ""},
        {AchievementId::ThanksTo, "Thanks to...", sprAchPicThanksTo, &A::achHasThanksTo, "achThanksTo", nullptr, "",
         nullptr, "steamAch_ThanksTo", "", "6", "tn_mac6", "tn_android6", "ACHIEVEMENT: Thanks to", "thanks to...",
         "watch the credits from finish to start.", ""},
        {AchievementId::Tortilla, "Tortilla", sprAchPicTortilla, &A::achHasTortilla, "achTortilla", nullptr, "",
         nullptr, "steamAch_Tortilla", "", "7", "tn_mac7", "tn_android7", "", "tortilla",
         "get squished flat as a tortilla.", ""},
        {AchievementId::TreasureHunt, "Treasurehunter", sprAchPicTreasurehunter, &A::achHasTreasureHunt,
         "achTreasureHunt", &A::achStateTreasureHunt, "achStateTreasureHunt", &A::achReqTreasureHunt,
         "steamAch_Treasurehunt", "steamAch_TreasurehuntReq", "8", "tn_mac8", "tn_android8",
         "ACHIEVEMENT: Treasurehunt", "treasurehunter", "find all ", " hidden main treasures."},
    }};
    return table;
}

// There is no range test, so the id has to be that of a row in the table.
const AchievementInfo& achievementInfo(AchievementId id) { return achievementTable()[static_cast<std::size_t>(id)]; }

std::string achievementDescription(const AchievementInfo& info, const AchievementState& state) {
    std::string text(info.descriptionBefore);
    // With a requirement of 10 the BSoD row gives "cause more than 10 paradoxes."; a row without
    // one has its whole text in descriptionBefore. Each # is passed on as it stands.
    if (info.requirement) text += eng::formatNumber(state.*info.requirement) + std::string(info.descriptionAfter);
    return text;
}
