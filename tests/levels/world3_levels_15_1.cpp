// World 3's levels from level 15 down, in play order, and their wrong moves.
#include "tests/levels/level_run.hpp"

namespace leveltest {
namespace {

constexpr Level kWorld3Low[] = {
    {"rooW3_Level10_2", 900},    // level 15
    {"rooW3_Level10_1_2", 1200}, // level 14
    {"rooW3_Level10_0_2", 1100}, // level 12
    {"rooW3_Level10_00", 900},   // level 10
};

constexpr WrongMove kWorld3LowWrongMoves[] = {
    // Level 15: treasures under ledges, and the lord jumped only once the low ledge is cleared.
    {"rooW3_Level10_2", "no jump over the spikes past the first ledge", "128 tap up", "", "00x0e08", 900},
    {"rooW3_Level10_2", "walking into the lord", "309 tap up", "", "0x00c04", 900},
    {"rooW3_Level10_2", "the jump over the lord from under the low ledge", "309 tap up", "285 tap up\n", "0x00c04",
     900},
    // Level 14: each lord in the mud sends two balls; the second comes head-on while the hero wades.
    {"rooW3_Level10_1_2", "walking into the first lord", "275 tap up", "", "0x00c04", 1200},
    {"rooW3_Level10_1_2", "no jump over the first lord's second ball", "408 tap up", "", "0x00c04", 1200},
    {"rooW3_Level10_1_2", "no jump over the second lord's second ball", "947 tap up", "", "0x00c04", 1200},
    // Level 12: every mushroom is landed on, its bounce carrying over a spiked pit; the coin left is not taken.
    {"rooW3_Level10_0_2", "a jump past the first mushroom", "92 tap up", "", "0x00b02", 1100},
    {"rooW3_Level10_0_2", "walking into the low trooper", "282 tap up", "", "0x00c04", 1100},
    {"rooW3_Level10_0_2", "a jump into the coin left over the walkway", "", "550 tap up\n", "00x0e08", 1100},
    // Level 10: in the hammer form, each hammer caught, each trooper stomped as it rises, the new lord's ball jumped.
    {"rooW3_Level10_00", "the first trooper's hammer not caught", "150 tap z", "", "0xh05h01", 900},
    {"rooW3_Level10_00", "the trooper rising out of the bank left lying", "255 tap up", "", "0x03h01", 900},
    {"rooW3_Level10_00", "no jump over the new lord's ball", "500 tap up", "", "0x00c04", 900},
};

} // namespace

TARNIVO_LEVELS(World3Low, kWorld3Low, kWorld3LowWrongMoves);

} // namespace leveltest
