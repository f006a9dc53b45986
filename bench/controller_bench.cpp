// The room controller's cost in a busy level room: the same room of 2,000 ground pieces and a player, run
// with and without its controller; the difference is the controller's work, which must not grow with the
// number of instances.
#include <benchmark/benchmark.h>

#include <filesystem>
#include <random>
#include <sstream>

#include "platform/engine/room_file.hpp"
#include "platform/services/services.hpp"
#include "state/game.hpp"
#include "state/ids.hpp"

namespace {

void levelRoomFrames(benchmark::State& state, bool withController) {
    std::random_device rd;
    auto folder = std::filesystem::temp_directory_path() / ("tarnivo-bench-" + std::to_string(rd()));
    std::filesystem::create_directories(folder);
    {
        eng::FakeServiceSet fakes;
        GameSetup setup;
        setup.dataFolder = folder;
        setup.services = fakes.services();
        Game game(setup);
        std::ostringstream room;
        room << "size 64000 768\nviews on\nview 0 visible 1 w 1024 h 768 follow objPlayer border 512 384\n";
        room << "instance objPlayer 63000 600\n";
        for (int i = 0; i < 2000; ++i) room << "instance objBlock1 " << i * 32 << " 704\n";
        if (withController) room << "instance objController 0 0\n";
        eng::RoomInfo* r = game.registry.roomMutable(rooW1_Level7);
        r->instances.clear();
        eng::parseRoomText(room.str(), game.registry, *r);
        game.startInRoom(rooW1_Level7);
        for (auto _ : state) game.step();
        state.counters["instances"] = game.world.instanceCount();
    }
    std::filesystem::remove_all(folder);
}

void BM_LevelRoomWithController(benchmark::State& state) { levelRoomFrames(state, true); }
void BM_LevelRoomWithoutController(benchmark::State& state) { levelRoomFrames(state, false); }
BENCHMARK(BM_LevelRoomWithController)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_LevelRoomWithoutController)->Unit(benchmark::kMicrosecond);

} // namespace
