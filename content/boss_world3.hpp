#pragma once
// The world-3 boss, LUCKY JACK THE INVADER. Played backwards the fight gives the invader back its health: it
// revives by itself, walks to and fro between the enemy reversers, throws groups of four coins that fly back up
// into it out of the bottom of the room, and, while the laser beam is on, fires a missile into the beam; the
// missile destroys the beam, turns and flies back into the invader, which takes it back (+100 on the bar). The
// hero keeps switching the laser on with the floor switch, leaves the coins alone and keeps out of the
// missiles' way; touching the invader itself does nothing. After the third returning missile the revived boss
// (objBoss3Dummy) stands in its place, freezes the hero and speaks.
//
// Its cycle runs on alarms: 11 the revival, 0 the rise, 1 and 9 the walks, 2 the stop, 3 the laser check, 4 the
// shot, 5 and 7 the walk right, 6 a throw phase, 8 the end of a throw; alarm 10 is the coin thrower, every 30
// frames.
#include "content/boss_bar.hpp"
#include "platform/engine/registry.hpp"

struct ObjBoss3 : BossBarHolder {
    static constexpr int object = objBoss3;
    using BossBarHolder::BossBarHolder;

    double hpCurrent = 0;    // 1 once the bar is shown; +1 per missile taken back; at 3 the next one ends it
    double initialized = 0;  // 1 once it has revived
    double hpToAdd = 0;      // px still to add to the bar, 10 a frame
    double myspeed = 9;      // walking and rising speed
    double mydir = 1;        // -1 moving left, 1 moving right; drawn as its horizontal scale
    double coins = 0;        // throws still to make in this throw phase
    double coinsMax = 1;     // throws per phase
    double coinLoop = 1;     // throw phases left before the walk to the next laser check
    double numberOfTimes = 0; // throw phases started so far; chooses the wait before the next one

    static void collisions(eng::CollisionList& c) {
        c.on(objBlockReverseEnemy1, &ObjBoss3::touchReverser);
        c.on(objCoinTossed, &ObjBoss3::touchCoin);
        c.on(objBoss3Missile, &ObjBoss3::touchMissile);
    }
    void create();
    void step(); // the frame rules: facing, the aiming pose, a raised paradox, the bar's fill and alpha
    void alarm0();  // up from the floor
    void alarm1();  // walks left; the boss music
    void alarm2();  // stops before the laser check
    void alarm3();  // the laser check
    void alarm4();  // fires into the beam
    void alarm5();  // idle again
    void alarm6();  // a throw phase
    void alarm7();  // walks right towards the throw phase
    void alarm8();  // the last coin of a throw is back
    void alarm9();  // walks on towards the next laser check
    void alarm10(); // the coin thrower
    void alarm11(); // the revival
    void animationEnd();
    void draw();
    void touchReverser(eng::Instance& reverser);
    void touchCoin(eng::Instance& coin);
    void touchMissile(eng::Instance& missile);

private:
    bool failed() const { return global.fail != 0; }
    void takeMissileBack();
};

// The missile: out to the beam (canHurtBoss 0), through it, and back to where the invader stood (canHurtBoss 1).
// It hurts the hero on either way and flies on; one that leaves the room is gone.
struct ObjBoss3Missile : GameObject {
    static constexpr int object = objBoss3Missile;
    using GameObject::GameObject;

    double canHurtBoss = 0;

    static void collisions(eng::CollisionList& c) {
        c.on(objLaserBeam1, &ObjBoss3Missile::touchBeam);
        c.on(objPlayer, &ObjBoss3Missile::touchPlayer);
    }
    void create();
    void outsideRoom();
    void touchBeam(eng::Instance& beam);
    void touchPlayer(eng::Instance& player);
};

// The flash at the invader's cannon when it fires.
struct ObjBoss3Explosion : GameObject {
    static constexpr int object = objBoss3Explosion;
    using GameObject::GameObject;

    void create();
    void animationEnd();
};

// The revived invader: bar full, the hero frozen, the speech 15 frames on; after the dialog's close the bar
// fades out.
struct ObjBoss3Dummy : BossBarHolder {
    static constexpr int object = objBoss3Dummy;
    using BossBarHolder::BossBarHolder;

    void create();
    void alarm0(); // the speech
    void alarm1(); // a fade-out step, every 2 frames
    void draw();
};

void registerBossWorld3Objects(eng::Registry& registry);
// The painters of the invader, its missile, flash and revived pose, and of world 3's backdrop.
void registerBossWorld3Art();
