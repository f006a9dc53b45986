// World 3's last two levels, in play order, and their wrong moves.
#include "tests/levels/level_run.hpp"

namespace leveltest {
namespace {

constexpr Level kWorld3Last[] = {
    {"rooW3_Level2", 1000}, // level 2
};

constexpr WrongMove kWorld3LastWrongMoves[] = {
    // Level 2: on oil and mud every jump comes sooner or later than on the walkway.
    {"rooW3_Level2", "walking into the low trooper on the first slick", "75 tap up", "", "0x00c04", 1000},
    {"rooW3_Level2", "the trooper rising out of the mud left lying", "189 tap up", "", "0x03h01", 1000},
    {"rooW3_Level2", "the wreck past the bank's slick left lying", "374 tap up", "", "0x03h01", 1000},
    {"rooW3_Level2", "the ball overtaking the wading hero not jumped", "563 tap up", "", "0x00c04", 1000},
    {"rooW3_Level2", "sliding into the spikes on the last slick", "709 tap up", "", "00x0e08", 1000},
    {"rooW3_Level2", "a jump over the lasers' switch", "", "810 tap up\n", "0x02f0c11", 1000},
};

} // namespace

TARNIVO_LEVELS(World3Last, kWorld3Last, kWorld3LastWrongMoves);

} // namespace leveltest
