#pragma once
// Ground: objBlock1 and its kinds. Every ground, wall and ceiling test of the game names objBlock1 and so finds
// all of them; they are solid, so the walkers' contact and step-out moves stop at them. A plain block has no
// events at all: a level holds about 1,500 of them, and a frame must not visit them for nothing.
#include "state/game_object.hpp"

// The plain block. The editor's platform pieces (objLEP_...) are rows with this parent and no struct of their
// own. The player is grounded when ground overlaps him moved 1 px down (isGrounded).
struct ObjBlock1 : GameObject {
    static constexpr int object = objBlock1;
    using GameObject::GameObject;
};

// Whether ground lies under `walker`: ground overlaps him moved 1 px down.
bool isGrounded(const eng::Instance& walker);

// Fragile ice: stood on, it crumbles in about 4 frames, stays away for 40 and re-forms in 10. The player sets
// `touched` when he stands on it.
struct ObjBlock3Snow : ObjBlock1 {
    static constexpr int object = objBlock3Snow;
    using ObjBlock1::ObjBlock1;

    double touched = 0;

    void create();
    void step();   // crumble, then vanish
    void alarm0(); // return to the start position, whole but at frame 5
    void alarm2(); // one re-form step
    void alarm4(); // removed in the room where the ice beyond x 2500 is not wanted
};

// Switched ice: unformed (frame 5, invisible, touched by nothing) until a switch's pickup starts its alarm 2.
struct ObjBlockSwitchedSnow1 : ObjBlock1 {
    static constexpr int object = objBlockSwitchedSnow1;
    using ObjBlock1::ObjBlock1;

    void create();
    void alarm2(); // one form step: whole 10 frames after the first
};

// Hidden blocks: faint (alpha 0.1) until the player is right under one; then shown, and its treasure comes out
// at (x + 16, y) while none of that kind exists: the first two kinds' treasures rise, the third's sinks.
struct HiddenTreasure {
    int object; // the treasure's object
    double vspeed;
    int stopAfter; // its alarm 0
};

struct ObjBlockHidden1 : ObjBlock1 {
    static constexpr int object = objBlockHidden1;
    using ObjBlock1::ObjBlock1;

    void create();
    void beginStep(); // the bump test

protected:
    virtual HiddenTreasure treasure() const { return {objHidden1, -4, 12}; }
};
struct ObjBlockHidden2 : ObjBlockHidden1 {
    static constexpr int object = objBlockHidden2;
    using ObjBlockHidden1::ObjBlockHidden1;

protected:
    HiddenTreasure treasure() const override { return {objHidden2, -4, 12}; }
};
struct ObjBlockHidden3 : ObjBlockHidden1 {
    static constexpr int object = objBlockHidden3;
    using ObjBlockHidden1::ObjBlockHidden1;

protected:
    HiddenTreasure treasure() const override { return {objHidden3, 4, 20}; }
};

// Leap-of-faith path: a block that the player stands on awards "Leap of Faith" and goes.
struct ObjBlockLeapOfFaith : ObjBlock1 {
    static constexpr int object = objBlockLeapOfFaith;
    using ObjBlock1::ObjBlock1;

    void beginStep();
};

// Standing on the destroyer removes every leap-of-faith block; it is not there once the award is owned.
struct ObjBlockLeapOfFaithDestroyer : ObjBlock1 {
    static constexpr int object = objBlockLeapOfFaithDestroyer;
    using ObjBlock1::ObjBlock1;

    void create();
    void beginStep();
};

// Whether the player stands on `block`: he overlaps the block's shape moved 1 px above its top.
bool playerStandsOn(const eng::Instance& block);
