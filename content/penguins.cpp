/*
 * Runs the enemies as small state machines whose state is the current picture: touchPlayer swaps
 * sprite_index, and step or animationEnd sees the new picture and moves the enemy on. The pictures
 * within one look therefore have to differ, or two states would run together. Touch handlers ask
 * handlesTouch first and end with startCooldown, whether or not the touch was a stomp. The
 * commando's story runs over several objects: the living craft drops a soldier, while the dead
 * commando climbs through a chain of alarms and creates the craft that re-assembles itself.
 */
#include "content/penguins.hpp"

#include "editor/editor_state.hpp"

#include "content/enemy_ground.hpp"
#include "platform/engine/real.hpp"

namespace {
constexpr double kSoldierSpeed = 5;
constexpr double kSoldierWalkAnimation = 0.2;
constexpr double kDeathAnimation = 0.25;
constexpr int kDeadPoseFrame = 1;      // the soldier's death ends on it
constexpr double kAshesAnimation = 0.1;
constexpr double kBurnedWalkAnimation = 0.3;
constexpr int kFireballDelay = 35;
constexpr double kCraftSpeed = 4;
constexpr double kCommandoSpeed = 8;   // the revived commando walking back, and the reverse explosion
constexpr int kWalkBackFrames = 12;
constexpr double kRiseSpeed = 5;
constexpr int kRiseFrames = 15;
constexpr int kHoverFrames = 10;
constexpr double kReverseExplosionAnimation = 0.1;
constexpr double kStompedExplosionAnimation = 0.25;
constexpr double kReassembledFrame = 4; // past this frame the craft is whole again
constexpr int kHiddenCraftFailureDelay = 3;

} // namespace

// ---------------------------------------------------------------- the alive soldier

void ObjEnemy1::create() {
    image_speed = kSoldierWalkAnimation;
    mydir = 1;
    myspeed = kSoldierSpeed;
    hspeed = -myspeed;
    canCollide = 1;
    touchedGround = 0;
}

// touchedGround only goes from 0 to 1 here, so the first landing is remembered for good and
// standOnGround gets a different flag from then on.
void ObjEnemy1::beginStep() {
    if (enemy::standOnGround(*this, touchedGround == 0)) touchedGround = 1;
}

void ObjEnemy1::step() {
    // Holds the dead pose: at 0.25 a step, frame 1 comes four steps after frame 0. Emptying the
    // mask also switches off the fall test below, so gravity becomes 0 for the corpse.
    if (sprite_index == look.die && eng::frameOf(image_index) >= kDeadPoseFrame) {
        image_index = kDeadPoseFrame;
        image_speed = 0;
        mask_index = sprNothing;
    }
    if (passedBy(enemy::kPassDistance) && sprite_index != look.walk) raiseParadox(enemy::kKilledWhatLived);
    // Once he has landed this stays false, so he walks on at the same height even where the ground
    // ends.
    const bool falls = !enemy::groundBelow(*this) && mask_index != sprNothing && touchedGround == 0;
    gravity = falls ? enemy::kGravity : 0;
}

void ObjEnemy1::touchPlayer(eng::Instance& player) {
    if (!handlesTouch()) return;
    if (!stompKills(player, look.walk, look.die, kDeathAnimation)) raiseDamage();
    startCooldown();
}

// ---------------------------------------------------------------- the dead soldier

void ObjEnemy2::create() {
    sprite_index = look.corpse;
    image_index = 0;
    image_speed = 0;
    mydir = -1;
    myspeed = kSoldierSpeed;
    hspeed = 0;
    canCollide = 1;
}

// A touch that is no stomp does no damage here. The stomp puts him on frame 1 of the death
// picture, which is the signal step() waits for.
void ObjEnemy2::touchPlayer(eng::Instance& player) {
    if (!handlesTouch()) return;
    if (stompRevives(player, look.corpse)) {
        sprite_index = look.die;
        image_index = kDeadPoseFrame;
    }
    startCooldown();
}

void ObjEnemy2::step() {
    if (global.paused != 0) return;
    // Runs before the pass test, so a corpse stomped just in time already has the walking picture
    // and does not count as left dead.
    if (sprite_index == look.die && eng::frameOf(image_index) == kDeadPoseFrame) {
        sprite_index = look.walk;
        image_speed = kSoldierWalkAnimation;
        move(-1);
        canCollide = 1;
    }
    if (passedBy(enemy::kPassDistance) && sprite_index != look.walk) raiseParadox(enemy::kLeftDead);
}

// ---------------------------------------------------------------- the burned soldier

void ObjEnemy3::create() {
    image_speed = kAshesAnimation;
    mydir = 1;
    myspeed = kSoldierSpeed;
    hspeed = 0;
    canCollide = 1;
}

void ObjEnemy3::step() {
    if (global.paused != 0) return;
    // His walking picture ends the trigger: he gets up once.
    if (passedBy(enemy::kFarPassDistance) && sprite_index != sprEnemy1Walk) {
        // The fireball follows 35 frames after he gets up. The alarm is set once, because the
        // walking picture closes this branch.
        alarm[1] = kFireballDelay;
        sprite_index = sprEnemy1Walk;
        image_speed = kBurnedWalkAnimation;
        move(-1);
        playSound(sndEnemyRevive1);
    }
}

void ObjEnemy3::alarm1() {
    // Direction 180 sends the ball left; the angle is put back to 0 afterwards so that its picture
    // is not turned with it.
    if (eng::Instance* ball = world().instanceCreate(x, y, objPlayerBullet1)) {
        ball->motionSet(180, global.playerFireball1Speed);
        ball->image_angle = 0;
    }
}

// ---------------------------------------------------------------- the commando's craft

void ObjPenguinCyborgAlive::create() {
    sprite_index = look.fly;
    image_speed = look.flyAnimation;
    mydir = 1;
    myspeed = kCraftSpeed;
    hspeed = -myspeed;
    canCollide = 1;
}

void ObjPenguinCyborgAlive::touchPlayer(eng::Instance& player) {
    if (!handlesTouch()) return;
    if (stompKills(player, look.fly, look.explosion, kDeathAnimation))
        playSound(sndExplosion1);
    else
        raiseDamage(); // also a touch of the exploding craft once the cool-down is over
    startCooldown();
}

void ObjPenguinCyborgAlive::animationEnd() {
    // A hidden craft (editor rooms) goes on exploding but drops no more soldiers.
    if (sprite_index != look.explosion || !visible) return;
    world().instanceCreate(x, y, look.soldier);
    removeOrHide();
    // A craft that is only hidden still has to fail the run, so this alarm raises the paradox
    // three frames later.
    if (inEditorRoom()) alarm[1] = kHiddenCraftFailureDelay;
}

void ObjPenguinCyborgAlive::alarm1() { raiseParadox(enemy::kKilledWhatLived); }

void ObjPenguinCyborgAlive::destroy() {
    if (raisesOnDestroy()) raiseParadox(enemy::kKilledWhatLived);
}

// ---------------------------------------------------------------- the dead commando

void ObjPenguinCyborgDead::create() {
    sprite_index = soldier.corpse;
    image_index = 0;
    image_speed = 0;
    mydir = -1;
    myspeed = kCommandoSpeed;
    hspeed = 0;
    canCollide = 1;
}

// He starts sliding left at once, at 8 px a frame; step() then sees the death picture on frame 1
// and changes it to the walk.
void ObjPenguinCyborgDead::touchPlayer(eng::Instance& player) {
    if (!handlesTouch()) return;
    if (isStomp(player) && sprite_index == soldier.corpse) {
        bounce(player);
        hspeed = -myspeed;
        sprite_index = soldier.die;
        image_index = kDeadPoseFrame;
        playSound(sndEnemyRevive1);
    }
    startCooldown();
}

void ObjPenguinCyborgDead::step() {
    if (global.paused != 0) return;
    if (sprite_index == soldier.die && eng::frameOf(image_index) == kDeadPoseFrame) {
        // He walks backwards: facing right, still moving left, to where he fell out of the craft.
        sprite_index = soldier.walk;
        image_speed = look.flyAnimation;
        face(-1);
        canCollide = 1;
        // Starts the chain alarm1, alarm2, alarm3: 12 frames of walking, 15 of rising and 10 of
        // hovering, so the craft appears 37 frames from here.
        alarm[1] = kWalkBackFrames;
    }
    if (passedBy(enemy::kPassDistance) && sprite_index == soldier.corpse && eng::frameOf(image_index) == 0)
        raiseParadox(enemy::kLeftDead);
}

// Only vspeed changes, so he keeps his leftward speed and rises on a slant: 15 frames at 5 px lift
// him 75 px.
void ObjPenguinCyborgDead::alarm1() {
    vspeed = -kRiseSpeed;
    alarm[2] = kRiseFrames;
}

void ObjPenguinCyborgDead::alarm2() {
    hspeed = 0;
    vspeed = 0;
    alarm[3] = kHoverFrames;
}

void ObjPenguinCyborgDead::alarm3() {
    world().instanceCreate(x, y, look.craft);
    removeOrHide();
}

// ---------------------------------------------------------------- the craft re-assembling

void ObjPenguinCyborgDeadFly::create() {
    sprite_index = look.explosionReverse;
    image_index = 0;
    image_speed = kReverseExplosionAnimation;
    mydir = 1;
    myspeed = kCommandoSpeed;
    hspeed = -myspeed;
    canCollide = 1;
    beenHit = 0;
    playSound(sndExplosion1);
}

// A stomp is only noted in beenHit and speeds the picture up; fly() judges it when the craft is
// whole. With image_index at 2, the two frames left take about 8 steps at 0.25 instead of 20 at
// 0.1.
void ObjPenguinCyborgDeadFly::touchPlayer(eng::Instance& player) {
    if (!handlesTouch()) return;
    if (isStomp(player) && sprite_index == look.explosionReverse) {
        beenHit = 1;
        bounce(player);
        playSound(sndEnemyRevive1);
        image_speed = kStompedExplosionAnimation;
    }
    startCooldown();
}

void ObjPenguinCyborgDeadFly::step() {
    fly();
    // A craft that only a playtest makes has no dummy to take it away: in the editor it goes by itself.
    scrLE_ForceRemoveInstance(*this);
}

void ObjPenguinCyborgDeadFly::fly() {
    if (global.paused != 0) return;
    // Happens once, since the picture changes to look.fly. A stomp after this point no longer sets
    // beenHit.
    if (sprite_index == look.explosionReverse && eng::realGt(image_index, kReassembledFrame)) {
        sprite_index = look.fly;
        image_speed = look.flyAnimation;
        face(1);
        hspeed = 0;
        canCollide = 1;
        if (beenHit == 0) raiseParadox(enemy::kLeftDead);
    }
    // The zero set above is the cue to fly on, in the same step, at half speed: 8 / 2 = 4 px a
    // frame to the left.
    if (sprite_index == look.fly && hspeed == 0) hspeed = -myspeed / 2;
}

void ObjPenguinCyborgDeadFly::destroy() {
    if (raisesOnDestroy()) raiseParadox(enemy::kKilledWhatLived);
}
