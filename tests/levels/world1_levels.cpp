// World 1's levels, in play order after the story (level 29 down to level 1), and their wrong moves.
#include "tests/levels/level_run.hpp"

namespace leveltest {
namespace {

constexpr Level kWorld1[] = {
    {"rooW1_Level7", 720},
    {"rooW1_Level1_10", 720},
    {"rooW1_Level1_9", 720},
    {"rooW1_Level1_8", 800},
    {"rooW1_Level1_7", 800},
    {"rooW1_Level1_6", 800},
};

constexpr WrongMove kWorld1WrongMoves[] = {
    // Level 28: the spikes on the ground must be jumped, the hanging ones walked under.
    {"rooW1_Level7", "no jump out from under the second ledge", "516 tap up", "", "00x0e08"},
    {"rooW1_Level7", "a jump under the first ledge", "", "200 tap up\n", "00x0e08"},
    // Level 27: every dead gnome must be stomped; the pair asks for the bounce off the first onto the second.
    {"rooW1_Level1_10", "the first gnome left lying", "52 tap up", "", "0x03h01"},
    {"rooW1_Level1_10", "the pair left lying", "237 tap up", "", "0x03h01"},
    // Level 26: the living gnomes must be jumped clean over: walking into one hurts, landing on one kills it.
    {"rooW1_Level1_9", "walking into the first gnome", "50 tap up", "", "0x00c04"},
    {"rooW1_Level1_9", "landing on the first gnome", "50 tap up", "25 tap up\n", "0xf0c02"},
    {"rooW1_Level1_9", "walking into the gnome on the bank", "350 tap up", "", "0x00c04"},
    // Level 25: a taken coin high up must be jumped to, a coin left alone never touched, above or on the path.
    {"rooW1_Level1_8", "no jump to the first high coin", "81 tap up", "", "0x00b02", 800},
    {"rooW1_Level1_8", "a jump under the hanging coin", "", "135 tap up\n", "00x0e08", 800},
    {"rooW1_Level1_8", "walking into the lying coin", "187 tap up", "", "00x0e08", 800},
    // Level 24: every mushroom must be landed on, and some bounces are the only way on.
    {"rooW1_Level1_7", "walking into the first mushroom", "47 tap up", "", "0x00b02", 800},
    {"rooW1_Level1_7", "walking into the spikes before the mushroom between them", "348 tap up", "", "00x0e08", 800},
    {"rooW1_Level1_7", "no bounce up the cliff", "475 tap up", "", "0x00b02", 800},
    // Level 23: the pits are crossed on ice, and a stone of it holds the hero only a moment.
    {"rooW1_Level1_6", "no jump onto the island of ice", "140 tap up", "", "00x0e08", 800},
    {"rooW1_Level1_6", "staying on the island", "205 tap up", "", "00x0e08", 800},
    {"rooW1_Level1_6", "a late jump off the last stone", "583 tap up", "592 tap up\n", "00x0e08", 800},
};

} // namespace

TARNIVO_LEVELS(World1, kWorld1, kWorld1WrongMoves);

} // namespace leveltest
