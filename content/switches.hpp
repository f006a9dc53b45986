#pragma once
// The floor switch and the gates. In reverse play every switch stands flipped (frame 1), and the hero must touch
// it to unflip it (frame 0); the touch also undoes what the flip did: gates move back, the roller helmet pops
// back up, in one level a rolling giant is let go, and in the world-3 boss room the laser comes on. A switch
// still flipped when the hero is more than 96 px past it is a time paradox, found by its 10-frame check.
#include "state/game_object.hpp"

inline constexpr const char* kSwitchCode = "0x02f0c11";
inline constexpr const char* kSwitchReason = "You failed to unflip a switch that you previously flipped.";

struct ObjSwitch1Down : GameObject {
    static constexpr int object = objSwitch1Down;
    using GameObject::GameObject;

    static void collisions(eng::CollisionList& c) { c.on(objPlayer, &ObjSwitch1Down::touchPlayer); }
    void create();
    void alarm0(); // the pass test, every 10 frames (never in the world-3 boss room)
    void touchPlayer(eng::Instance& player); // unflip, on every frame of contact

    bool flipped() const { return image_index == 1; }
};

// The gate that falls when the switch is touched: each frame of contact adds 6 px a frame to its fall; it stops
// with ground 1 px below it.
struct ObjGate1Up : GameObject {
    static constexpr int object = objGate1Up;
    using GameObject::GameObject;

    void step();
};

// The gate that rises (6 px a frame) when the switch is touched; it stops when the enemy reverser above it
// overlaps its mask moved 16 px right and 4 px down.
struct ObjGate1Down : GameObject {
    static constexpr int object = objGate1Down;
    using GameObject::GameObject;

    void step();
};
