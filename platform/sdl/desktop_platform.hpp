#pragma once
// Everything the desktop gives a game: SDL started, the window, the renderer, the sound device, the platform
// services, the game's art and sounds (made on background threads on a first start), the input, and the loop that runs
// the logic at the room's speed on a fixed step and presents frames vsynced, drawing between the last two logic frames
// on a 60 Hz or faster screen. It knows the engine only; the `tarnivo` program puts the game into it:
//
//     DesktopPlatform desk(options, std::cerr);      // window, renderer, sound device
//     eng::ServiceSet services(data);  desk.installServices(services);
//     Game game(setup with desk.renderer(), desk.systemInfo(), services.services());
//     desk.attach(game.world);                       // the art and sounds (read back or begun), the input
//     game.start();  desk.run(game.world, [&] { game.step(); });
#include <chrono>
#include <filesystem>
#include <functional>
#include <iosfwd>
#include <memory>
#include <set>
#include <string>

#include "platform/engine/system.hpp"
#include "platform/engine/world.hpp"
#include "platform/services/services.hpp"

namespace desktop {

class GameWindow;
class SdlRenderer;
class SdlAudio;
class InputFeeder;

struct DesktopOptions {
    bool interpolation = true;   // draw between logic frames on a 60 Hz or faster screen
    bool allowFullScreen = true; // false keeps a window whatever the game asks (tests)
    bool vsync = true;
    std::string renderDriver;    // "" lets SDL choose
    double runSeconds = 0;       // stop after this much wall time (0: until the game or the window ends)
};

struct DesktopReport {
    long logicFrames = 0, presents = 0, droppedFrames = 0;
    // Start-up, from the art and sounds being asked for: the whole art ready (read back, or painted and packed
    // while the game ran; 0 when the game ended first), every sound ready (0 likewise).
    double paintMs = 0, soundMs = 0;
    double firstFrameMs = 0; // from the platform's start to the first picture on the screen
    bool artFromCache = false;
    int placeholders = 0, tracksRendered = 0;
    std::string rendererName, audioDriver, fontFile;
    bool interpolating = false;
};

class DesktopPlatform {
public:
    // Starts SDL and makes the window; messages the player should see (no sound device, no font, no full
    // screen) go to `log`, each once.
    DesktopPlatform(const DesktopOptions& options, std::ostream& log);
    ~DesktopPlatform();
    DesktopPlatform(const DesktopPlatform&) = delete;
    DesktopPlatform& operator=(const DesktopPlatform&) = delete;

    bool ok() const;
    const std::string& error() const { return error_; }

    eng::Renderer* renderer();
    SdlRenderer& sdlRenderer() { return *renderer_; }
    GameWindow& window() { return *window_; }
    SdlAudio& audio() { return *audio_; }
    // A Linux desktop with the real display's size.
    eng::SystemInfo systemInfo() const;
    // Puts the desktop's browser, message box and screenshots into the set; F12 asks its Steam stand-in for
    // a screenshot.
    void installServices(eng::ServiceSet& services);
    // Reads the world's art and sounds from the cache in its data folder, or begins making them there while the
    // game runs, and feeds the world input.
    void attach(eng::World& world);
    // Runs until the world ends, the window is closed (the game's end events run then) or runSeconds have passed;
    // `step` runs one logic frame.
    void run(eng::World& world, const std::function<void()>& step);
    // Waits until the art and the sounds are all made and taken in (checks and benchmarks; the game itself never
    // waits for them).
    void finishStartUp();
    // Says something to the player once.
    void tell(const std::string& message);

    DesktopReport report;

private:
    std::chrono::steady_clock::time_point started_; // when the platform was made, for the report
    void present(double alpha);
    // Takes in what the start-up has made ready since the last frame.
    void pollStartUp();
    std::chrono::steady_clock::time_point attached_;
    bool soundsIn_ = false, released_ = false;

    DesktopOptions options_;
    std::ostream& log_;
    std::string error_;
    bool sdlStarted_ = false;
    std::unique_ptr<GameWindow> window_;
    std::unique_ptr<SdlRenderer> renderer_;
    std::unique_ptr<SdlAudio> audio_;
    std::unique_ptr<InputFeeder> input_;
    eng::ServiceSet* services_ = nullptr;
    std::set<std::string> told_;
};

} // namespace desktop
