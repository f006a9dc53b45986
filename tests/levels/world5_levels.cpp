// World 5's levels, the western bonus world, in play order (level 10 down to level 1), and their wrong moves.
#include "tests/levels/level_run.hpp"

namespace leveltest {
namespace {

constexpr Level kWorld5[] = {
    {"rooW5_Level10_10", 800}, {"rooW5_Level10_9", 1000}, {"rooW5_Level10_8", 1100},
    {"rooW5_Level10_7", 1200}, {"rooW5_Level10_6", 800},
};

constexpr WrongMove kWorld5WrongMoves[] = {
    // Level 10: the western gnomes lying are stomped, the living jumped clean over, the coins left alone.
    {"rooW5_Level10_10", "the pair on the bank left lying", "132 tap up", "", "0x03h01", 800},
    {"rooW5_Level10_10", "walking into the coin beyond the gully", "327 tap up", "", "00x0e08", 800},
    {"rooW5_Level10_10", "landing on the second living gnome", "", "432 tap up\n", "0xf0c02", 800},
    {"rooW5_Level10_10", "walking into the last living gnome", "512 tap up", "", "0x00c04", 800},
    {"rooW5_Level10_10", "no jump over the narrower gully at the way out", "621 tap up", "", "00x0e08", 800},
    // Level 9: bearded soldiers stomped on the gullies' lips and on the stone, the living ones jumped.
    {"rooW5_Level10_9", "the first soldier left lying", "37 tap up", "", "0x03h01", 1000},
    {"rooW5_Level10_9", "no jump over the wide gully", "289 tap up", "", "00x0e08", 1000},
    {"rooW5_Level10_9", "walking off the stone into the gully", "364 tap up", "", "00x0e08", 1000},
    {"rooW5_Level10_9", "walking into the pair on the high ground", "436 tap up", "", "0x00c04", 1000},
    {"rooW5_Level10_9", "no jump to the coin off the high ground", "569 tap up", "", "0x00b02", 1000},
    // Level 8: the commandos' crafts: the low ones jumped, the high ones walked under, each stomped commando's
    // explosion stomped in turn.
    {"rooW5_Level10_8", "walking into the low craft", "114 tap up", "", "0x00c04", 1100},
    {"rooW5_Level10_8", "a jump into the high craft", "", "40 tap up\n", "0x00c04", 1100},
    {"rooW5_Level10_8", "the commando on the flat left lying", "248 tap up", "", "0x03h01", 1100},
    {"rooW5_Level10_8", "his explosion left to become whole", "322 tap up", "", "0x03h01", 1100},
    {"rooW5_Level10_8", "the explosion over the bank's rise left to become whole", "591 tap up", "", "0x03h01", 1100},
    {"rooW5_Level10_8", "no leap off the bank through its taken coin", "687 tap up", "", "0x00b02", 1100},
    {"rooW5_Level10_8", "no jump over the gully at the way out", "893 tap up", "", "00x0e08", 1100},
    // Level 7: the giant, overtaking the hero and then sent back at him by the buffer post, is cleared both times.
    {"rooW5_Level10_7", "overtaken by the giant on the ground", "20 tap up", "", "0x00c04", 1200},
    {"rooW5_Level10_7", "met by the giant coming back from the post", "558 tap up", "", "0x00c04", 1200},
    {"rooW5_Level10_7", "walking into the gnome on the bank", "230 tap up", "", "0x00c04", 1200},
    {"rooW5_Level10_7", "the pair beyond the gully left lying", "744 tap up", "", "0x03h01", 1200},
    {"rooW5_Level10_7", "no leap through the first coin at the way out", "973 tap up", "", "0x00b02", 1200},
    // Level 6: squid troopers: the living jumped or walked under, the stomped ones stomped as they rise.
    {"rooW5_Level10_6", "walking into the first trooper", "53 tap up", "", "0x00c04", 800},
    {"rooW5_Level10_6", "the trooper rising out of the dune left", "114 tap up", "", "0x03h01", 800},
    {"rooW5_Level10_6", "no bounce across the hollow", "202 tap up", "", "00x0e08", 800},
    {"rooW5_Level10_6", "no leap through the coin on the low flat", "333 tap up", "", "0x00b02", 800},
    {"rooW5_Level10_6", "no leap through the coin at the way out", "616 tap up", "", "0x00b02", 800},
    // Level 5: squid lords of the west: the lords and their balls jumped, the wrecks stomped back into lords.
    {"rooW5_Level10_5", "walking into the first lord", "101 tap up", "", "0x00c04", 1000},
    {"rooW5_Level10_5", "the wreck beyond the gully left", "293 tap up", "", "0x03h01", 1000},
    {"rooW5_Level10_5", "the re-assembled lord's first ball not jumped", "405 tap up", "", "0x00c04", 1000},
    {"rooW5_Level10_5", "the second wreck left", "669 tap up", "", "0x03h01", 1000},
    {"rooW5_Level10_5", "no leap through the last coin at the way out", "827 tap up", "", "0x00b02", 1000},
    // Level 4: quicksand slows the hero under the jumps; the mushrooms are landed on and carry him on.
    {"rooW5_Level10_4", "the gnome past the first quicksand left lying", "157 tap up", "", "0x03h01", 1400},
    {"rooW5_Level10_4", "walking into the mushroom at the foot of the cliff", "252 tap up", "", "0x00b02", 1400},
    {"rooW5_Level10_4", "walking into the coin left lying", "715 tap up", "", "00x0e08", 1400},
    {"rooW5_Level10_4", "walking into the gnome in the last quicksand", "954 tap up", "", "0x00c04", 1400},
    {"rooW5_Level10_4", "no leap through the coins at the way out", "1217 tap up", "", "0x00b02", 1400},
};

} // namespace

TARNIVO_LEVELS(World5, kWorld5, kWorld5WrongMoves);

} // namespace leveltest
