// World 2's levels 15 downwards, in play order, and their wrong moves.
#include "tests/levels/level_run.hpp"

namespace leveltest {
namespace {

constexpr Level kWorld2Lower[] = {
    {"rooW2_Level10_3_3", 960}, {"rooW2_Level10_3_2", 800}, {"rooW2_Level10_3_1", 780}, {"rooW2_Level10_4", 1260},
    {"rooW2_Level10_3", 1100},  {"rooW2_Level10_2", 1020},  {"rooW2_Level10_1", 1540},
};

constexpr WrongMove kWorld2LowerWrongMoves[] = {
    // Level 15: rolling giants are jumped clean over, or bounced on from above where spikes cover the snow.
    {"rooW2_Level10_3_3", "walking into the first giant", "45 tap up", "", "0x00c04", 960},
    {"rooW2_Level10_3_3", "no bounce off the giant between the platforms", "264 tap up", "", "00x0e08", 960},
    {"rooW2_Level10_3_3", "a plain jump at the spiked field, too early for the giant", "588 tap up", "560 tap up\n",
     "00x0e08", 960},
    // Level 14: every mushroom is landed on from above, and the giant from behind goes under a bounce.
    {"rooW2_Level10_3_2", "no jump onto the first mushroom, on the high bank", "34 tap up", "", "0x00b02", 800},
    {"rooW2_Level10_3_2", "a late jump for the pair, into the spikes", "152 tap up", "162 tap up\n", "00x0e08", 800},
    {"rooW2_Level10_3_2", "the mushroom in the open jumped past", "322 tap up", "", "0x00b02", 800},
    {"rooW2_Level10_3_2", "the last pair left standing", "430 tap up", "", "0x00b02", 800},
    {"rooW2_Level10_3_2", "walking off the platform under the faint coin", "604 tap up", "", "0x00b02", 800},
    // Level 13: each stone of ice is left as soon as it is landed on; the spikes in the snow are jumped.
    {"rooW2_Level10_3_1", "staying on the first stone", "162 tap up", "180 tap up\n", "00x0e08", 780},
    {"rooW2_Level10_3_1", "no jump over the spikes on the walkway", "418 tap up", "", "00x0e08", 780},
    // Level 12: on the long plain each soldier, craft and icicle is met as the first run met it.
    {"rooW2_Level10_4", "walking into the first icicle", "44 tap up", "", "00x0e08", 1260},
    {"rooW2_Level10_4", "walking into the soldier on the upper plain", "145 tap up", "", "0x00c04", 1260},
    {"rooW2_Level10_4", "the first stomped soldier left lying", "207 tap up", "", "0x03h01", 1260},
    {"rooW2_Level10_4", "walking into the low craft", "482 tap up", "", "0x00c04", 1260},
    // Level 11: each fireball is caught while it is lit, and the icicles around the catches are jumped.
    {"rooW2_Level10_3", "walking into the first icicle, on the start bank", "31 tap up", "", "00x0e08", 1100},
    {"rooW2_Level10_3", "the first fireball let past", "267 tap z", "", "0xh00f09", 1100},
    {"rooW2_Level10_3", "a catch before the second fireball is lit", "533 tap z", "500 tap z\n", "0xh00f09", 1100},
    {"rooW2_Level10_3", "the pair's fireballs let past", "877 tap z", "", "0xh00f09", 1100},
    {"rooW2_Level10_3", "walking into the icicle on the last bank", "955 tap up", "", "00x0e08", 1100},
    // Level 10: giants both ways and pacing craft, each cleared in the gap the others leave.
    {"rooW2_Level10_2", "walking into the first giant", "48 tap up", "", "0x00c04", 1020},
    {"rooW2_Level10_2", "walking into the low craft", "155 tap up", "", "0x00c04", 1020},
    {"rooW2_Level10_2", "the giant from behind not jumped", "213 tap up", "", "0x00c04", 1020},
    {"rooW2_Level10_2", "a jump under the high craft", "", "620 tap up\n", "0x00c04", 1020},
    // Level 9: everything before the roll, each met the way its own level taught.
    {"rooW2_Level10_1", "walking into the first giant", "49 tap up", "", "0x00c04", 1540},
    {"rooW2_Level10_1", "the stomped soldier left lying", "285 tap up", "", "0x03h01", 1540},
    {"rooW2_Level10_1", "the fireball let past", "721 tap z", "", "0xh00f09", 1540},
    {"rooW2_Level10_1", "the faint coin on the last field left untouched", "969 tap up", "", "0x00b02", 1540},
    {"rooW2_Level10_1", "walking into the icicle past the high craft", "1160 tap up", "", "00x0e08", 1540},
};

} // namespace

TARNIVO_LEVELS(World2Lower, kWorld2Lower, kWorld2LowerWrongMoves);

} // namespace leveltest
