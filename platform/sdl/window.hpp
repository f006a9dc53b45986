#pragma once
// The game's window: captioned as the game sets it, 1024 x 768 at start, resizable, full screen on request
// (the FULLSCREEN setting, Alt+Enter, F11) and back. The game's picture is drawn into a texture the size of its
// port and shown letterboxed: as large as fits with its shape kept, sharp at whole-number scales, smooth between
// them. A window that cannot go full screen stays a window, with one message saying why.
#include <SDL2/SDL.h>

#include <functional>
#include <string>
#include <string_view>

#include "platform/sdl/letterbox.hpp"

namespace desktop {

struct WindowOptions {
    std::string caption = "Tarnivo";
    int width = 1024, height = 768;
    bool fullScreen = false;
    bool vsync = true;
    bool hidden = false;      // for tests: the window is never shown
    bool allowFullScreen = true; // false: requests for full screen are ignored (tests)
    std::string renderDriver; // "" lets SDL choose ("opengl", "software", ...)
};

class GameWindow {
public:
    // `tell` receives the messages the player should see once (a full screen that failed ...).
    GameWindow(const WindowOptions& options, std::function<void(const std::string&)> tell);
    ~GameWindow();
    GameWindow(const GameWindow&) = delete;
    GameWindow& operator=(const GameWindow&) = delete;

    bool ok() const { return renderer_ != nullptr; }
    const std::string& error() const { return error_; }
    SDL_Window* window() const { return window_; }
    SDL_Renderer* renderer() const { return renderer_; }
    std::string rendererName() const;
    bool vsync() const { return vsync_; }
    // The display's refresh rate in Hz (60 when SDL does not know it).
    int refreshRate() const;

    void setCaption(std::string_view caption);
    // False when full screen could not be had (the window stays as it was and the player is told once).
    bool setFullScreen(bool on);
    bool fullScreen() const;
    void toggleFullScreen() { setFullScreen(!fullScreen()); }
    void setPointerVisible(bool visible);

    // Where a picture of that size lies: in drawing pixels, and in window coordinates (mouse events).
    Letterbox pictureBox(int pictureW, int pictureH) const;
    Letterbox pictureBoxInWindow(int pictureW, int pictureH) const;
    // Shows the picture letterboxed on black and presents the window.
    void present(SDL_Texture* picture, int pictureW, int pictureH);

private:
    void coverDisplay();  // borderless, over the whole display
    void restoreWindow(); // bordered, at its size and place before full screen

    std::function<void(const std::string&)> tell_;
    SDL_Rect windowed_{0, 0, 0, 0};
    SDL_Window* window_ = nullptr;
    SDL_Renderer* renderer_ = nullptr;
    std::string error_;
    bool vsync_ = false;
    bool fullScreenRefused_ = false;
    bool allowFullScreen_ = true;
};

} // namespace desktop
