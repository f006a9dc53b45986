// Start-up and save-file costs: the game from nothing to its first drawn frame (tables, rooms, save file,
// the start-up's creation work and every sprite painted), and a result screen's worth of save-file writes.
#include <benchmark/benchmark.h>

#include <filesystem>
#include <random>

#include "platform/art/painter.hpp"
#include "platform/services/services.hpp"
#include "state/game.hpp"
#include "state/save_file.hpp"

namespace {

std::filesystem::path freshFolder() {
    std::random_device rd;
    auto p = std::filesystem::temp_directory_path() / ("tarnivo-bench-" + std::to_string(rd()));
    std::filesystem::create_directories(p);
    return p;
}

void BM_StartUpToFirstDrawnFrame(benchmark::State& state) {
    auto folder = freshFolder();
    for (auto _ : state) {
        eng::FakeServiceSet fakes;
        GameSetup setup;
        setup.dataFolder = folder;
        setup.services = fakes.services();
        Game game(setup);
        art::PaintedArt painted = art::paintAll(game.registry);
        game.start();
        game.step(); // the first frame that draws
        benchmark::DoNotOptimize(painted.sprites.size());
    }
    std::filesystem::remove_all(folder);
}
BENCHMARK(BM_StartUpToFirstDrawnFrame)->Unit(benchmark::kMillisecond)->Iterations(5);

void BM_ResultScreenSaveWrites(benchmark::State& state) {
    auto folder = freshFolder();
    {
        eng::FakeServiceSet fakes;
        GameSetup setup;
        setup.dataFolder = folder;
        setup.services = fakes.services();
        Game game(setup);
        game.start(); // writes the fresh save file with all its keys
    }
    double value = 0;
    for (auto _ : state) {
        SaveBatch batch(folder);
        value += 1;
        for (int k = 0; k < 30; ++k) batch.writeReal("LEVELS", "W1_Level" + std::to_string(k + 1), value);
        benchmark::DoNotOptimize(batch.close().ok);
    }
    std::filesystem::remove_all(folder);
}
BENCHMARK(BM_ResultScreenSaveWrites)->Unit(benchmark::kMillisecond);

} // namespace
