#include "content/squids.hpp"

#include "editor/editor_state.hpp"

#include <algorithm>

#include "content/enemy_ground.hpp"
#include "platform/engine/real.hpp"

namespace {
constexpr double kTrooperSpeed = 5;
constexpr double kFlyAnimation = 0.3;
constexpr double kDeathAnimation = 0.25;
constexpr int kDeadPoseFrame = 1;
constexpr double kFallSpeed = 5;        // a stomped trooper falls through the ground, turning
constexpr double kFallTurn = 10;        // degrees a frame, clockwise
constexpr double kRiseReach = 384;      // a dead trooper rises once the player is this close on its right
constexpr double kMauledReach = 128;
constexpr double kMauledRiseFactor = 1.5;
constexpr double kMauledTurn = 15;
constexpr int kMauledRiseFrames = 48;
constexpr double kMauledReviveAnimation = 0.15;
constexpr int kHammerDelay = 10;
constexpr double kLordAnimation = 0.2;
constexpr int kFirstBallCheck = 30;
constexpr int kSlowFirstBallCheck = 90;
constexpr int kBallCheckEvery = 10;
constexpr int kBallRest = 180;          // frames between two balls
constexpr double kBallHeight = 48;      // balls fly this far above the lord's position
constexpr double kBallEntry = 64;       // balls start this far outside the view
constexpr int kContactDelay = 60;       // a lord that has just come back ignores the player
constexpr double kWreckFrame = 4;
constexpr double kWreckLift = 32;       // the wreck, and the lord it re-assembles into, stand this much higher
constexpr double kReassemblyAnimation = 0.2;
constexpr double kReassembledFrame = 3; // the twin's wreck is whole past this frame
constexpr double kBallAnimation = 0.8;
constexpr int kBallAge = 60;

// The one room whose first ball check waits longer on the slow systems: the Windows 8 store system and the
// iPhone 5 class of phones (an iOS phone with a 1136 x 640 display).
bool slowFirstBallCheck(const eng::World& w) {
    if (w.room() != rooW3_Level10_2) return false;
    const eng::SystemInfo& s = w.system;
    const bool iPhone5Class = s.kind == eng::SystemKind::IOS && s.device == eng::DeviceClass::Phone &&
                              std::max(s.displayWidth, s.displayHeight) == 1136;
    return iPhone5Class || s.kind == eng::SystemKind::Windows8Store;
}

bool insideView(const eng::World& w, double px, double py) {
    const eng::ViewInfo& v = w.views[0];
    return px > v.xview && px < v.xview + v.wview && py > v.yview && py < v.yview + v.hview;
}

} // namespace

// ---------------------------------------------------------------- the alive trooper

void ObjSquidBasic::create() {
    image_speed = kFlyAnimation;
    mydir = 1;
    myspeed = kTrooperSpeed;
    hspeed = -myspeed;
    canCollide = 1;
}

void ObjSquidBasic::touchPlayer(eng::Instance& player) {
    if (!handlesTouch()) return;
    if (!stompKills(player, look.fly, look.die, kDeathAnimation)) raiseDamage();
    startCooldown();
}

void ObjSquidBasic::step() {
    if (sprite_index == look.die && eng::frameOf(image_index) == kDeadPoseFrame) {
        // Dead, it falls through the ground turning, for good.
        image_index = kDeadPoseFrame;
        image_speed = 0;
        mask_index = sprNothing;
        vspeed = kFallSpeed;
        image_angle = image_angle - kFallTurn;
    }
    if (passedBy(enemy::kPassDistance) && sprite_index != look.fly) raiseParadox(enemy::kKilledWhatLived);
}

// ---------------------------------------------------------------- the dead trooper

void ObjSquidBasicDead::create() {
    sprite_index = look.corpse;
    image_index = 0;
    image_speed = 0;
    mydir = -1;
    myspeed = kTrooperSpeed;
    hspeed = 0;
    canCollide = 1;
}

void ObjSquidBasicDead::touchPlayer(eng::Instance& player) {
    if (!handlesTouch()) return;
    if (stompRevives(player, look.corpse)) {
        sprite_index = look.die;
        image_index = kDeadPoseFrame;
        image_angle = 0;
        vspeed = 0;
    }
    startCooldown();
}

void ObjSquidBasicDead::step() {
    if (global.paused != 0) return;
    if (sprite_index == look.die && eng::frameOf(image_index) == kDeadPoseFrame) {
        sprite_index = look.fly;
        image_speed = kFlyAnimation;
        move(-1);
        canCollide = 1;
    }
    if (passedBy(enemy::kPassDistance) && sprite_index != look.fly) raiseParadox(enemy::kLeftDead);
    const eng::Instance* hero = world().first(objPlayer);
    if (hero && hero->x < x + kRiseReach && sprite_index == look.corpse && eng::frameOf(image_index) == 0) {
        vspeed = -kTrooperSpeed;
        image_angle = image_angle - kFallTurn;
    }
}

// ---------------------------------------------------------------- the trooper killed by the hammer

void ObjSquidBasicMauledFly::create() {
    image_speed = 0;
    mydir = -1;
    myspeed = kTrooperSpeed;
    hspeed = 0;
    canCollide = 1;
}

void ObjSquidBasicMauledFly::step() {
    if (global.paused != 0) return;
    if (sprite_index == sprSquidBasicDie1 && eng::realGt(image_index, 0)) {
        // Revived, it flies off up and to the right; the hammer leaves it shortly after.
        sprite_index = sprSquidBasicFly;
        image_speed = kFlyAnimation;
        move(-1);
        canCollide = 1;
        image_angle = 0;
        alarm[2] = kHammerDelay;
    }
    const eng::Instance* hero = world().first(objPlayer);
    if (hero && hero->x < x + kMauledReach && sprite_index == sprSquidBasicDie2 && eng::frameOf(image_index) == 0) {
        if (vspeed == 0) alarm[1] = kMauledRiseFrames;
        vspeed = -myspeed * kMauledRiseFactor;
        image_angle = image_angle - kMauledTurn;
    }
}

void ObjSquidBasicMauledFly::alarm1() {
    if (sprite_index != sprSquidBasicDie2) return;
    sprite_index = sprSquidBasicDie1;
    image_speed = kMauledReviveAnimation;
}

void ObjSquidBasicMauledFly::alarm2() {
    world().instanceCreate(x, y, objPlayerHammer1);
}

// ---------------------------------------------------------------- the squid lord

void ObjSquidCyborgAlive::create() {
    sprite_index = look.fly;
    mask_index = look.mask;
    image_speed = kLordAnimation;
    mydir = 1;
    hspeed = 0;
    canCollide = look.contactAtOnce ? 1 : 0;
    canShoot = 1;
    ammospeed = look.ammospeed;
    mybullet = -100;
    alarm[1] = look.slowFirstCheckRoom && slowFirstBallCheck(world()) ? kSlowFirstBallCheck : kFirstBallCheck;
    alarm[3] = kContactDelay;
}

void ObjSquidCyborgAlive::beginStep() { enemy::standOnGround(*this, true); }

void ObjSquidCyborgAlive::step() {
    if (const eng::Instance* hero = world().first(objPlayer)) mydir = hero->x > x ? 1 : -1;
    image_xscale = mydir;
    if (sprite_index == look.die && eng::realGt(image_index, kWreckFrame - 1)) {
        image_index = kWreckFrame;
        image_speed = 0;
        if (mask_index != sprBlock1) {
            y = y - kWreckLift;
            mask_index = sprBlock1; // a wreck answers no touch
        }
    }
    if (passedBy(enemy::kPassDistance) && sprite_index == look.die) raiseParadox(enemy::kKilledWhatLived);
    gravity = enemy::groundBelow(*this) ? 0 : enemy::kGravity;
    // A lord that a wreck made has no dummy to take it away: in the editor it goes by itself.
    scrLE_ForceRemoveInstance(*this);
}

void ObjSquidCyborgAlive::alarm1() {
    if (sprite_index == look.die) return; // a wrecked lord receives no more balls
    eng::World& w = world();
    if (insideView(w, x, y) && canShoot == 1) {
        const eng::ViewInfo& v = w.views[0];
        // The ball enters beyond the view's edge on the player's side and flies past him into the gun.
        const double startX = mydir == 1 ? v.xview + v.wview + kBallEntry : v.xview - kBallEntry;
        if (eng::Instance* ball = w.instanceCreate(startX, y - kBallHeight, look.ball)) {
            ball->hspeed = -ammospeed * mydir;
            ball->image_xscale = mydir;
            mybullet = ball->id;
        }
        canShoot = 0;
        alarm[2] = kBallRest;
    }
    alarm[1] = kBallCheckEvery;
}

void ObjSquidCyborgAlive::alarm2() { canShoot = 1; }

void ObjSquidCyborgAlive::alarm3() { canCollide = 1; }

void ObjSquidCyborgAlive::animationEnd() {
    if (sprite_index == look.shoot) sprite_index = look.fly;
}

void ObjSquidCyborgAlive::catchBall(eng::Instance& ball) {
    if (ball.id != mybullet || sprite_index != look.fly) return;
    playSound(sndLaser1);
    sprite_index = look.shoot;
    image_index = 0; // the shot plays whole
    ball.instanceDestroy();
}

void ObjSquidCyborgAlive::touchPlayer(eng::Instance& player) {
    if (mask_index != look.mask || !handlesTouch()) return;
    if (isStomp(player) && sprite_index == look.fly) {
        bounce(player);
        hspeed = 0;
        sprite_index = look.die;
        image_index = 0;
        image_speed = kDeathAnimation;
        playSound(sndEnemyDie1);
        playSound(sndExplosion1);
    } else {
        raiseDamage(); // also a stomp while it shoots
    }
    startCooldown();
}

// ---------------------------------------------------------------- the wreck

void ObjSquidCyborgDead::create() {
    sprite_index = look.wreck;
    image_index = 0;
    image_speed = 0;
    hspeed = 0;
    canCollide = 1;
}

void ObjSquidCyborgDead::touchPlayer(eng::Instance& player) {
    if (!handlesTouch()) return;
    if (isStomp(player) && sprite_index == look.wreck) {
        bounce(player);
        hspeed = 0;
        image_speed = kReassemblyAnimation;
        playSound(sndEnemyRevive1);
    }
    startCooldown();
}

void ObjSquidCyborgDead::step() {
    if (global.paused != 0) return;
    const bool whole = look.reassembleAtFrame4 ? eng::frameOf(image_index) >= kWreckFrame
                                               : eng::realGt(image_index, kReassembledFrame);
    // A wreck hidden in the editor rooms goes on playing but makes no further lord.
    if (sprite_index == look.wreck && whole && visible) {
        world().instanceCreate(x, y - kWreckLift, look.lord);
        removeOrHide();
        return;
    }
    if (passedBy(enemy::kPassDistance) && sprite_index == look.wreck && eng::frameOf(image_index) == 0)
        raiseParadox(enemy::kLeftDead);
}

// ---------------------------------------------------------------- the laser ball

void ObjSquidBall1::create() {
    image_speed = kBallAnimation;
    candestroy = 0;
    alarm[0] = kBallAge;
}

void ObjSquidBall1::alarm0() { candestroy = 1; }

// A ball belongs to no dummy: in the editor it goes whenever no playtest runs.
void ObjSquidBall1::step() { scrLE_ForceRemoveInstance(*this); }

void ObjSquidBall1::outsideView() {
    // A young ball may start outside the view; once old enough, leaving it is the end of it.
    if (candestroy == 1) instanceDestroy();
}

void ObjSquidBall1::touchPlayer(eng::Instance&) {
    if (global.paused == 0) raiseDamage(); // whatever the direction; no cool-down
}
