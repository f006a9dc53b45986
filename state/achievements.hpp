#pragma once
// The achievement table: the ten achievements with their flag, counter and requirement globals, save keys,
// toast title and picture, Steam names, store ids, analytics event and achievements-screen texts.
#include "state/global_achievements.hpp"

#include <array>
#include <string>
#include <string_view>

enum class AchievementId {
    BSoD,
    Caramba,
    Columbus,
    GoldDigger,
    LeapOfFaith,
    Completionist,
    Tarnivo,
    ThanksTo,
    Tortilla,
    TreasureHunt
};

struct AchievementInfo {
    AchievementId id;
    std::string_view title; // the toast's title
    int picture;            // sprite number; the toast shows its second frame
    double AchievementState::*has;
    std::string_view hasKey;               // under ACHIEVEMENTS
    double AchievementState::*state;       // progress counter; nullptr for a one-shot achievement
    std::string_view stateKey;             // empty for a one-shot achievement
    double AchievementState::*requirement; // nullptr for a one-shot achievement
    std::string_view steamName;
    std::string_view steamStat; // empty for none
    std::string_view iosId;
    std::string_view macId;
    std::string_view androidId;      // a setting of the build
    std::string_view analyticsEvent; // empty: none is sent
    // The achievements screen: its title, and its description around the requirement (the whole description
    // when the achievement has no requirement).
    std::string_view screenTitle;
    std::string_view descriptionBefore;
    std::string_view descriptionAfter;
};

inline constexpr int kAchievementCount = 10;

// In the order BSoD, Caramba!, Vuzud Azuvizov, Gold Digger, Leap of Faith, Mariachi Champ, Tarnivo, Thanks to...,
// Tortilla, Treasurehunter.
const std::array<AchievementInfo, kAchievementCount>& achievementTable();
const AchievementInfo& achievementInfo(AchievementId id);

// The screen's description: "cause more than 10 paradoxes." and the like, with the requirement from `state`.
std::string achievementDescription(const AchievementInfo& info, const AchievementState& state);
