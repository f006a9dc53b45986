// World 2's levels 17 and 16, in play order, and their wrong moves.
#include "tests/levels/level_run.hpp"

namespace leveltest {
namespace {

constexpr Level kWorld2Ledges[] = {
    {"rooW2_Level10_4_2", 880},
};

constexpr WrongMove kWorld2LedgesWrongMoves[] = {
    // Level 17: each commando and then his explosion are stomped, the bounce coming down on ice; the craft that
    // lived are jumped where they fly low and walked under where they fly high.
    {"rooW2_Level10_4_2", "the first commando left lying", "9 tap up", "", "0x03h01", 880},
    {"rooW2_Level10_4_2", "the first explosion not stomped", "93 tap up", "", "0x03h01", 880},
    {"rooW2_Level10_4_2", "walking into the low craft on the bridge", "175 tap up", "", "0x00c04", 880},
    {"rooW2_Level10_4_2", "a jump under the high craft", "", "290 tap up\n", "0x00c04", 880},
    {"rooW2_Level10_4_2", "staying on the stone of ice", "386 tap up", "", "00x0e08", 880},
    {"rooW2_Level10_4_2", "the second explosion not stomped", "530 tap up", "", "0x03h01", 880},
};

} // namespace

TARNIVO_LEVELS(World2Ledges, kWorld2Ledges, kWorld2LedgesWrongMoves);

} // namespace leveltest
