#pragma once
// BIG BAD SQUID, the boss of world 2, in rooW2_Boss. The first run killed it with four stomps; played backwards
// it lies dead, and each of four stomps gives a quarter of its health bar back:
//   objBoss1        the boss: lying dead, then hurt by a stomp, flying, hovering, swallowing its fireball as it
//                   comes back up out of the bottom of the room, and asleep on the floor, which is when the next
//                   stomp can be made
//   objBoss1Bullet1 its fireball (object number 56), flying from under the hero back into the boss; it hurts
//                   the hero on the way
//   objBoss1Dummy   the revived boss, once the bar is full: it freezes the hero and speaks its line; the bar
//                   fades out after the dialog's close
#include "content/boss_bar.hpp"
#include "platform/engine/random.hpp"
#include "platform/engine/registry.hpp"

namespace boss1 {
// The arena: the boss turns back into the band x 384 .. 800, y 96 .. 500, and sleeps at y 648.
inline constexpr double kBandLeft = 384, kBandRight = 800, kBandTop = 96, kBandBottom = 500;
inline constexpr double kSleepY = 648;
inline constexpr double kSinkSpeed = 8;
inline constexpr double kFlySpeed = 6;
inline constexpr double kFireballSpeed = 8;
inline constexpr double kFireballDepth = 128; // the fireball starts this far below the room's bottom
inline constexpr double kStompGift = 150;     // bar px each stomp gives back
inline constexpr double kFillStep = 10;       // bar px every 2 frames
inline constexpr int kStompsToRevive = 4;
} // namespace boss1

struct ObjBoss1 : BossBarHolder {
    static constexpr int object = objBoss1;
    using BossBarHolder::BossBarHolder;

    double hpCurrent = 0; // stomps received, 0 to 3; the fourth sets `dead` instead
    double dead = 0;      // 1 once the fourth stomp is made
    double hpToAdd = 0;   // bar px still to be added
    double myspeed = boss1::kFlySpeed;
    double mydir = 1;         // -1 while the hero is to its right; its picture's horizontal scale
    double swallowedfire = 1; // 0 from its fireball's creation until the fireball has reached it
    double canCollide = 1;    // 0 during a 30-frame cool-down
    // Where it flies is drawn from its own stream, started anew with each fight: the fight goes the same way
    // whichever way the room is reached (from the level grid or deep in a speedrun), as the first run's did.
    eng::Random flight;

    static void collisions(eng::CollisionList& c) {
        c.on(objPlayer, &ObjBoss1::touchPlayer);
        c.on(objBoss1Bullet1, &ObjBoss1::swallow);
    }
    void create();
    void step(); // the flight rules
    void draw();
    void destroy(); // its fireballs go with it
    void alarm0();  // flight cycle: the first leg
    void alarm1();  // the second leg
    void alarm2();  // hover
    void alarm3();
    void alarm4();  // the fireball comes up from under the hero
    void alarm5();  // waits, still, until it has swallowed the fireball; then the last leg
    void alarm6();  // asleep
    void alarm7();  // touches count again
    void alarm8();  // bar fill, and the revival once the fourth quarter is in
    void alarm10(); // done swallowing
    void alarm11(); // bar fade-in
    void touchPlayer(eng::Instance& player);
    void swallow(eng::Instance& fireball);

  private:
    void flyOff(); // a new heading of the cycle at myspeed
};

struct ObjBoss1Bullet1 : GameObject {
    static constexpr int object = objBoss1Bullet1;
    using GameObject::GameObject;

    static void collisions(eng::CollisionList& c) { c.on(objPlayer, &ObjBoss1Bullet1::touchPlayer); }
    void create();
    void outsideRoom(); // gone past the boss and out of the room: the boss counts it as swallowed
    void draw();
    void touchPlayer(eng::Instance& player);
};

struct ObjBoss1Dummy : BossBarHolder {
    static constexpr int object = objBoss1Dummy;
    using BossBarHolder::BossBarHolder;

    void create();
    void alarm0();            // the speech
    void alarm9();            // bar fade-out step
    void keyPressed(int key); // Z while the dialog is open lets the hero walk again
    void draw();
};

void registerBossWorld2Objects(eng::Registry& registry);
// The painters of the boss, its fireball's trail and the world-2 snow backdrop.
void registerBossWorld2Art();
