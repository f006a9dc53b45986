// The cost of a frame in a shared level at the limits of what the game plays: the largest room a level can
// have (16384 x 3072) holding up to 10,000 of one placeable thing, with the hero and the controller.
// BM_SharedLevel/KIND/MODE/COUNT: kind 0 walking enemies, 1 coins, 2 grass blocks; mode 0 spread evenly over
// the room, 1 in piles of 32 on one spot each (the most one spot may hold), 2 all on one spot (a level the game
// refuses to play, for comparison).
#include <benchmark/benchmark.h>

#include <cmath>
#include <string>

#include "state/ids.hpp"
#include "tests/support/game_fixture.hpp"

namespace {

constexpr int kRoom = rooW1_Level1_1;
constexpr int kPile = 32;
const char* const kKinds[] = {"objEnemy1", "objCoin", "objLEP_BlocksGrassMid"};

std::string sharedLevelRoom(int kind, int mode, int count) {
    std::string text = "size 16384 3072\n";
    const int spots = mode == 0 ? count : mode == 1 ? (count + kPile - 1) / kPile : 1;
    const int columns = static_cast<int>(std::ceil(std::sqrt(spots * 16384.0 / 3072.0)));
    const int rows = (spots + columns - 1) / columns;
    for (int i = 0; i < count; ++i) {
        const int spot = i * spots / count;
        const int x = (spot % columns) * 16384 / columns, y = (spot / columns) * 3072 / rows;
        text += std::string("instance ") + kKinds[kind] + " " + std::to_string(x) + " " + std::to_string(y) + "\n";
    }
    text += "instance objPlayer 16000 2900\ninstance objController 0 0\n";
    return text;
}

void BM_SharedLevel(benchmark::State& state) {
    gametest::GameFixture game;
    game.setRoom(kRoom, sharedLevelRoom(static_cast<int>(state.range(0)), static_cast<int>(state.range(1)),
                                        static_cast<int>(state.range(2))));
    game.startIn(kRoom);
    for (int i = 0; i < 10; ++i) game.game->step(); // past the room's first frames
    for (auto _ : state) game.game->step();
    state.counters["instances"] = game.world().instanceCount();
}
BENCHMARK(BM_SharedLevel)
    ->ArgsProduct({{0, 1, 2}, {0, 1}, {10000}})
    ->Args({0, 2, 1000})
    ->Args({1, 2, 1000})
    ->Unit(benchmark::kMillisecond)
    ->Iterations(20);

// The largest level after ten seconds of play, as the desktop check plays it (bench/desktop/shared_level.sh):
// 9,935 soldiers spread over the room have fallen to the ground along its foot and walk left, piling up at its
// end; the hero stands at its right end.
std::string walkedLevelRoom() {
    std::string text = "size 16384 3072\n";
    const int blocks = 64, count = 10000 - blocks - 1;
    const double w = 15000, h = 2600;
    const int columns = static_cast<int>(std::ceil(std::sqrt(count * w / h)));
    const int rows = (count + columns - 1) / columns;
    for (int i = 0; i < blocks; ++i) text += "instance objLEP_GrassMidX8 " + std::to_string(i * 256) + " 3000\n";
    for (int i = 0; i < count; ++i)
        text += "instance objEnemy1 " + std::to_string(static_cast<int>((i % columns) * w / columns)) + " " +
                std::to_string(static_cast<int>((i / columns) * h / rows)) + "\n";
    text += "instance objPlayer 16200 2952\ninstance objController 0 0\n";
    return text;
}

void BM_SharedLevelWalked(benchmark::State& state) {
    gametest::GameFixture game;
    game.setRoom(kRoom, walkedLevelRoom());
    game.startIn(kRoom);
    for (int i = 0; i < 450; ++i) game.game->step();
    for (auto _ : state) game.game->step();
    state.counters["instances"] = game.world().instanceCount();
}
BENCHMARK(BM_SharedLevelWalked)->Unit(benchmark::kMillisecond)->Iterations(45);

} // namespace
