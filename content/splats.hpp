#pragma once
// The splash that a jump from oil leaves (objMudSplat, its child, is the mud's): it plays once, holds its last
// frame 10 frames and goes. One made near the hero's start (the first jump of the room) is never seen.
#include "state/game_object.hpp"

struct ObjOilSplat : GameObject {
    static constexpr int object = objOilSplat;
    using GameObject::GameObject;

    void create();
    void animationEnd(); // holds frame 3
    void alarm0();       // gone after the hold
    void alarm1();       // gone: made near the start
};
