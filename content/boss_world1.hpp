#pragma once
// The world-1 boss, MR. DEATHBUNNY, met twice:
//   objBoss2DummyPre  the prologue: he stands, speaks, and dies under one stomp of the forward hero, played as
//                     his getting-up run backwards into his lying pose; his bar drains, then fades
//   objBoss2          reverse play undoes that kill: he lies dead, one stomp revives him, his bar fills instead
//                     of emptying, and while he gets up his touch hurts
//   objBoss2Dummy     the revived boss that takes his place once he stands: it freezes the hero and speaks; the
//                     speech's close (the tip dialog) fades its bar out and lets the hero walk on
// Each draws the shared boss bar under the name MR. DEATHBUNNY.
#include "content/boss_bar.hpp"

namespace boss2 {
inline constexpr int kOpeningNoJump = 5;     // from this frame on the hero cannot jump
inline constexpr int kBarShows = 90;         // the bar's fade-in begins, and the hero is made to jump once
inline constexpr int kCooldown = 90;         // frames after a touch during which no touch counts
inline constexpr int kFillEvery = 2;         // frames between two steps of the fill or the drain
inline constexpr double kFillStep = 25;      // px a fill or drain step adds or takes
inline constexpr double kReviveAnimation = 0.08; // the lying boss stirring back to life
inline constexpr double kGetUpAnimation = 0.25;
inline constexpr double kStandAnimation = 0.15; // the standing boss of both scenes
inline constexpr int kRevivedSpeech = 15;    // frames from the revived boss's creation to its speech
inline constexpr int kPrologueSpeech = 90;   // frames from the prologue's start to the boss's speech
inline constexpr int kDrainDelay = 5;        // frames from the prologue stomp to the drain's first step
inline constexpr double kDyingFrom = 4;      // the prologue stomp shows this frame of the getting-up
inline constexpr double kDyingAnimation = -0.15;
inline constexpr double kLyingBelow = 1.25;  // the backwards death reaches the lying pose below this frame
extern const char* const kSpeech;
} // namespace boss2

// What the three share: the bar under this boss's name.
struct DeathBunny : BossBarHolder {
    using BossBarHolder::BossBarHolder;

    void drawBar() { drawBossBar(sprBossName1, 4, 62); }
    void playSound(int sound) const; // only while sounds are on
    // The speech through the tip and story dialog; nothing when a dialog is already open.
    void speak();
    // The hero's stomp: he falls and his y is above the top of this boss's box.
    bool isStomp(const eng::Instance& hero) const;
    void bounce(eng::Instance& hero) const; // vspeed -myjump / 2
};

struct ObjBoss2 : DeathBunny {
    static constexpr int object = objBoss2;
    using DeathBunny::DeathBunny;

    double canCollide = 1; // 0 during the cool-down after a touch

    static void collisions(eng::CollisionList& c) { c.on(objPlayer, &ObjBoss2::touchPlayer); }
    void create();
    void step();    // the collision shape of its picture; after a failure it stands idle
    void alarm0();  // the hero can no longer jump
    void alarm7();  // the cool-down ends
    void alarm9();  // one step of the bar's fill
    void alarm11(); // one step of the bar's fade-in, with the hero's one forced jump
    void touchPlayer(eng::Instance& hero);
    void animationEnd(); // the revival: lying, getting up, standing
    void draw();
};

struct ObjBoss2Dummy : DeathBunny {
    static constexpr int object = objBoss2Dummy;
    using DeathBunny::DeathBunny;

    void create();
    void alarm0(); // the speech
    void alarm2(); // a step of the fade-in
    void alarm3(); // a step of the fade-out
    void draw();
};

struct ObjBoss2DummyPre : DeathBunny {
    static constexpr int object = objBoss2DummyPre;
    using DeathBunny::DeathBunny;

    static void collisions(eng::CollisionList& c) { c.on(objPlayerPre, &ObjBoss2DummyPre::touchPlayer); }
    void create();
    void step();   // the backwards death and what follows it
    void alarm0(); // the hero stops and the boss speaks
    void alarm1(); // a step of the drain
    void alarm2(); // a step of the fade-in
    void alarm3(); // a step of the fade-out, once the bar is empty
    void touchPlayer(eng::Instance& hero);
    void draw();
};

void registerBossWorld1Objects(eng::Registry& registry);
// The boss on the character rig and his sounds.
void registerBossWorld1Art();
