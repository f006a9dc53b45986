// World 2's hard levels 5 down to 3, in play order, and their wrong moves.
#include <algorithm>

#include "tests/levels/level_run.hpp"
#include "tests/support/game_fixture.hpp"

namespace leveltest {
namespace {

constexpr Level kWorld2Hard[] = {
    {"rooW2_Level9_8_2", 500},
    {"rooW2_Level9_8_1", 850},
    {"rooW2_Level9_7", 800},
};

constexpr WrongMove kWorld2HardWrongMoves[] = {
    // Level 5: each jump follows the landing before it, among icicles, crafts and stones of ice.
    {"rooW2_Level9_8_2", "walking into the icicle at the start", "11 tap up", "", "00x0e08", 500},
    {"rooW2_Level9_8_2", "a jump late enough to land on the low craft", "73 tap up", "88 tap up\n", "0xf0c02", 500},
    {"rooW2_Level9_8_2", "a jump up into the high craft", "137 tap up", "130 tap up\n", "0x00c04", 500},
    {"rooW2_Level9_8_2", "staying on the stone of ice", "194 tap up", "", "00x0e08", 500},
    // Level 4: giants jumped or bounced on, icicles jumped in the open and rolled under beneath the ledges, the
    // tunnel's two rocks rolled into with a coin taken standing between them.
    {"rooW2_Level9_8_1", "walking into the first giant", "33 tap up", "", "0x00c04", 850},
    {"rooW2_Level9_8_1", "walking tall into the icicle under the first ledge", "122 press z", "", "00x0e08", 850},
    {"rooW2_Level9_8_1", "rolling on under the faint coin", "142 release z", "", "0x00b02", 850},
    {"rooW2_Level9_8_1", "no bounce on the giant over the first pit", "180 tap up", "", "00x0e08", 850},
    {"rooW2_Level9_8_1", "walking into the tunnel's mouth on the fragile ice", "290 press z", "", "00x0e08", 850},
    {"rooW2_Level9_8_1", "rolling on under the coin in the tunnel's open middle", "312 release z", "", "0x00b02", 850},
    {"rooW2_Level9_8_1", "walking into the second rock's mouth on the fragile ice", "345 press z", "", "00x0e08", 850},
    {"rooW2_Level9_8_1", "overtaken by the giant on the last bank", "655 tap up", "", "0x00c04", 850},
    // Level 3: the roll let go between the tunnel's rocks, the switch stepped on, the risen helmet taken at the
    // top of a jump, the ice left at once and the icicles jumped as they rise.
    {"rooW2_Level9_7", "walking into the tunnel's mouth on the fragile ice", "60 press z", "", "00x0e08", 800},
    {"rooW2_Level9_7", "rolling on under the coin between the rocks", "80 release z", "", "0x00b02", 800},
    {"rooW2_Level9_7", "walking into the second rock's mouth", "122 press z", "", "00x0e08", 800},
    {"rooW2_Level9_7", "a jump over the switch", "", "222 tap up\n", "0x02f0c11", 800},
    {"rooW2_Level9_7", "a jump too early, under the risen helmet", "270 tap up", "258 tap up\n", "01x0ec04", 800},
    {"rooW2_Level9_7", "staying on the first stone of ice", "419 tap up", "", "00x0e08", 800},
    {"rooW2_Level9_7", "a jump too late, into the risen icicle", "531 tap up", "542 tap up\n", "00x0e08", 800},
    {"rooW2_Level9_7", "walking into the last bank's icicle", "600 tap up", "", "00x0e08", 800},
};

// In level 5 the spikes, fragile ice, snowmen and taken coins right of x 2500 go 15 frames after the start:
// the level's own must all lie left of it, or a player would see them vanish under him.
TEST(World2HardLevels, NothingOfLevel5LiesWhereTheRoomRemovesItAtFrame15) {
    gametest::GameFixture fixture;
    const eng::Registry& registry = fixture.game->registry;
    const eng::RoomInfo* room = registry.room(rooW2_Level9_8_2);
    ASSERT_NE(room, nullptr);
    int removable = 0, beyond = 0;
    for (const eng::RoomInstance& i : room->instances) {
        const int kinds[] = {objSpikes2, objBlock3Snow, objSnail2, objCoinGhost};
        if (std::find(std::begin(kinds), std::end(kinds), i.object) == std::end(kinds)) continue;
        ++removable;
        if (i.x > 2500) ++beyond;
    }
    EXPECT_GT(removable, 0);
    EXPECT_EQ(beyond, 0);
}

} // namespace

TARNIVO_LEVELS(World2Hard, kWorld2Hard, kWorld2HardWrongMoves);

} // namespace leveltest
