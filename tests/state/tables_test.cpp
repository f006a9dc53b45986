// The fixed-number tables: numbers the game stores must be unique and where the game expects them.
#include "state/ids.hpp"

#include <gtest/gtest.h>

#include <map>
#include <set>
#include <string>

namespace {

// One table entry cut down to what the uniqueness check needs. The name is the identifier itself
// turned into text by # in the macros below.
struct Row {
    int number;
    std::string name;
};

// Takes the rows as a list, because a map or an enum built from the tables would already have
// merged the duplicates. EXPECT rather than ASSERT lets one run report every clash.
template <class Rows> void expectUniqueNumbers(const Rows& rows, const char* table) {
    std::map<int, std::string> seen;
    std::set<std::string> names;
    for (const Row& row : rows) {
        // When the number is already taken, emplace leaves the map alone and returns the earlier
        // entry, so the message can name both holders of the number.
        auto [at, fresh] = seen.emplace(row.number, row.name);
        EXPECT_TRUE(fresh) << table << " number " << row.number << ": " << at->second << " and " << row.name;
        EXPECT_TRUE(names.insert(row.name).second) << table << " name " << row.name;
    }
}

TEST(StateTables, RoomNumbersAreUniqueAndWhereTheGameExpectsThem) {
    // The table is included inside the initialiser, and ROOM turns each of its entries into one
    // Row. The macro is undefined afterwards so that the name is free again.
    const std::vector<Row> rooms{
#define ROOM(number, name) {number, #name},
#include "state/tables/rooms.def"
#undef ROOM
    };
    expectUniqueNumbers(rooms, "rooms");
    // The count is lower than the highest number plus one because the numbering has gaps: 37 is
    // followed by 39 below. Closing a gap would shift the numbers after it and fail the checks
    // that follow.
    EXPECT_EQ(rooms.size(), 131u);
    EXPECT_EQ(rooInit, 0);
    EXPECT_EQ(rooMenuMain, 7);
    EXPECT_EQ(rooMenuLevelEditorInit, 10);
    EXPECT_EQ(rooMenuLevelsWorld1, 12);
    EXPECT_EQ(rooMenuLevelsWorld5, 15);
    EXPECT_EQ(rooComicRevealPlan, 19);
    EXPECT_EQ(rooW1_Level8, 36);
    EXPECT_EQ(rooW1_Level8Real, 37);
    EXPECT_EQ(rooW1_Level9_9_1, 39);
    EXPECT_EQ(rooW1_Level10_10, 54);
    EXPECT_EQ(rooRescueZevorodu, 55);
    EXPECT_EQ(rooW2_Level9_5, 57);
    EXPECT_EQ(rooW2_Boss, 86);
    EXPECT_EQ(rooW3_Level1, 87);
    EXPECT_EQ(rooW3_Level10_00, 96);
    EXPECT_EQ(rooW3_Boss, 116);
    EXPECT_EQ(rooW5_Level10_1, 117);
    EXPECT_EQ(rooW5_Level10_10, 126);
    EXPECT_EQ(rooLE_Small, 127);
    EXPECT_EQ(rooLE_SmallPlay, 128);
    EXPECT_EQ(rooLE_LargePlay, 132);
}

TEST(StateTables, SoundNumbersAreUniqueAndTheMusicTableComesFirst) {
    // The six tables are joined into one list, so a number used in two different tables is caught
    // as well. The macro's ... swallows the further fields of an entry.
    const std::vector<Row> sounds{
#define SOUND(number, name, ...) {number, #name},
#include "state/tables/sounds.def"
#include "play/tables/sounds.def"
#include "content/tables/sounds.def"
#include "menus/tables/sounds.def"
#include "results/tables/sounds.def"
#include "editor/tables/sounds.def"
#undef SOUND
    };
    expectUniqueNumbers(sounds, "sounds");
    const int music[] = {sndTrackMainTheme, sndTrackCredits, sndTrackWorld1, sndTrackBoss1,  sndTrackWorld2,
                         sndTrackBoss2,     sndTrackWorld3,  sndTrackBoss3,  sndTrackWorld5, sndTrackHappyEnding};
    // The position in the array is the expected number, so the order of the tracks above is part
    // of the check.
    for (int i = 0; i < 10; ++i)
        EXPECT_EQ(music[i], i);
    EXPECT_EQ(sndLogoSwing, 23);
}

TEST(StateTables, SpriteNumbersAreUniqueAndTheEmptyPictureTouchesNothing) {
    struct Sprite {
        int number, frames, width, height, left, right;
    };
    std::vector<Row> rows;
    std::map<int, Sprite> sprites;
// Each entry becomes two statements. The map keeps only the last sprite of a number, so duplicates
// are looked for in rows, which keeps them all.
#define SPRITE(number, name, frames, width, height, xo, yo, left, top, right, bottom)                                  \
    rows.push_back({number, #name});                                                                                   \
    sprites[number] = {number, frames, width, height, left, right};
#include "state/tables/sprites.def"
#include "play/tables/sprites.def"
#include "content/tables/sprites.def"
#include "menus/tables/sprites.def"
#include "results/tables/sprites.def"
#include "editor/tables/sprites.def"
#undef SPRITE
    expectUniqueNumbers(rows, "sprites");
    EXPECT_EQ(sprNothing, 574);
    // The edges are inclusive, so right equal to left would still be a box one pixel wide. Only a
    // right edge below the left one makes it empty.
    EXPECT_LT(sprites.at(574).right, sprites.at(574).left);
    for (int picture = 497; picture <= 506; ++picture)
        EXPECT_GE(sprites.at(picture).frames, 2) << picture;
}

} // namespace
