// World 2's levels 17 and 16, in play order, and their wrong moves.
#include "tests/levels/level_run.hpp"

namespace leveltest {
namespace {

constexpr Level kWorld2Ledges[] = {
    {"rooW2_Level10_4_2", 920},
    {"rooW2_Level10_4_1", 800},
};

constexpr WrongMove kWorld2LedgesWrongMoves[] = {
    // Level 17: each commando and then his explosion are stomped, the bounce coming down on ice; the craft that
    // lived are jumped where they fly low and walked under where they fly high.
    {"rooW2_Level10_4_2", "the first commando left lying", "46 tap up", "", "0x03h01", 920},
    {"rooW2_Level10_4_2", "the first explosion not stomped", "130 tap up", "", "0x03h01", 920},
    {"rooW2_Level10_4_2", "walking into the low craft on the bridge", "212 tap up", "", "0x00c04", 920},
    {"rooW2_Level10_4_2", "a jump under the high craft", "", "327 tap up\n", "0x00c04", 920},
    {"rooW2_Level10_4_2", "staying on the stone of ice", "423 tap up", "", "00x0e08", 920},
    {"rooW2_Level10_4_2", "the second explosion not stomped", "567 tap up", "", "0x03h01", 920},
    // Level 16: the ledges are the way: faint coins along them, soldiers lying on them stomped, the living ones
    // below or above them left alone; a jump from a ledge takes a bright coin.
    {"rooW2_Level10_4_1", "no jump through the first faint coin", "23 tap up", "", "0x00b02", 800},
    {"rooW2_Level10_4_1", "walking under the first ledge into its soldier", "189 tap up", "", "0x00c04", 800},
    {"rooW2_Level10_4_1", "a jump from the first ledge into the bright coin", "", "230 tap up\n", "00x0e08", 800},
    {"rooW2_Level10_4_1", "a jump under the ledge where a soldier paces", "", "430 tap up\n", "0x00c04", 800},
    {"rooW2_Level10_4_1", "the soldier on the last ledge left lying", "540 tap up", "", "0x03h01", 800},
    {"rooW2_Level10_4_1", "walking into the last soldier's beat", "639 tap up", "", "0x00c04", 800},
};

} // namespace

TARNIVO_LEVELS(World2Ledges, kWorld2Ledges, kWorld2LedgesWrongMoves);

} // namespace leveltest
