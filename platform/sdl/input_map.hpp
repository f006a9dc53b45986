#pragma once
// SDL's events turned into the game's input: keys by the game's key codes, the mouse through the letterbox
// into the port's pixels, the wheel, gamepads through SDL's GameController API (any pad with a mapping, plugged
// in or out at any time, in slots 0 to 3), and touch, which SDL hands over as the left mouse button.
#include <SDL2/SDL.h>

#include <array>
#include <functional>

#include "platform/engine/input.hpp"
#include "platform/sdl/letterbox.hpp"

namespace desktop {

// The game's code of a key, 0 for a key the game has no code for.
int gameKeyOf(SDL_Keycode key);
// The game's code of a gamepad button, 0 for none.
int gameButtonOf(SDL_GameControllerButton button);

class InputFeeder {
public:
    explicit InputFeeder(eng::Input& input);
    ~InputFeeder();
    InputFeeder(const InputFeeder&) = delete;
    InputFeeder& operator=(const InputFeeder&) = delete;

    // Feeds one event to the game. `box` is where the picture lies in window coordinates (mouse events are in
    // window coordinates).
    void handle(const SDL_Event& e, const Letterbox& box);
    // Opens the pads that are plugged in at start (SDL also sends an added event for each, which is ignored
    // for a pad already open).
    void openConnectedPads();
    int padsConnected() const;

    std::function<void()> onToggleFullScreen; // Alt+Enter, F11
    std::function<void()> onScreenshotKey;    // F12

private:
    void addPad(int deviceIndex);
    void removePad(SDL_JoystickID id);
    int slotOf(SDL_JoystickID id) const;
    void axis(int slot, SDL_GameControllerAxis a, Sint16 value);

    eng::Input& input_;
    std::array<SDL_GameController*, eng::gp::kSlots> pads_{};
    std::array<SDL_JoystickID, eng::gp::kSlots> ids_{};
    std::array<std::array<bool, 2>, eng::gp::kSlots> triggerDown_{};
};

} // namespace desktop
