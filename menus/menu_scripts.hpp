#pragma once
// Small scripts that the menus share with the level rooms: the rocking values, a time as minutes and seconds,
// and the throttled button click.
#include <string>

#include "state/game_object.hpp"

// scrWobbleValue: the rocking animation's starting values, set on the calling instance's fields.
template <class T> void scrWobbleValue(T& self) {
    self.down = 0;
    self.threshold = 5;
    self.rotspeed = 6;
    self.waitdelay = 1;
    self.wobble = 0;
    self.wobbletime = 8;
}

// scrSecondsToMinutes: a time in seconds as two-digit minutes and seconds ("07", "12") and "mm:ss".
struct MinutesAndSeconds {
    std::string mins;
    std::string secs;
    std::string text; // mins + ":" + secs
};
MinutesAndSeconds scrSecondsToMinutes(double totalSeconds);
// A whole number as a text with a leading "0" below 10.
std::string twoDigits(double value);

// scrBtnClickSound: plays the click at most once in 5 frames (the room controller's alarm 10 lets it sound
// again); silent while sounds are off.
void scrBtnClickSound(GameObject& self);
