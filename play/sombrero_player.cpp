/*
 * Runs the sombrero hero's frame: beginStep() settles him on the ground and picks his speed, then
 * step() chooses picture and gravity, walks and jumps. A pause or a cleared canMove ends step()
 * early, so no input is read then. Leaving the room only starts alarm 2, which makes the room
 * change.
 */
#include "play/sombrero_player.hpp"

#include "play/gamepad_poller.hpp"
#include "play/hero_ground.hpp"
#include "play/level_exits.hpp"

namespace {

constexpr int kGround = kHeroGround;
constexpr double kGravity = 0.5;
constexpr double kWalkAnimation = 0.25;

} // namespace

void ObjPlayerPowerupSombrero::create() {
    eng::World& w = world();
    sprite_index = sprPlayerWalkWestern;
    mask_index = sprPlayerMask;
    myspeed = global.playerMoveSpeed;
    myjump = global.playerJumpSpeed;
    image_speed = 0.2;
    alarm[1] = 10;
    global.fail = 0;
    global.hpCurrent = global.hpMax;
    w.views[0].follow = objPlayer;
}

void ObjPlayerPowerupSombrero::beginStep() {
    eng::World& w = world();
    settleOnGround(*this);
    // Set afresh from the global speed each frame, so the halving never adds up and ends with the
    // mud.
    myspeed = w.placeMeeting(*this, x, y + vspeed, objQuicksand1) ? global.playerMoveSpeed / 2
                                                                   : global.playerMoveSpeed;
}

void ObjPlayerPowerupSombrero::step() {
    eng::World& w = world();
    if (global.paused == 1) {
        image_speed = 0;
        gravity = 0;
        // A jump cut off by a pause does not resume its rise: he falls from rest afterwards.
        vspeed = 0;
        return;
    }
    if (!grounded()) {
        sprite_index = vspeed < 0 ? sprPlayerJumpWestern : sprPlayerFallWestern;
        gravity = kGravity;
    } else {
        sprite_index = sprPlayerWalkWestern;
        image_speed = canMove == 1 ? kWalkAnimation : 0;
        gravity = 0;
    }
    if (canMove != 1) return;
    // A wall in the walking direction stops the whole step of this frame.
    const double ahead = x - mydir * myspeed;
    // With mydir 1 he walks left: from x 300 at speed 4 to 296.
    if (!w.placeMeeting(*this, ahead, y, kGround)) x = ahead;
    if (w.exists(objGamepad1)) scrGamePadInputPlayer(*this);
    if (w.input.keyPressed(global.keyJump) && grounded()) jump();
}

void ObjPlayerPowerupSombrero::outsideRoom() {
    // The alarm test keeps further frames outside from restarting the countdown.
    if (leavingEndsLevel(*this, rooW1_Level10_6) && alarm[2] <= 0) alarm[2] = 10;
}

void ObjPlayerPowerupSombrero::draw() {
    world().draw.spriteExt(sprite_index, image_index, x, y, mydir, 1, 0, 0xFFFFFF, myAlpha);
}

void ObjPlayerPowerupSombrero::alarm1() {
    myAlpha = canBeHurt == 1 ? 1 : world().random.choose({0.25, 0.5, 0.75});
    alarm[1] = 8;
}

void ObjPlayerPowerupSombrero::alarm2() { scrNewRoom(*this); }
