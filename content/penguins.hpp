#pragma once
// Penguin soldiers and commandos, the enemies of world 2, one object for each thing the first run did to them:
//   objEnemy1               lived: jump over him; a stomp kills him (a paradox once he is past), a touch hurts
//   objEnemy2               was stomped: stomp the corpse before passing it and he walks away at once
//   objEnemy3               was burned: once the player is past, he walks off and sends the fireball back
//   objPenguinCyborgAlive   the commando's craft that lived: a stomp blows it up, which always ends in a paradox
//   objPenguinCyborgDead    the commando stomped after his craft blew up: stomped back to life he walks back,
//                           rises into the explosion's place and becomes ...
//   objPenguinCyborgDeadFly the explosion played backwards: stomp it before it is whole again
// The western twins (content/western.hpp) reuse these with their own pictures and speeds.
#include "content/enemy_protocol.hpp"

// The pictures a soldier is drawn with; the western soldier has his own.
struct SoldierLook {
    int walk = sprEnemy1Walk;
    int die = sprEnemy1Die;    // frame 1 is the dead pose
    int corpse = sprEnemy1Die2;
};

// The pictures and numbers of a commando and his craft.
struct CommandoLook {
    int fly = sprPenguinCyborgFly;
    int explosion = sprExplosion1;
    int explosionReverse = sprExplosion1Reverse;
    double flyAnimation = 0.15; // the craft's propellers, and the revived commando walking back
    int soldier = objEnemy1;              // what drops out of an exploded craft
    int craft = objPenguinCyborgDeadFly;  // what the revived commando becomes
};

struct ObjEnemy1 : Enemy {
    static constexpr int object = objEnemy1;
    using Enemy::Enemy;

    SoldierLook look;
    double touchedGround = 0; // 1 once he has landed: from then on he walks at that height

    static void collisions(eng::CollisionList& c) {
        Enemy::collisions(c);
        c.on(objPlayer, &ObjEnemy1::touchPlayer);
    }
    void create();
    void beginStep(); // the first landing, and standing out of the ground
    void step();      // death hold, pass test, then gravity until the first landing
    void touchPlayer(eng::Instance& player);
};

struct ObjEnemy2 : Enemy {
    static constexpr int object = objEnemy2;
    using Enemy::Enemy;

    SoldierLook look;

    static void collisions(eng::CollisionList& c) {
        Enemy::collisions(c);
        c.on(objPlayer, &ObjEnemy2::touchPlayer);
    }
    void create();
    void step(); // revive end, then the pass test (not during the dialog pause)
    void touchPlayer(eng::Instance& player);
};

struct ObjEnemy3 : Enemy {
    static constexpr int object = objEnemy3;
    using Enemy::Enemy;

    void create();
    void step();   // the player 128 px past: he walks off to the right
    void alarm1(); // the fireball goes back to the player
};

struct ObjPenguinCyborgAlive : Enemy {
    static constexpr int object = objPenguinCyborgAlive;
    using Enemy::Enemy;

    CommandoLook look;

    static void collisions(eng::CollisionList& c) {
        Enemy::collisions(c);
        c.on(objPlayer, &ObjPenguinCyborgAlive::touchPlayer);
    }
    void create();
    void alarm1();       // editor rooms: the hidden craft's failure
    void animationEnd(); // the explosion is over: the soldier drops out and the craft is gone
    void destroy();      // an exploded craft is what the first run did not do
    void touchPlayer(eng::Instance& player);
};

struct ObjPenguinCyborgDead : Enemy {
    static constexpr int object = objPenguinCyborgDead;
    using Enemy::Enemy;

    SoldierLook soldier;
    CommandoLook look;

    static void collisions(eng::CollisionList& c) {
        Enemy::collisions(c);
        c.on(objPlayer, &ObjPenguinCyborgDead::touchPlayer);
    }
    void create();
    void step();   // revive end, pass test while he lies
    void alarm1(); // he rises
    void alarm2(); // he stops where the craft blew up
    void alarm3(); // the explosion starts playing backwards around him
    void touchPlayer(eng::Instance& player);
};

struct ObjPenguinCyborgDeadFly : Enemy {
    static constexpr int object = objPenguinCyborgDeadFly;
    using Enemy::Enemy;

    CommandoLook look;
    double beenHit = 0; // 1 once the player has stomped the reverse explosion

    static void collisions(eng::CollisionList& c) {
        Enemy::collisions(c);
        c.on(objPlayer, &ObjPenguinCyborgDeadFly::touchPlayer);
    }
    void create();
    void step();    // re-assembly, then the whole craft flies on; in the editor outside a playtest it goes
    void fly();
    void destroy(); // a craft that goes away is a paradox too
    void touchPlayer(eng::Instance& player);
};
