#pragma once
// The input of one frame: a snapshot of keys, mouse, wheel, gamepads and touch keys, taken when the frame
// starts. A backend (the desktop window, or the headless runner's script) feeds raw events between frames;
// pressed means "went down since the last frame", released "went up since the last frame", held "is down".
#include <array>
#include <bit>
#include <cstdint>
#include <functional>
#include <string>
#include <string_view>
#include <vector>

namespace eng {

// Key codes as the game stores them.
namespace key {
inline constexpr int NoKey = 0, AnyKey = 1, Backspace = 8, Tab = 9, Enter = 13, Shift = 16, Control = 17,
                     Alt = 18, Escape = 27, Space = 32, PageUp = 33, PageDown = 34, End = 35, Home = 36, Left = 37,
                     Up = 38, Right = 39, Down = 40, Insert = 45, Delete = 46, F1 = 112, F11 = 122, F12 = 123,
                     Equals = 187, Minus = 189;
inline constexpr int letter(char c) { return c >= 'a' && c <= 'z' ? c - 'a' + 'A' : c; }
inline constexpr int kCount = 256;
} // namespace key

// Gamepad buttons and axes by the numbers the game stores.
namespace gp {
inline constexpr int Face1 = 32769, Face2 = 32770, Face3 = 32771, Face4 = 32772, ShoulderL = 32773,
                     ShoulderR = 32774, TriggerL = 32775, TriggerR = 32776, Select = 32777, Start = 32778,
                     StickL = 32779, StickR = 32780, PadUp = 32781, PadDown = 32782, PadLeft = 32783,
                     PadRight = 32784, AxisLH = 32785, AxisLV = 32786, AxisRH = 32787, AxisRV = 32788;
inline constexpr int kFirstButton = Face1, kButtonCount = PadRight - Face1 + 1, kAxisCount = 4;
inline constexpr int kSlots = 4;
} // namespace gp

enum class MouseButton { Left = 0, Right = 1, Middle = 2 };

class Input {
public:
    // ---- raw events, fed between frames by a backend or a script ----
    void keyDown(int code);
    void keyUp(int code);
    void textTyped(std::string_view utf8);
    void mouseMoveTo(double portX, double portY); // in the design area's pixels (the view port)
    void mouseDown(MouseButton b);
    void mouseUp(MouseButton b);
    void wheel(int notches); // positive: up
    void gamepadConnect(int slot, bool connected);
    void gamepadDown(int slot, int button);
    void gamepadUp(int slot, int button);
    void gamepadAxis(int slot, int axis, double value); // -1..1, right and down positive

    // Takes this frame's snapshot from the raw events since the last one. Called by the world.
    void beginFrame();

    // ---- the snapshot, for game code ----
    bool keyPressed(int code) const;  // AnyKey / NoKey work as the game expects
    bool keyHeld(int code) const;
    bool keyReleased(int code) const;
    // The lowest key code from `code` on that is pressed, held or released this frame (key::kCount if none), so
    // that the key events visit only the keys in use, in ascending order, as the snapshot stands at each call.
    int nextKeyInUse(int code) const {
        for (int word = code >> 6; word < kInUseWords; ++word) {
            std::uint64_t bits = inUse_[word];
            if (word == code >> 6) bits &= ~std::uint64_t{0} << (code & 63);
            if (bits) return word * 64 + std::countr_zero(bits);
        }
        return key::kCount;
    }
    int lastKey = 0;
    std::string keyboardString; // typed text, for text fields (the game edits and clears it); Backspace removes
                                // its last character

    bool mousePressed(MouseButton b) const { return mPressed_[idx(b)]; }
    bool mouseHeld(MouseButton b) const { return mHeld_[idx(b)]; }
    bool mouseReleased(MouseButton b) const { return mReleased_[idx(b)]; }
    bool wheelUp() const { return wheelUp_; }
    bool wheelDown() const { return wheelDown_; }
    bool mouseMoved() const { return moved_; }
    double portX() const { return portX_; }
    double portY() const { return portY_; }

    bool gamepadConnected(int slot) const;
    bool gamepadPressed(int slot, int button) const;
    bool gamepadHeld(int slot, int button) const;
    bool gamepadReleased(int slot, int button) const;
    double gamepadAxisValue(int slot, int axis) const;

    // ---- changes the game makes ----
    // Simulates a key going down (or up) now: this frame's snapshot and the raw state both change.
    void simulateKeyPress(int code);
    void simulateKeyRelease(int code);
    // Forgets every press, hold and release for the rest of this frame (a key still held is seen as held
    // again from the next frame, but not as pressed).
    void clear();
    // Clears one mouse button's state for the rest of this frame.
    void clearMouseButton(MouseButton b);
    // Moves the pointer (port coordinates); the backend is told so that the real pointer follows.
    void setPointer(double portX, double portY);
    std::function<void(double, double)> onPointerSet;

    // On-screen touch keys: a rectangle of the port that acts as `key` while the left button is held in it.
    int addVirtualKey(double x, double y, double w, double h, int key); // returns a handle from 1
    void deleteVirtualKey(int handle);
    int virtualKeyCount() const;

private:
    static int idx(MouseButton b) { return static_cast<int>(b); }
    static bool validKey(int c) { return c >= 0 && c < key::kCount; }
    static int button(int code) { return code - gp::kFirstButton; }
    static bool validButton(int code) { return code >= gp::kFirstButton && code < gp::kFirstButton + gp::kButtonCount; }

    // raw state and the edges seen since the last snapshot
    std::array<bool, key::kCount> rawKey_{}, rawKeyWentDown_{}, rawKeyWentUp_{};
    std::array<bool, 3> rawMouse_{}, rawMouseWentDown_{}, rawMouseWentUp_{};
    int rawWheel_ = 0;
    bool rawMoved_ = false;
    double portX_ = 0, portY_ = 0;

    std::array<bool, key::kCount> pressed_{}, held_{}, released_{};
    static constexpr int kInUseWords = key::kCount / 64;
    std::array<std::uint64_t, kInUseWords> inUse_{}; // a bit per key code: pressed, held or released
    void markInUse(int code) {
        const std::uint64_t bit = std::uint64_t{1} << (code & 63);
        if (pressed_[code] || held_[code] || released_[code]) inUse_[code >> 6] |= bit;
        else inUse_[code >> 6] &= ~bit;
    }
    std::array<bool, key::kCount> virtualHeldBefore_{};
    bool anyVirtualBefore_ = false; // some touch key was held at the last snapshot
    std::array<bool, 3> mPressed_{}, mHeld_{}, mReleased_{};
    bool wheelUp_ = false, wheelDown_ = false, moved_ = false;

    struct Pad {
        bool connected = false;
        std::array<bool, gp::kButtonCount> raw{}, wentDown{}, wentUp{}, pressed{}, held{}, released{};
        std::array<double, gp::kAxisCount> axis{};
    };
    std::array<Pad, gp::kSlots> pads_{};

    struct VirtualKey {
        int handle;
        double x, y, w, h;
        int key;
    };
    std::vector<VirtualKey> virtualKeys_;
    int nextVirtualHandle_ = 1;
};

} // namespace eng
