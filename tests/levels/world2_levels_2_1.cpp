// World 2's two hardest levels, in play order, and their wrong moves.
#include "tests/levels/level_run.hpp"

namespace leveltest {
namespace {

constexpr Level kWorld2Hardest[] = {
    {"rooW2_Level9_6", 1100},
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
};

} // namespace

TARNIVO_LEVELS(World2Hardest, kWorld2Hardest, kWorld2HardestWrongMoves);

} // namespace leveltest
