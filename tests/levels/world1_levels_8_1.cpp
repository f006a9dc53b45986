// World 1's last levels in play order, level 8 down to level 1, and their wrong moves.
#include "tests/levels/level_run.hpp"

namespace leveltest {
namespace {

constexpr Level kWorld1Late[] = {
    {"rooW1_Level10_3_2", 960},
};

constexpr WrongMove kWorld1LateWrongMoves[] = {
    // Level 8: the gnomes lying on the meadow and on the ice are stomped back to life, the living ones jumped
    // over, and the island of ice is left at once.
    {"rooW1_Level10_3_2", "the gnome on the meadow left lying", "10 tap up", "", "0x03h01"},
    {"rooW1_Level10_3_2", "staying on the island of ice", "298 tap up", "", "00x0e08"},
    {"rooW1_Level10_3_2", "walking into the gnome on the last bridge", "656 tap up", "", "0x00c04"},
};

} // namespace

TARNIVO_LEVELS(World1Late, kWorld1Late, kWorld1LateWrongMoves);

} // namespace leveltest
