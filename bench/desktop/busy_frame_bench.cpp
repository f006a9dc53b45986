// The cost of drawing one frame of a busy room at 1024 x 768 on the renderer SDL picks: 2,000 sprites in view
// (ground tiles, walking enemies, spinning coins, a few large decorations; some mirrored, turned, scaled and
// tinted) and 50 texts of two lines, recorded as the world's draw phase records them and drawn into the
// picture. Each iteration waits for the drawing to finish
// (it reads a pixel back), so a renderer that queues work is measured with that work done. Target: under 2 ms.
// Needs a display: run under xvfb-run. Under Xvfb SDL picks OpenGL on Mesa's software rasterizer, where the
// frame is bound by Mesa's cost per triangle (2,000 sprites of one pixel each already take about 3 ms there);
// the renderer's own work (recording, matching the frames, building the batches) is a small share of it.
#include <SDL2/SDL.h>
#include <benchmark/benchmark.h>

#include <memory>
#include <random>

#include "platform/art/painter.hpp"
#include "platform/art/rig.hpp"
#include "platform/art/shapes.hpp"
#include "platform/sdl/sdl_renderer.hpp"
#include "platform/sdl/window.hpp"

namespace {

void paintWalker(art::Canvas& c, int frame, const eng::SpriteInfo& s) {
    art::paintCharacter(c, art::gnomeLook(), art::walkPose(art::cycle(frame, s.frames)), s.xorigin, s.height - 1);
    art::finish(c, art::palette(art::Theme::Grass));
}

void paintTile(art::Canvas& c, int, const eng::SpriteInfo& s) {
    art::paintGround(c, art::Theme::Grass, art::GroundPart::Top, 0, 0, s.width, s.height);
    art::finish(c, art::palette(art::Theme::Grass), 1);
}

void paintCoin(art::Canvas& c, int frame, const eng::SpriteInfo& s) {
    art::paintCoin(c, art::palette(art::Theme::Grass), s.width / 2.0, s.height / 2.0, s.width * 0.4, art::cycle(frame, s.frames));
}

struct BusyRoom {
    eng::Registry reg;
    std::unique_ptr<desktop::GameWindow> window;
    std::unique_ptr<desktop::SdlRenderer> renderer;
    int font = -1;
    bool ok = false;

    BusyRoom() {
        if (SDL_Init(SDL_INIT_VIDEO) != 0) return;
        art::registerPainter("sprBenchWalker", paintWalker);
        art::registerPainter("sprBenchTile", paintTile);
        art::registerPainter("sprBenchCoin", paintCoin);
        reg.addSprite({0, "sprBenchWalker", 8, 64, 64, 32, 32, 0, 0, 63, 63});
        reg.addSprite({1, "sprBenchTile", 1, 32, 32, 0, 0, 0, 0, 31, 31});
        reg.addSprite({2, "sprBenchCoin", 6, 32, 32, 16, 16, 0, 0, 31, 31});
        reg.addSprite({3, "sprBenchPlaceholder", 2, 128, 96, 64, 48, 0, 0, 127, 95});
        font = reg.addFont({-1, "fntBench", 18, false, -1, 32, true, 0});
        desktop::WindowOptions o;
        o.vsync = false;
        window = std::make_unique<desktop::GameWindow>(o, nullptr);
        if (!window->ok()) return;
        renderer = std::make_unique<desktop::SdlRenderer>(*window);
        renderer->setRegistry(&reg);
        renderer->loadArt(art::paintAll(reg));
        ok = true;
    }
    ~BusyRoom() {
        renderer.reset();
        window.reset();
        SDL_Quit();
    }

    // One logic frame's drawing, as a busy level room makes it: ground, enemies, coins, a few big pictures,
    // the texts of a heads-up display and of dialogs.
    void record(double scroll) {
        std::mt19937 rng(7);
        std::uniform_real_distribution<double> x(0, 1024), y(0, 768);
        renderer->beginFrame(0x302010, true);
        renderer->setView(scroll, 0, 1024, 768, 0, 0, 1024, 768);
        for (int i = 0; i < 2000; ++i) {
            renderer->setCurrentInstance(100001 + i);
            int kind = i % 20;
            double px = x(rng) + scroll, py = y(rng);
            if (kind < 12) renderer->drawSprite(1, 0, px, py, 1, 1, 0, 0xFFFFFF, 1);
            else if (kind < 16) renderer->drawSprite(0, i % 8, px, py, i % 2 ? -1 : 1, 1, 0, 0xFFFFFF, 1);
            else if (kind < 19) renderer->drawSprite(2, i % 6, px, py, 1, 1, (i * 7) % 360, 0xC0FFFF, 0.9);
            else renderer->drawSprite(3, i % 2, px, py, 0.5, 0.5, 0, 0xFFFFFF, 0.8);
        }
        eng::TextStyle st;
        st.font = font;
        for (int i = 0; i < 50; ++i) {
            renderer->setCurrentInstance(200001 + i);
            st.color = i % 3 ? 0xFFFFFF : 0x40E0FF;
            renderer->drawText(x(rng) + scroll, y(rng), {"Level " + std::to_string(i % 30 + 1), "00:42"}, st);
        }
        renderer->setCurrentInstance(0);
        renderer->endFrame();
    }

    void finishDrawing() {
        Uint32 pixel;
        SDL_Rect one{0, 0, 1, 1};
        SDL_SetRenderTarget(window->renderer(), nullptr);
        SDL_RenderReadPixels(window->renderer(), &one, SDL_PIXELFORMAT_RGBA32, &pixel, 4);
    }
};

BusyRoom& room() {
    static BusyRoom r;
    return r;
}

void BM_BusyFrame(benchmark::State& state) {
    BusyRoom& r = room();
    if (!r.ok) {
        state.SkipWithError("no display (run under xvfb-run)");
        return;
    }
    state.SetLabel(r.window->rendererName());
    double scroll = 0;
    for (auto _ : state) {
        r.record(scroll);
        scroll += 7;
        r.renderer->renderPicture(1);
        r.finishDrawing();
    }
}
BENCHMARK(BM_BusyFrame)->Unit(benchmark::kMillisecond);

// The same frame drawn between two logic frames, as on a 60 Hz screen (the recording is not repeated).
void BM_BusyFrameInterpolated(benchmark::State& state) {
    BusyRoom& r = room();
    if (!r.ok) {
        state.SkipWithError("no display (run under xvfb-run)");
        return;
    }
    state.SetLabel(r.window->rendererName());
    r.record(0);
    r.record(7);
    for (auto _ : state) {
        r.renderer->renderPicture(0.5);
        r.finishDrawing();
    }
}
BENCHMARK(BM_BusyFrameInterpolated)->Unit(benchmark::kMillisecond);

} // namespace

BENCHMARK_MAIN();
