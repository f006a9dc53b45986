/*
 * Runs the invader's fight as a chain of alarms, each handler setting up the next. Alarm 11 fades
 * the bar in and revives the invader; alarms 0 to 2 lift it, walk it left and stop it; alarms 3 to
 * 5 aim and fire if a laser beam stands; alarms 7 and 6 walk it right and start a coin throw,
 * which ends through touchCoin() and alarm 8; alarm 9 walks it on to alarm 2 again. A missile that
 * meets the beam turns back and, on touching the invader, raises hpCurrent, until ObjBoss3Dummy
 * takes its place. Handlers that return on failed() set no successor.
 */
#include "content/boss_world3.hpp"

#include "content/lasers.hpp"
#include "platform/engine/real.hpp"
#include "play/player.hpp"
#include "play/tip_dialog.hpp"
#include "state/registration.hpp"

namespace {
constexpr int kFirstThrowCheck = 10;
constexpr int kThrowCheckEvery = 30;
constexpr int kRevivalStart = 110;
constexpr int kFadeStepFrames = 2;
constexpr int kBarShownToRevival = 20;
constexpr double kReviveAnimation = 0.15;
constexpr double kRevivalHealth = 150;
constexpr double kMissileHealth = 100;
constexpr double kFillPerFrame = 10;
// The revival already sets hpCurrent to 1, so the first missile makes it 2, the second 3, and the
// third finds 3 and brings in the dummy.
constexpr int kMissilesToWin = 3;
constexpr double kBackdropScale = 1.35; // the backdrop's far layer, stretched behind the arena
constexpr int kFarLayer = 6;

constexpr int kRevivalToRise = 15;
constexpr int kRiseFrames = 38;
constexpr int kWalkLeftFrames = 40;
constexpr int kStandFrames = 70;
constexpr int kAimFrames = 36;
// Equal to kAimFrames + kAfterShotFrames (36 + 30), so alarm 5 comes 66 frames after alarm 3 with
// or without a beam.
constexpr int kNoBeamFrames = 66;
constexpr int kAfterShotFrames = 30;
constexpr int kIdleFrames = 40;
constexpr int kAfterLastCoin = 10;
constexpr int kAfterThrowsFrames = 15;
constexpr int kWalkOnFrames = 180;
constexpr double kThrowAnimation = 0.2;
constexpr double kTakeBackAnimation = 0.25;
// Frames walked right before each throw phase, by the number of phases started so far.
constexpr int kWalkBeforeThrow[] = {140, 195, 225, 185};

constexpr double kCannonDx = 24, kCannonDy = 82;
constexpr double kEmitterShift = 32;
constexpr double kReverserStepOut = 32;

constexpr double kMissileSpeed = 8;
constexpr double kMissileStepOut = 16;
constexpr double kExplosionAnimation = 0.4;

constexpr double kDummyAnimation = 0.3;
constexpr int kSpeechDelay = 15;
constexpr double kNameDy = 48;
constexpr const char* kSpeech = "LUCKY JACK THE INVADER:##we've been looking for you... your chili powers shall#"
                                "fuel our spaceships for generations! muahahahaaa!##";

// The bar lies from this far left of the view's centre to this far right of it; the invader shows through it.
constexpr double kUnderBarLeft = -348, kUnderBarRight = -252 + bossbar::kFull;
constexpr double kHighFlight = 280; // above this y the invader may be under the bar
constexpr double kThroughBar = 0.5;

void playSound(GameObject& self, int sound) {
    if (self.global.soundsOn == 1) self.world().sound.play(sound);
}

// Steps `self` along x by `dx` px at a time until no enemy reverser overlaps it, at most `limit` px.
void stepOutOfReversers(eng::Instance& self, double dx, double limit) {
    // `moved` counts steps, so `limit` is a distance in px as long as dx is 1 or -1, as both
    // callers pass.
    eng::World& w = self.world();
    for (double moved = 0; moved < limit && w.placeMeeting(self, self.x, self.y, objBlockReverseEnemy1); moved += 1)
        self.x = self.x + dx;
}

void freezeHero(eng::World& w) {
    w.forEach(objPlayer, [](eng::Instance& i) {
        if (auto* p = dynamic_cast<ObjPlayer*>(&i)) p->canMove = 0;
        i.image_speed = 0;
    });
}
} // namespace

// ---- the invader ----

void ObjBoss3::create() {
    eng::World& w = world();
    if (global.speedRunnerMode == 1) global.currentWorld = 3;
    if (w.sound.isPlaying(global.musictrackMainTheme)) w.sound.stop(global.musictrackMainTheme);
    w.backgrounds[kFarLayer].xscale = kBackdropScale;
    sprite_index = sprBoss3Dead;
    image_index = 0;
    image_speed = 0;
    // Two separate timers start here: alarm 10 keeps polling for coins to throw, while alarm 11
    // waits 110 frames and then leads through the fade-in to the revival.
    alarm[10] = kFirstThrowCheck;
    alarm[11] = kRevivalStart;
}

void ObjBoss3::step() {
    // An hspeed of 0 leaves mydir alone, so a standing invader keeps facing the way it last
    // walked; alarm 4 places the missile by it.
    if (eng::realLt(hspeed, 0)) mydir = -1;
    if (eng::realGt(hspeed, 0)) mydir = 1;
    if (sprite_index == sprBoss3Hit) {
        // Aiming: it stands still and nothing touches it.
        hspeed = 0;
        vspeed = 0;
        mask_index = sprNothing;
    } else {
        mask_index = sprBoss3Mask;
    }
    // Tested on each step, so it also cancels a walk that alarm 7 starts without testing failed()
    // itself.
    if (failed()) {
        hspeed = 0;
        speed = 0;
        sprite_index = sprBoss3Idle;
    }
    // The gifts are multiples of 10: 150 takes 15 steps and 100 takes 10. Another amount would
    // overshoot, as 25 would add 30.
    if (hpToAdd > 0) {
        myhp += kFillPerFrame;
        hpToAdd -= kFillPerFrame;
    }
    // Lower down, hpAlpha is left as it is, so this does not disturb a fade-in that runs while the
    // invader lies below that height. With a view 800 px wide at x 0, the centre is 400 and the
    // see-through band starts right of x 52.
    if (y < kHighFlight) {
        const eng::ViewInfo& v = world().views[0];
        const double centre = v.xview + v.wview / 2;
        hpAlpha = x > centre + kUnderBarLeft && x < centre + kUnderBarRight ? kThroughBar : 1;
    }
}

// Re-arms itself through three stages: fade steps every 2 frames until hpAlpha reaches 1, then
// hpCurrent goes from 0 to 1 and the full-strength bar shows for 20 frames, then the revival. The
// last stage does not re-arm it.
void ObjBoss3::alarm11() {
    if (eng::realLt(hpAlpha, 1)) {
        fadeInStep();
        alarm[11] = kFadeStepFrames;
        return;
    }
    if (hpCurrent == 0) {
        hpCurrent = 1;
        alarm[11] = kBarShownToRevival;
        return;
    }
    if (hpCurrent == 1 && initialized == 0) {
        initialized = 1;
        image_speed = kReviveAnimation;
        hpToAdd = kRevivalHealth;
        if (sprite_index != sprBoss3Idle) {
            // These 15 frames are also what the 150 px gift needs at 10 px a step, so the rise
            // begins about when the bar stops filling.
            alarm[0] = kRevivalToRise;
            sprite_index = sprBoss3Idle;
            image_index = 0;
            playSound(*this, sndEnemyRevive1);
        }
    }
}

void ObjBoss3::alarm0() {
    sprite_index = sprBoss3Idle;
    alarm[1] = kRiseFrames;
    // Up is negative y. It climbs just from its starting height, and alarm 1 ends the climb 38
    // frames later.
    if (y == ystart) vspeed = -myspeed;
}

void ObjBoss3::alarm1() {
    if (failed()) return;
    vspeed = 0;
    sprite_index = sprBoss3Idle;
    if (hspeed == 0) hspeed = -myspeed;
    alarm[2] = kWalkLeftFrames;
    eng::World& w = world();
    // A boss track that is already playing is left alone, so it does not start over; otherwise the
    // other tracks stop first so that two do not overlap.
    if (global.musicOn == 1 && !w.sound.isPlaying(global.musictrackBoss3)) {
        for (int track : {global.musictrackHappyEnding, global.musictrackCredits, global.musictrackBoss1,
                          global.musictrackBoss2, global.musictrackBoss3, global.musictrackWorld1,
                          global.musictrackWorld2, global.musictrackWorld3, global.musictrackWorld5})
            w.sound.stop(track);
        w.sound.loop(global.musictrackBoss3);
    }
}

void ObjBoss3::alarm2() {
    if (failed()) return;
    // Zeroing speed clears hspeed and vspeed together. This ends both the 40-frame walk from alarm
    // 1 and the 180-frame walk from alarm 9.
    speed = 0;
    alarm[3] = kStandFrames;
}

void ObjBoss3::alarm3() {
    if (failed()) return;
    if (world().exists(objLaserBeam1)) {
        sprite_index = sprBoss3Hit;
        image_index = 0;
        alarm[4] = kAimFrames;
    } else {
        alarm[5] = kNoBeamFrames;
    }
}

void ObjBoss3::alarm4() {
    if (failed()) return;
    eng::World& w = world();
    // Tested again because the beam may have gone during the 36 frames of aiming, and the missile
    // takes its heading from it. Alarm 5 follows either way.
    if (w.exists(objLaserBeam1)) {
        // The muzzle lies behind the middle: at x 400 the missile starts at 424 when facing left
        // and at 376 when facing right.
        w.instanceCreate(mydir == -1 ? x + kCannonDx : x - kCannonDx, y + kCannonDy, objBoss3Missile);
        if (!w.exists(objBoss3Explosion)) w.instanceCreate(x, y, objBoss3Explosion);
    }
    alarm[5] = kAfterShotFrames;
}

void ObjBoss3::alarm5() {
    if (failed()) return;
    sprite_index = sprBoss3Idle;
    alarm[7] = kIdleFrames;
}

void ObjBoss3::alarm7() {
    if (hspeed == 0) hspeed = myspeed;
    // The table has four entries, so the index stops at 3: phase 0 walks 140 frames, and a count
    // of 5 still walks 185.
    const int phase = numberOfTimes >= 3 ? 3 : static_cast<int>(numberOfTimes);
    alarm[6] = kWalkBeforeThrow[phase];
}

void ObjBoss3::alarm6() {
    if (failed()) return;
    numberOfTimes += 1;
    speed = 0;
    sprite_index = sprBoss3ShootCoins;
    image_index = 0;
    image_speed = kThrowAnimation;
    // Filling `coins` is what starts the throw: alarm 10 sees it at its next poll, up to 30 frames
    // later. No successor is set here; touchCoin() arms alarm 8 once no tossed coin is left.
    coins = coinsMax;
}

void ObjBoss3::alarm8() {
    if (failed()) return;
    sprite_index = sprBoss3Idle;
    // From the first reset on, a cycle has two throws: the first takes coinLoop from 1 to 0 and
    // goes back to alarm 7, the second finds 0, sets it to 1 again and moves on to alarm 9.
    if (coinLoop > 0) {
        coinLoop -= 1;
        alarm[7] = kIdleFrames;
    } else {
        coinLoop = 1;
        alarm[9] = kAfterThrowsFrames;
    }
}

void ObjBoss3::alarm9() {
    if (failed()) return;
    if (hspeed == 0) hspeed = myspeed;
    alarm[2] = kWalkOnFrames;
}

void ObjBoss3::alarm10() {
    eng::World& w = world();
    if (!failed() && coins > 0) {
        coins -= 1;
        // Four coins below the room, two near and two far on either side; they fly up into the invader.
        const double bottom = w.room_height;
        w.instanceCreate(x + 128, bottom + 96, objCoinTossed);
        w.instanceCreate(x + 64, bottom + 64, objCoinTossed);
        w.instanceCreate(x - 128, bottom + 96, objCoinTossed);
        w.instanceCreate(x - 64, bottom + 64, objCoinTossed);
        if (global.soundsOn == 1 && !w.sound.isPlaying(sndCoinPickup)) w.sound.play(sndCoinPickup);
    }
    // Re-armed even with nothing to throw, since alarm 6 relies on this poll still running.
    alarm[10] = kThrowCheckEvery;
}

void ObjBoss3::animationEnd() {
    if (sprite_index == sprBoss3ShootMissile) {
        sprite_index = sprBoss3Idle;
        // Rejoins the chain at alarm 5, replacing any count it still had; alarm 7 then starts the
        // walk again, as takeMissileBack() zeroed hspeed.
        alarm[5] = kIdleFrames;
    }
}

void ObjBoss3::draw() {
    world().draw.spriteExt(sprite_index, image_index, x, y, mydir, 1, 0, 0xFFFFFF, 1);
    drawBossBar(sprBossName3, 0, kNameDy);
}

void ObjBoss3::touchReverser(eng::Instance&) {
    if (failed()) return;
    if (hspeed > 0) {
        hspeed = -myspeed;
        // Without stepping clear, the next touch of the same reverser would turn it straight back.
        stepOutOfReversers(*this, -1, kReverserStepOut);
    } else if (hspeed < 0) {
        hspeed = myspeed;
        stepOutOfReversers(*this, 1, kReverserStepOut);
    }
}

void ObjBoss3::touchCoin(eng::Instance& coin) {
    if (failed()) return;
    coin.instanceDestroy();
    // Counted after the coin has gone, so that the throw ends also when several coins arrive in one frame. A
    // coin the hero took stays in the room, faint: that throw never ends.
    if (!world().exists(objCoinTossed)) {
        alarm[8] = kAfterLastCoin;
        playSound(*this, sndCoinPlace);
    }
}

void ObjBoss3::touchMissile(eng::Instance& missile) {
    auto* m = dynamic_cast<ObjBoss3Missile*>(&missile);
    // canHurtBoss stays 0 until the beam has turned the missile, so one just fired beside the
    // invader has no effect on it.
    if (failed() || !m || m->canHurtBoss != 1) return;
    missile.instanceDestroy();
    takeMissileBack();
}

void ObjBoss3::takeMissileBack() {
    eng::World& w = world();
    if (hpCurrent < kMissilesToWin) {
        hpCurrent += 1;
        hpToAdd = kMissileHealth;
        // A missile that arrives during the animation still counts and fills the bar, but neither
        // restarts the animation nor moves the emitters again.
        if (sprite_index == sprBoss3ShootMissile) return;
        sprite_index = sprBoss3ShootMissile;
        image_index = 0;
        image_speed = kTakeBackAnimation;
        hspeed = 0;
        // The laser's emitters close in on each other, leaving a fading copy where they stood.
        if (auto* right = w.first<ObjLaserDispencerRight>()) {
            w.instanceCreate(right->x, right->y, objLaserDispencerRightGhost);
            right->x = right->x + kEmitterShift;
            right->length -= kEmitterShift;
        }
        if (eng::Instance* left = w.first(objLaserDispencerLeft)) {
            w.instanceCreate(left->x, left->y, objLaserDispencerLeftGhost);
            left->x = left->x - kEmitterShift;
        }
        playSound(*this, sndEnemyRevive1);
        return;
    }
    w.instanceCreate(x, y, objBoss3Dummy);
    instanceDestroy();
    w.sound.stopAll();
}

// ---- the missile ----

void ObjBoss3Missile::create() {
    image_xscale = -1;
    if (const eng::Instance* beam = world().first(objLaserBeam1))
        direction = eng::pointDirection(x, y, beam->x, beam->y);
    image_angle = direction;
    speed = kMissileSpeed;
    canHurtBoss = 0;
    if (global.soundsOn == 1) world().sound.play(sndEnemyShoot1);
}

void ObjBoss3Missile::outsideRoom() { instanceDestroy(); }

void ObjBoss3Missile::touchBeam(eng::Instance& beam) {
    eng::World& w = world();
    canHurtBoss = 1;
    // Aimed once, at where the invader is now; it does not follow it afterwards. The speed stays
    // 8.
    if (const eng::Instance* boss = w.first(objBoss3)) direction = eng::pointDirection(x, y, boss->x, boss->y);
    image_angle = direction;
    // Rises 1 px at a time, at most 16, until it overlaps nothing. The beam is destroyed after
    // this, so it still counts as an overlap here.
    for (double moved = 0; moved < kMissileStepOut && !w.placeEmpty(*this, x, y); moved += 1) y = y - 1;
    beam.instanceDestroy();
    if (auto* emitter = w.first<ObjLaserDispencerRight>()) emitter->activated = 0;
    if (eng::Instance* sw = w.first(objSwitch1Down)) sw->image_index = 1;
}

void ObjBoss3Missile::touchPlayer(eng::Instance& player) {
    auto* hero = dynamic_cast<ObjPlayer*>(&player);
    if (hero && hero->canBeHurt == 1) scrPlayerDamage(*this, player);
}

// ---- the flash ----

void ObjBoss3Explosion::create() { image_speed = kExplosionAnimation; }

void ObjBoss3Explosion::animationEnd() { instanceDestroy(); }

// ---- the revived invader ----

void ObjBoss3Dummy::create() {
    eng::World& w = world();
    image_speed = kDummyAnimation;
    alarm[0] = kSpeechDelay;
    freezeHero(w);
    global.hpCurrent = global.hpMax;
    w.sound.stopAll();
    // The third missile sets no hpToAdd, so the bar is filled here in one go.
    myhp = bossbar::kFull;
    hpAlpha = 1;
}

void ObjBoss3Dummy::alarm0() { showDiagInfo(*this, sprDiagInfoBox, kSpeech, sprPortraitLuckyJack); }

void ObjBoss3Dummy::alarm1() {
    // Repeats every 2 frames for as long as fadeOutStep() returns true.
    if (fadeOutStep()) alarm[1] = kFadeStepFrames;
}

void ObjBoss3Dummy::draw() {
    world().draw.spriteExt(sprite_index, image_index, x, y, image_xscale, 1, 0, 0xFFFFFF, 1);
    drawBossBar(sprBossName3, 0, kNameDy);
}

void registerBossWorld3Objects(eng::Registry& registry) {
    registerBossWorld3Art();
    eng::bindObject<ObjBoss3>(registry, objBoss3, "objBoss3");
    eng::bindObject<ObjBoss3Missile>(registry, objBoss3Missile, "objBoss3Missile");
    eng::bindObject<ObjBoss3Explosion>(registry, objBoss3Explosion, "objBoss3Explosion");
    eng::bindObject<ObjBoss3Dummy>(registry, objBoss3Dummy, "objBoss3Dummy");
}
