// The cost of a frame in a busy room: 2,000 moving instances with collision events against 500 solid
// blocks. Collision queries go through the spatial grid, so they do not grow with the square of the room.
#include <benchmark/benchmark.h>

#include "platform/engine/world.hpp"

namespace {

struct Runner : eng::Instance {
    int hits = 0;
    void create() {
        hspeed = world().random.randomRange(-4, 4);
        vspeed = world().random.randomRange(-4, 4);
    }
    void step() {
        if (x < 0 || x > 8000) hspeed = -hspeed;
        if (y < 0 || y > 2000) vspeed = -vspeed;
    }
    void hit(eng::Instance&) { ++hits; }
    static void collisions(eng::CollisionList& c) { c.on(2, &Runner::hit); }
};

struct BusyRoom {
    eng::Registry reg;
    std::unique_ptr<eng::World> world;
    BusyRoom() {
        reg.addSprite(eng::SpriteInfo{0, "spr32", 1, 32, 32, 0, 0, 0, 0, 31, 31});
        reg.addObject(eng::ObjectType{1, "objRunner", -1, 0, -1, 0, true, false, false, {}, false, {}});
        reg.addObject(eng::ObjectType{2, "objBlock", -1, 0, -1, 0, true, true, false, {}, false, {}});
        eng::bindObject<Runner>(reg, 1, "objRunner");
        eng::RoomInfo room;
        room.number = 0;
        room.name = "rooBusy";
        room.width = 8000;
        room.height = 2000;
        eng::Random rng(3);
        for (int i = 0; i < 500; ++i)
            room.instances.push_back({2, rng.random(8000), rng.random(2000), 1, 1, 0, {}});
        for (int i = 0; i < 2000; ++i)
            room.instances.push_back({1, rng.random(8000), rng.random(2000), 1, 1, 0, {}});
        reg.addRoom(room);
        reg.finalise();
        world = std::make_unique<eng::World>(reg);
        world->start(0);
    }
};

void BM_BusyRoomFrame(benchmark::State& state) {
    BusyRoom room;
    for (auto _ : state) room.world->step();
    state.counters["instances"] = room.world->instanceCount();
}
BENCHMARK(BM_BusyRoomFrame)->Unit(benchmark::kMicrosecond);

void BM_BusyRoom10000Frames(benchmark::State& state) {
    for (auto _ : state) {
        BusyRoom room;
        for (int i = 0; i < 10000; ++i) room.world->step();
        benchmark::DoNotOptimize(room.world->frame());
    }
}
BENCHMARK(BM_BusyRoom10000Frames)->Unit(benchmark::kMillisecond)->Iterations(1);

} // namespace
