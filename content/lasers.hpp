#pragma once
// The laser of the world-3 boss room. The floor switch turns the right emitter on; within 5 frames it makes a
// beam reaching `length` px to its right, which fades in. The boss's missile crosses the beam, which removes
// it, turns the emitter off and flips the switch back. The boss also moves the emitters and leaves fading
// copies (the ghosts) where they stood.
#include "state/game_object.hpp"

struct ObjLaserDispencerRight : GameObject {
    static constexpr int object = objLaserDispencerRight;
    using GameObject::GameObject;

    double activated = 0;
    double length = 160;
    eng::InstanceId myLaser = 0; // its current beam; 0: none yet

    void create();
    void alarm0(); // every 5 frames: a beam when on and none is there
    // A room may give an emitter its own reach: `length` (a number above 0) in its room-file line.
    bool setRoomField(std::string_view name, std::string_view value) override;
};

struct ObjLaserBeam1 : GameObject {
    static constexpr int object = objLaserBeam1;
    using GameObject::GameObject;

    void create();
    void alarm0(); // every 2 frames: fades in and takes its own emitter's length
    void draw();
};

// The fading copy of an emitter; objLaserDispencerLeftGhost is the same with the other emitter's picture.
struct ObjLaserDispencerRightGhost : GameObject {
    static constexpr int object = objLaserDispencerRightGhost;
    using GameObject::GameObject;

    void create();
    void alarm0(); // 0.12 fainter every 3 frames; gone at 0
};
