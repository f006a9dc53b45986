// World 5's levels, the western bonus world, in play order (level 10 down to level 1), and their wrong moves.
#include "tests/levels/level_run.hpp"

namespace leveltest {
namespace {

constexpr Level kWorld5[] = {
    {"rooW5_Level10_10", 800},
    {"rooW5_Level10_9", 1000},
};

constexpr WrongMove kWorld5WrongMoves[] = {
    // Level 10: the western gnomes lying are stomped, the living jumped clean over, the coins left alone.
    {"rooW5_Level10_10", "the pair on the bank left lying", "132 tap up", "", "0x03h01", 800},
    {"rooW5_Level10_10", "walking into the coin beyond the gully", "327 tap up", "", "00x0e08", 800},
    {"rooW5_Level10_10", "landing on the second living gnome", "", "432 tap up\n", "0xf0c02", 800},
    {"rooW5_Level10_10", "walking into the last living gnome", "512 tap up", "", "0x00c04", 800},
    // Level 9: bearded soldiers stomped on the gullies' lips and on the stone, the living ones jumped.
    {"rooW5_Level10_9", "the first soldier left lying", "37 tap up", "", "0x03h01", 1000},
    {"rooW5_Level10_9", "no jump over the wide gully", "287 tap up", "", "00x0e08", 1000},
    {"rooW5_Level10_9", "walking into the pair on the high ground", "436 tap up", "", "0x00c04", 1000},
    {"rooW5_Level10_9", "no jump to the coin off the high ground", "569 tap up", "", "0x00b02", 1000},
};

} // namespace

TARNIVO_LEVELS(World5, kWorld5, kWorld5WrongMoves);

} // namespace leveltest
