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

// scrScoreBgColor: the tint of a level or world button for its medal (myscore 0 to 3); any other medal leaves
// bgColor as it was.
template <class T> void scrScoreBgColor(T& self) {
    const Global& g = self.global;
    const int medal = static_cast<int>(self.myscore);
    if (medal != self.myscore) return;
    switch (medal) {
    case 0: self.bgColor = g.btnColorNone; break;
    case 1: self.bgColor = g.btnColorBronze; break;
    case 2: self.bgColor = g.btnColorSilver; break;
    case 3: self.bgColor = g.btnColorGold; break;
    default: break;
    }
}

// scrSecondsToMinutes on the calling instance: totalseconds keeps the number, mins and secs the two halves as
// shown, and myTotalTime becomes the text "mm:ss".
template <class T> void scrSecondsToMinutes(T& self, double seconds) {
    MinutesAndSeconds t = scrSecondsToMinutes(seconds);
    self.totalseconds = seconds;
    self.mins = t.mins;
    self.secs = t.secs;
    self.myTotalTime = t.text;
}

// scrWobbleFunction: one frame of the rocking started by setting wobble to wobbletime. The swing turns through
// the caller's alarm 1 (which sets down to 1) and alarm 2 (which sets down to 0); at rest the angle is 0.
template <class T> void scrWobbleFunction(T& self) {
    if (self.wobble > 0) {
        if (self.down == 0) {
            if (self.image_angle > -self.threshold) self.image_angle = self.image_angle - self.rotspeed;
            else if (self.alarm[1] <= 0) self.alarm[1] = static_cast<int>(self.waitdelay);
        }
        if (self.down == 1) {
            if (self.image_angle < self.threshold) self.image_angle = self.image_angle + self.rotspeed;
            else if (self.alarm[2] <= 0) self.alarm[2] = static_cast<int>(self.waitdelay);
        }
        self.wobble -= 1;
    } else {
        self.wobble = 0;
        self.image_angle = 0;
    }
}

// The pulse of the level-30 buttons and the world tiles, one step: down from full size by growSpeed to
// growThreshold, a rest of pauseDuration1 frames (the caller's alarm 3 then sets growing 1 and clears paused),
// back up by 0.01 to full size, a rest of pauseDuration2 frames (alarm 4 clears growing and paused). Sizes are
// compared with a small tolerance, since steps of 0.01 land on the bounds only up to rounding.
template <class T> void scrPulseStep(T& self) {
    constexpr double tolerance = 1e-6;
    auto same = [](double a, double b) { return a - b < tolerance && b - a < tolerance; };
    if (self.image_xscale > self.growThreshold + tolerance && self.growing == 0 && self.paused == 0) {
        self.image_xscale = self.image_xscale - self.growSpeed;
        self.image_yscale = self.image_yscale - self.growSpeed;
    }
    if (self.image_xscale < 1 - tolerance && self.growing == 1 && self.paused == 0) {
        self.image_xscale = self.image_xscale + 0.01;
        self.image_yscale = self.image_yscale + 0.01;
    }
    if (same(self.image_xscale, self.growThreshold) && self.paused == 0) {
        self.paused = 1;
        self.alarm[3] = static_cast<int>(self.pauseDuration1);
    }
    if (same(self.image_xscale, 1) && self.growing == 1 && self.paused == 0) {
        self.paused = 1;
        self.alarm[4] = static_cast<int>(self.pauseDuration2);
    }
}
