/*
 * Turns a world and level number into a save-file key or into that level's record in one of the
 * four rows. Both findLevel overloads go through findIn, which answers nullptr for a bad pair;
 * level() builds on them and throws instead, and levelLast makes the same choice among the
 * buttons' own rows. The pointers and references lead into the state object itself, so a write
 * through them changes it, and they last no longer than it does.
 */
#include "state/level_progress.hpp"

#include <stdexcept>

std::string levelKey(int world, int level) { return "W" + std::to_string(world) + "_Level" + std::to_string(level); }

std::string levelTimeKey(int world, int level) { return levelKey(world, level) + "_Time"; }

namespace {

// The level of a world's row, or nullptr; the rows are members with the game's names, so the world picks one.
template <class Rows> auto* findIn(Rows& rows, int world, int level) {
    using Result = decltype(&rows.w1_level[1]);
    // The bounds test must come before row[level], whose at() would throw where nullptr is wanted.
    // The spelled-out return type lets both branches, and const and non-const tables, share this
    // lambda.
    auto pick = [level](auto& row) -> Result { return row.contains(level) ? &row[level] : nullptr; };
    switch (world) {
    case 1: return pick(rows.w1_level);
    case 2: return pick(rows.w2_level);
    case 3: return pick(rows.w3_level);
    case 5: return pick(rows.w5_level);
    default: return Result{nullptr};
    }
}

[[noreturn]] void noSuchLevel(int world, int level) {
    throw std::out_of_range("no level " + std::to_string(level) + " in world " + std::to_string(world));
}

} // namespace

LevelProgress* LevelProgressState::findLevel(int world, int level) { return findIn(*this, world, level); }

const LevelProgress* LevelProgressState::findLevel(int world, int level) const { return findIn(*this, world, level); }

LevelProgress& LevelProgressState::level(int world, int level) {
    if (LevelProgress* found = findLevel(world, level)) return *found;
    noSuchLevel(world, level);
}

const LevelProgress& LevelProgressState::level(int world, int level) const {
    if (const LevelProgress* found = findLevel(world, level)) return *found;
    noSuchLevel(world, level);
}

double LevelProgressState::sumOfBestTimes(int world) const {
    double sum = 0;
    // levelCount gives 0 for a world without levels, such as 4, so the sum is then 0 and level()
    // is not called.
    for (int n = 1; n <= levelCount(world); ++n)
        sum += level(world, n).time;
    return sum;
}

LevelProgress& LevelButtonState::levelLast(int world, int level) {
    auto pick = [&](auto& row) -> LevelProgress& {
        if (!row.contains(level)) noSuchLevel(world, level);
        return row[level];
    };
    switch (world) {
    case 1: return pick(w1_levelLast);
    case 2: return pick(w2_levelLast);
    case 3: return pick(w3_levelLast);
    case 5: return pick(w5_levelLast);
    default: noSuchLevel(world, level);
    }
}
