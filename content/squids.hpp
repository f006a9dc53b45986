#pragma once
// Squid troopers and squid lords, the enemies of world 3, one object for each thing the first run did to them:
//   objSquidBasic          lived: it flies left; a stomp kills it (a paradox once he is past), a touch hurts
//   objSquidBasicDead      was stomped: its corpse rises as the player nears; stomped, it flies off at once
//   objSquidBasicMauledFly was hit by the hammer: it rises, revives and throws the hammer back to the player
//   objSquidCyborgAlive    the lord that lived: its laser balls fly back from the player's side into its gun
//   objSquidCyborgDead     the lord's wreck: stomped, it re-assembles into a lord
//   objSquidBall1          a laser ball on its way back into its lord; touching it hurts
// The western twins (content/western.hpp) reuse these with their own pictures and numbers.
#include "content/enemy_protocol.hpp"

// The pictures a trooper is drawn with.
struct TrooperLook {
    int fly = sprSquidBasicFly;
    int die = sprSquidBasicDie1;   // frame 1 is its dead pose; also its revival
    int corpse = sprSquidBasicDie2;
};

// The pictures and numbers of a lord, its wreck and its balls.
struct LordLook {
    int fly = sprSquidCyborgFly;
    int shoot = sprSquidCyborgShoot;
    int die = sprSquidCyborgDie1;    // frame 4 is the wreck
    int wreck = sprSquidCyborgDie2;  // the placed wreck, and its re-assembly
    int mask = sprSquidCyborgMask;   // the lord answers touches only with this mask
    int ball = objSquidBall1;
    int lord = objSquidCyborgAlive;  // what a re-assembled wreck becomes
    double ammospeed = 13;
    bool contactAtOnce = false;      // answers touches from its creation (else after 60 frames)
    bool slowFirstCheckRoom = true;  // the first ball check waits 90 frames in the room where it must
    bool reassembleAtFrame4 = false; // the wreck is whole when its frame reaches 4 (else past frame 3)
};

struct ObjSquidBasic : Enemy {
    static constexpr int object = objSquidBasic;
    using Enemy::Enemy;

    TrooperLook look;

    static void collisions(eng::CollisionList& c) {
        Enemy::collisions(c);
        c.on(objPlayer, &ObjSquidBasic::touchPlayer);
    }
    void create();
    void step(); // the death fall, then the pass test (also during the dialog pause)
    void touchPlayer(eng::Instance& player);
};

struct ObjSquidBasicDead : Enemy {
    static constexpr int object = objSquidBasicDead;
    using Enemy::Enemy;

    TrooperLook look;

    static void collisions(eng::CollisionList& c) {
        Enemy::collisions(c);
        c.on(objPlayer, &ObjSquidBasicDead::touchPlayer);
    }
    void create();
    void step(); // revive end, pass test, the rise as the player nears
    void touchPlayer(eng::Instance& player);
};

struct ObjSquidBasicMauledFly : Enemy {
    static constexpr int object = objSquidBasicMauledFly;
    using Enemy::Enemy;

    void create();
    void step();   // revive end, the rise as the player nears
    void alarm1(); // it revives
    void alarm2(); // the hammer goes back to the player
};

struct ObjSquidCyborgAlive : Enemy {
    static constexpr int object = objSquidCyborgAlive;
    using Enemy::Enemy;

    LordLook look;
    double canShoot = 1;              // 0 for 180 frames after a ball was sent
    double ammospeed = 13;
    eng::InstanceId mybullet = -100;  // its latest ball, the only one it catches; -100 for none

    static void collisions(eng::CollisionList& c) {
        c.on(objPlayer, &ObjSquidCyborgAlive::touchPlayer);
        c.on(objSquidBall1, &ObjSquidCyborgAlive::catchBall);
    }
    void create();
    void beginStep(); // standing on the ground
    void step();      // facing the player, wreck hold, pass test, gravity
    void alarm1();    // the ball check, every 10 frames
    void alarm2();    // it may receive a ball again
    void alarm3();    // it answers touches
    void animationEnd();
    void touchPlayer(eng::Instance& player);
    void catchBall(eng::Instance& ball);
};

struct ObjSquidCyborgDead : Enemy {
    static constexpr int object = objSquidCyborgDead;
    using Enemy::Enemy;

    LordLook look;

    static void collisions(eng::CollisionList& c) { c.on(objPlayer, &ObjSquidCyborgDead::touchPlayer); }
    void create();
    void step(); // re-assembly, then the pass test while it is not yet stomped
    void touchPlayer(eng::Instance& player);
};

struct ObjSquidBall1 : Enemy {
    static constexpr int object = objSquidBall1;
    using Enemy::Enemy;

    double candestroy = 0; // 1 once it is 60 frames old: it may then leave the view for good

    static void collisions(eng::CollisionList& c) { c.on(objPlayer, &ObjSquidBall1::touchPlayer); }
    void create();
    void alarm0();
    void step();
    void outsideView();
    void touchPlayer(eng::Instance& player);
};
