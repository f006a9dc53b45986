/*
 * Turns SDL's events into calls on the engine's input, with keys and buttons in the game's own
 * codes and the mouse in picture coordinates. handle() sorts the events: keys and pad buttons go
 * through the two mapping functions, sticks and triggers through axis(). Pads are held in a fixed
 * number of slots, and the game knows a pad by its slot while SDL's events name it by instance id;
 * slotOf() joins the two. Events from a pad without a slot, or with no code in the game, are
 * dropped.
 */
#include "platform/sdl/input_map.hpp"

#include <algorithm>

namespace desktop {

namespace key = eng::key;
namespace gp = eng::gp;

// Works on keycodes, which follow the keyboard layout, not on places on the keyboard. A result of
// 0 means the game has no such key, and handle() then passes nothing on.
int gameKeyOf(SDL_Keycode k) {
    // SDL's letters are the lower-case characters, the game's the upper-case ones: SDLK_d is three
    // past SDLK_a and gives 'D'.
    if (k >= SDLK_a && k <= SDLK_z) return 'A' + (k - SDLK_a);
    if (k >= SDLK_0 && k <= SDLK_9) return '0' + (k - SDLK_0);
    if (k >= SDLK_F1 && k <= SDLK_F12) return key::F1 + (k - SDLK_F1);
    // SDL numbers the keypad from 1 to 9 and puts 0 after them, so 5 gives 97 + 4 = 101 here, and
    // 0 needs a case of its own below.
    if (k >= SDLK_KP_1 && k <= SDLK_KP_9) return 97 + (k - SDLK_KP_1);
    switch (k) {
    case SDLK_KP_0: return 96;
    case SDLK_BACKSPACE: return key::Backspace;
    case SDLK_TAB: return key::Tab;
    case SDLK_RETURN:
    case SDLK_KP_ENTER: return key::Enter;
    case SDLK_LSHIFT:
    case SDLK_RSHIFT: return key::Shift;
    case SDLK_LCTRL:
    case SDLK_RCTRL: return key::Control;
    case SDLK_LALT:
    case SDLK_RALT: return key::Alt;
    case SDLK_PAUSE: return 19;
    case SDLK_CAPSLOCK: return 20;
    case SDLK_ESCAPE: return key::Escape;
    case SDLK_SPACE: return key::Space;
    case SDLK_PAGEUP: return key::PageUp;
    case SDLK_PAGEDOWN: return key::PageDown;
    case SDLK_END: return key::End;
    case SDLK_HOME: return key::Home;
    case SDLK_LEFT: return key::Left;
    case SDLK_UP: return key::Up;
    case SDLK_RIGHT: return key::Right;
    case SDLK_DOWN: return key::Down;
    case SDLK_INSERT: return key::Insert;
    case SDLK_DELETE: return key::Delete;
    case SDLK_KP_MULTIPLY: return 106;
    case SDLK_KP_PLUS: return 107;
    case SDLK_KP_MINUS: return 109;
    case SDLK_KP_PERIOD: return 110;
    case SDLK_KP_DIVIDE: return 111;
    case SDLK_SEMICOLON: return 186;
    case SDLK_EQUALS: return key::Equals;
    case SDLK_COMMA: return 188;
    case SDLK_MINUS: return key::Minus;
    case SDLK_PERIOD: return 190;
    case SDLK_SLASH: return 191;
    case SDLK_BACKQUOTE: return 192;
    case SDLK_LEFTBRACKET: return 219;
    case SDLK_BACKSLASH: return 220;
    case SDLK_RIGHTBRACKET: return 221;
    case SDLK_QUOTE: return 222;
    default: return 0;
    }
}

// The triggers are missing here because SDL reports them as axes; axis() makes buttons of them. 0
// stands for a button without a code.
int gameButtonOf(SDL_GameControllerButton b) {
    switch (b) {
    case SDL_CONTROLLER_BUTTON_A: return gp::Face1;
    case SDL_CONTROLLER_BUTTON_B: return gp::Face2;
    case SDL_CONTROLLER_BUTTON_X: return gp::Face3;
    case SDL_CONTROLLER_BUTTON_Y: return gp::Face4;
    case SDL_CONTROLLER_BUTTON_LEFTSHOULDER: return gp::ShoulderL;
    case SDL_CONTROLLER_BUTTON_RIGHTSHOULDER: return gp::ShoulderR;
    case SDL_CONTROLLER_BUTTON_BACK: return gp::Select;
    case SDL_CONTROLLER_BUTTON_START: return gp::Start;
    case SDL_CONTROLLER_BUTTON_LEFTSTICK: return gp::StickL;
    case SDL_CONTROLLER_BUTTON_RIGHTSTICK: return gp::StickR;
    case SDL_CONTROLLER_BUTTON_DPAD_UP: return gp::PadUp;
    case SDL_CONTROLLER_BUTTON_DPAD_DOWN: return gp::PadDown;
    case SDL_CONTROLLER_BUTTON_DPAD_LEFT: return gp::PadLeft;
    case SDL_CONTROLLER_BUTTON_DPAD_RIGHT: return gp::PadRight;
    default: return 0;
    }
}

InputFeeder::InputFeeder(eng::Input& input) : input_(input) { ids_.fill(-1); }

InputFeeder::~InputFeeder() {
    for (SDL_GameController* pad : pads_)
        if (pad) SDL_GameControllerClose(pad);
}

// SDL may also announce these pads with added events once the loop polls. addPad() knows a pad
// that already has a slot, so the two ways do not open it twice.
void InputFeeder::openConnectedPads() {
    for (int i = 0; i < SDL_NumJoysticks(); ++i)
        if (SDL_IsGameController(i)) addPad(i);
}

int InputFeeder::padsConnected() const {
    return static_cast<int>(std::count_if(pads_.begin(), pads_.end(), [](auto* p) { return p != nullptr; }));
}

// Both arrays are looked at, so an empty slot never matches, whatever id is asked for.
int InputFeeder::slotOf(SDL_JoystickID id) const {
    for (int s = 0; s < gp::kSlots; ++s)
        if (pads_[s] && ids_[s] == id) return s;
    return -1;
}

// Takes a device index, which can change as pads come and go; the instance id stays with a pad
// while it is connected, so that is what is stored.
void InputFeeder::addPad(int deviceIndex) {
    SDL_JoystickID id = SDL_JoystickGetDeviceInstanceID(deviceIndex);
    if (slotOf(id) >= 0) return;
    // The lowest free slot is taken and the others keep theirs: with pads in 0 and 2, a new one
    // goes to 1. When all slots are full the pad is not opened.
    auto free = std::find(pads_.begin(), pads_.end(), nullptr);
    if (free == pads_.end()) return;
    SDL_GameController* pad = SDL_GameControllerOpen(deviceIndex);
    if (!pad) return;
    int slot = static_cast<int>(free - pads_.begin());
    pads_[slot] = pad;
    ids_[slot] = SDL_JoystickInstanceID(SDL_GameControllerGetJoystick(pad));
    // A trigger held on the pad that had this slot before must not count as held on the new one.
    triggerDown_[slot] = {false, false};
    input_.gamepadConnect(slot, true);
}

void InputFeeder::removePad(SDL_JoystickID id) {
    int slot = slotOf(id);
    // A pad that never got a slot also sends its removal, and there is nothing to close for it.
    if (slot < 0) return;
    SDL_GameControllerClose(pads_[slot]);
    pads_[slot] = nullptr;
    ids_[slot] = -1;
    input_.gamepadConnect(slot, false);
}

void InputFeeder::axis(int slot, SDL_GameControllerAxis a, Sint16 raw) {
    // SDL's range is lopsided, -32768 to 32767, so the lowest value would come out just below -1
    // without the clamp.
    double v = std::clamp(raw / 32767.0, -1.0, 1.0);
    switch (a) {
    case SDL_CONTROLLER_AXIS_LEFTX: input_.gamepadAxis(slot, gp::AxisLH, v); break;
    case SDL_CONTROLLER_AXIS_LEFTY: input_.gamepadAxis(slot, gp::AxisLV, v); break;
    case SDL_CONTROLLER_AXIS_RIGHTX: input_.gamepadAxis(slot, gp::AxisRH, v); break;
    case SDL_CONTROLLER_AXIS_RIGHTY: input_.gamepadAxis(slot, gp::AxisRV, v); break;
    case SDL_CONTROLLER_AXIS_TRIGGERLEFT:
    case SDL_CONTROLLER_AXIS_TRIGGERRIGHT: {
        // Triggers count as buttons: down past half-way, up again below 40 %, so a shaky finger does not chatter.
        int t = a == SDL_CONTROLLER_AXIS_TRIGGERLEFT ? 0 : 1;
        int code = t == 0 ? gp::TriggerL : gp::TriggerR;
        // A reference, so the state is kept for the next event. Raw 16384 (just over 0.5) presses,
        // 14000 (0.43) changes nothing, and 13000 (0.397) releases.
        bool& down = triggerDown_[slot][t];
        if (!down && v > 0.5) {
            down = true;
            input_.gamepadDown(slot, code);
        } else if (down && v < 0.4) {
            down = false;
            input_.gamepadUp(slot, code);
        }
        break;
    }
    default: break;
    }
}

void InputFeeder::handle(const SDL_Event& e, const Letterbox& box) {
    switch (e.type) {
    case SDL_KEYDOWN: {
        SDL_Keycode k = e.key.keysym.sym;
        bool alt = (e.key.keysym.mod & KMOD_ALT) != 0;
        // A held key sends repeats, which must not switch the screen back and forth. F11 also goes
        // on to the game as a key, unlike Alt+Enter.
        if (!e.key.repeat && ((alt && (k == SDLK_RETURN || k == SDLK_KP_ENTER)) || k == SDLK_F11)) {
            if (onToggleFullScreen) onToggleFullScreen();
            if (k != SDLK_F11) return; // Alt+Enter is the window's, not a confirmation
        }
        if (!e.key.repeat && k == SDLK_F12 && onScreenshotKey) onScreenshotKey();
        if (int code = gameKeyOf(k)) input_.keyDown(code);
        break;
    }
    case SDL_KEYUP:
        if (int code = gameKeyOf(e.key.keysym.sym)) input_.keyUp(code);
        break;
    case SDL_TEXTINPUT: input_.textTyped(e.text.text); break;
    // The box takes out the bars round the picture and its scale, so the game sees the same
    // coordinates at any window size.
    case SDL_MOUSEMOTION: input_.mouseMoveTo(box.toPictureX(e.motion.x), box.toPictureY(e.motion.y)); break;
    case SDL_MOUSEBUTTONDOWN:
    case SDL_MOUSEBUTTONUP: {
        eng::MouseButton b;
        if (e.button.button == SDL_BUTTON_LEFT) b = eng::MouseButton::Left;
        else if (e.button.button == SDL_BUTTON_RIGHT) b = eng::MouseButton::Right;
        else if (e.button.button == SDL_BUTTON_MIDDLE) b = eng::MouseButton::Middle;
        else break;
        // The position goes first, so that the press lands where it happened even if no motion
        // event came before it, as with a tap.
        input_.mouseMoveTo(box.toPictureX(e.button.x), box.toPictureY(e.button.y));
        if (e.type == SDL_MOUSEBUTTONDOWN) input_.mouseDown(b);
        else input_.mouseUp(b);
        break;
    }
    case SDL_MOUSEWHEEL: {
        // With reversed scrolling SDL gives the opposite sign and says so; turning it back makes a
        // flipped -1 count as 1. A purely sideways scroll has y 0 and is left out.
        int notches = e.wheel.direction == SDL_MOUSEWHEEL_FLIPPED ? -e.wheel.y : e.wheel.y;
        if (notches != 0) input_.wheel(notches);
        break;
    }
    // Here `which` is a device index, while in the other controller events it is the instance id,
    // so the two must not be exchanged.
    case SDL_CONTROLLERDEVICEADDED: addPad(e.cdevice.which); break;
    case SDL_CONTROLLERDEVICEREMOVED: removePad(e.cdevice.which); break;
    case SDL_CONTROLLERBUTTONDOWN:
    case SDL_CONTROLLERBUTTONUP: {
        int slot = slotOf(e.cbutton.which);
        int code = gameButtonOf(static_cast<SDL_GameControllerButton>(e.cbutton.button));
        // Either lookup can fail: the pad may have found no free slot, or the button may have no
        // code.
        if (slot < 0 || code == 0) break;
        if (e.type == SDL_CONTROLLERBUTTONDOWN) input_.gamepadDown(slot, code);
        else input_.gamepadUp(slot, code);
        break;
    }
    case SDL_CONTROLLERAXISMOTION: {
        int slot = slotOf(e.caxis.which);
        if (slot >= 0) axis(slot, static_cast<SDL_GameControllerAxis>(e.caxis.axis), e.caxis.value);
        break;
    }
    default: break;
    }
}

} // namespace desktop
