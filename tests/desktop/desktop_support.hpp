#pragma once
// What the desktop tests share: SDL started for the test (skipped when there is no display), a window and its
// renderer, and the picture read back as pixels.
#include <SDL2/SDL.h>
#include <SDL2/SDL_image.h>
#include <gtest/gtest.h>

#include <filesystem>
#include <memory>
#include <random>
#include <vector>

#include "platform/sdl/sdl_renderer.hpp"
#include "platform/sdl/window.hpp"

namespace desktoptest {

struct Pixels {
    int w = 0, h = 0;
    std::vector<SDL_Color> px;
    SDL_Color at(int x, int y) const { return px[static_cast<std::size_t>(y) * w + x]; }
    bool near(int x, int y, Uint8 r, Uint8 g, Uint8 b, int tolerance = 24) const {
        SDL_Color c = at(x, y);
        return std::abs(c.r - r) <= tolerance && std::abs(c.g - g) <= tolerance && std::abs(c.b - b) <= tolerance;
    }
};

inline std::filesystem::path tempPath(const std::string& stem) {
    std::random_device rd;
    return std::filesystem::temp_directory_path() / (stem + "-" + std::to_string(rd()) + std::to_string(rd()));
}

inline Pixels loadPng(const std::filesystem::path& file) {
    Pixels p;
    SDL_Surface* loaded = IMG_Load(file.c_str());
    if (!loaded) return p;
    SDL_Surface* s = SDL_ConvertSurfaceFormat(loaded, SDL_PIXELFORMAT_RGBA32, 0);
    SDL_FreeSurface(loaded);
    if (!s) return p;
    p.w = s->w, p.h = s->h;
    for (int y = 0; y < s->h; ++y)
        for (int x = 0; x < s->w; ++x) {
            const Uint8* q = static_cast<const Uint8*>(s->pixels) + y * s->pitch + x * 4;
            p.px.push_back({q[0], q[1], q[2], q[3]});
        }
    SDL_FreeSurface(s);
    return p;
}

// SDL's video for one test; the test is skipped when no display can be had (run them under xvfb-run).
class SdlTest : public ::testing::Test {
protected:
    void SetUp() override {
        if (SDL_Init(SDL_INIT_VIDEO | SDL_INIT_EVENTS | SDL_INIT_GAMECONTROLLER) != 0)
            GTEST_SKIP() << "no display: " << SDL_GetError();
    }
    void TearDown() override {
        renderer.reset();
        window.reset();
        SDL_Quit();
    }
    // A window and its renderer, as the game makes them (no vsync, so tests do not wait for a screen).
    void makeWindow() {
        desktop::WindowOptions o;
        o.vsync = false;
        o.allowFullScreen = false;
        window = std::make_unique<desktop::GameWindow>(o, [this](const std::string& m) { told.push_back(m); });
        ASSERT_TRUE(window->ok()) << window->error();
        renderer = std::make_unique<desktop::SdlRenderer>(*window);
    }
    Pixels picture() {
        std::filesystem::path file = tempPath("tarnivo-picture") += ".png";
        EXPECT_TRUE(renderer->savePicture(file));
        Pixels p = loadPng(file);
        std::filesystem::remove(file);
        return p;
    }

    std::unique_ptr<desktop::GameWindow> window;
    std::unique_ptr<desktop::SdlRenderer> renderer;
    std::vector<std::string> told;
};

} // namespace desktoptest
