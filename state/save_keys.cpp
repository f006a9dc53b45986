/*
 * Builds the ordered list of save keys and makes values read from the file valid. Each row ties a
 * section and key to a first value, a range, a re-read rule and a function that finds the number
 * in Global, so that loading and writing can loop over one list. The four add functions run in
 * turn, and the order of their calls is the order of the rows and of the writes to a fresh file.
 */
#include "state/save_keys.hpp"

#include <algorithm>
#include <cmath>

namespace {

// Makes the finder for a field declared in one of Global's base classes. Only the field pointer is
// captured, so the finder works on whichever Global it is given, and the reference it returns
// serves reading and writing alike: member(&SettingsState::mute) leads to global.mute.
template <class Topic> std::function<double&(Global&)> member(double Topic::*field) {
    return [field](Global& global) -> double& { return static_cast<Topic&>(global).*field; };
}

struct KeyListBuilder {
    std::vector<SaveKey> keys;

    void add(std::string_view section, std::string key, double first, double low, double high, RereadRule reread,
             std::function<double&(Global&)> value) {
        keys.push_back({section, std::move(key), first, low, high, reread, std::move(value)});
    }
    // A key that can only be 0 or 1: validSaveValue turns 0.4 into 0 and 7 into 1.
    void flag(std::string_view section, std::string key, double first, RereadRule reread,
              std::function<double&(Global&)> value) {
        add(section, std::move(key), first, 0, 1, reread, std::move(value));
    }
};

void addSettings(KeyListBuilder& list) {
    using R = RereadRule;
    const auto s = kSectionSettings;
    // A missing MUSIC or SOUND gives 1 on every read, so that a lost key can never leave sound off for good.
    list.flag(s, "MUSIC", 1, R::FirstValue, member(&SettingsState::musicOn));
    list.flag(s, "SOUND", 1, R::FirstValue, member(&SettingsState::soundsOn));
    list.flag(s, "FULLSCREEN", 1, R::Current, member(&SettingsState::fullScreen));
    list.flag(s, "GAMEPADAUTO", 1, R::Current, member(&SettingsState::gamepadAuto));
    list.flag(s, "MUTE", 0, R::Current, member(&SettingsState::mute));
    list.flag(s, "TOOLTIPS", 1, R::Current, member(&SettingsState::tooltips));
    list.flag(s, "RATED", 0, R::Current, member(&SettingsState::hasAskedToRate));
    list.flag(s, "SHOWTIPS", 1, R::NotRead, member(&SettingsState::showTips));
    list.flag(s, "SHOWTIPSPEEDRUNNER", 1, R::Current, member(&SettingsState::showTipSpeedrunner));
}

// Three passes, so that all 100 scores come first, then the 100 times, then the 100 open flags. A
// score and an open flag share a key name such as W1_Level30 and are told apart by their section.
// The finders capture world and level by value because they are called long after the loops have
// ended.
void addLevels(KeyListBuilder& list) {
    using R = RereadRule;
    forEachLevel([&](int world, int level) {
        list.add(kSectionScore, levelKey(world, level), 0, 0, 3, R::FirstValue,
                 [world, level](Global& g) -> double& { return g.level(world, level).score; });
    });
    forEachLevel([&](int world, int level) {
        list.add(kSectionScore, levelTimeKey(world, level), 0, 0, kMaxLevelSeconds, R::FirstValue,
                 [world, level](Global& g) -> double& { return g.level(world, level).time; });
    });
    forEachLevel([&](int world, int level) {
        // The same start as withOpenLevel(30) gives the table in LevelProgressState. The two are
        // set separately, so a change to one needs the same change in the other.
        const double first = world == 1 && level == 30 ? 1 : 0;
        list.flag(kSectionLevels, levelKey(world, level), first, R::FirstValue,
                  [world, level](Global& g) -> double& { return g.level(world, level).unlocked; });
    });
}

void addWorlds(KeyListBuilder& list) {
    using R = RereadRule;
    const auto l = kSectionLevels;
    const auto s = kSectionScore;
    // The sum of 30 levels at their longest time, so a total of valid level times is never cut;
    // world 5 has 10 levels and gets its own limit below.
    const double mainTime = 30 * kMaxLevelSeconds;
    list.flag(l, "W1", 1, R::FirstValue, member(&WorldState::world1Unlocked));
    list.flag(l, "W2", 0, R::FirstValue, member(&WorldState::world2Unlocked));
    list.flag(l, "W3", 0, R::FirstValue, member(&WorldState::world3Unlocked));
    list.flag(l, "W4", 0, R::FirstValue, member(&WorldState::world4Unlocked));
    list.flag(l, "WSpeedrunner", 0, R::FirstValue, member(&WorldState::worldSpeedrunnerUnlocked));
    list.add(s, "W1_SCORE", 0, 0, 30, R::FirstValue, member(&WorldState::world1TotalScore));
    list.add(s, "W2_SCORE", 0, 0, 30, R::FirstValue, member(&WorldState::world2TotalScore));
    list.add(s, "W3_SCORE", 0, 0, 30, R::FirstValue, member(&WorldState::world3TotalScore));
    list.add(s, "WSpeedrunner_SCORE", 0, 0, 3, R::FirstValue, member(&WorldState::worldSpeedrunnerTotalScore));
    // The re-read sums the level times instead of reading the world times.
    list.add(s, "W1_TIME", 0, 0, mainTime, R::NotRead, member(&WorldState::world1TotalTime));
    list.add(s, "W2_TIME", 0, 0, mainTime, R::NotRead, member(&WorldState::world2TotalTime));
    list.add(s, "W3_TIME", 0, 0, mainTime, R::NotRead, member(&WorldState::world3TotalTime));
    list.add(s, "WSpeedrunner_TIME", 0, 0, 3 * mainTime, R::FirstValue, member(&WorldState::worldSpeedrunnerTotalTime));
    list.flag(l, "W5", 0, R::FirstValue, member(&WorldState::world5Unlocked));
    list.add(s, "W5_SCORE", 0, 0, 10, R::FirstValue, member(&WorldState::world5TotalScore));
    list.add(s, "W5_TIME", 0, 0, 10 * kMaxLevelSeconds, R::NotRead, member(&WorldState::world5TotalTime));
}

void addAchievements(KeyListBuilder& list) {
    using R = RereadRule;
    using A = AchievementState;
    const auto a = kSectionAchievements;
    // Counters re-read by the Current rule unless a call names another, as achStateCaramba does.
    auto counter = [&](std::string key, double first, double A::*field, R reread = R::Current) {
        list.add(a, std::move(key), first, 0, kMaxCounter, reread, member(field));
    };
    auto flag = [&](std::string key, double A::*field) { list.flag(a, std::move(key), 0, R::Current, member(field)); };
    flag("achBSoD", &A::achHasBSoD);
    counter("achStateBSoD", 0, &A::achStateBSoD);
    flag("achCaramba", &A::achHasCaramba);
    counter("achStateCaramba", 0, &A::achStateCaramba, R::CurrentWithoutPlayer);
    flag("achCompletionist", &A::achHasCompletionist);
    counter("achStateCompletionist", 0, &A::achStateCompletionist);
    flag("achColumbus", &A::achHasColumbus);
    // Unlike the other counters, this one starts at 1.
    counter("achStateColumbus", 1, &A::achStateColumbus);
    flag("achGoldDigger", &A::achHasGoldDigger);
    counter("achStateGoldDigger", 0, &A::achStateGoldDigger);
    flag("achLeapOfFaith", &A::achHasLeapOfFaith);
    flag("achTarnivo", &A::achHasTarnivo);
    flag("achThanksTo", &A::achHasThanksTo);
    flag("achTortilla", &A::achHasTortilla);
    flag("achTreasureHunt", &A::achHasTreasureHunt);
    counter("achStateTreasureHunt", 0, &A::achStateTreasureHunt);
    flag("achTreasureHunt1", &A::achTreasureHunt1);
    flag("achTreasureHunt2", &A::achTreasureHunt2);
    flag("achTreasureHunt3", &A::achTreasureHunt3);
}

// Gives 9 settings, 300 level rows, 16 world rows and 19 achievement rows, 344 in all.
std::vector<SaveKey> buildSaveKeys() {
    KeyListBuilder list;
    addSettings(list);
    addLevels(list);
    addWorlds(list);
    addAchievements(list);
    // The keys are a member of a local object, which a plain return would copy; the move hands the
    // vector over.
    return std::move(list.keys);
}

} // namespace

// The list is built on the first call and then kept until the program ends, so callers may hold on
// to the reference.
const std::vector<SaveKey>& saveKeys() {
    static const std::vector<SaveKey> keys = buildSaveKeys();
    return keys;
}

double validSaveValue(const SaveKey& key, double value) {
    // Must come before the clamp, which would let NaN through. An infinity also gives the first
    // value, not the nearer limit.
    if (!std::isfinite(value)) return key.firstValue;
    // Rounds first, with halves going away from zero, then limits: for a medal with range 0 to 3,
    // 1.5 becomes 2, 7 becomes 3 and -2 becomes 0.
    return std::clamp(std::round(value), key.low, key.high);
}
