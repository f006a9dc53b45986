// World 5's last levels, 3 down to 1, in play order, and their wrong moves.
#include "tests/levels/level_run.hpp"

namespace leveltest {
namespace {

constexpr Level kWorld5Last[] = {
    {"rooW5_Level10_3", 1300},
};

constexpr WrongMove kWorld5LastWrongMoves[] = {
    // Level 3: the mesa, climbed on its mushrooms, with an enemy on every step.
    {"rooW5_Level10_3", "the gnome at the foot of the mesa left lying", "7 tap up", "", "0x03h01", 1300},
    {"rooW5_Level10_3", "walking into the soldier on the step", "155 tap up", "", "0x00c04", 1300},
    {"rooW5_Level10_3", "walking into the lord on the high top", "269 tap up", "", "0x00c04", 1300},
    {"rooW5_Level10_3", "the trooper left to rise past the hero", "745 tap up", "", "0x03h01", 1300},
    {"rooW5_Level10_3", "the commando's explosion left to become whole", "938 tap up", "", "0x03h01", 1300},
};

} // namespace

TARNIVO_LEVELS(World5Last, kWorld5Last, kWorld5LastWrongMoves);

} // namespace leveltest
