// World 2's levels, in play order after its boss (level 29 down to level 1), and their wrong moves.
#include "tests/levels/level_run.hpp"

namespace leveltest {
namespace {

constexpr Level kWorld2[] = {
    {"rooW2_Level10_10_2", 720}, {"rooW2_Level10_10_1", 800}, {"rooW2_Level10_9_2", 860}, {"rooW2_Level10_9_1", 1000},
    {"rooW2_Level10_8", 860},    {"rooW2_Level10_7_2", 940},  {"rooW2_Level10_7_1", 800}, {"rooW2_Level10_6", 860},
    {"rooW2_Level10_5_2", 800},  {"rooW2_Level10_5_1", 1000}, {"rooW2_Level10_4_4", 900}, {"rooW2_Level10_4_3", 800},
};

constexpr WrongMove kWorld2WrongMoves[] = {
    // Level 29: snow ground, jumped as the meadow was; faint coins touched, bright ones left.
    {"rooW2_Level10_10_2", "no jump over the first gap", "44 tap up", "", "00x0e08"},
    {"rooW2_Level10_10_2", "staying on the ledge in the spiked pit", "275 tap up", "", "00x0e08"},
    {"rooW2_Level10_10_2", "no jump to the faint coin on the walkway", "349 tap up", "", "0x00b02"},
    {"rooW2_Level10_10_2", "an early jump into the bright coin", "349 tap up", "326 tap up\n", "00x0e08"},
    // Level 28: living soldiers are jumped clean over: walking into one hurts, landing on one kills it.
    {"rooW2_Level10_10_1", "walking into the soldier on the shelf", "65 tap up", "", "0x00c04", 800},
    {"rooW2_Level10_10_1", "landing on the soldier on the shelf", "65 tap up", "40 tap up\n", "0xf0c02", 800},
    {"rooW2_Level10_10_1", "walking into the spikes at the foot of the bank", "370 tap up", "", "00x0e08", 800},
    {"rooW2_Level10_10_1", "walking into the soldier on the bank", "429 tap up", "", "0x00c04", 800},
    // Level 27: every stomped soldier is stomped back to life, a pair of them with one bounce.
    {"rooW2_Level10_9_2", "the soldier on the top step left lying", "31 tap up", "", "0x03h01", 860},
    {"rooW2_Level10_9_2", "the pair on the second step left lying", "131 tap up", "", "0x03h01", 860},
    {"rooW2_Level10_9_2", "no jump over the spiked gap", "343 tap up", "", "00x0e08", 860},
    {"rooW2_Level10_9_2", "the last soldier left lying", "582 tap up", "", "0x03h01", 860},
    // Level 26: each burned soldier's fireball is caught while it is lit beside the hero.
    {"rooW2_Level10_9_1", "the first fireball let past", "293 tap z", "", "0xh00f09", 1000},
    {"rooW2_Level10_9_1", "a catch before the fireball is lit", "293 tap z", "270 tap z\n", "0xh00f09", 1000},
    {"rooW2_Level10_9_1", "no jump over the spiked gap on the high ledge", "46 tap up", "", "00x0e08", 1000},
    {"rooW2_Level10_9_1", "walking into the spikes before the second soldier", "396 tap up", "", "00x0e08", 1000},
    {"rooW2_Level10_9_1", "the last fireball let past", "801 tap z", "", "0xh00f09", 1000},
    // Level 25: fragile ice carries a hero who keeps moving and crumbles under one who stays.
    {"rooW2_Level10_8", "no jump onto the first step of ice", "131 tap up", "", "00x0e08", 860},
    {"rooW2_Level10_8", "staying on the island", "419 tap up", "", "00x0e08", 860},
    {"rooW2_Level10_8", "a late jump off the last stone", "591 tap up", "601 tap up\n", "00x0e08", 860},
    // Level 24: in the falling snow, the living soldiers are jumped over and the stomped ones stomped.
    {"rooW2_Level10_7_2", "walking into the first soldier", "39 tap up", "", "0x00c04", 940},
    {"rooW2_Level10_7_2", "the first stomped soldier left lying", "105 tap up", "", "0x03h01", 940},
    {"rooW2_Level10_7_2", "walking into the soldier on the walkway", "252 tap up", "", "0x00c04", 940},
    // Level 23: the craft that lived fly on untouched: jumped over when low, walked under when high.
    {"rooW2_Level10_7_1", "walking into the first low craft", "54 tap up", "", "0x00c04", 800},
    {"rooW2_Level10_7_1", "an early jump that lands on the first craft", "54 tap up", "30 tap up\n", "0xf0c02", 800},
    {"rooW2_Level10_7_1", "a jump under the high craft", "", "200 tap up\n", "0x00c04", 800},
    {"rooW2_Level10_7_1", "staying on the floating ledge", "290 tap up", "", "00x0e08", 800},
    {"rooW2_Level10_7_1", "walking into the spikes at the far end of the shelf", "508 tap up", "", "00x0e08", 800},
    // Level 22: each mushroom is landed on from above; its bounce carries the hero over spikes or up a bank.
    {"rooW2_Level10_6", "the mushroom on the open field walked past", "34 tap up", "", "0x00b02", 860},
    {"rooW2_Level10_6", "no jump onto the mushroom at the spiked gap", "165 tap up", "", "0x00b02", 860},
    {"rooW2_Level10_6", "the mushroom under the tall bank walked past", "413 tap up", "", "0x00b02", 860},
    {"rooW2_Level10_6", "a jump too late for the last mushroom", "583 tap up", "600 tap up\n", "0x00b02", 860},
    // Level 21: each rising icicle is jumped; too early a jump comes down on it as it stands.
    {"rooW2_Level10_5_2", "walking into the first icicle", "33 tap up", "", "00x0e08", 800},
    {"rooW2_Level10_5_2", "an early jump that lands on the first icicle", "33 tap up", "24 tap up\n", "00x0e08", 800},
    {"rooW2_Level10_5_2", "walking into the last icicle", "563 tap up", "", "00x0e08", 800},
    // Level 20: icicles between living and stomped soldiers, one jump after another.
    {"rooW2_Level10_5_1", "walking into the first soldier", "23 tap up", "", "0x00c04", 1000},
    {"rooW2_Level10_5_1", "walking into the first icicle", "80 tap up", "", "00x0e08", 1000},
    {"rooW2_Level10_5_1", "the first stomped soldier left lying", "137 tap up", "", "0x03h01", 1000},
    {"rooW2_Level10_5_1", "walking into the icicle on the bank out of the hollow", "686 tap up", "", "00x0e08", 1000},
    {"rooW2_Level10_5_1", "the last stomped soldier left lying", "744 tap up", "", "0x03h01", 1000},
    // Level 19: a patrol of every soldier: the living jumped, the stomped stomped, the burned ones' fireballs caught.
    {"rooW2_Level10_4_4", "walking into the living soldier on the high field", "32 tap up", "", "0x00c04", 900},
    {"rooW2_Level10_4_4", "walking into the spikes at the edge of the high field", "102 tap up", "", "00x0e08", 900},
    {"rooW2_Level10_4_4", "the first fireball let past", "276 tap z", "", "0xh00f09", 900},
    {"rooW2_Level10_4_4", "the stomped pair left lying", "355 tap up", "", "0x03h01", 900},
    {"rooW2_Level10_4_4", "walking into the spikes past the pit", "576 tap up", "", "00x0e08", 900},
    // Level 18: fragile ice and rising icicles, each landing followed at once by the next jump.
    {"rooW2_Level10_4_3", "walking into the first icicle", "20 tap up", "", "00x0e08", 800},
    {"rooW2_Level10_4_3", "a late jump off the first stone of ice", "284 tap up", "295 tap up\n", "00x0e08", 800},
};

} // namespace

TARNIVO_LEVELS(World2, kWorld2, kWorld2WrongMoves);

} // namespace leveltest
