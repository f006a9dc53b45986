#include "play/sombrero_player.hpp"

#include "play/gamepad_poller.hpp"
#include "play/level_exits.hpp"

namespace {

constexpr int kGround = objBlock1;
constexpr double kLandingReach = 12; // pixels a landing or a step out of ground moves at most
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
    if (w.placeMeeting(*this, x, y + vspeed, kGround)) {
        w.moveContactSolid(*this, direction, kLandingReach);
        vspeed = 0;
    }
    if (w.placeMeeting(*this, x, bbox_bottom() + 1, kGround)) w.moveOutsideSolid(*this, 90, kLandingReach);
    if (w.placeMeeting(*this, x, bbox_top() + 1, kGround)) w.moveOutsideSolid(*this, 270, kLandingReach);
    myspeed = w.placeMeeting(*this, x, y + vspeed, objQuicksand1) ? global.playerMoveSpeed / 2
                                                                   : global.playerMoveSpeed;
}

void ObjPlayerPowerupSombrero::step() {
    eng::World& w = world();
    if (global.paused == 1) {
        image_speed = 0;
        gravity = 0;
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
    if (!w.placeMeeting(*this, ahead, y, kGround)) x = ahead;
    if (w.exists(objGamepad1)) scrGamePadInputPlayer(*this);
    if (w.input.keyPressed(global.keyJump) && grounded()) jump();
}

void ObjPlayerPowerupSombrero::outsideRoom() {
    eng::World& w = world();
    const bool sideways = y >= 0 && y <= w.room_height;
    const bool fellOut = y > w.room_height;
    const bool ends = w.room() == rooW1_Level10_6 ? fellOut : sideways;
    if (ends && alarm[2] <= 0) alarm[2] = 10;
}

void ObjPlayerPowerupSombrero::draw() {
    world().draw.spriteExt(sprite_index, image_index, x, y, mydir, 1, 0, 0xFFFFFF, myAlpha);
}

void ObjPlayerPowerupSombrero::alarm1() {
    myAlpha = canBeHurt == 1 ? 1 : world().random.choose({0.25, 0.5, 0.75});
    alarm[1] = 8;
}

void ObjPlayerPowerupSombrero::alarm2() { scrNewRoom(*this); }
