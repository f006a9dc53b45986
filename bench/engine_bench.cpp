// The cost of a frame in a busy room: 2,000 moving instances with collision events against 500 solid
// blocks. Collision queries go through the spatial grid, so they do not grow with the square of the room:
// BM_BusyRoomScaled/4 is a room 4 times as wide and as high with 16 times the instances at the same density.
//
// The room changes as it runs: movers come to rest against the blocks they run into (about 40% of them by frame
// 160, nearly all by frame 2,000), and a mover at rest costs a collision event every frame. So each size is
// timed over the same frames of a fresh room, not over as many frames as the library picks for the machine's
// speed: otherwise a small room is timed far later in its life than a large one and the two do not compare.
#include <benchmark/benchmark.h>

#include <vector>

#include "platform/engine/world.hpp"

namespace {

struct Runner : eng::Instance {
    int hits = 0;
    void create() {
        hspeed = world().random.randomRange(-4, 4);
        vspeed = world().random.randomRange(-4, 4);
    }
    void step() {
        if (x < 0 || x > world().room_width) hspeed = -hspeed;
        if (y < 0 || y > world().room_height) vspeed = -vspeed;
    }
    void hit(eng::Instance&) { ++hits; }
    static void collisions(eng::CollisionList& c) { c.on(2, &Runner::hit); }
};

struct BusyRoom {
    eng::Registry reg;
    std::unique_ptr<eng::World> world;
    explicit BusyRoom(int scale = 1) {
        reg.addSprite(eng::SpriteInfo{0, "spr32", 1, 32, 32, 0, 0, 0, 0, 31, 31});
        reg.addObject(eng::ObjectType{1, "objRunner", -1, 0, -1, 0, true, false, false, {}, false, {}});
        reg.addObject(eng::ObjectType{2, "objBlock", -1, 0, -1, 0, true, true, false, {}, false, {}});
        eng::bindObject<Runner>(reg, 1, "objRunner");
        eng::RoomInfo room;
        room.number = 0;
        room.name = "rooBusy";
        room.width = 8000 * scale;
        room.height = 2000 * scale;
        eng::Random rng(3);
        for (int i = 0; i < 500 * scale * scale; ++i)
            room.instances.push_back({2, rng.random(room.width), rng.random(room.height), 1, 1, 0, {}});
        for (int i = 0; i < 2000 * scale * scale; ++i)
            room.instances.push_back({1, rng.random(room.width), rng.random(room.height), 1, 1, 0, {}});
        reg.addRoom(room);
        reg.finalise();
        world = std::make_unique<eng::World>(reg);
        world->start(0);
    }
};

// Frames 61 to 300 of the room: the first 60 pass untimed, past the room's creation.
constexpr int kSettleFrames = 60;
constexpr int kTimedFrames = 240;

// With coldCaches, the machine's caches are emptied before each frame, outside the timing.
void timeBusyRoom(benchmark::State& state, int scale, bool coldCaches = false) {
    BusyRoom room(scale);
    for (int i = 0; i < kSettleFrames; ++i) room.world->step();
    // twice the largest cache of the machines the game is measured on here (32 MB)
    std::vector<unsigned char> other(coldCaches ? std::size_t{64} << 20 : 0);
    for (auto _ : state) {
        if (coldCaches) {
            state.PauseTiming();
            for (std::size_t k = 0; k < other.size(); k += 64) ++other[k];
            state.ResumeTiming();
        }
        room.world->step();
    }
    benchmark::DoNotOptimize(other.data());
    state.counters["instances"] = room.world->instanceCount();
}

void BM_BusyRoomFrame(benchmark::State& state) { timeBusyRoom(state, 1); }
BENCHMARK(BM_BusyRoomFrame)->Unit(benchmark::kMicrosecond)->Iterations(kTimedFrames);

void BM_BusyRoomScaled(benchmark::State& state) { timeBusyRoom(state, static_cast<int>(state.range(0))); }
BENCHMARK(BM_BusyRoomScaled)->Arg(1)->Arg(4)->Unit(benchmark::kMicrosecond)->Iterations(kTimedFrames);

// The same rooms, each frame reading the room's data from memory, not from the caches: the 16x room's data
// (over 20 MB) does not stay in the caches from one frame to the next, so its frame compares with 16 of the
// small room's frames in this form, not with 16 of its frames in the caches.
void BM_BusyRoomColdCaches(benchmark::State& state) {
    timeBusyRoom(state, static_cast<int>(state.range(0)), true);
}
BENCHMARK(BM_BusyRoomColdCaches)->Arg(1)->Arg(4)->Unit(benchmark::kMicrosecond)->Iterations(kTimedFrames);

void BM_BusyRoom10000Frames(benchmark::State& state) {
    for (auto _ : state) {
        BusyRoom room;
        for (int i = 0; i < 10000; ++i) room.world->step();
        benchmark::DoNotOptimize(room.world->frame());
    }
}
BENCHMARK(BM_BusyRoom10000Frames)->Unit(benchmark::kMillisecond)->Iterations(1);

} // namespace
