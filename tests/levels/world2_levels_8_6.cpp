// World 2's levels 8 to 6, where the roll form comes in, in play order, and their wrong moves.
#include "tests/levels/level_run.hpp"

namespace leveltest {
namespace {

constexpr Level kWorld2Roll[] = {
    {"rooW2_Level9_10", 700},
    {"rooW2_Level9_9", 800},
    {"rooW2_Level9_8_3", 900},
};

constexpr WrongMove kWorld2RollWrongMoves[] = {
    // Level 8: his body on the bank stands him up in the roll form, which rolls under the low snow.
    {"rooW2_Level9_10", "a jump over his own body", "", "268 tap up\n", "0x00d03", 700},
    {"rooW2_Level9_10", "no roll at the first low snow: he waits at it, and stands on the ice of the second",
     "362 press z", "", "00x0e08", 700},
    {"rooW2_Level9_10", "no roll at the second: the ice at its mouth gives way", "440 press z", "", "00x0e08", 700},
    {"rooW2_Level9_10", "the last spikes walked into", "515 tap up", "", "00x0e08", 700},
    // Level 7: the roll let go between two drifts for a coin; the switch at the shelf's edge raises the helmet
    // to the roll form; then the ice bridge forms.
    {"rooW2_Level9_9", "no roll at the second low snow: he waits at its mouth", "203 press z", "", "", 800},
    {"rooW2_Level9_9", "rolling on under the coin between the drifts", "277 release z", "", "0x00b02", 800},
    {"rooW2_Level9_9", "no roll again at the last drift: he waits at its mouth", "297 press z", "", "", 800},
    {"rooW2_Level9_9", "a jump over the switch", "", "340 tap up\n", "0x02f0c11", 800},
    {"rooW2_Level9_9", "a jump off the switch, over the rising helmet", "", "355 tap up\n", "01x0ec04", 800},
    {"rooW2_Level9_9", "no jump over the spikes on the valley floor", "425 tap up", "", "00x0e08", 800},
    {"rooW2_Level9_9", "no jump over the spikes at the foot of the bank", "557 tap up", "", "00x0e08", 800},
    {"rooW2_Level9_9", "the soldier on the bank left lying", "613 tap up", "", "0x03h01", 800},
    // Level 6: rolled under the roofs where soldiers pace; the lying ones stomped, the living one jumped, and at the
    // last the helmet put back.
    {"rooW2_Level9_8_3", "the first stomped soldier left lying", "40 tap up", "", "0x03h01", 900},
    {"rooW2_Level9_8_3", "a jump onto the first roof, into its soldier", "", "130 tap up\n", "0x00c04", 900},
    {"rooW2_Level9_8_3", "walking into the living soldier", "226 tap up", "", "0x00c04", 900},
    {"rooW2_Level9_8_3", "no jump out of the drift onto the soldier past it", "391 tap up", "", "0x03h01", 900},
    {"rooW2_Level9_8_3", "a jump onto the last roof, into its soldiers", "", "540 tap up\n", "0x00c04", 900},
    {"rooW2_Level9_8_3", "rolling on past the last roof, under the coin", "600 release z", "", "0x00b02", 900},
    {"rooW2_Level9_8_3", "a jump over the roller helmet", "", "645 tap up\n", "01x0ec04", 900},
    {"rooW2_Level9_8_3", "the last stomped soldier left lying", "695 tap up", "", "0x03h01", 900},
};

} // namespace

TARNIVO_LEVELS(World2Roll, kWorld2Roll, kWorld2RollWrongMoves);

} // namespace leveltest
