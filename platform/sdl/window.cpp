#include "platform/sdl/window.hpp"

#include <algorithm>
#include <string_view>

namespace desktop {

GameWindow::GameWindow(const WindowOptions& o, std::function<void(const std::string&)> tell)
    : tell_(std::move(tell)), allowFullScreen_(o.allowFullScreen) {
    Uint32 flags = SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI | (o.hidden ? SDL_WINDOW_HIDDEN : SDL_WINDOW_SHOWN);
    window_ = SDL_CreateWindow(o.caption.c_str(), SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, o.width, o.height,
                               flags);
    if (!window_) {
        error_ = std::string("The game's window could not be made: ") + SDL_GetError();
        return;
    }
    SDL_SetWindowMinimumSize(window_, 320, 240);
    if (!o.renderDriver.empty()) SDL_SetHint(SDL_HINT_RENDER_DRIVER, o.renderDriver.c_str());
    // The software renderer paints into the window's own pixels. On X11 these go to the screen as they are; left
    // to itself SDL would copy them through an OpenGL texture, which with no graphics card starts a whole software
    // GL (its threads, its compiled shaders, a second copy of the picture) for nothing. A player's own setting wins.
    const char* video = SDL_GetCurrentVideoDriver();
    if (o.renderDriver == "software" && video && std::string_view(video) == "x11")
        SDL_SetHintWithPriority(SDL_HINT_FRAMEBUFFER_ACCELERATION, "0", SDL_HINT_DEFAULT);
    // SDL turns its batching of draw calls off when a driver is named; the renderer relies on it.
    SDL_SetHint(SDL_HINT_RENDER_BATCHING, "1");
    // The picture is scaled up by the copy to the window, not by SDL's own logical size.
    Uint32 want = SDL_RENDERER_TARGETTEXTURE | (o.vsync ? SDL_RENDERER_PRESENTVSYNC : 0);
    renderer_ = SDL_CreateRenderer(window_, -1, want | SDL_RENDERER_ACCELERATED);
    if (!renderer_) renderer_ = SDL_CreateRenderer(window_, -1, want);
    if (!renderer_) renderer_ = SDL_CreateRenderer(window_, -1, SDL_RENDERER_TARGETTEXTURE | SDL_RENDERER_SOFTWARE);
    if (!renderer_) {
        error_ = std::string("No way to draw into the game's window was found: ") + SDL_GetError();
        return;
    }
    SDL_RendererInfo info;
    if (SDL_GetRendererInfo(renderer_, &info) == 0) vsync_ = (info.flags & SDL_RENDERER_PRESENTVSYNC) != 0;
    if (o.fullScreen) setFullScreen(true);
}

GameWindow::~GameWindow() {
    if (renderer_) SDL_DestroyRenderer(renderer_);
    if (window_) SDL_DestroyWindow(window_);
}

std::string GameWindow::rendererName() const {
    SDL_RendererInfo info;
    if (!renderer_ || SDL_GetRendererInfo(renderer_, &info) != 0) return "none";
    return info.name ? info.name : "unknown";
}

int GameWindow::refreshRate() const {
    SDL_DisplayMode mode;
    int display = window_ ? SDL_GetWindowDisplayIndex(window_) : 0;
    if (SDL_GetCurrentDisplayMode(display < 0 ? 0 : display, &mode) == 0 && mode.refresh_rate > 0) return mode.refresh_rate;
    return 60;
}

void GameWindow::setCaption(std::string_view caption) {
    if (window_) SDL_SetWindowTitle(window_, std::string(caption).c_str());
}

// Full screen is asked of the window manager; where there is none (a bare X server), nothing would move the window
// and SDL would draw for a screen-sized window into the old one, cropped, with the clicks mapped for the wrong
// size. So the window is first made borderless and laid over its display by the game itself, and put back as it
// was on the way out.
bool GameWindow::setFullScreen(bool on) {
    if (!window_ || (on && !allowFullScreen_)) return false;
    if (on == fullScreen()) return true;
    if (on) {
        SDL_GetWindowPosition(window_, &windowed_.x, &windowed_.y);
        SDL_GetWindowSize(window_, &windowed_.w, &windowed_.h);
        coverDisplay();
    }
    const bool done = SDL_SetWindowFullscreen(window_, on ? SDL_WINDOW_FULLSCREEN_DESKTOP : 0) == 0;
    if (!on || !done) restoreWindow();
    if (done) return true;
    if (on && !fullScreenRefused_ && tell_) {
        fullScreenRefused_ = true;
        tell_(std::string("Full screen is not available here (") + SDL_GetError() + "); the game stays in a window.");
    }
    return false;
}

void GameWindow::coverDisplay() {
    SDL_Rect display;
    if (SDL_GetDisplayBounds(std::max(0, SDL_GetWindowDisplayIndex(window_)), &display) != 0) return;
    SDL_SetWindowBordered(window_, SDL_FALSE);
    SDL_SetWindowPosition(window_, display.x, display.y);
    SDL_SetWindowSize(window_, display.w, display.h);
}

void GameWindow::restoreWindow() {
    if (windowed_.w <= 0 || windowed_.h <= 0) return;
    SDL_SetWindowBordered(window_, SDL_TRUE);
    SDL_SetWindowSize(window_, windowed_.w, windowed_.h);
    SDL_SetWindowPosition(window_, windowed_.x, windowed_.y);
}

bool GameWindow::fullScreen() const {
    return window_ && (SDL_GetWindowFlags(window_) & (SDL_WINDOW_FULLSCREEN | SDL_WINDOW_FULLSCREEN_DESKTOP)) != 0;
}

void GameWindow::setPointerVisible(bool visible) { SDL_ShowCursor(visible ? SDL_ENABLE : SDL_DISABLE); }

Letterbox GameWindow::pictureBox(int pictureW, int pictureH) const {
    int w = 0, h = 0;
    if (renderer_) SDL_GetRendererOutputSize(renderer_, &w, &h);
    return fitPicture(w, h, pictureW, pictureH);
}

Letterbox GameWindow::pictureBoxInWindow(int pictureW, int pictureH) const {
    int ww = 0, wh = 0, ow = 0, oh = 0;
    if (window_) SDL_GetWindowSize(window_, &ww, &wh);
    if (renderer_) SDL_GetRendererOutputSize(renderer_, &ow, &oh);
    Letterbox box = fitPicture(ow, oh, pictureW, pictureH);
    if (ow <= 0 || oh <= 0 || ww <= 0) return box;
    // On a high-density screen the window's coordinates are a fraction of its drawing pixels.
    double k = static_cast<double>(ww) / ow;
    box.x = static_cast<int>(box.x * k), box.y = static_cast<int>(box.y * k);
    box.w = static_cast<int>(box.w * k), box.h = static_cast<int>(box.h * k);
    box.scale *= k;
    return box;
}

void GameWindow::present(SDL_Texture* picture, int pictureW, int pictureH) {
    if (!renderer_) return;
    SDL_SetRenderTarget(renderer_, nullptr);
    SDL_SetRenderDrawColor(renderer_, 0, 0, 0, 255);
    SDL_RenderClear(renderer_);
    if (picture) {
        Letterbox box = pictureBox(pictureW, pictureH);
        SDL_SetTextureScaleMode(picture, box.integral ? SDL_ScaleModeNearest : SDL_ScaleModeLinear);
        SDL_Rect dst{box.x, box.y, box.w, box.h};
        SDL_RenderCopy(renderer_, picture, nullptr, &dst);
    }
    SDL_RenderPresent(renderer_);
}

} // namespace desktop
