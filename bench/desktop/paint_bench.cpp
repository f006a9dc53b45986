// The cost of the game's start-up art and sound: painting every sprite and background of the game's manifest
// on all cores; the first start's whole art made as the desktop makes it while the game runs (painted on the
// background threads, trimmed, packed onto the atlas pages); and rendering the sound effects that are made at
// every start.
#include <benchmark/benchmark.h>

#include "platform/art/painter.hpp"
#include "platform/art/synth.hpp"
#include "platform/sdl/art_builder.hpp"
#include "state/game.hpp"

namespace {

const eng::Registry& gameRegistry() {
    static eng::Registry reg = [] {
        eng::Registry r;
        buildGameRegistry(r, gameDataFolder() / "rooms");
        return r;
    }();
    return reg;
}

void BM_PaintAllGameArt(benchmark::State& state) {
    const eng::Registry& reg = gameRegistry();
    for (auto _ : state) benchmark::DoNotOptimize(art::paintAll(reg));
}
BENCHMARK(BM_PaintAllGameArt)->Unit(benchmark::kMillisecond)->UseRealTime();

void BM_FirstStartArt(benchmark::State& state) {
    const eng::Registry& reg = gameRegistry();
    for (auto _ : state) {
        desktop::ArtBuilder painting(reg, 2048, "", "");
        painting.waitUntilFinished();
        benchmark::DoNotOptimize(painting.take());
    }
}
BENCHMARK(BM_FirstStartArt)->Unit(benchmark::kMillisecond)->UseRealTime();

void BM_RenderAllEffects(benchmark::State& state) {
    const eng::Registry& reg = gameRegistry();
    for (auto _ : state)
        for (int n = 0; n < reg.soundCapacity(); ++n)
            if (const eng::SoundInfo* s = reg.sound(n); s && !art::isMusic(*s))
                benchmark::DoNotOptimize(art::renderSound(*s));
}
BENCHMARK(BM_RenderAllEffects)->Unit(benchmark::kMillisecond);

} // namespace
