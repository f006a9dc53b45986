// The cost of a frame in a full level room: the walking hero, 1,500 ground pieces, 100 hazards and 40 weather
// drops. Ground has no per-frame events, so the frame's cost is the hero's queries, the hazards' and drops'
// own work and the engine's walk over the instances; it must stay well under 0.3 ms.
#include <benchmark/benchmark.h>

#include <string>

#include "state/ids.hpp"
#include "tests/support/game_fixture.hpp"

namespace {

constexpr int kRoom = rooW1_Level1_1;
constexpr double kFloorY = 704;
constexpr double kHeroStartX = 30000;

std::string levelRoom() {
    std::string text = "size 40000 1024\n";
    const char* pieces[] = {"objLEP_BlocksGrassMid", "objBlock1", "objLEP_SnowMidX8", "objLEP_PlatformMid"};
    // 1,000 pieces of floor and 500 of ground under it.
    for (int i = 0; i < 1000; ++i)
        text += std::string("instance ") + (i % 50 == 0 ? pieces[2] : i % 3 ? pieces[0] : pieces[1]) + " " +
                std::to_string(8000 + i * 32) + " " + std::to_string(static_cast<int>(kFloorY)) + "\n";
    for (int i = 0; i < 500; ++i)
        text += std::string("instance ") + pieces[3] + " " + std::to_string(8000 + i * 64) + " 736\n";
    // 100 hazards off the walking line: spikes on ledges and icicles that fly up when he comes.
    const char* hazards[] = {"objSpikes1", "objSpikes2", "objSpikes3", "objSpikes5", "objSpikesReverse2",
                             "objIcecones1", "objUpSpikes3"};
    for (int i = 0; i < 100; ++i)
        text += std::string("instance ") + hazards[i % 7] + " " + std::to_string(8000 + i * 320) + " 300\n";
    text += "instance objPlayer " + std::to_string(static_cast<int>(kHeroStartX)) + " 656\n";
    return text;
}

struct LevelRoom {
    gametest::GameFixture game;
    LevelRoom() {
        game.setRoom(kRoom, levelRoom());
        game.startIn(kRoom);
        refill();
    }
    // Back to the right end, with 40 drops again, so that every timed frame is a frame of play.
    void refill() {
        eng::World& w = game.world();
        if (eng::Instance* hero = w.first(objPlayer)) hero->x = kHeroStartX;
        w.updateViews();
        const eng::ViewInfo& v = w.views[0];
        for (int i = w.count(objRainDrop); i < 40; ++i)
            w.instanceCreate(v.xview + w.random.random(v.wview), v.yview + v.hview + 32, objRainDrop);
    }
};

void BM_LevelRoomFrame(benchmark::State& state) {
    LevelRoom room;
    long frames = 0;
    for (auto _ : state) {
        room.game.game->step();
        if (++frames % 200 == 0) {
            state.PauseTiming();
            room.refill();
            state.ResumeTiming();
        }
    }
    state.counters["instances"] = room.game.world().instanceCount();
    state.counters["ground"] = room.game.world().count(objBlock1);
}
BENCHMARK(BM_LevelRoomFrame)->Unit(benchmark::kMicrosecond);

} // namespace
