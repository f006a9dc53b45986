// World 3's hard levels 5 to 3, in play order, and their wrong moves.
#include "tests/levels/level_run.hpp"

namespace leveltest {
namespace {

constexpr Level kWorld3Hard[] = {
    {"rooW3_Level5", 1100}, // level 5
};

constexpr WrongMove kWorld3HardWrongMoves[] = {
    // Level 5: every wreck stomped, even in the mud; every ball jumped, from behind and head-on.
    {"rooW3_Level5", "the first wreck left lying", "39 tap up", "", "0x03h01", 1100},
    {"rooW3_Level5", "no jump over the new lord's ball in the first pool", "140 tap up", "", "0x00c04", 1100},
    {"rooW3_Level5", "a late jump at the wreck in the mud, carried past it", "470 tap up", "500 tap up\n", "0x03h01",
     1100},
    {"rooW3_Level5", "no jump over the balls from both sides", "562 tap up", "", "0x00c04", 1100},
    {"rooW3_Level5", "no jump over the last lord's ball in the last pool", "808 tap up", "", "0x00c04", 1100},
};

} // namespace

TARNIVO_LEVELS(World3Hard, kWorld3Hard, kWorld3HardWrongMoves);

} // namespace leveltest
