// World 1's levels 15 down to 9, in play order, and their wrong moves.
#include "tests/levels/level_run.hpp"

namespace leveltest {
namespace {

constexpr Level kWorld1Middle[] = {
    {"rooW1_Level10_10", 900}, {"rooW1_Level10_9", 1000}, {"rooW1_Level10_8", 1000},
    {"rooW1_Level10_7", 800},  {"rooW1_Level10_5", 1700},
};

constexpr WrongMove kWorld1MiddleWrongMoves[] = {
    // Level 15: the bridge under the hanging spikes is walked, each stone of ice left soon after the landing,
    // and the mushroom between the stones and the last bridge landed on.
    {"rooW1_Level10_10", "a jump under the hanging spikes", "", "100 tap up\n", "00x0e08", 900},
    {"rooW1_Level10_10", "staying on the first stone", "439 tap up", "", "00x0e08", 900},
    {"rooW1_Level10_10", "a late jump off the second stone, over the mushroom", "499 tap up", "507 tap up\n", "0x00b02",
     900},
    // Level 14: the spikes at the end of the oil are jumped from it, the lying gnome at the foot of the bank is
    // landed on by the jump up, the gnome pacing the last oil is jumped clean over.
    {"rooW1_Level10_9", "walking off the first oil into the spikes", "89 tap up", "", "00x0e08", 1000},
    {"rooW1_Level10_9", "a late jump up the bank, past the first lying gnome", "384 tap up", "396 tap up\n", "0x03h01",
     1000},
    {"rooW1_Level10_9", "landing on the gnome pacing the last oil", "804 tap up", "787 tap up\n", "0xf0c02", 1000},
    // Level 13: every fireball is caught, the coin left above a fireball's ground is never jumped for, the coin
    // beyond the last catch is jumped for at once.
    {"rooW1_Level10_8", "the first fireball let fly past", "172 tap z", "", "0xh00f09", 1000},
    {"rooW1_Level10_8", "a jump for the coin the first run left", "", "345 tap up\n", "00x0e08", 1000},
    {"rooW1_Level10_8", "no jump to the high coin after the last catch", "808 tap up", "", "0x00b02", 1000},
    // Level 12: the drop off the first edge is jumped, over the spikes where a plain drop lands; the hanging
    // spikes are walked under; the drop onto the lying pair lands on the first.
    {"rooW1_Level10_7", "a plain drop off the first edge", "121 tap up", "", "00x0e08", 800},
    {"rooW1_Level10_7", "a jump under the hanging spikes", "", "380 tap up\n", "00x0e08", 800},
    {"rooW1_Level10_7", "the pair on the fifth ledge left lying", "483 tap up", "", "0x03h01", 800},
    // Level 11: one of each idea: the hanging spikes walked under, the stone of ice left before it crumbles,
    // the living gnomes jumped clean over.
    {"rooW1_Level10_5", "a jump under the hanging spikes", "", "530 tap up\n", "00x0e08", 1700},
    {"rooW1_Level10_5", "staying on the stone of ice", "1241 tap up", "", "00x0e08", 1700},
    {"rooW1_Level10_5", "walking into the two pacing gnomes", "1324 tap up", "", "0x00c04", 1700},
    // Level 10: every ordinary mushroom is landed on, and only the big one's bounce carries over the wide pit.
    {"rooW1_Level10_4_2", "walking past the first mushroom", "29 tap up", "", "0x00b02", 1100},
    {"rooW1_Level10_4_2", "a plain jump over the wide pit", "351 tap up", "400 tap up\n", "00x0e08", 1100},
    {"rooW1_Level10_4_2", "the gnome beyond the last mushroom before the meadow left lying", "593 tap up", "", "0x03h01", 1100},
    // Level 9: the coins on the floating platform are taken from its top, the coins left hanging low are walked
    // under, the coin left on the path is jumped over.
    {"rooW1_Level10_4_1", "walking under the floating platform", "156 tap up", "", "0x00b02", 1200},
    {"rooW1_Level10_4_1", "a jump under the low-hanging coins", "", "575 tap up\n", "00x0e08", 1200},
    {"rooW1_Level10_4_1", "walking into the last coin on the path", "948 tap up", "", "00x0e08", 1200},
};

} // namespace

TARNIVO_LEVELS(World1Middle, kWorld1Middle, kWorld1MiddleWrongMoves);

} // namespace leveltest
