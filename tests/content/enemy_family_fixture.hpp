#pragma once
// A level room for the penguin, squid, western and giant enemies: the hero starts far to the right, sounds are
// on, and a stomp falls onto an enemy's top from 16 px above it.
#include <string>

#include "tests/content/content_fixture.hpp"

namespace contenttest {

struct EnemyRoom : ContentRoom {
    static constexpr const char* kHeroAway = "instance objPlayer 1500 300\n";

    // The game's start-up resets the globals: the test sets its own after it.
    void startWith(const std::string& enemies, int room = kLevelRoom) {
        start(kHeroAway + enemies, room);
        global().soundsOn = 1;
        // The view follows the hero (the lords' balls and the balls' removal read it).
        world().viewsEnabled = true;
        world().views[0].visible = true;
    }
    // A row of ground blocks whose top is at `top`, from x0 to x1.
    static std::string ground(double x0, double x1, double top) {
        std::string text;
        for (double x = x0; x < x1; x += 32)
            text += "instance objBlock1 " + std::to_string(static_cast<int>(x)) + " " +
                    std::to_string(static_cast<int>(top)) + "\n";
        return text;
    }
    // Falls onto a top at (x, top) as it will stand after this frame's motion, then steps away; returns his
    // vertical speed after the landing.
    double stompOn(double x, double top) {
        hold(x - 16, top - 16, 4);
        runFrames(1);
        const double bounce = hero()->vspeed;
        hold(1500, 300);
        return bounce;
    }
    bool failedAt(long f, const char* code) { return reported(std::to_string(f) + " failure " + code); }
    template <class T> T* first() { return world().first<T>(T::object); }
};

} // namespace contenttest
