// World 5's levels, the western bonus world, in play order (level 10 down to level 1), and their wrong moves.
#include "tests/levels/level_run.hpp"

namespace leveltest {
namespace {

constexpr Level kWorld5[] = {
    {"rooW5_Level10_10", 800},
};

constexpr WrongMove kWorld5WrongMoves[] = {
    // Level 10: the western gnomes lying are stomped, the living jumped clean over, the coins left alone.
    {"rooW5_Level10_10", "the pair on the bank left lying", "132 tap up", "", "0x03h01", 800},
    {"rooW5_Level10_10", "walking into the coin beyond the gully", "327 tap up", "", "00x0e08", 800},
    {"rooW5_Level10_10", "landing on the second living gnome", "", "432 tap up\n", "0xf0c02", 800},
    {"rooW5_Level10_10", "walking into the last living gnome", "512 tap up", "", "0x00c04", 800},
};

} // namespace

TARNIVO_LEVELS(World5, kWorld5, kWorld5WrongMoves);

} // namespace leveltest
