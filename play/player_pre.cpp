#include "play/player_pre.hpp"

#include "menus/menu_scripts.hpp"
#include "play/award_context.hpp"
#include "play/hero_ground.hpp"
#include "play/level_exits.hpp"
#include "play/tip_dialog.hpp"

namespace {

constexpr int kGround = kHeroGround;
constexpr double kReverseHandOver = 4000; // how far the forward hero steps aside when reverse play is on

const char* const kEndingText = "CONGRATULATIONS!##YOU HAVE BEATEN THE GAME!##CONTINUE ONWARDS TO CREDITS!";

} // namespace

void ObjPlayerPre::create() {
    eng::World& w = world();
    sprite_index = sprPlayerWalkPre;
    mask_index = sprPlayerMask;
    alarm[4] = 5;
    w.views[0].follow = objPlayer;
    scrWobbleValue(*this);
    myAlpha = 1;
    canBeHurt = 1;
    mydir = 1;
    myspeed = global.playerMoveSpeed;
    myjump = global.playerJumpSpeed;
    canClickJump = 1;
    image_speed = 0.2;
    alarm[1] = 10;
    canMove = 1;
    lifting = 0;
    global.fail = 0;
    global.playerPreCanJump = w.room() == rooW1_Level8 ? 0 : 1;
    if (global.inReverse == 1) {
        // Level 29 is this room played in reverse: the plain hero starts at its right end, at this height.
        x = xstart + kReverseHandOver;
        w.instanceCreate(w.room_width - 64, y, objPlayer);
        instanceDestroy();
    }
}

void ObjPlayerPre::beginStep() { settleOnGround(*this); }

void ObjPlayerPre::jumpPre() {
    vspeed = -myjump;
    if (global.soundsOn == 1) world().sound.play(sndPlayerJump100);
    scrJumpCounter(*this);
}

void ObjPlayerPre::step() {
    eng::World& w = world();
    if (global.paused == 1) {
        image_speed = 0;
        gravity = 0;
        vspeed = 0;
        global.playerKeyvalue = -100;
        return;
    }
    if (lifting == 1) {
        if (!grounded()) gravity = 0.5;
        sprite_index = sprPlayerLifting1;
        image_speed = 0.2;
        x = x + myspeed;
        return;
    }
    if (!grounded()) {
        sprite_index = vspeed < 0 ? sprPlayerFall : sprPlayerJump;
        gravity = 0.5;
    } else {
        sprite_index = sprPlayerWalkPre;
        image_speed = canMove == 1 ? 0.25 : 0;
        gravity = 0;
    }
    if (canMove != 1) return;
    // A wall in the walking direction stops the whole step of this frame.
    const double ahead = x + mydir * myspeed;
    if (!w.placeMeeting(*this, ahead, y, kGround)) x = ahead;
    if (w.input.keyPressed(global.keyJump) && grounded() && global.playerPreCanJump == 1 && canClickJump == 1)
        jumpPre();
    if (w.exists(objGamepad1) && global.playerPreCanJump == 1) scrGamePadInputPlayerPre(*this);
}

void ObjPlayerPre::globalLeftPressed() {
    eng::World& w = world();
    if (w.exists(objDiagFail) || w.exists(objDiagInfo)) return;
    if (canClickJump != 1 || x <= 0 || global.playerPreCanJump != 1 || lifting != 0 || !grounded()) return;
    jumpPre();
}

void ObjPlayerPre::touchReverser(eng::Instance&) {
    // The nudge is in the new walking direction.
    if (mydir == 1) {
        mydir = -1;
        x = x - 8;
    } else {
        mydir = 1;
        x = x + 8;
    }
}

void ObjPlayerPre::outsideRoom() {
    if (alarm[2] <= 0) alarm[2] = 10;
}

void ObjPlayerPre::alarm2() {
    eng::World& w = world();
    const int room = w.room();
    if (room == rooW1_Level8) {
        alarm[6] = 4;
        return;
    }
    if (room != rooRescueZevoroduPre) {
        scrNewRoom(*this);
        return;
    }
    if (w.exists(objDiagInfo)) return;
    if (eng::Instance* her = w.first(objectNamed(*this, "objZevorodu")))
        if (auto* counter = dynamic_cast<CountsDialogue*>(her)) counter->dialogue -= 1;
    w.sound.stopAll();
    if (global.musicOn == 1) w.sound.play(global.musictrackHappyEnding);
    showDiagInfo(*this, sprDiagInfoBox, kEndingText, sprNothing);
}

void ObjPlayerPre::alarm6() { scrNewRoom(*this); }

void ObjPlayerPre::draw() {
    // His walk is painted facing right, the way he walks; the jump, fall and carrying pictures are the plain
    // hero's, painted facing left, so they are turned to face the way he walks too.
    const bool sharedPicture = sprite_index != sprPlayerWalkPre;
    const double facing = sharedPicture ? -mydir : mydir;
    world().draw.spriteExt(sprite_index, image_index, x, y, facing, 1, 0, 0xFFFFFF, myAlpha);
}
