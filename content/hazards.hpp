#pragma once
// Hazards: objSpikes1 (object 19) and its kinds. Any touch of the player counts while `canCollide` is 1: the
// first of an attempt raises the time paradox and restarts the room 25 frames later; every touch cools the
// hazard down for 30 frames.
#include "state/game_object.hpp"

inline constexpr const char* kHazardCode = "00x0e08";
inline constexpr const char* kHazardReason = "You picked up a coin that wasn't previously picked up.";
inline constexpr int kHazardRestartDelay = 25;
inline constexpr int kHazardCooldown = 30;

struct ObjSpikes1 : GameObject {
    static constexpr int object = objSpikes1;
    using GameObject::GameObject;

    double canCollide = 1;

    void create();
    void alarm0(); // armed again
    void alarm1(); // the restart after a touch
};

// The hazard touch, run by the player's touch of object 19 (the player objects see it: one query a frame, not
// one per hazard). It counts once per cool-down. A player or form held still (isPowerupFrozen) raises nothing.
void touchHazard(eng::Instance& player, ObjSpikes1& hazard);

struct ObjSpikes2 : ObjSpikes1 {
    static constexpr int object = objSpikes2;
    using ObjSpikes1::ObjSpikes1;

    void create();
    void alarm2(); // removed in the room where the spikes beyond x 2500 are not wanted
};

struct ObjSpikes3 : ObjSpikes1 {
    static constexpr int object = objSpikes3;
    using ObjSpikes1::ObjSpikes1;

    void roomStart(); // in the world-3 boss room the low spikes are drawn behind the scenery
};

// Icicles and spikes that fell in the first run: they fly back up (11 px a frame) once the hero is within
// 176 px and stop under the ground they hung from.
struct ObjIcecones1 : ObjSpikes1 {
    static constexpr int object = objIcecones1;
    using ObjSpikes1::ObjSpikes1;

    double still = 1;
    double canStop = 0;

    void create();
    void step();
    void alarm0(); // may stop from now on; replaces the hazard's re-arm, so a touched one stays harmless
};

struct ObjUpSpikes3 : ObjIcecones1 {
    static constexpr int object = objUpSpikes3;
    using ObjIcecones1::ObjIcecones1;
};
