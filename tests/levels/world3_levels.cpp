// World 3's levels, in play order after its boss (level 29 down to level 1), and their wrong moves.
#include "tests/levels/level_run.hpp"

namespace leveltest {
namespace {

constexpr Level kWorld3[] = {
    {"rooW3_Level10_10", 700},  // level 29
    {"rooW3_Level10_9", 800},   // level 28
    {"rooW3_Level10_8_3", 800}, // level 27
    {"rooW3_Level10_8_2", 900}, // level 26
    {"rooW3_Level10_8_1", 900}, // level 25
    {"rooW3_Level10_7_2", 900}, // level 24
    {"rooW3_Level10_7_1", 900}, // level 23
};

constexpr WrongMove kWorld3WrongMoves[] = {
    // Level 29: a low trooper is jumped clean over, a high one walked under.
    {"rooW3_Level10_10", "a jump under the high trooper", "", "55 tap up\n", "0x00c04"},
    {"rooW3_Level10_10", "walking into the first low trooper", "116 tap up", "", "0x00c04"},
    {"rooW3_Level10_10", "walking into the trooper on the bank", "253 tap up", "", "0x00c04"},
    // Level 28: every dead trooper is stomped as it rises; one rises out of a spiked pit, two close together.
    {"rooW3_Level10_9", "the first trooper left lying", "42 tap up", "", "0x03h01", 800},
    {"rooW3_Level10_9", "no jump at the pit", "141 tap up", "", "00x0e08", 800},
    {"rooW3_Level10_9", "the pair left lying", "229 tap up", "", "0x03h01", 800},
    // Level 27: a living lord is jumped clean over, and its ball jumped where it overtakes the wading hero.
    {"rooW3_Level10_8_3", "walking into the lord on the walkway", "144 tap up", "", "0x00c04", 800},
    {"rooW3_Level10_8_3", "no jump over the ball in the mud", "254 tap up", "", "0x00c04", 800},
    // Level 26: every wreck is stomped back together, and the ball of the lord it makes is jumped head-on.
    {"rooW3_Level10_8_2", "the first wreck left lying", "34 tap up", "", "0x03h01", 900},
    {"rooW3_Level10_8_2", "no jump over the new lord's ball", "120 tap up", "", "0x00c04", 900},
    {"rooW3_Level10_8_2", "the pair left lying", "344 tap up", "", "0x03h01", 900},
    // Level 25: every switch is walked over, never jumped: just past spikes, up on a ledge.
    {"rooW3_Level10_8_1", "a jump over the first switch", "", "88 tap up\n", "0x02f0c11", 900},
    {"rooW3_Level10_8_1", "a late jump over the spikes, over the switch past them", "137 tap up", "154 tap up\n",
     "0x02f0c11", 900},
    {"rooW3_Level10_8_1", "no jump up to the ledge's switch", "331 tap up", "", "0x02f0c11", 900},
    // Level 24: under the acid rain, the spike past the high trooper is jumped only once it is past.
    {"rooW3_Level10_7_2", "the jump over the spike while the high trooper is overhead", "325 tap up", "305 tap up\n",
     "0x00c04", 900},
    {"rooW3_Level10_7_2", "walking into the low trooper", "147 tap up", "", "0x00c04", 900},
    {"rooW3_Level10_7_2", "a late jump at the last pit, past its rising trooper", "389 tap up", "404 tap up\n",
     "0x03h01", 900},
    // Level 23: oil and mud change when each jump comes, under the acid rain.
    {"rooW3_Level10_7_1", "walking into the spike in the first slick", "13 tap up", "", "00x0e08", 900},
    {"rooW3_Level10_7_1", "the trooper past the bank's slick left lying", "150 tap up", "", "0x03h01", 900},
    {"rooW3_Level10_7_1", "wading into the mud's second spike", "323 tap up", "", "00x0e08", 900},
};

} // namespace

TARNIVO_LEVELS(World3, kWorld3, kWorld3WrongMoves);

} // namespace leveltest
