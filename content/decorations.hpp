#pragma once
// Decorations that change face once a time paradox has been raised (frame 0 before, 1 after), and the cyclops
// eye that watches the hero.
#include "state/game_object.hpp"

struct ObjCactus1Western : GameObject {
    static constexpr int object = objCactus1Western;
    using GameObject::GameObject;

    void create();
    void alarm0(); // face, again every 10 frames
};

struct ObjSnail2 : ObjCactus1Western {
    static constexpr int object = objSnail2;
    using ObjCactus1Western::ObjCactus1Western;

    void create();
    void alarm1(); // removed in the room where the snails beyond x 2500 are not wanted
};

// A cloud that drifts; it stands still while a dialog pauses the level.
struct ObjCloud2 : GameObject {
    static constexpr int object = objCloud2;
    using GameObject::GameObject;

    double myhspeed = 0;

    void create();
    void alarm0(); // face and drift, again every 10 frames
};

// The eye of the cyclops in the background: 12 px from its socket towards where the hero was last frame.
struct ObjCyclopEye : GameObject {
    static constexpr int object = objCyclopEye;
    using GameObject::GameObject;

    double len = 12;

    void step();
};
