// The world-3 boss room and its wrong moves.
#include "tests/levels/level_run.hpp"

namespace leveltest {
namespace {

// The fight is long: three passes of the invader's cycle, then the speech and the walk out.
constexpr Level kBossWorld3[] = {
    {"rooW3_Boss", 3000},
};

constexpr WrongMove kBossWorld3WrongMoves[] = {
    // Left in the right half of the arena, the hero is under the invader's first throw and takes a coin.
    {"rooW3_Boss", "no jump over the fence", "12 tap up", "", "00x0e08", 1000},
    // Back over the fence into the right half as the first throw phase starts.
    {"rooW3_Boss", "back over the fence into the coins", "", "632 tap up\n", "00x0e08", 1000},
};

} // namespace

TARNIVO_LEVELS(BossWorld3, kBossWorld3, kBossWorld3WrongMoves);

} // namespace leveltest
