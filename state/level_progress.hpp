#pragma once
// The level progress table: for each of the 100 levels (worlds 1, 2 and 3 with levels 1 to 30, world 5 with
// levels 1 to 10) a medal, an open flag and a best time. Only world 1 level 30, the first level of reverse play,
// starts open.
//
// The game names these by world and level: global.w1_level30Score, global.w1_level30Unlocked,
// global.w1_level30Time. Here each world is one row indexed by the level number, so that name reads
//
//     global.w1_level[30].score        global.w1_level[30].unlocked        global.w1_level[30].time
//
// and code that has the numbers in variables writes global.level(world, n).score. The level buttons' own copies
// (global.w1_level30ScoreLast and so on) are global.w1_levelLast[30].score, in LevelButtonState.
//
// A level number outside the world throws std::out_of_range: the numbers come from the game's own tables, never
// from a file. findLevel answers nullptr instead, for code that checks.
#include <array>
#include <string>

// Medal values of a level's score.
inline constexpr double kMedalNone = 0;
inline constexpr double kMedalBronze = 1;
inline constexpr double kMedalSilver = 2;
inline constexpr double kMedalGold = 3;

struct LevelProgress {
    double score = 0;    // medal: 0 none, 1 bronze, 2 silver, 3 gold
    double unlocked = 0; // 1: the level may be played
    double time = 0;     // best time in whole seconds; 0 for none

    bool operator==(const LevelProgress&) const = default;
};

// The levels of one world by level number, 1 to Count.
template <int Count> class WorldLevels {
  public:
    static constexpr int kCount = Count;

    // A row whose only open level is `level`.
    static WorldLevels withOpenLevel(int level) {
        WorldLevels row;
        row[level].unlocked = 1;
        return row;
    }

    LevelProgress& operator[](int level) { return levels_.at(static_cast<std::size_t>(level - 1)); }
    const LevelProgress& operator[](int level) const { return levels_.at(static_cast<std::size_t>(level - 1)); }
    static constexpr bool contains(int level) { return level >= 1 && level <= Count; }
    static constexpr int size() { return Count; }

    bool operator==(const WorldLevels&) const = default;

  private:
    std::array<LevelProgress, Count> levels_{};
};

// The worlds that have levels, in the order the save file lists them.
inline constexpr std::array<int, 4> kLevelWorlds{1, 2, 3, 5};

// Levels in a world: 30 for worlds 1 to 3, 10 for world 5, 0 for any other number.
constexpr int levelCount(int world) { return world == 1 || world == 2 || world == 3 ? 30 : world == 5 ? 10 : 0; }

// The save-file names of a level: "W1_Level30" and "W1_Level30_Time".
std::string levelKey(int world, int level);
std::string levelTimeKey(int world, int level);

// Calls fn(world, level) for all 100 levels: world 1 levels 1 to 30, then worlds 2, 3 and 5.
template <class Fn> void forEachLevel(Fn&& fn) {
    for (int world : kLevelWorlds)
        for (int level = 1; level <= levelCount(world); ++level)
            fn(world, level);
}

struct LevelProgressState {
    WorldLevels<30> w1_level = WorldLevels<30>::withOpenLevel(30);
    WorldLevels<30> w2_level;
    WorldLevels<30> w3_level;
    WorldLevels<10> w5_level;

    LevelProgress& level(int world, int level); // throws std::out_of_range for a level that does not exist
    const LevelProgress& level(int world, int level) const;
    LevelProgress* findLevel(int world, int level); // nullptr for a level that does not exist
    const LevelProgress* findLevel(int world, int level) const;

    // The sum of the world's best level times (a level without one adds 0): what the world's total time is.
    double sumOfBestTimes(int world) const;
};

// The level buttons' copies of the table: the values each button last showed. Not saved; they start from the
// same defaults as the table.
struct LevelButtonState {
    WorldLevels<30> w1_levelLast = WorldLevels<30>::withOpenLevel(30);
    WorldLevels<30> w2_levelLast;
    WorldLevels<30> w3_levelLast;
    WorldLevels<10> w5_levelLast;

    LevelProgress& levelLast(int world, int level); // throws std::out_of_range for a level that does not exist
};
