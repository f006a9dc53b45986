// World 3's levels from level 10 down, in play order, and their wrong moves.
#include "tests/levels/level_run.hpp"

namespace leveltest {
namespace {

constexpr Level kWorld3Low[] = {
    {"rooW3_Level10_00", 900}, // level 10
    {"rooW3_Level9", 800},     // level 9
    {"rooW3_Level8", 700},     // level 8
    {"rooW3_Level7", 900},     // level 7
    {"rooW3_Level6", 900},     // level 6
};

constexpr WrongMove kWorld3LowWrongMoves[] = {
    // Level 10: in the hammer form, each hammer caught, each trooper stomped as it rises, the new lord's ball jumped.
    {"rooW3_Level10_00", "the first trooper's hammer not caught", "150 tap z", "", "0xh05h01", 900},
    {"rooW3_Level10_00", "the trooper rising out of the bank left lying", "258 tap up", "", "0x03h01", 900},
    {"rooW3_Level10_00", "walking into the spikes at the bank's edge", "354 tap up", "", "00x0e08", 900},
    {"rooW3_Level10_00", "no jump over the new lord's ball", "464 tap up", "", "0x00c04", 900},
    // Level 9: each trooper stomped as it rises, and the lasers' switch on the sunken floor walked over, never jumped.
    {"rooW3_Level9", "the first trooper left lying", "79 tap up", "", "0x03h01", 800},
    {"rooW3_Level9", "the second of the bank's pair left lying", "227 tap up", "", "0x03h01", 800},
    {"rooW3_Level9", "no jump over the pit below the walkway's end", "528 tap up", "", "00x0e08", 800},
    {"rooW3_Level9", "a jump over the lasers' switch", "", "640 tap up\n", "0x02f0c11", 800},
    // Level 8: rolled through the tunnels; the rising spikes are passed under, never jumped.
    {"rooW3_Level8", "a jump under the first rising spikes", "", "80 tap up\n", "00x0e08", 700},
    {"rooW3_Level8", "no jump over the spikes past the first tunnel", "258 tap up", "", "00x0e08", 700},
    {"rooW3_Level8", "the roll held through the long tunnel's opening, under its coin", "347 release z", "", "0x00b02",
     700},
    // Level 7: jumps from the oil carry twice as far: over the low trooper, onto the wrecks, over spikes.
    {"rooW3_Level7", "walking into the low trooper at the first slick's end", "179 tap up", "", "0x00c04", 900},
    {"rooW3_Level7", "the first wreck left lying", "295 tap up", "", "0x03h01", 900},
    {"rooW3_Level7", "sliding into the spiked pit under the second slick", "454 tap up", "", "00x0e08", 900},
    // Level 6: in the hammer form, both hammers caught and the mushroom landed on before the pit.
    {"rooW3_Level6", "the second trooper's hammer not caught", "566 tap z", "", "0xh05h01", 900},
    {"rooW3_Level6", "no jump onto the mushroom", "315 tap up", "", "0x00b02", 900},
    {"rooW3_Level6", "no jump over the pit in the long walkway", "482 tap up", "", "00x0e08", 900},
};

} // namespace

TARNIVO_LEVELS(World3Low, kWorld3Low, kWorld3LowWrongMoves);

} // namespace leveltest
