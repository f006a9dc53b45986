#include "content/gnomes.hpp"

#include "content/render_dummies.hpp"
#include "platform/engine/real.hpp"
#include "play/award_context.hpp"
#include "play/room_kinds.hpp"
#include "play/tip_dialog.hpp"

namespace {
constexpr double kGnomeSpeed = 5;
constexpr int kDeathHoldFrame = 3;     // the lying frame of the death
constexpr double kDeathAnimation = 0.25;
constexpr double kReviveEndFrame = 2;  // past this frame of the revive it walks
constexpr double kAshesAnimation = 0.1;
constexpr double kBurnAnimation = 0.3;
constexpr double kFlameHeight = 64;    // the flame burns this far above a burning gnome
constexpr int kBurnFrames = 35;        // burning backwards, until the fireball leaves
constexpr double kFlameAnimation = 0.35;
constexpr int kGnomeTipDelay = 60;
constexpr int kGnomeFreezeDelay = 2;
constexpr int kReviveTipDelay = 276;

} // namespace

// ---------------------------------------------------------------- the alive gnome

void ObjJabbaBasic::create() {
    image_speed = walkAnimation;
    mydir = 1;
    myspeed = kGnomeSpeed;
    hspeed = -myspeed;
    canCollide = 1;
}

void ObjJabbaBasic::holdDeath() {
    if (sprite_index != look.die || eng::frameOf(image_index) < kDeathHoldFrame) return;
    image_index = kDeathHoldFrame;
    image_speed = 0;
    mask_index = sprNothing;
}

void ObjJabbaBasic::step() {
    holdDeath();
    if (passedBy(enemy::kPassDistance) && sprite_index != look.walk) raiseParadox(enemy::kKilledWhatLived);
}

void ObjJabbaBasic::handleTouch(eng::Instance& player, bool hurts) {
    if (!handlesTouch()) return;
    if (!stompKills(player, look.walk, look.die, kDeathAnimation) && hurts) raiseDamage();
    startCooldown();
}

void ObjJabbaBasic::touchPlayer(eng::Instance& player) { handleTouch(player, true); }

// ---------------------------------------------------------------- the prologue gnome

void ObjJabbaBasicPre::create() {
    if (global.inReverse == 1) {
        // The prologue killed it: played backwards, it is a corpse to revive.
        world().instanceCreate(x, y, objJabbaBasicDead);
        removeOrHide();
        return;
    }
    ObjJabbaBasic::create();
    alarm[1] = kGnomeTipDelay;
}

void ObjJabbaBasicPre::alarm0() {
    Enemy::alarm0();
    global.playerPreCanJump = 1;
}

void ObjJabbaBasicPre::alarm1() {
    // Shown whatever the tips setting: the prologue teaches the stomp. The dialog's close gives the gnomes their
    // motion back and makes the player jump.
    ObjDiagInfo* tip = showDiagInfo(*this, sprTipGnomePre);
    if (!tip) return;
    tip->enemyspeed = hspeed;
    tip->enemyimgspeed = image_speed;
    alarm[2] = kGnomeFreezeDelay;
}

void ObjJabbaBasicPre::alarm2() {
    hspeed = 0;
    image_speed = 0;
    for (int gnome : {static_cast<int>(objJabbaBasic), static_cast<int>(objJabbaBasicPre)})
        world().forEach(gnome, [](eng::Instance& g) {
            g.hspeed = 0;
            g.image_speed = 0;
        });
}

void ObjJabbaBasicPre::touchPlayer(eng::Instance& player) { handleTouch(player, false); }

// ---------------------------------------------------------------- the dead gnome

void ObjJabbaBasicDead::create() {
    image_speed = 0;
    mydir = -1;
    myspeed = kGnomeSpeed;
    hspeed = 0;
    canCollide = 1;
    if (rooms::in(world().room(), {rooW1_Level8, rooW1_Level8Real}) && global.tooltips == 1)
        alarm[2] = kReviveTipDelay;
    makeRenderDummies(objDummyRenderGnomeRevive);
}

void ObjJabbaBasicDead::touchPlayer(eng::Instance& player) {
    if (!handlesTouch()) return;
    if (stompRevives(player, look.corpse)) image_speed = reviveAnimation;
    startCooldown();
}

void ObjJabbaBasicDead::step() {
    if (global.paused != 0) return;
    if (sprite_index == look.corpse && eng::realGt(image_index, kReviveEndFrame)) {
        sprite_index = look.walk; // walks off at the revive's animation speed
        move(-1);
        canCollide = 1;
    }
    if (passedBy(passDistance) && sprite_index != look.walk) raiseParadox(enemy::kLeftDead);
}

void ObjJabbaBasicDead::alarm2() {
    if (world().exists(objDiagInfo)) return;
    if (eng::Instance* hero = world().first(objPlayer)) {
        // The tip interrupts the prologue wherever he was: he stands again on the line he started from.
        hero->y = hero->ystart;
        hero->sprite_index = sprPlayerWalk;
    }
    showDiagInfo(*this, sprTipGnomeRevive);
}

// ---------------------------------------------------------------- the burned gnome

void ObjJabbaBasicBurned::create() {
    image_speed = kAshesAnimation;
    mydir = 1;
    myspeed = kGnomeSpeed;
    hspeed = 0;
    revived = 0;
    myfire = 0;
    makeRenderDummies(objDummyRenderFireball);
}

void ObjJabbaBasicBurned::step() {
    if (global.paused != 0) return;
    eng::World& w = world();
    if (passedBy(enemy::kFarPassDistance) && sprite_index != sprJabbaBasicBurn && revived == 0) {
        alarm[1] = kBurnFrames;
        if (eng::Instance* flame = w.instanceCreate(x, y - kFlameHeight, objBurnFlame)) myfire = flame->id;
        sprite_index = sprJabbaBasicBurn;
        image_speed = kBurnAnimation;
        move(-1);
        playSound(sndEnemyRevive1);
    }
    if (eng::Instance* flame = w.findById(myfire)) flame->x = x;
}

void ObjJabbaBasicBurned::alarm1() {
    eng::World& w = world();
    const int fireball = objectNamed(*this, "objPlayerBullet1");
    if (fireball >= 0)
        if (eng::Instance* ball = w.instanceCreate(x, y, fireball)) {
            ball->motionSet(180, global.playerFireball1Speed);
            ball->image_angle = 0;
        }
    sprite_index = sprJabbaBasicWalk;
    revived = 1;
    if (eng::Instance* flame = w.findById(myfire)) flame->instanceDestroy();
    myfire = 0;
}

void ObjBurnFlame::create() { image_speed = kFlameAnimation; }
