// World 3's levels, in play order after its boss (level 29 down to level 1), and their wrong moves.
#include "tests/levels/level_run.hpp"

namespace leveltest {
namespace {

constexpr Level kWorld3[] = {
    {"rooW3_Level10_10", 700},   // level 29
    {"rooW3_Level10_9", 800},    // level 28
    {"rooW3_Level10_8_3", 800},  // level 27
    {"rooW3_Level10_8_2", 900},  // level 26
    {"rooW3_Level10_8_1", 900},  // level 25
    {"rooW3_Level10_7_2", 900},  // level 24
    {"rooW3_Level10_7_1", 900},  // level 23
    {"rooW3_Level10_6", 800},    // level 22
    {"rooW3_Level10_5_1", 700},  // level 21
    {"rooW3_Level10_5", 800},    // level 20
    {"rooW3_Level10_4_2", 800},  // level 19
    {"rooW3_Level10_4_1", 800},  // level 18
    {"rooW3_Level10_3_2", 800},  // level 17
    {"rooW3_Level10_3_1", 900},  // level 16
    {"rooW3_Level10_2", 800},    // level 15
    {"rooW3_Level10_1_2", 1000}, // level 14
    {"rooW3_Level10_1_1", 800},  // level 13
    {"rooW3_Level10_0_2", 800},  // level 12
    {"rooW3_Level10_0_1", 900},  // level 11
};

constexpr WrongMove kWorld3WrongMoves[] = {
    // Level 29: a low trooper is jumped clean over, a high one walked under; the trench between the banks is jumped.
    {"rooW3_Level10_10", "a jump under the high trooper", "", "55 tap up\n", "0x00c04"},
    {"rooW3_Level10_10", "walking into the first low trooper", "116 tap up", "", "0x00c04"},
    {"rooW3_Level10_10", "walking into the trooper on the bank", "254 tap up", "", "0x00c04"},
    {"rooW3_Level10_10", "no jump over the trench between the banks", "315 tap up", "", "00x0e08"},
    // Level 28: every dead trooper is stomped as it rises; one rises out of a spiked pit, two close together.
    {"rooW3_Level10_9", "the first trooper left lying", "42 tap up", "", "0x03h01", 800},
    {"rooW3_Level10_9", "no jump at the pit", "141 tap up", "", "00x0e08", 800},
    {"rooW3_Level10_9", "the pair left lying", "331 tap up", "", "0x03h01", 800},
    // Level 27: a living lord is jumped clean over, and its ball jumped where it overtakes the wading hero.
    {"rooW3_Level10_8_3", "walking into the lord on the walkway", "121 tap up", "", "0x00c04", 800},
    {"rooW3_Level10_8_3", "no jump over the ball in the mud", "246 tap up", "", "0x00c04", 800},
    {"rooW3_Level10_8_3", "no jump over the pit in the first walkway", "50 tap up", "", "00x0e08", 800},
    // Level 26: every wreck is stomped back together, and the ball of the lord it makes is jumped head-on.
    {"rooW3_Level10_8_2", "the first wreck left lying", "34 tap up", "", "0x03h01", 900},
    {"rooW3_Level10_8_2", "no jump over the new lord's ball", "128 tap up", "", "0x00c04", 900},
    {"rooW3_Level10_8_2", "the wreck past the lower step left lying", "317 tap up", "", "0x03h01", 900},
    {"rooW3_Level10_8_2", "no jump over its new lord's ball", "413 tap up", "", "0x00c04", 900},
    // Level 25: every switch is walked over, never jumped: on the shelf, past spikes, on a ledge over a pit.
    {"rooW3_Level10_8_1", "a jump over the first switch", "", "88 tap up\n", "0x02f0c11", 900},
    {"rooW3_Level10_8_1", "a late jump over the spikes, over the switch past them", "171 tap up", "185 tap up\n",
     "0x02f0c11", 900},
    {"rooW3_Level10_8_1", "a jump off the shelf's edge, down into the spikes", "171 tap up", "140 tap up\n", "00x0e08",
     900},
    {"rooW3_Level10_8_1", "no jump across the pit to the ledge", "303 tap up", "", "00x0e08", 900},
    // Level 24: under the acid rain, the high trooper over the raised walkway is walked under, and the spike
    // past it jumped only once it is past.
    {"rooW3_Level10_7_2", "a jump on the raised walkway, into the high trooper", "", "320 tap up\n", "0x00c04", 900},
    {"rooW3_Level10_7_2", "walking into the low trooper", "143 tap up", "", "0x00c04", 900},
    {"rooW3_Level10_7_2", "no jump onto the wide pit's ledge", "209 tap up", "", "00x0e08", 900},
    {"rooW3_Level10_7_2", "a late jump at the last pit, past its rising trooper", "380 tap up", "395 tap up\n",
     "0x03h01", 900},
    // Level 23: oil and mud change when each jump comes, under the acid rain; the mud lies in a sunken valley.
    {"rooW3_Level10_7_1", "walking into the spike in the first slick", "13 tap up", "", "00x0e08", 900},
    {"rooW3_Level10_7_1", "the trooper past the bank's slick left lying", "144 tap up", "", "0x03h01", 900},
    {"rooW3_Level10_7_1", "wading into the valley's second spike", "313 tap up", "", "00x0e08", 900},
    {"rooW3_Level10_7_1", "no jump over the pit on the last bank", "551 tap up", "", "00x0e08", 900},
    // Level 22: a spiked pit down the stair is jumped off the second step; the hero's own body lies just past the
    // spikes: the jump over them comes down before it.
    {"rooW3_Level10_6", "walking off the second step, into the stair's spiked pit", "79 tap up", "", "00x0e08", 800},
    {"rooW3_Level10_6", "no jump over the spikes before the body", "198 tap up", "", "00x0e08", 800},
    {"rooW3_Level10_6", "a jump off the stair's last step, over the rising trooper", "", "140 tap up\n", "0x03h01",
     800},
    {"rooW3_Level10_6", "the wreck left lying in the hammer form", "447 tap up", "", "0x03h01", 800},
    {"rooW3_Level10_6", "no jump over the new lord's ball", "545 tap up", "", "0x00c04", 800},
    // Level 21: each returning hammer is caught while it is lit; too soon, or never, and it falls behind the hero.
    // The coins over the walkway are put back on a hop while the first hammer is on its way.
    {"rooW3_Level10_5_1", "no hop through the coins over the walkway", "82 tap up", "", "0x00b02", 700},
    {"rooW3_Level10_5_1", "the first hammer never caught", "172 tap z", "", "0xh05h01", 700},
    {"rooW3_Level10_5_1", "a catch before the first hammer is lit", "172 tap z", "140 tap z\n", "0xh05h01", 700},
    {"rooW3_Level10_5_1", "the second hammer never caught", "356 tap z", "", "0xh05h01", 700},
    {"rooW3_Level10_5_1", "no jump over the spikes down in the valley", "301 tap up", "", "00x0e08", 700},
    // Level 20: the faint hammer mask off the high walkway's end is jumped up to and put back by the hammer form.
    {"rooW3_Level10_5", "no jump up to the hammer mask", "370 tap up", "", "01x0ec04", 800},
    {"rooW3_Level10_5", "the second hammer never caught", "347 tap z", "", "0xh05h01", 800},
    {"rooW3_Level10_5", "the trooper rising through the bank left lying", "141 tap up", "", "0x03h01", 800},
    {"rooW3_Level10_5", "no jump over the pit in the high walkway", "264 tap up", "", "00x0e08", 800},
    // Level 19: the roll form rolls through the tunnels and puts the faint roller helmet back on the walkway.
    {"rooW3_Level10_4_2", "a jump over the roller helmet", "", "340 tap up\n", "01x0ec04", 800},
    {"rooW3_Level10_4_2", "no jump off the bank over the spiked pit between the tunnels", "181 tap up", "", "00x0e08",
     800},
    {"rooW3_Level10_4_2", "the roll held through the long tunnel's opening, under its coin", "268 release z", "",
     "0x00b02", 800},
    // Level 18: the switch is walked over, the helmet it sends up is jumped up to, and the pit crossed by its ledge.
    {"rooW3_Level10_4_1", "no jump up to the risen helmet", "259 tap up", "", "01x0ec04", 800},
    {"rooW3_Level10_4_1", "a jump over the switch, straight out of the short tunnel", "", "217 tap up\n", "0x02f0c11",
     800},
    {"rooW3_Level10_4_1", "no jump off the floating ledge, into the pit", "473 tap up", "", "00x0e08", 800},
    {"rooW3_Level10_4_1", "the roll held past the tunnel, under the coin before the step", "104 release z", "",
     "0x00b02", 800},
    // Level 17: the laser's switch by the exit is walked over, the hammer caught over the first pit, and the wide
    // pit crossed by way of the pillar standing in it.
    {"rooW3_Level10_3_2", "a jump over the laser's switch", "", "605 tap up\n", "0x02f0c11", 800},
    {"rooW3_Level10_3_2", "the hammer never caught", "140 tap z", "", "0xh05h01", 800},
    {"rooW3_Level10_3_2", "no jump off the pillar, into the wide pit", "473 tap up", "", "00x0e08", 800},
    // Level 16: on the oil every jump comes sooner, in the mud a dead trooper has long to rise.
    {"rooW3_Level10_3_1", "a jump at the oil's trooper as late as on the walkway", "33 tap up", "46 tap up\n",
     "0x00c04", 900},
    {"rooW3_Level10_3_1", "the trooper in the mud left lying", "161 tap up", "", "0x03h01", 900},
    {"rooW3_Level10_3_1", "a late jump off the bank's slick", "308 tap up", "320 tap up\n", "00x0e08", 900},
    // Level 15: up the hillside's steps the treasures are found by the way; the lord is jumped, the deep pit
    // cleared and the rising trooper stomped.
    {"rooW3_Level10_2", "walking into the living lord", "139 tap up", "", "0x00c04", 800},
    {"rooW3_Level10_2", "the rising trooper left lying", "412 tap up", "", "0x03h01", 800},
    {"rooW3_Level10_2", "no jump over the deep pit between the terraces", "237 tap up", "", "00x0e08", 800},
    {"rooW3_Level10_2", "walking under the second treasure's block, into the spikes below it", "311 tap up", "",
     "00x0e08", 800},
    {"rooW3_Level10_2", "walking under the third treasure's block, into the spikes below it", "497 tap up", "",
     "00x0e08", 800},
    // Level 14: in each pool of mud the lord's ball overtakes the wading hero and is jumped, then the lord; the
    // first pool lies on a long high walkway that ends at a deep pit.
    {"rooW3_Level10_1_2", "no jump over the first lord's ball", "94 tap up", "", "0x00c04", 1000},
    {"rooW3_Level10_1_2", "walking into the second lord", "487 tap up", "", "0x00c04", 1000},
    {"rooW3_Level10_1_2", "no jump off the high walkway over the deep pit", "351 tap up", "", "00x0e08", 1000},
    {"rooW3_Level10_1_2", "no jump over the pit by the exit", "719 tap up", "", "00x0e08", 1000},
    // Level 13: under a ledge the fallen spikes fly back up and are walked under; the troopers among them,
    // the stomped one on a shelf behind its spike.
    {"rooW3_Level10_1_1", "a jump under the second ledge, into its risen spikes", "", "240 tap up\n", "00x0e08", 800},
    {"rooW3_Level10_1_1", "walking into the low trooper past the first ledge", "132 tap up", "", "0x00c04", 800},
    {"rooW3_Level10_1_1", "an early jump over the shelf's spike, down before its trooper has risen", "352 tap up",
     "342 tap up\n", "0x03h01", 800},
    // Level 12: every mushroom is landed on, and its bounce takes the hero over the pit beyond it and down a terrace.
    {"rooW3_Level10_0_2", "the first mushroom walked into", "17 tap up", "", "0x00b02", 800},
    {"rooW3_Level10_0_2", "an early jump at the second mushroom, into the pit", "184 tap up", "176 tap up\n", "00x0e08",
     800},
    {"rooW3_Level10_0_2", "no jump over the pit in the lowest terrace", "508 tap up", "", "00x0e08", 800},
    // Level 11: every switch is walked over while the lords' balls come; the balls are jumped past the switches,
    // and the shelf is climbed straight onto its wreck.
    {"rooW3_Level10_0_1", "a jump over the switch in the mud", "", "175 tap up\n", "0x02f0c11", 900},
    {"rooW3_Level10_0_1", "no jump over the first new lord's ball", "112 tap up", "", "0x00c04", 900},
    {"rooW3_Level10_0_1", "an early climb onto the shelf, over the second wreck", "399 tap up", "385 tap up\n",
     "0x03h01", 900},
};

} // namespace

TARNIVO_LEVELS(World3, kWorld3, kWorld3WrongMoves);

} // namespace leveltest
