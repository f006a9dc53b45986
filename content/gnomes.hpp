#pragma once
// Garden gnomes, the enemies of world 1, one object for each thing the first run did to a gnome:
//   objJabbaBasic        lived: jump over it; a stomp kills it (a paradox once he is past), any other touch hurts
//   objJabbaBasicDead    was stomped: stomp the corpse before passing it and it gets up and walks away
//   objJabbaBasicBurned  was burned: once he is past, it burns backwards and sends the fireball back to him
//   objJabbaBasicPre     the prologue's gnome, killed in the forward run; in reverse play a dead gnome
// The western twins reuse these with other numbers (pass distance, animation speeds).
#include "content/enemy_protocol.hpp"

// The pictures a gnome is drawn with; the cowboy gnome has his own.
struct GnomeLook {
    int walk = sprJabbaBasicWalk;
    int die = sprJabbaBasicDie1;
    int corpse = sprJabbaBasicDie2; // frame 0 the corpse, then its revival
};

struct ObjJabbaBasic : Enemy {
    static constexpr int object = objJabbaBasic;
    using Enemy::Enemy;

    GnomeLook look;
    double walkAnimation = 0.13; // the walk's animation speed

    static void collisions(eng::CollisionList& c) {
        Enemy::collisions(c);
        c.on(objPlayer, &ObjJabbaBasic::touchPlayer);
    }
    void create();
    void step(); // death hold, then the pass test (also during the dialog pause)
    void touchPlayer(eng::Instance& player);

protected:
    // A stomp of the walking gnome kills it; any other handled touch hurts the player when `hurts` is set.
    void handleTouch(eng::Instance& player, bool hurts);
    void holdDeath(); // at frame 3 of the death the corpse stays and can no longer be touched
};

// The prologue gnome: in forward play an alive gnome that cannot hurt, whose first touch lets the forward player
// jump and whose tip stops every gnome; in reverse play a dead gnome stands in its place.
struct ObjJabbaBasicPre : ObjJabbaBasic {
    static constexpr int object = objJabbaBasicPre;
    using ObjJabbaBasic::ObjJabbaBasic;

    static void collisions(eng::CollisionList& c) {
        Enemy::collisions(c);
        c.on(objPlayer, &ObjJabbaBasicPre::touchPlayer);
    }
    void create();
    void alarm0(); // the cool-down ends, and the forward player may jump by himself
    void alarm1(); // the gnome tip
    void alarm2(); // every gnome stands still under the tip
    void touchPlayer(eng::Instance& player);
};

struct ObjJabbaBasicDead : Enemy {
    static constexpr int object = objJabbaBasicDead;
    using Enemy::Enemy;

    GnomeLook look;
    double passDistance = enemy::kPassDistance;
    double reviveAnimation = 0.3; // the death played backwards

    static void collisions(eng::CollisionList& c) {
        Enemy::collisions(c);
        c.on(objPlayer, &ObjJabbaBasicDead::touchPlayer);
    }
    void create();
    void step();   // revive end, then the pass test (not during the dialog pause)
    void alarm2(); // the revive tip of the prologue rooms
    void touchPlayer(eng::Instance& player);
};

struct ObjJabbaBasicBurned : Enemy {
    static constexpr int object = objJabbaBasicBurned;
    using Enemy::Enemy;

    double revived = 0;         // 1 once it has burned backwards
    eng::InstanceId myfire = 0; // the flame over it while it burns backwards; 0 for none

    void create();
    void step();   // the player 128 px past: it burns backwards; the flame follows it
    void alarm1(); // the fireball goes back to the player
};

struct ObjBurnFlame : GameObject {
    static constexpr int object = objBurnFlame;
    using GameObject::GameObject;

    void create();
};
