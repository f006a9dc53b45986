/*
 * Steers the returning fireball and hammer and decides each step whether they are caught, still
 * catchable or lost. Each step() tests the projectile against the window around the first
 * objPlayer, then looks at the catch inputs, and only an uncaught projectile can raise the
 * paradox. The result of the window test is published in global.canCatchAmmo, which destroy()
 * clears before it starts the room controller's alarm 9. The fireball also works with the tip
 * dialog: create() hands the dialog the speeds to give back, and alarm0() stops what they belong
 * to.
 */
#include "play/projectiles.hpp"

#include "play/failure.hpp"
#include "play/tip_dialog.hpp"

namespace {

constexpr int kGround = objBlock1;
constexpr int kSettleFrames = 5; // the room controller settles global.canCatchAmmo this much later

} // namespace

// ---------------------------------------------------------------- shared

bool ReturningProjectile::insideWindow(const eng::Instance& player, const Window& w) const {
    // Only the projectile's own x and y are tested, not its box. With the player at x 500 the
    // fireball's window is open from 436 to 628, so exactly 436 is outside.
    return x > player.x - w.behind && x < player.x + w.ahead && y >= player.bbox_top() - w.above &&
           y <= player.bbox_bottom() + w.below;
}

bool ReturningProjectile::keyOrTrigger() const {
    const eng::Input& in = world().input;
    return in.keyPressed(global.keyShoot) || in.gamepadPressed(global.gamepadID, global.gpShoot1);
}
bool ReturningProjectile::leftPress() const {
    return world().input.mousePressed(eng::MouseButton::Left);
}
bool ReturningProjectile::rightPressOnDesktop() const {
    return world().system.isDesktop() && world().input.mousePressed(eng::MouseButton::Right);
}

// Runs for a catch and for leaving the room alike, so the sound and the alarm come with both.
void ReturningProjectile::destroy() {
    eng::World& w = world();
    if (global.soundsOn == 1) w.sound.play(sndPlayerShoot1);
    global.canCatchAmmo = 0;
    if (eng::Instance* controller = w.first(objController)) controller->alarm[9] = kSettleFrames;
}

// ---------------------------------------------------------------- fireball

void ObjPlayerBullet1::create() {
    eng::World& w = world();
    if (w.room() == rooW1_Level6 && global.tooltips == 1 && !w.exists(objDiagInfo)) {
        if (ObjDiagInfo* tip = showDiagInfo(*this, sprTipFireball)) {
            tip->myhspeed = speed;
            tip->myimgspeed = image_speed;
            // The first burned gnome speaks for all: closing the tip gives its two speeds to every
            // gnome of that object.
            if (const eng::Instance* gnome = w.first(objJabbaBasicBurned)) {
                tip->enemyspeed = gnome->hspeed;
                tip->enemyimgspeed = gnome->image_speed;
            }
            alarm[0] = 2;
        }
    }
    global.canCatchAmmo = 1;
}

void ObjPlayerBullet1::alarm0() {
    eng::World& w = world();
    if (ObjDiagInfo* tip = w.first<ObjDiagInfo>()) tip->myhspeed = speed;
    speed = 0;
    // step() never writes the animation speed, so it stays 0 until the closing tip gives it back.
    image_speed = 0;
    w.forEach(objJabbaBasicBurned, [](eng::Instance& gnome) {
        gnome.hspeed = 0;
        gnome.image_speed = 0;
    });
}

void ObjPlayerBullet1::step() {
    eng::World& w = world();
    global.canCatchAmmo = 1;
    const eng::Instance* player = w.first(objPlayer);
    const bool inside = player && insideWindow(*player, kWindow);
    // The jump button mask holds back only the key and the trigger; a left or right press catches
    // regardless of it.
    const bool caught =
        inside && ((keyOrTrigger() && global.maskBtnJumpClicked == 0) || leftPress() || rightPressOnDesktop());
    // The catch removes it at once (its removal settles the catch); the rest of this step still runs, so the
    // window rule holds global.canCatchAmmo at 1 until the room controller settles it. A caught fireball never
    // fails, even when the catch came already past the failure line.
    if (caught) instanceDestroy();
    if (!caught && player && x < player->x - kFailBehind && global.fail == 0) {
        raiseTimeParadox(*this, "0xh00f09", "You failed to retrieve a fireball#that you previously fired.");
        global.canCatchAmmo = 0;
    }
    const bool moving = global.fail == 0 && global.paused == 0;
    if (inside) {
        sprite_index = sprFireballLightUp;
        global.canCatchAmmo = 1;
        // Worked out anew from the global speed each step, so the slowdown does not pile up: a
        // speed of 10 stays at 8 in the window.
        if (moving) speed = global.playerFireball1Speed / kLitSlowdown;
    } else {
        sprite_index = sprBoss1Bullet;
        global.canCatchAmmo = 0;
        if (moving) speed = global.playerFireball1Speed;
    }
    // Must come after the branches above, which may just have set a speed.
    if (w.exists(objDiagInfo)) speed = 0;
}

void ObjPlayerBullet1::outsideRoom() {
    global.canCatchAmmo = 0;
    instanceDestroy();
}

void ObjPlayerBullet1::draw() {
    eng::World& w = world();
    w.draw.sprite(sprite_index, image_index, x, y);
    if (sprite_index == sprFireballLightUp) w.draw.sprite(sprFireballBlink, image_index, x, y);
}

// ---------------------------------------------------------------- hammer

void ObjPlayerHammer1::create() {
    hspeed = kSpeed;
    vspeed = -6;
    if (global.soundsOn == 1) world().sound.play(sndEnemyRevive1);
    global.canCatchAmmo = 0;
}

void ObjPlayerHammer1::beginStep() {
    // Looks one fall ahead and only while falling, so a hammer already on its way up is not turned
    // back. A fall of 6 becomes a rise of about 5.2.
    if (vspeed > 0 && world().placeMeeting(*this, x, y + vspeed, kGround)) {
        y = yprevious;
        vspeed = -vspeed / kBounceLoss;
    }
}

void ObjPlayerHammer1::step() {
    eng::World& w = world();
    const eng::Instance* player = w.first(objPlayer);
    const bool inside = player && insideWindow(*player, kWindow);
    const eng::Input& in = w.input;
    // global.canCatchAmmo still holds its value from before this step, so a left press normally
    // counts from the second step in the window; the key, the trigger and the right press count
    // from the first.
    const bool leftCatch =
        leftPress() && !in.keyHeld(global.keyJump) && global.maskBtnJumpClicked == 0 && global.canCatchAmmo == 1;
    const bool caught = inside && (keyOrTrigger() || leftCatch || rightPressOnDesktop());
    if (caught) instanceDestroy(); // as the fireball's: the rest of the step still runs
    // Unlike the fireball's, this line lies beyond the window: with the player at x 500 the window
    // ends at 372 and the paradox comes below 318. In between the hammer can no longer be caught.
    if (!caught && player && x < player->x - kFailBehind && global.fail == 0)
        raiseTimeParadox(*this, "0xh05h01", "You failed to retrieve a hammer that you previously threw.");
    gravity = w.placeMeeting(*this, x, y + 1, kGround) ? 0 : 0.5;
    image_angle = image_angle + 10;
    if (inside) {
        sprite_index = sprPlayerHammer1LightUp;
        global.canCatchAmmo = 1;
        hspeed = kLitSpeed;
    } else {
        sprite_index = sprPlayerHammer1;
        global.canCatchAmmo = 0;
        hspeed = kSpeed;
    }
}

void ObjPlayerHammer1::outsideRoom() {
    instanceDestroy();
}

void ObjPlayerHammer1::draw() {
    eng::World& w = world();
    w.draw.spriteExt(sprite_index, image_index, x, y, 1, 1, image_angle, 0xFFFFFF, 1);
    if (sprite_index == sprPlayerHammer1LightUp)
        w.draw.spriteExt(sprFireballBlink, image_index, x, y, 1, 1, image_angle, 0xFFFFFF, 1);
}
