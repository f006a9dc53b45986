// World 5's last levels, 3 down to 1, in play order, and their wrong moves.
#include "tests/levels/level_run.hpp"

namespace leveltest {
namespace {

// The number after _Level10_ is the level, so rooW5_Level10_3 is level 3; the 10 stays the same in
// every room name of this world. The second value is the length of the run in frames. At the
// game's 45 frames a second, 1600 is about 35.6 seconds and 1900 about 42.2. It has to lie beyond
// the last tap that a wrong move takes out, or that move would change nothing within the run:
// level 3's last one is at frame 1428, which leaves 172 frames for its outcome to show.
constexpr Level kWorld5Last[] = {
    {"rooW5_Level10_3", 1600},
    {"rooW5_Level10_2", 1600},
    {"rooW5_Level10_1", 1900},
};

// Each row spoils a level's replay in one place. The third string is the input line taken out, and
// the fourth, the input put in its place, is empty throughout this table, so every mistake here is
// a missing jump and none is a late or an extra one. With "282 tap up" gone from level 1, the hero
// reaches the gully with no jump, while the rest of the replay stays as it was. The frames are
// those of the replays, so a replay that is timed anew needs its rows here changed with it. The
// last number repeats the level's run length from the table above and must change along with it.
constexpr WrongMove kWorld5LastWrongMoves[] = {
    // Level 3: the mesa, climbed on a mushroom and, beyond the spiked gully, by two ledges, with an enemy or a bed
    // of spines on every step.
    {"rooW5_Level10_3", "the gnome at the foot of the mesa left lying", "6 tap up", "", "0x03h01", 1600},
    {"rooW5_Level10_3", "walking onto the spines on the step", "133 tap up", "", "00x0e08", 1600},
    {"rooW5_Level10_3", "walking into the soldier on the step", "191 tap up", "", "0x00c04", 1600},
    {"rooW5_Level10_3", "walking onto the spines on the high top", "336 tap up", "", "00x0e08", 1600},
    {"rooW5_Level10_3", "walking into the lord on the high top", "395 tap up", "", "0x00c04", 1600},
    {"rooW5_Level10_3", "the soldier on the step down left lying", "464 tap up", "", "0x03h01", 1600},
    {"rooW5_Level10_3", "no hop through the coin before the gully", "605 tap up", "", "0x00b02", 1600},
    {"rooW5_Level10_3", "no jump over the spiked gully", "662 tap up", "", "00x0e08", 1600},
    {"rooW5_Level10_3", "walking into the gnomes on the lower flat", "725 tap up", "", "0x00c04", 1600},
    {"rooW5_Level10_3", "walking onto the spines before the ledges", "782 tap up", "", "00x0e08", 1600},
    {"rooW5_Level10_3", "the trooper left to rise past the hero", "991 tap up", "", "0x03h01", 1600},
    {"rooW5_Level10_3", "walking off the second mesa under its taken coin", "1074 tap up", "", "0x00b02", 1600},
    {"rooW5_Level10_3", "the commando's explosion left to become whole", "1230 tap up", "", "0x03h01", 1600},
    {"rooW5_Level10_3", "no hop through the coins at the way out", "1428 tap up", "", "0x00b02", 1600},
    // Level 2: down the canyon's head ledge by ledge, along its floor of every western enemy and out of its mouth.
    {"rooW5_Level10_2", "walking onto the spines on the eastern rim", "5 tap up", "", "00x0e08", 1600},
    {"rooW5_Level10_2", "the coin over the rim left up in the air", "62 tap up", "", "0x00b02", 1600},
    {"rooW5_Level10_2", "the gnome on the rim left lying", "119 tap up", "", "0x03h01", 1600},
    {"rooW5_Level10_2", "walking off the rim onto the spines of the upper ledge", "202 tap up", "", "00x0e08", 1600},
    {"rooW5_Level10_2", "the coin high over the lower ledge left up in the air", "265 tap up", "", "0x00b02", 1600},
    {"rooW5_Level10_2", "walking onto the spines on the lower ledge", "328 tap up", "", "00x0e08", 1600},
    {"rooW5_Level10_2", "walking into the soldier on the floor", "393 tap up", "", "0x00c04", 1600},
    {"rooW5_Level10_2", "no jump over the first narrows", "450 tap up", "", "00x0e08", 1600},
    {"rooW5_Level10_2", "the trooper left to rise past the hero", "507 tap up", "", "0x03h01", 1600},
    {"rooW5_Level10_2", "walking onto the spines on the floor", "590 tap up", "", "00x0e08", 1600},
    {"rooW5_Level10_2", "walking into the lord", "647 tap up", "", "0x00c04", 1600},
    {"rooW5_Level10_2", "the commando left lying", "704 tap up", "", "0x03h01", 1600},
    {"rooW5_Level10_2", "the commando's explosion left to become whole", "788 tap up", "", "0x03h01", 1600},
    {"rooW5_Level10_2", "no jump over the second narrows", "869 tap up", "", "00x0e08", 1600},
    {"rooW5_Level10_2", "the coin beyond the second narrows left up in the air", "926 tap up", "", "0x00b02", 1600},
    {"rooW5_Level10_2", "walking into the low craft", "983 tap up", "", "0x00c04", 1600},
    {"rooW5_Level10_2", "walking onto the spines on the ledge of the far side", "1026 tap up", "", "00x0e08", 1600},
    {"rooW5_Level10_2", "no leap up onto the western rim: held at its wall", "1082 tap up", "", "00x0e08", 1600},
    {"rooW5_Level10_2", "walking into the gnome on the western rim", "1130 tap up", "", "0x00c04", 1600},
    {"rooW5_Level10_2", "walking onto the spines on the western rim", "1188 tap up", "", "00x0e08", 1600},
    {"rooW5_Level10_2", "the gnome on the open sand left lying", "1254 tap up", "", "0x03h01", 1600},
    {"rooW5_Level10_2", "the coin over the open sand left up in the air", "1337 tap up", "", "0x00b02", 1600},
    {"rooW5_Level10_2", "walking onto the spines at the way out", "1393 tap up", "", "00x0e08", 1600},
    // Level 1: the last ride: the giant overtaking on the open sand, then every western trial in turn.
    {"rooW5_Level10_1", "overtaken by the giant on the open sand", "52 tap up", "", "0x00c04", 1900},
    {"rooW5_Level10_1", "the first gnome left lying", "164 tap up", "", "0x03h01", 1900},
    {"rooW5_Level10_1", "no jump over the gully", "282 tap up", "", "00x0e08", 1900},
    {"rooW5_Level10_1", "the trooper left to rise past the hero", "830 tap up", "", "0x03h01", 1900},
    {"rooW5_Level10_1", "walking onto the spines on the mesa", "719 tap up", "", "00x0e08", 1900},
    {"rooW5_Level10_1", "the gnome at the way out left lying", "1681 tap up", "", "0x03h01", 1900},
};

} // namespace

// Both tables are named whole, so a row added to either needs no change here. The line stands
// outside the unnamed namespace but inside leveltest, where the tables' names can still be used
// without a qualifier. World5 is already the name of the group of this world's earlier levels, so
// this group goes by a name of its own.
TARNIVO_LEVELS(World5Last, kWorld5Last, kWorld5LastWrongMoves);

} // namespace leveltest
