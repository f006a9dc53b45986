/*
 * Formats a time in seconds as padded minute and second texts, and plays the button click behind a
 * flag in the shared global state.
 */
#include "menus/menu_scripts.hpp"

#include <algorithm>
#include <cmath>

std::string twoDigits(double value) {
    long whole = static_cast<long>(std::floor(value));
    return whole < 10 && whole >= 0 ? "0" + std::to_string(whole) : std::to_string(whole);
}

MinutesAndSeconds scrSecondsToMinutes(double totalSeconds) {
    double total = std::max(0.0, std::floor(totalSeconds));
    MinutesAndSeconds out;
    // 125.7 has been floored to 125, so this gives "02", "05" and "02:05"; a negative time became
    // 0.
    out.mins = twoDigits(std::floor(total / 60));
    out.secs = twoDigits(std::fmod(total, 60));
    out.text = out.mins + ":" + out.secs;
    return out;
}

void scrBtnClickSound(GameObject& self) {
    Global& global = self.global;
    if (global.soundsOn != 1 || global.canPlayClick != 1) return;
    eng::World& w = self.world();
    w.sound.play(sndBtnClick);
    global.canPlayClick = 0;
    if (eng::Instance* controller = w.first(objController)) controller->alarm[10] = 5;
}
