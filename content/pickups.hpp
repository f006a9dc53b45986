#pragma once
// Put-back pickups: what the first run took stands faint (alpha 0.35) where it was taken, and the hero gives it
// back by touching it there, which makes it whole (alpha 1). A mask or helmet is given back only by the form that
// wears it, and turns that form back into the plain hero; the extra life is given back by any player object and
// costs a hit point. Passed by more than 96 px while still faint, a pickup is a time paradox.
#include "state/game_object.hpp"

inline constexpr const char* kPowerupNotPutBackCode = "01x0ec04";
inline constexpr const char* kExtraLifeNotPutBackCode = "0x00e01";
inline constexpr const char* kExtraLifeTwiceCode = "0cx0fc11";

// A mask or helmet. Each kind names its form and its paradox text.
struct PowerupPickup : GameObject {
    using GameObject::GameObject;

    void create();
    void step(); // the pass test

protected:
    void touchForm(eng::Instance& form); // morph back: the form's own touch only
    virtual const char* reason() const = 0;
};

// The fireball mask; objPowerup1LE is a second kind of it, placed by level files, with nothing of its own.
struct ObjPowerup1 : PowerupPickup {
    static constexpr int object = objPowerup1;
    using PowerupPickup::PowerupPickup;
    static void collisions(eng::CollisionList& c) { c.on(objPlayerPowerup1, &ObjPowerup1::touchForm); }

protected:
    const char* reason() const override {
        return "You failed to put back the DRAGON MASK powerup where you originally picked it up.";
    }
};

// The roller helmet: a floor switch pops it up (vertical speed -12, alarm 0 in 12 frames); once it stops, the
// switched ice forms.
struct ObjPowerupCrouch : PowerupPickup {
    static constexpr int object = objPowerupCrouch;
    using PowerupPickup::PowerupPickup;
    static void collisions(eng::CollisionList& c) { c.on(objPlayerPowerupCrouch, &ObjPowerupCrouch::touchForm); }

    void alarm0(); // stops
    void alarm1(); // the switched ice starts to form

protected:
    const char* reason() const override {
        return "You failed to put back the ROLLER HELMET powerup where you originally picked it up.";
    }
};

struct ObjPowerupHammer : PowerupPickup {
    static constexpr int object = objPowerupHammer;
    using PowerupPickup::PowerupPickup;
    static void collisions(eng::CollisionList& c) { c.on(objPlayerPowerupHammer, &ObjPowerupHammer::touchForm); }

protected:
    const char* reason() const override {
        return "You failed to put back the MAULER MASK powerup where you originally picked it up.";
    }
};

// The extra life. It keeps its mask: every frame of overlap is a touch, and `canCollide` lets one count every
// 90 frames, so a hero who lingers on it takes it a second time.
struct ObjPlayer1UpGhost : GameObject {
    static constexpr int object = objPlayer1UpGhost;
    using GameObject::GameObject;

    double canCollide = 1;

    static void collisions(eng::CollisionList& c) { c.on(objPlayer, &ObjPlayer1UpGhost::touchPlayer); }
    void create();
    void step(); // the pass test
    void touchPlayer(eng::Instance& player);
    void alarm0(); // answers touches again
};
