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
    {"rooW1_Level1_5", 800},
    {"rooW1_Level6", 600},
    {"rooW1_Level5", 900},
    {"rooW1_Level1_4", 700},
    {"rooW1_Level1_3", 800},
    {"rooW1_Level1_2", 1000},
    {"rooW1_Level1_1", 800},
};

constexpr WrongMove kWorld1WrongMoves[] = {
    // Level 28: the spikes on the ground must be jumped, the hanging ones walked under.
    {"rooW1_Level7", "no jump out from under the second ledge", "516 tap up", "", "00x0e08"},
    {"rooW1_Level7", "a jump under the first ledge", "", "200 tap up\n", "00x0e08"},
    // Level 27: every dead gnome must be stomped; the pair asks for the bounce off the first onto the second.
    {"rooW1_Level1_10", "the first gnome left lying", "51 tap up", "", "0x03h01"},
    {"rooW1_Level1_10", "the pair left lying", "238 tap up", "", "0x03h01"},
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
    // Level 22: oil brings each jump sooner, mud later; the hero's own body must be walked into, not jumped.
    {"rooW1_Level1_5", "no jump in the first mud", "50 tap up", "", "00x0e08", 800},
    {"rooW1_Level1_5", "a jump on the oil as late as on grass", "123 tap up", "136 tap up\n", "00x0e08", 800},
    {"rooW1_Level1_5", "a jump over the hero's own body", "", "612 tap up\n", "0x00d03", 800},
    // Level 21: the burned gnome's fireball is caught while it is lit, on the ground: a jump lets it fly under him.
    {"rooW1_Level6", "no jump off the high meadow", "48 tap up", "", "00x0e08", 600},
    {"rooW1_Level6", "the fireball not caught", "262 tap z", "", "0xh00f09", 600},
    {"rooW1_Level6", "a jump as the fireball comes", "", "250 tap up\n", "0xh00f09", 600},
    // Level 20: two fireballs caught, the second up on the bank, and the mask put back by walking into it.
    {"rooW1_Level5", "the fireball on the bank not caught", "452 tap z", "", "0xh00f09", 900},
    {"rooW1_Level5", "a jump over the faint mask", "", "545 tap up\n", "01x0ec04", 900},
    // Level 19: the hidden blocks are solid: a full jump into one's side comes down late, and the hop under the
    // second leaves a moment for the spikes.
    {"rooW1_Level1_4", "a full jump into the first block's side", "83 tap up", "77 tap up\n", "00x0e08", 700},
    {"rooW1_Level1_4", "no jump over the spikes after the hop", "179 tap up", "", "00x0e08", 700},
    // Level 18: turned round at the first sign the hero must climb, for the way back out is shut and he walks
    // back into the spikes he jumped; turned at the second, he must climb again or walk the ledges for ever.
    {"rooW1_Level1_3", "no climb onto the lower ledge", "248 tap up", "", "00x0e08", 800},
    {"rooW1_Level1_3", "no climb onto the high ledge", "340 tap up", "", "", 800},
    {"rooW1_Level1_3", "an early jump for the coin over the cliff's spikes", "493 tap up", "470 tap up\n", "00x0e08",
     800},
    // Level 17: the lying gnomes are stomped (one by the jump over the spikes), the walking ones jumped over.
    {"rooW1_Level1_2", "the first gnome left lying", "33 tap up", "", "0x03h01", 1000},
    {"rooW1_Level1_2", "no jump over the spikes before the second", "128 tap up", "", "00x0e08", 1000},
    {"rooW1_Level1_2", "walking into the gnome that comes to meet him", "213 tap up", "", "0x00c04", 1000},
    // Level 16: every mushroom is landed on, and the last jump clears the spikes and the coin lying past them.
    {"rooW1_Level1_1", "walking into the first mushroom", "18 tap up", "", "0x00b02", 800},
    {"rooW1_Level1_1", "no jump onto the last mushroom", "400 tap up", "", "00x0e08", 800},
};

} // namespace

TARNIVO_LEVELS(World1, kWorld1, kWorld1WrongMoves);

} // namespace leveltest
