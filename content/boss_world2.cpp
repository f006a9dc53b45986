#include "content/boss_world2.hpp"

#include "platform/engine/real.hpp"
#include "play/player.hpp"
#include "play/tip_dialog.hpp"
#include "state/registration.hpp"

namespace {

constexpr int kFirstFade = 15;  // the bar starts to show 15 frames into the room
constexpr int kHurtFrames = 15; // a stomped boss is untouchable this long, then takes off
constexpr int kLegFrames = 40;  // each leg of its flight
constexpr int kHoverFrames = 10;
constexpr int kAimFrames = 8;
constexpr int kFirstSwallowCheck = 10;
constexpr int kSwallowCheckEvery = 5;
constexpr int kSleepFrames = 310;
constexpr int kShootFrames = 10; // the swallowing picture shows this long
constexpr int kCooldownFrames = 30;
constexpr int kFillEvery = 2;
constexpr int kSpeechDelay = 15;
constexpr int kFadeOutEvery = 2;
constexpr double kReviveAnimation = 0.15;
constexpr double kReleasedAnimation = 0.25;
constexpr int kKeyZ = 'Z';

constexpr std::uint64_t kFlightSeed = 524300648430; // the stream of the fight as the replays know it

const char* const kSpeech = "BIG BAD SQUID:##brr... so cold. hey, isn't that a red hot chilipepper???##COME HERE "
                            "CHILIPEPPER!#I NEED YOU TO WARM ME!##";

// The headings of its flight, and the ones that turn it back into the arena from the left and from the right
// (215 on the right, not the mirror of 315: it climbs back a little steeper than it sinks).
double flightHeading(eng::Random& r) {
    return r.choose({0.0, 180.0, 90.0, 135.0, 45.0});
}
double headingFromLeft(eng::Random& r) {
    return r.choose({0.0, 45.0, 315.0});
}
double headingFromRight(eng::Random& r) {
    return r.choose({180.0, 135.0, 215.0});
}

void stopOtherMusicAndLoop(eng::World& w, const Global& g, int track) {
    for (int other : {g.musictrackHappyEnding, g.musictrackCredits, g.musictrackBoss1, g.musictrackBoss2,
                      g.musictrackBoss3, g.musictrackWorld1, g.musictrackWorld3, g.musictrackWorld5})
        w.sound.stop(other);
    w.sound.loop(track);
}

} // namespace

// ---------------------------------------------------------------- the boss

void ObjBoss1::create() {
    eng::World& w = world();
    if (global.speedRunnerMode == 1) global.currentWorld = 2;
    if (w.sound.isPlaying(global.musictrackMainTheme)) w.sound.stop(global.musictrackMainTheme);
    w.backgrounds[2].xscale = 1.35;
    hpCurrent = 0;
    dead = 0;
    hpToAdd = 0;
    myhp = 0;
    hpAlpha = 0;
    myspeed = boss1::kFlySpeed;
    mydir = 1;
    swallowedfire = 1;
    canCollide = 1;
    sprite_index = sprBoss1Dead;
    alarm[11] = kFirstFade;
    flight.setSeed(kFlightSeed);
}

void ObjBoss1::step() {
    eng::World& w = world();
    eng::Random& r = flight;
    // Outside the arena it turns back in; a heading set while it stands still does not move it.
    if (x < boss1::kBandLeft) direction = headingFromLeft(r);
    if (x > boss1::kBandRight) direction = headingFromRight(r);
    if (y < boss1::kBandTop)
        direction = 270;
    else if (y > boss1::kBandBottom)
        direction = 90;
    // Asleep it sinks to the floor, whatever the rules above set.
    if (sprite_index == sprBoss1Sleep) vspeed = y < boss1::kSleepY ? boss1::kSinkSpeed : 0;
    if (sprite_index != sprBoss1Dead)
        if (const eng::Instance* hero = w.first(objPlayer)) mydir = x < hero->x ? -1 : 1;
    if (sprite_index == sprBoss1Hurt) {
        speed = 0;
        mask_index = sprNothing;
    } else {
        mask_index = sprBoss1Mask;
    }
}

void ObjBoss1::flyOff() {
    direction = flightHeading(flight);
    speed = myspeed;
}

void ObjBoss1::alarm0() {
    sprite_index = sprBoss1Idle;
    flyOff();
    alarm[1] = kLegFrames;
}

void ObjBoss1::alarm1() {
    sprite_index = sprBoss1Idle;
    flyOff();
    alarm[2] = kLegFrames;
}

void ObjBoss1::alarm2() {
    speed = 0;
    alarm[3] = kHoverFrames;
}

void ObjBoss1::alarm3() {
    alarm[4] = kAimFrames;
}

void ObjBoss1::alarm4() {
    eng::World& w = world();
    // The fireball comes up below where the hero is now, however far from the boss that is.
    if (const eng::Instance* hero = w.first(objPlayer)) {
        w.instanceCreate(hero->x, w.room_height + boss1::kFireballDepth, objBoss1Bullet1);
        swallowedfire = 0;
    }
    alarm[5] = kFirstSwallowCheck;
}

void ObjBoss1::alarm5() {
    if (swallowedfire == 1) {
        flyOff();
        alarm[6] = kLegFrames;
    } else {
        alarm[5] = kSwallowCheckEvery;
    }
}

void ObjBoss1::alarm6() {
    speed = 0;
    sprite_index = sprBoss1Sleep;
    alarm[0] = kSleepFrames;
}

void ObjBoss1::alarm7() {
    canCollide = 1;
}

void ObjBoss1::alarm8() {
    if (eng::realGt(hpToAdd, 0)) {
        myhp += boss1::kFillStep;
        hpToAdd -= boss1::kFillStep;
        alarm[8] = kFillEvery;
        return;
    }
    if (hpCurrent >= boss1::kStompsToRevive - 1 && dead == 1) {
        world().instanceCreate(x, y, objBoss1Dummy);
        instanceDestroy();
    }
}

void ObjBoss1::alarm10() {
    sprite_index = sprBoss1Idle;
}

void ObjBoss1::alarm11() {
    if (fadeInStep()) alarm[11] = bossbar::kFadeEvery;
}

void ObjBoss1::touchPlayer(eng::Instance& other) {
    if (canCollide != 1) return;
    auto* hero = dynamic_cast<ObjPlayer*>(&other);
    if (!hero) return;
    eng::World& w = world();
    const bool stomp = hero->vspeed > 0 && hero->y < bbox_top();
    const bool lying = sprite_index == sprBoss1Dead || sprite_index == sprBoss1Sleep;
    if (stomp && lying) {
        // Each stomp gives a quarter of the bar back; the first also starts the boss music.
        if (global.musicOn == 1 && !w.sound.isPlaying(global.musictrackBoss2))
            stopOtherMusicAndLoop(w, global, global.musictrackBoss2);
        if (hpCurrent < boss1::kStompsToRevive - 1)
            hpCurrent += 1;
        else
            dead = 1;
        hpToAdd = boss1::kStompGift;
        alarm[8] = kFillEvery;
        image_speed = kReviveAnimation;
        hero->vspeed = -hero->myjump;
        if (sprite_index != sprBoss1Hurt) {
            alarm[0] = kHurtFrames;
            sprite_index = sprBoss1Hurt;
            if (global.soundsOn == 1) w.sound.play(sndEnemyRevive1);
        }
        return;
    }
    if (stomp) {
        // Landing on the awake boss is something the first run never did.
        if (hero->canBeHurt == 1) {
            if (global.soundsOn == 1) w.sound.play(sndPlayerDie1);
            scrPlayerDamage(*this, *hero);
        }
        return;
    }
    if (sprite_index == sprBoss1Dead) return; // the lying corpse is only in the way
    if (hero->canBeHurt == 1) {
        scrPlayerDamage(*this, *hero);
    } else {
        canCollide = 0;
        alarm[7] = kCooldownFrames;
    }
}

void ObjBoss1::swallow(eng::Instance& fireball) {
    if (global.soundsOn == 1) world().sound.play(sndEnemyShoot1);
    swallowedfire = 1;
    sprite_index = sprBoss1Shoot;
    alarm[10] = kShootFrames;
    fireball.instanceDestroy();
}

void ObjBoss1::draw() {
    eng::World& w = world();
    // Alive it shivers with cold: a pixel to each side, every other frame.
    const double shiver = sprite_index == sprBoss1Dead ? 0 : (w.frame() / 2) % 2 == 0 ? 1 : -1;
    w.draw.spriteExt(sprite_index, image_index, x + shiver, y, mydir, 1, 0, 0xFFFFFF, 1);
    drawBossBar(sprBossName2, 0, 62);
}

void ObjBoss1::destroy() {
    world().destroyAll(objBoss1Bullet1);
}

// ---------------------------------------------------------------- its fireball

void ObjBoss1Bullet1::create() {
    const eng::Instance* boss = world().first(objBoss1);
    if (!boss) {
        instanceDestroy();
        return;
    }
    direction = eng::pointDirection(x, y, boss->x, boss->y);
    image_angle = direction - 180;
    speed = boss1::kFireballSpeed;
}

void ObjBoss1Bullet1::touchPlayer(eng::Instance& other) {
    auto* hero = dynamic_cast<ObjPlayer*>(&other);
    if (hero && hero->canBeHurt == 1) scrPlayerDamage(*this, *hero); // it flies on into the boss
}

void ObjBoss1Bullet1::outsideRoom() {
    // It starts below the room and comes up into it; only once it is out through the top or a side, or is
    // falling away below, has it missed. The boss waits for it, so a miss counts as swallowed and the fight
    // goes on.
    eng::World& w = world();
    const bool comingUp = y > w.room_height && vspeed < 0;
    if (comingUp) return;
    if (auto* boss = w.first<ObjBoss1>()) boss->swallowedfire = 1;
    instanceDestroy();
}

void ObjBoss1Bullet1::draw() {
    eng::World& w = world();
    // A short trail of fading embers behind it, then the ball.
    for (int k = 3; k >= 1; --k) {
        const double back = k * 9;
        w.draw.spriteExt(sprite_index, image_index + k, x - eng::lengthdirX(back, direction),
                         y - eng::lengthdirY(back, direction), 1 - k * 0.18, 1 - k * 0.18, image_angle, 0xFFFFFF,
                         0.55 - k * 0.12);
    }
    w.draw.self(*this);
}

// ---------------------------------------------------------------- the revived boss

void ObjBoss1Dummy::create() {
    eng::World& w = world();
    sprite_index = sprBoss1Revived;
    image_speed = kReviveAnimation;
    alarm[0] = kSpeechDelay;
    w.forEach(objPlayer, [](eng::Instance& p) {
        if (auto* hero = dynamic_cast<ObjPlayer*>(&p)) hero->canMove = 0;
        p.image_speed = 0;
    });
    global.hpCurrent = global.hpMax;
    w.sound.stopAll();
    myhp = bossbar::kFull;
    hpAlpha = 1;
}

void ObjBoss1Dummy::alarm0() {
    if (world().exists(objDiagInfo)) return;
    showDiagInfo(*this, sprDiagInfoBox, kSpeech, sprPortraitBigBadSquid);
}

void ObjBoss1Dummy::alarm9() {
    if (fadeOutStep()) alarm[9] = kFadeOutEvery;
}

void ObjBoss1Dummy::keyPressed(int key) {
    eng::World& w = world();
    if (key != kKeyZ || !w.exists(objDiagInfo)) return;
    w.forEach(objPlayer, [](eng::Instance& p) {
        if (auto* hero = dynamic_cast<ObjPlayer*>(&p)) {
            hero->canMove = 1;
            hero->mydir = 1;
        }
        p.image_speed = kReleasedAnimation;
    });
}

void ObjBoss1Dummy::draw() {
    eng::World& w = world();
    const double shiver = (w.frame() / 2) % 2 == 0 ? 1 : -1;
    w.draw.spriteExt(sprite_index, image_index, x + shiver, y, 1, 1, 0, 0xFFFFFF, 1);
    drawBossBar(sprBossName2, 0, 62);
}

void registerBossWorld2Objects(eng::Registry& registry) {
    registerBossWorld2Art();
    eng::bindObject<ObjBoss1>(registry, objBoss1, "objBoss1");
    eng::bindObject<ObjBoss1Bullet1>(registry, objBoss1Bullet1, "objBoss1Bullet1");
    eng::bindObject<ObjBoss1Dummy>(registry, objBoss1Dummy, "objBoss1Dummy");
}
