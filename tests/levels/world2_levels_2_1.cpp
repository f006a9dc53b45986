// World 2's two hardest levels, in play order, and their wrong moves.
#include "tests/levels/level_run.hpp"

namespace leveltest {
namespace {

constexpr Level kWorld2Hardest[] = {
    {"rooW2_Level9_6", 1100},
    {"rooW2_Level9_5", 2150},
};

constexpr WrongMove kWorld2HardestWrongMoves[] = {
    // Level 2: every penguin on fragile ice, each met as the first run met it, with the next ice under the hero.
    {"rooW2_Level9_6", "walking into the living soldier on the shelf", "28 tap up", "", "0x00c04", 1100},
    {"rooW2_Level9_6", "the stomped soldier on the first bridge left lying", "88 tap up", "", "0x03h01", 1100},
    {"rooW2_Level9_6", "no jump off the end of the first bridge", "172 tap up", "", "00x0e08", 1100},
    {"rooW2_Level9_6", "the fireball let past", "301 tap z", "", "0xh00f09", 1100},
    {"rooW2_Level9_6", "a catch so late that the jump over the gap is refused", "301 tap z", "306 tap z\n", "00x0e08",
     1100},
    {"rooW2_Level9_6", "the commando's explosion not stomped", "601 tap up", "", "0x03h01", 1100},
    {"rooW2_Level9_6", "a jump into the high craft over the last field", "", "800 tap up\n", "0xf0c02", 1100},
    {"rooW2_Level9_6", "walking into the snow spikes beyond the high craft", "872 tap up", "", "00x0e08", 1100},
    // Level 1: every idea of the world in one long room; the roll form's tunnels open on ice that drops a hero who
    // stops at the rock, and the lit fireball holds the jump that the pacing soldier asks for next.
    {"rooW2_Level9_5", "walking into the giants", "28 tap up", "", "0x00c04", 2150},
    {"rooW2_Level9_5", "no roll at the first tunnel: the ice at its mouth gives way", "250 press z", "", "00x0e08",
     2150},
    {"rooW2_Level9_5", "the roll let go before the tunnel", "", "257 release z\n", "00x0e08", 2150},
    {"rooW2_Level9_5", "the stomped soldier between the tunnels left lying", "393 tap up", "", "0x03h01", 2150},
    {"rooW2_Level9_5", "a jump from before the switch, which stays flipped", "665 tap up", "656 tap up\n", "0x02f0c11",
     2150},
    {"rooW2_Level9_5", "the helmet not given back", "665 tap up", "", "01x0ec04", 2150},
    {"rooW2_Level9_5", "a jump on the bridge into the coins the first run left", "", "744 tap up\n", "00x0e08", 2150},
    {"rooW2_Level9_5", "the row of faint coins walked under", "858 tap up", "", "0x00b02", 2150},
    {"rooW2_Level9_5", "a catch too late to jump the pacing soldier", "1188 tap z", "1203 tap z\n", "0x00c04", 2150},
    {"rooW2_Level9_5", "the commando's explosion not stomped", "1470 tap up", "", "0x03h01", 2150},
    {"rooW2_Level9_5", "walking into the first pair of icicles", "1685 tap up", "", "00x0e08", 2150},
    {"rooW2_Level9_5", "walking into the snow spikes at the end", "1938 tap up", "", "00x0e08", 2150},
};

} // namespace

TARNIVO_LEVELS(World2Hardest, kWorld2Hardest, kWorld2HardestWrongMoves);

} // namespace leveltest
