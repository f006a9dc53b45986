#include "platform/engine/input.hpp"

#include <algorithm>
#include <bit>
#include <cstring>

namespace eng {

namespace {
// Eight bools (bytes of 0 or 1, the first at the lowest address) as eight bits, the first the lowest: each
// byte's bit is moved to its place in the top byte by one multiplication, with no carries between them.
std::uint64_t bytesToBits(std::uint64_t bytes) {
    if constexpr (std::endian::native == std::endian::little) return (bytes * 0x0102040810204080ULL) >> 56;
    std::uint64_t bits = 0;
    for (int i = 0; i < 8; ++i) bits |= ((bytes >> (8 * i)) & 1) << (7 - i);
    return bits;
}

// out = a or b, for arrays of bools (bytes of 0 or 1), eight at a time.
template <std::size_t N>
void orEach(std::array<bool, N>& out, const std::array<bool, N>& a, const std::array<bool, N>& b) {
    std::size_t k = 0;
    for (; k + 8 <= N; k += 8) {
        std::uint64_t x, y;
        std::memcpy(&x, &a[k], 8);
        std::memcpy(&y, &b[k], 8);
        x |= y;
        std::memcpy(&out[k], &x, 8);
    }
    for (; k < N; ++k)
        out[k] = a[k] || b[k];
}

// Whether any real key code (from 2 up: 0 and 1 are "no key" and "any key") is set, eight codes at a time.
bool anyRealKey(const std::array<bool, key::kCount>& keys) {
    std::uint64_t any = 0;
    for (int k = 8; k < key::kCount; k += 8) {
        std::uint64_t eight;
        std::memcpy(&eight, &keys[k], 8);
        any |= eight;
    }
    for (int k = 2; k < 8; ++k)
        any |= keys[k];
    return any != 0;
}
} // namespace

void Input::keyDown(int code) {
    if (!validKey(code)) return;
    // Backspace edits the typed text as a text field expects: the last character (all its UTF-8 bytes) goes.
    if (code == key::Backspace && !keyboardString.empty()) {
        std::size_t end = keyboardString.size() - 1;
        while (end > 0 && (static_cast<unsigned char>(keyboardString[end]) & 0xC0) == 0x80) --end;
        keyboardString.erase(end);
    }
    if (!rawKey_[code]) rawKeyWentDown_[code] = true;
    rawKey_[code] = true;
}

void Input::keyUp(int code) {
    if (!validKey(code)) return;
    if (rawKey_[code]) rawKeyWentUp_[code] = true;
    rawKey_[code] = false;
}

void Input::textTyped(std::string_view utf8) {
    // A text field holds at most a few hundred characters; never let a stuck stream grow without bound.
    if (keyboardString.size() + utf8.size() <= 4096) keyboardString.append(utf8);
}

void Input::mouseMoveTo(double px, double py) {
    if (px != portX_ || py != portY_) rawMoved_ = true;
    portX_ = px;
    portY_ = py;
}

void Input::mouseDown(MouseButton b) {
    if (!rawMouse_[idx(b)]) rawMouseWentDown_[idx(b)] = true;
    rawMouse_[idx(b)] = true;
}

void Input::mouseUp(MouseButton b) {
    if (rawMouse_[idx(b)]) rawMouseWentUp_[idx(b)] = true;
    rawMouse_[idx(b)] = false;
}

void Input::wheel(int notches) { rawWheel_ += notches; }

void Input::gamepadConnect(int slot, bool connected) {
    if (slot < 0 || slot >= gp::kSlots) return;
    pads_[slot] = Pad{};
    pads_[slot].connected = connected;
}

void Input::gamepadDown(int slot, int code) {
    if (slot < 0 || slot >= gp::kSlots || !validButton(code)) return;
    Pad& p = pads_[slot];
    if (!p.raw[button(code)]) p.wentDown[button(code)] = true;
    p.raw[button(code)] = true;
}

void Input::gamepadUp(int slot, int code) {
    if (slot < 0 || slot >= gp::kSlots || !validButton(code)) return;
    Pad& p = pads_[slot];
    if (p.raw[button(code)]) p.wentUp[button(code)] = true;
    p.raw[button(code)] = false;
}

void Input::gamepadAxis(int slot, int axis, double value) {
    int a = axis - gp::AxisLH;
    if (slot < 0 || slot >= gp::kSlots || a < 0 || a >= gp::kAxisCount) return;
    pads_[slot].axis[a] = std::clamp(value, -1.0, 1.0);
}

void Input::beginFrame() {
    // A tap that went down and up between two frames still counts as a press and a release.
    pressed_ = rawKeyWentDown_;
    released_ = rawKeyWentUp_;
    orEach(held_, rawKey_, rawKeyWentDown_);
    rawKeyWentDown_.fill(false);
    rawKeyWentUp_.fill(false);
    for (int b = 0; b < 3; ++b) {
        mPressed_[b] = rawMouseWentDown_[b];
        mReleased_[b] = rawMouseWentUp_[b];
        mHeld_[b] = rawMouse_[b] || rawMouseWentDown_[b];
        rawMouseWentDown_[b] = rawMouseWentUp_[b] = false;
    }
    wheelUp_ = rawWheel_ > 0;
    wheelDown_ = rawWheel_ < 0;
    rawWheel_ = 0;
    moved_ = rawMoved_;
    rawMoved_ = false;
    for (Pad& p : pads_) {
        p.pressed = p.wentDown;
        p.released = p.wentUp;
        orEach(p.held, p.raw, p.wentDown);
        p.wentDown.fill(false);
        p.wentUp.fill(false);
    }
    // Touch keys act as their key while the left button is held inside them.
    auto touched = [&](const VirtualKey& v) {
        return mHeld_[0] && portX_ >= v.x && portX_ < v.x + v.w && portY_ >= v.y && portY_ < v.y + v.h &&
               validKey(v.key);
    };
    const bool anyVirtual = std::any_of(virtualKeys_.begin(), virtualKeys_.end(), touched);
    if (anyVirtual || anyVirtualBefore_) {
        std::array<bool, key::kCount> virtualHeld{};
        for (const VirtualKey& v : virtualKeys_)
            if (touched(v)) virtualHeld[v.key] = true;
        for (int k = 0; k < key::kCount; ++k) {
            if (virtualHeld[k] && !virtualHeldBefore_[k] && !rawKey_[k]) pressed_[k] = true;
            if (!virtualHeld[k] && virtualHeldBefore_[k] && !rawKey_[k]) released_[k] = true;
            if (virtualHeld[k]) held_[k] = true;
        }
        virtualHeldBefore_ = virtualHeld;
        anyVirtualBefore_ = anyVirtual;
    }
    // The key codes in use, eight at a time: a byte of 0 or 1 per code, gathered into one bit per code.
    int highestPressed = -1;
    for (int word = 0; word < kInUseWords; ++word) {
        std::uint64_t bits = 0, pressedBits = 0;
        for (int part = 0; part < 8; ++part) {
            const int k = word * 64 + part * 8;
            std::uint64_t p, h, r;
            std::memcpy(&p, &pressed_[k], 8);
            std::memcpy(&h, &held_[k], 8);
            std::memcpy(&r, &released_[k], 8);
            bits |= bytesToBits(p | h | r) << (part * 8);
            pressedBits |= bytesToBits(p) << (part * 8);
        }
        inUse_[word] = bits;
        if (pressedBits) highestPressed = word * 64 + 63 - std::countl_zero(pressedBits);
    }
    // The last key pressed: the highest code pressed this frame (not the "no key" and "any key" codes).
    if (highestPressed >= 2) lastKey = highestPressed;
}

bool Input::keyPressed(int code) const {
    if (code == key::AnyKey) return anyRealKey(pressed_);
    if (code == key::NoKey) return !anyRealKey(pressed_);
    return validKey(code) && pressed_[code];
}

bool Input::keyHeld(int code) const {
    if (code == key::AnyKey) return anyRealKey(held_);
    if (code == key::NoKey) return !anyRealKey(held_);
    return validKey(code) && held_[code];
}

bool Input::keyReleased(int code) const {
    if (code == key::AnyKey) return anyRealKey(released_);
    if (code == key::NoKey) return !anyRealKey(released_);
    return validKey(code) && released_[code];
}

bool Input::gamepadConnected(int slot) const { return slot >= 0 && slot < gp::kSlots && pads_[slot].connected; }

bool Input::gamepadPressed(int slot, int code) const {
    return gamepadConnected(slot) && validButton(code) && pads_[slot].pressed[button(code)];
}

bool Input::gamepadHeld(int slot, int code) const {
    return gamepadConnected(slot) && validButton(code) && pads_[slot].held[button(code)];
}

bool Input::gamepadReleased(int slot, int code) const {
    return gamepadConnected(slot) && validButton(code) && pads_[slot].released[button(code)];
}

double Input::gamepadAxisValue(int slot, int axis) const {
    int a = axis - gp::AxisLH;
    if (!gamepadConnected(slot) || a < 0 || a >= gp::kAxisCount) return 0;
    return pads_[slot].axis[a];
}

void Input::simulateKeyPress(int code) {
    if (!validKey(code)) return;
    if (!held_[code]) pressed_[code] = true;
    held_[code] = true;
    rawKey_[code] = true;
    markInUse(code);
}

void Input::simulateKeyRelease(int code) {
    if (!validKey(code)) return;
    if (held_[code]) released_[code] = true;
    held_[code] = false;
    rawKey_[code] = false;
    markInUse(code);
}

void Input::clear() {
    pressed_.fill(false);
    held_.fill(false);
    released_.fill(false);
    inUse_.fill(0);
    mPressed_.fill(false);
    mHeld_.fill(false);
    mReleased_.fill(false);
    wheelUp_ = wheelDown_ = false;
    for (Pad& p : pads_) {
        p.pressed.fill(false);
        p.held.fill(false);
        p.released.fill(false);
    }
}

void Input::clearMouseButton(MouseButton b) {
    mPressed_[idx(b)] = mHeld_[idx(b)] = mReleased_[idx(b)] = false;
}

void Input::setPointer(double px, double py) {
    portX_ = px;
    portY_ = py;
    if (onPointerSet) onPointerSet(px, py);
}

int Input::addVirtualKey(double x, double y, double w, double h, int code) {
    virtualKeys_.push_back({nextVirtualHandle_, x, y, w, h, code});
    return nextVirtualHandle_++;
}

void Input::deleteVirtualKey(int handle) {
    std::erase_if(virtualKeys_, [handle](const VirtualKey& v) { return v.handle == handle; });
}

int Input::virtualKeyCount() const { return static_cast<int>(virtualKeys_.size()); }

} // namespace eng
