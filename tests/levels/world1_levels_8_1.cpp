// World 1's last levels in play order, level 8 down to level 1, and their wrong moves.
#include "tests/levels/level_run.hpp"

namespace leveltest {
namespace {

constexpr Level kWorld1Late[] = {
    {"rooW1_Level10_3_2", 960}, {"rooW1_Level10_3_1", 1040}, {"rooW1_Level10_2", 880},  {"rooW1_Level10_1", 880},
    {"rooW1_Level9_10_2", 880}, {"rooW1_Level9_10_1", 880},  {"rooW1_Level9_9_2", 860}, {"rooW1_Level9_9_1", 1450},
};

constexpr WrongMove kWorld1LateWrongMoves[] = {
    // Level 8: the gnomes lying on the meadow and on the ice are stomped back to life, the living ones jumped
    // over, and the island of ice is left at once.
    {"rooW1_Level10_3_2", "the gnome on the meadow left lying", "10 tap up", "", "0x03h01"},
    {"rooW1_Level10_3_2", "staying on the island of ice", "297 tap up", "", "00x0e08"},
    {"rooW1_Level10_3_2", "walking into the gnome on the last bridge", "656 tap up", "", "0x00c04"},
    // Level 7: the route doubles back at the signs: the hero jumps into the reverser by the sign to be turned,
    // and the gnome behind it is stomped only once he has left the pen over it.
    {"rooW1_Level10_3_1", "no jump into the sign's reverser", "383 tap up", "", "00x0e08", 1040},
    {"rooW1_Level10_3_1", "the gnome behind the sign left lying", "786 tap up", "", "0x03h01", 1040},
    // Level 6: each burned gnome's fireball is caught while it is lit, before the jump that comes behind it.
    {"rooW1_Level10_2", "the first fireball not caught", "168 tap z", "", "0xh00f09", 880},
    {"rooW1_Level10_2", "the gnome between the fireballs left lying", "245 tap up", "", "0x03h01", 880},
    // Level 5: every mushroom is landed on, and a bounce onto ice is followed by a jump at once.
    {"rooW1_Level10_1", "walking past the mushroom on the high bank", "163 tap up", "", "0x00b02", 880},
    {"rooW1_Level10_1", "staying on the first stone of ice", "277 tap up", "", "00x0e08", 880},
    // Level 4: the floor switch is walked over, never jumped, and the giant it lets go is jumped or bounced on.
    {"rooW1_Level9_10_2", "a jump over the switch", "", "252 tap up\n", "0x02f0c11", 880},
    {"rooW1_Level9_10_2", "walking into the giant", "335 tap up", "", "0x00c04", 880},
    {"rooW1_Level9_10_2", "no jump over the spikes before the switch", "197 tap up", "", "00x0e08", 880},
    // Level 3: the fireball is caught between two jumps over the pacing gnome, and the mask is walked into.
    {"rooW1_Level9_10_1", "the fireball not caught", "274 tap z", "", "0xh00f09", 880},
    {"rooW1_Level9_10_1", "a jump over the mask", "", "400 tap up\n", "01x0ec04", 880},
    {"rooW1_Level9_10_1", "no jump over the first spikes on the high meadow", "612 tap up", "", "00x0e08", 880},
    // Level 2: the jumps off the oil and out of the mud each come at their own pace, and the mushroom's bounce
    // is the only way up onto the bank.
    {"rooW1_Level9_9_2", "the gnome beyond the mud left lying", "314 tap up", "", "0x03h01", 860},
    {"rooW1_Level9_9_2", "walking past the mushroom into the spikes at the bank's foot", "521 tap up", "", "00x0e08", 860},
    // Level 1: every idea of the world in one room; three of them, each failing its own way.
    {"rooW1_Level9_9_1", "no jump to the taken coin high up", "62 tap up", "", "0x00b02", 1450},
    {"rooW1_Level9_9_1", "a jump under the hanging spikes", "", "660 tap up\n", "00x0e08", 1450},
    {"rooW1_Level9_9_1", "walking into the pacing gnome", "876 tap up", "", "0x00c04", 1450},
};

} // namespace

TARNIVO_LEVELS(World1Late, kWorld1Late, kWorld1LateWrongMoves);

} // namespace leveltest
