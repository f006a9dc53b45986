/*
 * Gives the three power-up forms their behaviour on top of the plain player: catching a returning
 * projectile in the fireball and hammer forms, rolling in the third. The shared part sets a form
 * up, picks its picture and gravity from its motion, walks it and, when it is destroyed, leaves an
 * effect at its pickup. Each step first deals with freezing and pausing, then motion, then input,
 * because the input tests rely on the gravity and picture just set. A catch pose lives in
 * sprite_index itself: it starts with a strike and ends when its animation does.
 */
#include "play/powerup_forms.hpp"

#include <algorithm>
#include <initializer_list>

#include "content/ground.hpp"
#include "menus/menu_scripts.hpp"
#include "play/award_context.hpp"
#include "play/room_kinds.hpp"
#include "play/tip_dialog.hpp"

namespace {

// Walls and low ceilings are tested against this; grounded() is inherited and goes by kHeroGround.
constexpr int kGround = objBlock1;
constexpr double kFormAnimation = 0.1; // the forms animate at half the plain player's speed
constexpr double kPoseOnGround = 0.25;
constexpr double kPoseSlow = 0.05;
constexpr double kLowCeiling = 32; // ground this far above keeps a roll going and refuses the key jump

using eng::SystemKind;

bool systemIn(const eng::World& w, std::initializer_list<SystemKind> kinds) {
    return std::find(kinds.begin(), kinds.end(), w.system.kind) != kinds.end();
}
bool desktop(const eng::World& w) {
    return w.system.isDesktop();
}
bool desktopOrStore(const eng::World& w) {
    return desktop(w) || w.system.kind == SystemKind::Windows8Store;
}

// The fragile ice under a player crumbles, as under the plain player.
void touchFragileIce(ObjPlayer& p) {
    eng::World& w = p.world();
    if (w.exists(objBlock3Snow) && w.placeMeeting(p, p.x, p.y + 1, objBlock3Snow))
        if (auto* ice = dynamic_cast<ObjBlock3Snow*>(w.instanceNearest(p.x, p.y, objBlock3Snow))) ice->touched = 1;
}

// A returning projectile of `object` that is inside its catch window (drawn lit) exists.
bool litProjectile(const eng::World& w, int object, int litSprite) {
    // Looks at the first instance alone; with none in the room the answer is false.
    const eng::Instance* p = w.first(object);
    return p && p->sprite_index == litSprite;
}

} // namespace

// ---------------------------------------------------------------- shared

void PowerupForm::createForm(const Sprites& sprites) {
    // Takes the place of ObjPlayer::create, which is not called: hit points stay as they are, and
    // alarm 4, which turns reverse play on, is not armed.
    eng::World& w = world();
    sprite_index = sprites.walk;
    mask_index = sprPlayerMask;
    myspeed = global.playerMoveSpeed;
    myjump = global.playerJumpSpeed;
    image_speed = kFormAnimation;
    w.views[0].follow = objPlayer;
    alarm[1] = 10;
    global.fail = 0;
    scrWobbleValue(*this);
}

void PowerupForm::beginStep() {
    ObjPlayer::beginStep();
    // Mud does not slow a form down; oil still doubles its speed.
    if (myspeed < global.playerMoveSpeed) myspeed = global.playerMoveSpeed;
}

// With keepPose the picture is left alone but gravity is still set, so a form in its catch pose
// falls and lands as usual.
void PowerupForm::poseByMotion(const Sprites& s, bool keepPose) {
    if (!grounded()) {
        if (!keepPose) sprite_index = vspeed < 0 ? s.rise : s.fall;
        gravity = 0.5;
    } else {
        if (!keepPose) sprite_index = s.walk;
        gravity = 0;
    }
}

void PowerupForm::walk() {
    // The step is taken whole or not at all: with a wall 3 px ahead and a speed of 7 the form
    // stays 3 px away.
    const double ahead = x - mydir * myspeed;
    if (!world().placeMeeting(*this, ahead, y, kGround)) x = ahead;
}

void PowerupForm::strikePose(int sprite) {
    sprite_index = sprite;
    image_index = 0;
}

void PowerupForm::leavePose(const Sprites& s) {
    image_index = 0;
    if (vspeed < 0)
        sprite_index = s.rise;
    else if (vspeed > 0)
        sprite_index = s.fall;
    else if (gravity == 0)
        sprite_index = s.walk;
    // At rest in the air with gravity on, the pose plays once more.
}

// ObjPlayer's click jump needs canCatchAmmo at 0 and this needs it at 1, so one press cannot do
// both.
bool PowerupForm::leftCatchPress() const {
    const eng::Input& in = world().input;
    return in.mousePressed(eng::MouseButton::Left) && !in.keyHeld(global.keyJump) && global.maskBtnJumpClicked == 0 &&
           global.canCatchAmmo == 1;
}

void PowerupForm::giveBack(const char* pickup) {
    eng::World& w = world();
    // In an editor room no effect is created; catching is just switched off.
    if (rooms::isEditorRoom(w.room())) {
        global.canCatchAmmo = 0;
        return;
    }
    // Without its pickup in the room the effect comes where the form was, so that a frozen player comes free.
    double ex = x, ey = y;
    if (const eng::Instance* p = w.first(objectNamed(*this, pickup))) {
        ex = p->x;
        ey = p->y;
    }
    w.instanceCreate(ex, ey, objPlayerPowerup);
}

// ---------------------------------------------------------------- fireball form

void ObjPlayerPowerup1::create() {
    createForm(kSprites);
    const int room = world().room();
    global.playerPreCanJump = 1;
    // The two rooms left out keep the canCatchAmmo they came with. The last line of this method
    // overrides this one, so editor and play rooms start with catching off.
    if (!rooms::in(room, {rooW1_Level1_5, rooW1_Level9_9_2})) global.canCatchAmmo = 1;
    alarm[6] = 20;
    if (rooms::isEditorOrPlay(room)) global.canCatchAmmo = 0;
}

void ObjPlayerPowerup1::step() {
    eng::World& w = world();
    if (isPowerupFrozen == 1) {
        speed = 0;
        hspeed = 0;
        vspeed = 0;
        gravity = 0;
        visible = false;
        mask_index = sprLEP_GrassMidX8;
        return;
    }
    if (global.paused == 1) {
        image_speed = 0;
        gravity = 0;
        vspeed = 0;
        return;
    }
    // Asked anew at each use, so a strike by one input keeps the later inputs of the same frame
    // from starting the pose again.
    auto inPose = [&] { return sprite_index == kSprites.special; };
    poseByMotion(kSprites, inPose());
    if (grounded() && !inPose()) image_speed = kPoseOnGround;
    if (canMove != 1) return;
    walk();
    const bool keyJumpSystem = desktopOrStore(w) || w.system.kind == SystemKind::Android;
    const bool lit = litProjectile(w, objPlayerBullet1, sprFireballLightUp);
    if (keyJumpSystem) {
        if (lit && !inPose() && w.input.keyPressed(global.keyShoot)) strikePose(kSprites.special);
        if (w.exists(objGamepad1)) scrGamePadInputPlayer(*this);
    }
    if (desktop(w) && lit && !inPose() && w.input.mousePressed(eng::MouseButton::Right)) strikePose(kSprites.special);
    if (leftCatchPress() && !inPose()) strikePose(kSprites.special);
    // Comes after the inputs so that a pose struck in this frame is slow from the start: at 0.05 a
    // picture lasts 20 frames.
    if (inPose()) image_speed = kPoseSlow;
    if (keyJumpSystem) {
        if (w.input.keyPressed(eng::key::Up) && grounded()) jump();
        if (w.exists(objGamepad1)) scrGamePadInputPlayer(*this);
    }
}

void ObjPlayerPowerup1::animationEnd() {
    if (sprite_index == kSprites.special) leavePose(kSprites);
}

void ObjPlayerPowerup1::destroy() {
    giveBack("objPowerup1");
}

// ---------------------------------------------------------------- roll form

void ObjPlayerPowerupCrouch::create() {
    createForm(kSprites);
    const int room = world().room();
    if (room == rooW2_Level9_10) alarm[10] = 10;
    canRoll = 1;
    // Jumps open when alarm 9 fires 10 frames later, so letting go of the button that was down
    // during the change does not make the new form jump.
    canJump = 0;
    alarm[9] = 10;
    if (rooms::isEditorOrPlay(room)) global.canCatchAmmo = 0;
}

bool ObjPlayerPowerupCrouch::lowCeiling() const {
    // Tries the form's mask 32 px higher: at y 400 it is tested at 368.
    return world().placeMeeting(*this, x, y - kLowCeiling, kGround);
}

// Picture and mask change together; step puts the standing mask back once the form no longer
// rolls.
void ObjPlayerPowerupCrouch::roll() {
    sprite_index = sprPlayerRollPowerupCrouch;
    mask_index = sprPlayerRollMask;
}

void ObjPlayerPowerupCrouch::step() {
    eng::World& w = world();
    const eng::Input& in = w.input;
    if (isPowerupFrozen == 1) return; // held by a corpse: visible, in its motion
    if (global.paused != 1) {
        if (sprite_index == kSprites.walk) image_speed = 0.25;
        if (rolling()) image_speed = 0.35;
        if (!grounded()) {
            sprite_index = vspeed < 0 ? kSprites.rise : kSprites.fall;
            gravity = 0.5;
        } else {
            gravity = 0;
            // A low ceiling counts as holding the roll, since standing up there would put the
            // taller pose into the ground above.
            const bool holdsRoll = in.keyHeld(global.keyShoot) || in.gamepadHeld(0, global.gpShoot1) || lowCeiling();
            if (!holdsRoll) sprite_index = kSprites.walk;
        }
        if (canMove == 1) {
            walk();
            if (desktopOrStore(w) && in.keyPressed(eng::key::Up) && grounded() && !lowCeiling()) jump();
        }
        // Worked out after the jump above: a jump in this frame has made vspeed negative, so the
        // held roll button cannot turn it into a roll.
        const bool still = vspeed == 0 && gravity == 0;
        if (desktopOrStore(w) && in.keyHeld(global.keyShoot) && still) roll();
        if (systemIn(w, {SystemKind::IOS, SystemKind::Windows8Store, SystemKind::WindowsPhone}) &&
            in.mouseHeld(eng::MouseButton::Left) && global.maskBtnJumpClicked == 0 && canRoll == 1 && gravity == 0)
            roll();
        if (desktop(w) && in.mouseHeld(eng::MouseButton::Right) && still) roll();
        if (rolling() && lowCeiling()) roll();
        if (w.exists(objGamepad1)) scrGamePadInputPlayer(*this);
        // Has to follow all the roll tests, or a roll started in this frame would lose its mask. A
        // mask of sprNothing is left untouched.
        if (!rolling() && mask_index != sprNothing) mask_index = sprPlayerMask;
    } else {
        image_speed = 0;
        gravity = 0;
        vspeed = 0;
    }
    touchFragileIce(*this);
    // Letting go takes the permission away; alarm 8 grants it again after the next long enough
    // hold.
    if (!in.mouseHeld(eng::MouseButton::Left)) canRoll = 0;
}

void ObjPlayerPowerupCrouch::globalLeftPressed() {
    // Replaces the plain player's jump on press, because a press can still become a hold. Let go
    // before the 8 frames are over, it is a tap and jumps; held longer, it reaches alarm 8.
    alarm[8] = 8;
}

void ObjPlayerPowerupCrouch::alarm8() {
    eng::World& w = world();
    if (!w.input.mouseHeld(eng::MouseButton::Left)) return;
    canRoll = 1;
    // Desktop, iOS and Windows Phone get just the permission here; on the latter two, step starts
    // the roll from it.
    const bool rollsAtOnce = !desktop(w) && !systemIn(w, {SystemKind::IOS, SystemKind::WindowsPhone});
    if (rollsAtOnce && gravity == 0) roll();
    // Looks again every 5 frames while the button is held, so a roll refused in the air starts
    // soon after landing.
    alarm[8] = 5;
}

void ObjPlayerPowerupCrouch::globalLeftReleased() {
    eng::World& w = world();
    alarm[8] = -1;
    if (w.exists(objDiagFail) || w.exists(objDiagInfo)) return;
    // Letting go at the end of a roll is not a jump, which is why rolling() refuses here.
    if (canClickJump != 1 || rolling() || canJump != 1 || !grounded()) return;
    vspeed = -myjump;
    if (global.soundsOn == 1 && x > 0) w.sound.play(sndPlayerJump2);
    scrJumpCounter(*this);
}

void ObjPlayerPowerupCrouch::alarm9() {
    canJump = 1;
}

void ObjPlayerPowerupCrouch::alarm10() {
    // The room and dialog are checked again when the alarm fires, so the tip does not open over a
    // dialog already up.
    if (world().room() == rooW2_Level9_10 && global.tooltips == 1 && !world().exists(objDiagInfo))
        showDiagInfo(*this, sprTipRoll);
}

void ObjPlayerPowerupCrouch::destroy() {
    giveBack("objPowerupCrouch");
}

// ---------------------------------------------------------------- hammer form

void ObjPlayerPowerupHammer::create() {
    createForm(kSprites);
    const int room = world().room();
    if (room == rooW3_Level10_6) alarm[10] = 40;
    global.playerPreCanJump = 1;
    if (rooms::isEditorOrPlay(room)) global.canCatchAmmo = 0;
}

void ObjPlayerPowerupHammer::step() {
    eng::World& w = world();
    if (isPowerupFrozen == 1) return; // held by a corpse: visible, in its motion
    if (global.paused == 1) {
        image_speed = 0;
        gravity = 0;
        vspeed = 0;
        return;
    }
    auto inPose = [&] { return sprite_index == kSprites.special; };
    poseByMotion(kSprites, inPose());
    // Applies to the catch pose too: struck on the ground it has the slow speed for its first
    // frame, then 0.25. In the air it stays slow.
    if (grounded()) image_speed = kPoseOnGround;
    if (canMove != 1) return;
    walk();
    auto catchPose = [&] {
        strikePose(kSprites.special);
        image_speed = kPoseSlow;
    };
    const bool lit = litProjectile(w, objPlayerHammer1, sprPlayerHammer1LightUp);
    if (desktopOrStore(w) && lit && !inPose() && w.input.keyPressed(global.keyShoot)) catchPose();
    if (desktop(w) && lit && !inPose() && w.input.mousePressed(eng::MouseButton::Right)) catchPose();
    if (leftCatchPress() && !inPose()) catchPose();
    if (w.exists(objGamepad1)) scrGamePadInputPlayer(*this);
    // Off the desktop and the store system, Up jumps only while catching is off. The jump comes
    // after the catch tests, so both can start in one frame.
    if (w.input.keyPressed(eng::key::Up) && grounded() && (desktopOrStore(w) || global.canCatchAmmo == 0)) jump();
    if (w.exists(objGamepad1)) scrGamePadInputPlayer(*this);
}

void ObjPlayerPowerupHammer::animationEnd() {
    // Each finished animation starts over from its first picture; the catch pose also gives way to
    // the picture that fits the motion.
    image_index = 0;
    if (sprite_index == kSprites.special) leavePose(kSprites);
}

void ObjPlayerPowerupHammer::alarm10() {
    if (world().room() == rooW3_Level10_6 && global.tooltips == 1 && !world().exists(objDiagInfo))
        showDiagInfo(*this, sprTipHammer);
}

void ObjPlayerPowerupHammer::destroy() {
    giveBack("objPowerupHammer");
}
