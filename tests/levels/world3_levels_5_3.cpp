// World 3's hard levels 5 to 3, in play order, and their wrong moves.
#include "tests/levels/level_run.hpp"

namespace leveltest {
namespace {

constexpr Level kWorld3Hard[] = {
    {"rooW3_Level5", 1100}, // level 5
    {"rooW3_Level4", 1000}, // level 4
    {"rooW3_Level3", 1100}, // level 3
};

constexpr WrongMove kWorld3HardWrongMoves[] = {
    // Level 5: every wreck stomped, even in the mud; every ball jumped, from behind and head-on.
    {"rooW3_Level5", "the first wreck left lying", "39 tap up", "", "0x03h01", 1100},
    {"rooW3_Level5", "no jump over the new lord's ball in the first pool", "140 tap up", "", "0x00c04", 1100},
    {"rooW3_Level5", "a late jump at the wreck in the mud, carried past it", "470 tap up", "500 tap up\n", "0x03h01",
     1100},
    {"rooW3_Level5", "no jump over the balls from both sides", "562 tap up", "", "0x00c04", 1100},
    {"rooW3_Level5", "no jump over the last lord's ball in the last pool", "808 tap up", "", "0x00c04", 1100},
    // Level 4: in the hammer form, every hammer caught while lit, every rising trooper stomped as it comes up.
    {"rooW3_Level4", "no jump over the pit by the start", "15 tap up", "", "00x0e08", 1000},
    {"rooW3_Level4", "a jump at the pit taken too late, off its edge", "15 tap up", "20 tap up\n", "00x0e08", 1000},
    {"rooW3_Level4", "a catch before the first hammer is lit, and none after", "160 tap z", "135 tap z\n", "0xh05h01",
     1000},
    {"rooW3_Level4", "a late jump at the trooper in the bank, past it", "167 tap up", "180 tap up\n", "0x03h01", 1000},
    {"rooW3_Level4", "an early jump at the trooper in the bank, down on the near spikes", "167 tap up", "155 tap up\n",
     "00x0e08", 1000},
    {"rooW3_Level4", "walking into the living trooper", "366 tap up", "", "0x00c04", 1000},
    {"rooW3_Level4", "the third hammer never caught among the stomps", "463 tap z", "", "0xh05h01", 1000},
    {"rooW3_Level4", "a jump pressed before the second bounce comes down, into the pit", "535 tap up", "525 tap up\n",
     "00x0e08", 1000},
    {"rooW3_Level4", "the last hammer never caught", "675 tap z", "", "0xh05h01", 1000},
    // Level 3: in the roll form, each pit jumped straight out of a tunnel, the roll let go in each opening for its
    // coin, the switch walked over, the helmet put back over the pit past it, the narrow ledges hopped in turn.
    {"rooW3_Level3", "a jump pressed under the first tunnel's rock, refused: into the pit", "154 tap up",
     "147 tap up\n", "00x0e08", 1100},
    {"rooW3_Level3", "a jump at the second tunnel's mouth, into the rising spikes", "", "218 tap up\n", "00x0e08",
     1100},
    {"rooW3_Level3", "the roll held through the first opening, under its coin", "105 release z", "", "0x00b02", 1100},
    {"rooW3_Level3", "the roll taken before the coin at the second tunnel", "222 press z", "205 press z\n",
     "0x00b02", 1100},
    {"rooW3_Level3", "a jump over the switch", "", "362 tap up\n", "0x02f0c11", 1100},
    {"rooW3_Level3", "a hop on the switch, down into the spiked pit past it", "", "372 tap up\n", "00x0e08", 1100},
    {"rooW3_Level3", "no jump up to the helmet: it is never put back", "464 tap up", "", "01x0ec04", 1100},
    {"rooW3_Level3", "a ledge jump taken late, off the ledge into the pit", "720 tap up", "725 tap up\n", "00x0e08",
     1100},
};

} // namespace

TARNIVO_LEVELS(World3Hard, kWorld3Hard, kWorld3HardWrongMoves);

} // namespace leveltest
