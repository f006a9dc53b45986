#pragma once
// The returning projectiles. In reverse play a fireball or a hammer comes back out of the enemy it once killed
// and flies to the player, who must catch it inside its catch window (where it is drawn lit and flies slower);
// one that falls too far behind the player is a time paradox. A caught projectile never raises one.
//   objPlayerBullet1  the fireball: flies straight to the left; stands still while a tip is open
//   objPlayerHammer1  the hammer: thrown in an arc, bounces on the ground, spins; ignores the dialog pause
// Its removal (caught, or out of the room) sounds like a throw and lets the room controller settle
// global.canCatchAmmo 5 frames later.
#include "state/game_object.hpp"

// The catch window around the player and the catch inputs both projectiles share.
struct ReturningProjectile : GameObject {
    using GameObject::GameObject;

    void destroy();

  protected:
    struct Window {
        double behind, ahead; // x from player x - behind to player x + ahead, both open
        double above, below;  // y from the player's box top - above to its bottom + below, both closed
    };
    bool insideWindow(const eng::Instance& player, const Window& w) const;
    // The catch inputs of this frame: Z or the gamepad's trigger, a left press, a right press (desktop).
    bool keyOrTrigger() const;
    bool leftPress() const;
    bool rightPressOnDesktop() const;
};

struct ObjPlayerBullet1 : ReturningProjectile {
    static constexpr int object = objPlayerBullet1;
    using ReturningProjectile::ReturningProjectile;

    static constexpr Window kWindow{64, 128, 0, 0};
    static constexpr double kFailBehind = 34;
    static constexpr double kLitSlowdown = 1.25;

    void create(); // the fireball tip in its room
    void alarm0(); // the tip holds the fireball and the burned gnomes
    void step();
    void outsideRoom();
    void draw();
};

struct ObjPlayerHammer1 : ReturningProjectile {
    static constexpr int object = objPlayerHammer1;
    using ReturningProjectile::ReturningProjectile;

    static constexpr Window kWindow{128, 180, 128, 128};
    static constexpr double kFailBehind = 182;
    static constexpr double kSpeed = -12, kLitSpeed = -9;
    static constexpr double kBounceLoss = 1.15;

    void create();
    void beginStep(); // the bounce
    void step();
    void outsideRoom();
    void draw();
};
