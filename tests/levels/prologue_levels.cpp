// World 1's level 29 in both of its rooms: the prologue's meadow played backwards after the world-1 boss (from
// --room, with no record of the prologue, so that all six coins are faint), and the room its level button
// enters. Their wrong moves.
#include "tests/levels/level_run.hpp"

namespace leveltest {
namespace {

constexpr Level kPrologue[] = {
    {"rooW1_Level8", 720},
    {"rooW1_Level8Real", 720},
};

constexpr WrongMove kPrologueWrongMoves[] = {
    // The prologue backwards: every faint coin must be touched, the ones in the air by a jump, the ones on the
    // path by walking through them.
    {"rooW1_Level8", "the sixth coin left up in the air", "12 tap up", "", "0x00b02"},
    {"rooW1_Level8", "a jump over the fifth coin on the path", "", "66 tap up\n", "0x00b02"},
    // The level button's room: faint coins touched, whole ones left alone, both gnomes stomped back to life.
    {"rooW1_Level8Real", "a jump over the faint coins on the path", "", "30 tap up\n", "0x00b02"},
    {"rooW1_Level8Real", "walking into the coin on the path", "101 tap up", "", "00x0e08"},
    {"rooW1_Level8Real", "the faint coin on the ledge left there", "169 tap up", "", "0x00b02"},
    {"rooW1_Level8Real", "the gnome on the low meadow left lying", "393 tap up", "", "0x03h01"},
    {"rooW1_Level8Real", "the low ledge's faint coins left there", "480 tap up", "", "0x00b02"},
};

} // namespace

TARNIVO_LEVELS(Prologue, kPrologue, kPrologueWrongMoves);

} // namespace leveltest
