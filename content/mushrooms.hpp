#pragma once
// Mushrooms: trampolines. A landing on the cap bounces the player (myjump x mypower). The first run jumped on
// every ordinary mushroom, so passing one (96 px) without a bounce is a time paradox; the super mushroom is
// optional.
#include "state/game_object.hpp"

inline constexpr const char* kMushroomCode = "0x00b02";
inline constexpr const char* kMushroomReason = "You passed a mushroom which you previously jumped on.";

struct ObjMushroom1 : GameObject {
    static constexpr int object = objMushroom1;
    using GameObject::GameObject;

    double mypower = 1;
    double canCollide = 1;
    double touched = 0;
    double displayedhelp = 0;

    static void collisions(eng::CollisionList& c) { c.on(objPlayer, &ObjMushroom1::touchPlayer); }
    void create();
    void alarm0(); // armed again
    void alarm1(); // standing again
    void alarm2(); // the mushroom tip of the mushroom rain level, every 3 frames
    void alarm3(); // the pass test, every 10 frames
    void touchPlayer(eng::Instance& player);
};

struct ObjSuperShroom1 : ObjMushroom1 {
    static constexpr int object = objSuperShroom1;
    using ObjMushroom1::ObjMushroom1;

    void create(); // no pass test: it sets no alarm
};
