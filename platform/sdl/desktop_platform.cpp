/*
 * Starts SDL, the window, the renderer and the sound device in that order, joins them to a game's
 * world, and runs the loop that steps the logic and shows the picture. The constructor does not
 * throw on a failed start but leaves an error text, so ok() has to be asked first. attach() must
 * come before run(), because it makes the input feeder that the loop hands events to. A turn of
 * the loop takes in events, then finished start-up work, then runs the logic frames that are due,
 * and ends by presenting or sleeping. The start-up flags and the report are shared by attach(),
 * run() and pollStartUp().
 */
#include "platform/sdl/desktop_platform.hpp"

#include <SDL2/SDL.h>

#include <ostream>

#if defined(__GLIBC__)
#include <malloc.h>
#endif

#include "platform/art/sound_cache.hpp"
#include "platform/data/files.hpp"
#include "platform/sdl/art_builder.hpp"
#include "platform/sdl/frame_clock.hpp"
#include "platform/sdl/getting_ready.hpp"
#include "platform/sdl/input_map.hpp"
#include "platform/sdl/sdl_audio.hpp"
#include "platform/sdl/sdl_renderer.hpp"
#include "platform/sdl/sdl_services.hpp"
#include "platform/sdl/window.hpp"

namespace desktop {

namespace {

using Clock = std::chrono::steady_clock;

double msSince(Clock::time_point t0) { return std::chrono::duration<double, std::milli>(Clock::now() - t0).count(); }

// SDL_Delay counts whole milliseconds and may wake late, so half a millisecond is held back:
// 5,000,000 ns sleeps 4 ms. Waits of 1.5 ms or less, and negative ones, return at once and leave
// the rest to the caller's next turn.
void sleepFor(std::int64_t ns) {
    if (ns > 1'500'000) SDL_Delay(static_cast<Uint32>((ns - 500'000) / 1'000'000));
}

} // namespace

DesktopPlatform::DesktopPlatform(const DesktopOptions& options, std::ostream& log) : options_(options), log_(log) {
    started_ = Clock::now();
    // Touch arrives as the left mouse button.
    SDL_SetHint(SDL_HINT_TOUCH_MOUSE_EVENTS, "1");
    SDL_SetHint(SDL_HINT_MOUSE_FOCUS_CLICKTHROUGH, "1");
    // On failure window_ and renderer_ stay null, which is what makes ok() false, and sdlStarted_
    // stays false, so the destructor leaves out SDL_Quit.
    if (SDL_Init(SDL_INIT_VIDEO | SDL_INIT_GAMECONTROLLER | SDL_INIT_EVENTS) != 0) {
        error_ = std::string("SDL could not start: ") + SDL_GetError();
        return;
    }
    sdlStarted_ = true;
    WindowOptions wo;
    wo.vsync = options.vsync;
    wo.renderDriver = options.renderDriver;
    wo.allowFullScreen = options.allowFullScreen;
    window_ = std::make_unique<GameWindow>(wo, [this](const std::string& m) { tell(m); });
    if (!window_->ok()) {
        error_ = window_->error();
        return;
    }
    renderer_ = std::make_unique<SdlRenderer>(*window_);
    audio_ = std::make_unique<SdlAudio>([this](const std::string& m) { tell(m); });
    // At once, while the art is painted and the music made: the game is getting ready.
    presentGettingReady(*window_);
    report.rendererName = window_->rendererName();
    report.audioDriver = audio_->audible() ? audio_->driver() : "none";
    report.fontFile = FontBook::kLettering;
}

// The members are released by hand because their own destruction would come after this body, when
// SDL_Quit has already run. The order is the reverse of their making: the input closes its pads,
// and the renderer goes before the window it was built on.
DesktopPlatform::~DesktopPlatform() {
    input_.reset();
    audio_.reset();
    renderer_.reset();
    window_.reset();
    if (sdlStarted_) {
        SDL_Quit();
    }
}

bool DesktopPlatform::ok() const { return window_ && window_->ok() && renderer_; }

eng::Renderer* DesktopPlatform::renderer() { return renderer_.get(); }

// insert() reports true only for a text not yet in the set, so a message is a repeat only when it
// matches an earlier one exactly.
void DesktopPlatform::tell(const std::string& message) {
    if (told_.insert(message).second) log_ << "tarnivo: " << message << std::endl;
}

eng::SystemInfo DesktopPlatform::systemInfo() const {
    eng::SystemInfo s;
    SDL_DisplayMode mode;
    // A negative index is SDL's failure value and falls back to display 0. If the mode cannot be
    // read either, the sizes that SystemInfo starts with are left as they are.
    int display = window_ && window_->window() ? SDL_GetWindowDisplayIndex(window_->window()) : 0;
    if (SDL_GetDesktopDisplayMode(display < 0 ? 0 : display, &mode) == 0 && mode.w > 0 && mode.h > 0) {
        s.displayWidth = mode.w;
        s.displayHeight = mode.h;
    }
    return s;
}

// Needs a platform that is ok(), since the renderer is dereferenced here. The address of the set
// is kept for the screenshot key, so the set has to live as long as input is handled.
void DesktopPlatform::installServices(eng::ServiceSet& services) {
    services_ = &services;
    services.useBrowser(std::make_unique<SdlBrowser>());
    services.useMessageBox(std::make_unique<SdlMessageBox>(window_ ? window_->window() : nullptr));
    services.useScreenshots(std::make_unique<SdlScreenshots>(*renderer_));
}

void DesktopPlatform::attach(eng::World& world) {
    const eng::Registry& registry = world.registry();
    attached_ = Clock::now();
    // The sounds are made ready on a thread of their own while the game runs (a track being rendered holds some
    // fifty megabytes; one at a time, they are all ready long before the first level's music is wanted).
    if (audio_->audible()) audio_->load(std::make_unique<art::SoundPreparer>(registry, world.dataFolder, 1));
    std::filesystem::path artFolder = world.dataFolder / "cache" / "art";
    // Without a data folder the key is empty, which the ArtBuilder takes as the sign to write no
    // cache.
    std::string key = world.dataFolder.empty() ? std::string() : artCacheKey(registry);
    std::optional<PackedArt> packed = loadArtCache(artFolder, key, registry);
    report.artFromCache = packed.has_value();
    if (packed) {
        renderer_->loadArt(std::move(*packed));
        // Moving the value out leaves the optional engaged; this destroys what remains of it now
        // rather than at the end of attach().
        packed.reset();
        report.paintMs = msSince(attached_);
    } else {
        // A first start: the art is painted while the game runs; what is drawn first is painted first.
        auto painting = std::make_unique<ArtBuilder>(registry, renderer_->atlasPageSize(), artFolder, key);
        // Read before the move, after which `painting` is null.
        report.placeholders = painting->placeholders();
        renderer_->loadArt(std::move(painting));
    }
    world.sound.setBackend(audio_.get());
    // The world may have had its volume set before there was a device to hear of it, so the
    // present value is passed on.
    audio_->setMasterVolume(world.sound.masterVolume());

    input_ = std::make_unique<InputFeeder>(world.input);
    input_->onToggleFullScreen = [this] { window_->toggleFullScreen(); };
    input_->onScreenshotKey = [this] {
        if (services_) services_->steam().requestScreenshot();
    };
    input_->openConnectedPads();
    // The opposite of the conversion done for mouse events: picture to window. The box is worked
    // out on each call because the window's size may have changed since.
    world.input.onPointerSet = [this](double px, double py) {
        Letterbox box = window_->pictureBoxInWindow(renderer_->pictureWidth(), renderer_->pictureHeight());
        SDL_WarpMouseInWindow(window_->window(), static_cast<int>(box.toWindowX(px)), static_cast<int>(box.toWindowY(py)));
    };
}

void DesktopPlatform::present(double alpha) {
    renderer_->present(alpha);
    if (report.presents++ == 0) report.firstFrameMs = msSince(started_);
}

void DesktopPlatform::run(eng::World& world, const std::function<void()>& step) {
    if (!ok()) return;
    // At most four logic frames run in one turn. At speed 45 a stall of 200 ms owes nine: four are
    // run and five are counted as dropped.
    FrameClock clock(4);
    const bool interpolate = options_.interpolation && window_->refreshRate() >= 60;
    report.interpolating = interpolate;
    // The floor of 30 keeps an unknown rate of 0 from dividing by zero. At 60 Hz the step is
    // 16,666,666 ns.
    const std::int64_t refreshNs = 1'000'000'000LL / std::max(30, window_->refreshRate());
    auto started = Clock::now(), last = started, nextPresent = started;
    bool quit = false;
    while (!quit && !world.ended()) {
        SDL_Event e;
        while (SDL_PollEvent(&e)) {
            if (e.type == SDL_QUIT) {
                // Closing the window ends the game as its own exit does: its game-end events run in one last frame.
                world.gameEnd();
                step();
                quit = true;
            } else {
                input_->handle(e, window_->pictureBoxInWindow(renderer_->pictureWidth(), renderer_->pictureHeight()));
            }
        }
        if (quit) break;
        pollStartUp();
        auto now = Clock::now();
        std::int64_t elapsed = std::chrono::duration_cast<std::chrono::nanoseconds>(now - last).count();
        last = now;
        int due = clock.advance(elapsed, world.room_speed);
        // A step can end the world, and the frames still due are then left out.
        for (int k = 0; k < due && !world.ended(); ++k) {
            step();
            ++report.logicFrames;
            // A new room (or a restart) is not drawn from the room before.
            if (world.roomFrame() == 0) renderer_->drawList().breakContinuity();
        }
        if (interpolate) {
            auto before = Clock::now();
            // alpha is the part of the next logic frame already passed, so the picture shown lies
            // between the last two frames, never ahead of the logic.
            present(clock.alpha());
            // Without a vsync that waits (a hidden window, a virtual screen), keep to the refresh rate.
            if (!window_->vsync() || Clock::now() - before < std::chrono::microseconds(500)) {
                nextPresent += std::chrono::nanoseconds(refreshNs);
                auto n = Clock::now();
                // More than one refresh behind, the schedule starts again from now instead of
                // showing a burst of pictures. At 60 Hz, a picture planned for 100 ms but reached
                // at 130 ms is past the limit of 113.3 ms, so the plan moves to 130 and nothing is
                // slept.
                if (nextPresent < n - std::chrono::nanoseconds(refreshNs)) nextPresent = n;
                sleepFor(std::chrono::duration_cast<std::chrono::nanoseconds>(nextPresent - n).count());
            }
        } else if (due > 0) {
            // Without interpolation the picture changes only with the logic, so several frames run
            // in one turn are shown as one picture, the newest.
            present(1);
        } else {
            sleepFor(clock.untilNext());
        }
        if (options_.runSeconds > 0 && msSince(started) >= options_.runSeconds * 1000) quit = true;
    }
    report.droppedFrames = clock.droppedFrames();
    // Takes in what became ready during the last turn, so that its times still reach the report.
    pollStartUp();
}

// Both waits block the calling thread. The poll comes after them because it is what copies the
// times into the report.
void DesktopPlatform::finishStartUp() {
    renderer_->finishArt();
    audio_->finishLoading();
    pollStartUp();
}

void DesktopPlatform::pollStartUp() {
    // Once update() has answered true, soundsIn_ keeps it from being called again, so the sound
    // figures are written and the player told a single time.
    if (!soundsIn_ && audio_->update()) {
        soundsIn_ = true;
        report.soundMs = msSince(attached_);
        report.tracksRendered = audio_->tracksRendered();
        if (!audio_->problems().empty())
            tell("The music cannot be kept for the next start, so it is made again each time: " +
                 audio_->problems()[0]);
    }
    if (!report.artFromCache && !renderer_->artPending()) report.paintMs = renderer_->artPaintedMs();
    // The memory the start-up's threads used for painting and rendering goes back to the system once all is in.
    if (!released_ && soundsIn_ && !renderer_->artPending()) {
        // Set before the trim so that it runs once, and not on every turn of the loop.
        released_ = true;
#if defined(__GLIBC__)
        malloc_trim(0);
#endif
    }
}

} // namespace desktop
