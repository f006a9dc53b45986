// World 1's levels 15 down to 9, in play order, and their wrong moves.
#include "tests/levels/level_run.hpp"

namespace leveltest {
namespace {

constexpr Level kWorld1Middle[] = {
    {"rooW1_Level10_10", 900},
};

constexpr WrongMove kWorld1MiddleWrongMoves[] = {
    // Level 15: the bridge under the hanging spikes is walked, each stone of ice left soon after the landing,
    // and the mushroom between the stones and the last bridge landed on.
    {"rooW1_Level10_10", "a jump under the hanging spikes", "", "100 tap up\n", "00x0e08", 900},
    {"rooW1_Level10_10", "staying on the first stone", "439 tap up", "", "00x0e08", 900},
    {"rooW1_Level10_10", "a late jump off the second stone, over the mushroom", "499 tap up", "507 tap up\n", "0x00b02",
     900},
};

} // namespace

TARNIVO_LEVELS(World1Middle, kWorld1Middle, kWorld1MiddleWrongMoves);

} // namespace leveltest
