/*
 * Runs the self-walking hero of reverse play and holds two helpers, for boss damage and for
 * counting jumps. In each frame beginStep settles him on the ground and picks his walking speed,
 * then step sets gravity, walks, reads the jump key and may swap him for a power-up form. Slower
 * changes run on alarms, some of which re-arm themselves: blinking, fading, leaving the level and
 * morphing back. The fields canMove, canJump, lifting and isPowerupFrozen gate these paths, and
 * global state such as hpCurrent, canCatchAmmo and playerKeyvalue is shared with the forms and the
 * gamepad code.
 */
#include "play/player.hpp"

#include "content/ground.hpp"
#include "content/hazards.hpp"
#include "menus/menu_scripts.hpp"
#include "play/award_context.hpp"
#include "play/failure.hpp"
#include "play/hero_ground.hpp"
#include "play/level_exits.hpp"
#include "play/room_kinds.hpp"
#include "state/save_file.hpp"
#include "state/save_notice.hpp"

namespace {

constexpr int kGround = kHeroGround;

bool isBossRoom(int room) { return rooms::in(room, {rooW1_Boss, rooW2_Boss, rooW3_Boss}); }

bool anyFormExists(const eng::World& w) {
    return w.exists(objPlayerPowerup1) || w.exists(objPlayerPowerupCrouch) || w.exists(objPlayerPowerupHammer);
}

} // namespace

void ObjPlayer::create() {
    eng::World& w = world();
    sprite_index = sprPlayerWalk;
    mask_index = sprPlayerMask;
    myspeed = global.playerMoveSpeed;
    myjump = global.playerJumpSpeed;
    scrWobbleValue(*this);
    image_speed = 0.2;
    w.views[0].follow = objPlayer;
    global.fail = 0;
    const int room = w.room();
    const bool bossHere = w.exists(objectNamed(*this, "objBoss1")) || w.exists(objectNamed(*this, "objBoss2")) ||
                          w.exists(objectNamed(*this, "objBoss3"));
    // Hit points are refilled when a boss is present or in these rooms; elsewhere the hero starts
    // with what he had left.
    if (bossHere || rooms::in(room, {rooW1_Level1_10, rooW2_Level9_10, rooW1_Level9_9_2, rooW3_Level10_6}))
        global.hpCurrent = global.hpMax;
    alarm[1] = 10;
    alarm[4] = 8;
    // A plain player who starts beside a form is decided on two frames later: alarm 9 removes him,
    // or sets him at a pickup when morphBack is on.
    if (anyFormExists(w) && rooms::isEditorOrPlay(room)) alarm[9] = 2;
}

bool ObjPlayer::grounded() const { return world().placeMeeting(*this, x, y + 1, kGround); }

void ObjPlayer::beginStep() {
    eng::World& w = world();
    // Settling comes first, because step tests the ground at the resulting position. The speed is
    // worked out afresh from the global one, so oil cannot double it again each frame: 7 gives 14
    // on oil and 3.5 on mud.
    settleOnGround(*this);
    // Oil wins where oil and mud overlap.
    if (w.placeMeeting(*this, x, y + vspeed, objOil1))
        myspeed = global.playerMoveSpeed * 2;
    else if (w.placeMeeting(*this, x, y + vspeed, objQuicksand1))
        myspeed = global.playerMoveSpeed / 2;
    else
        myspeed = global.playerMoveSpeed;
}

void ObjPlayer::jump() {
    // Nothing is tested here: callers must check grounded() and the jump flags. A jump of 13
    // against gravity 0.5 takes about 26 frames to reach its top.
    vspeed = -myjump;
    if (global.soundsOn == 1) world().sound.play(sndPlayerJump2);
    scrJumpCounter(*this);
}

void ObjPlayer::step() {
    eng::World& w = world();
    const int room = w.room();
    // The early return skips walking, jumping and form changes, so the view has to be set here as
    // well.
    if (isPowerupFrozen == 1) {
        speed = 0;
        hspeed = 0;
        vspeed = 0;
        gravity = 0;
        visible = false;
        w.views[0].follow = objPlayer;
        return;
    }
    // Clearing vspeed means that a jump cut short by the pause goes on as a fall from rest. The
    // value -100 drops a waiting gamepad request, so it is not carried out on resuming.
    if (global.paused == 1) {
        image_speed = 0;
        gravity = 0;
        vspeed = 0;
        global.playerKeyvalue = -100;
    } else if (lifting == 1) {
        if (!grounded()) gravity = 0.5;
        sprite_index = sprPlayerLifting1;
        image_speed = 0.2;
        // While carrying he goes left whatever mydir says, and no wall test is made.
        x = x - myspeed;
    } else {
        if (!grounded()) {
            sprite_index = vspeed < 0 ? sprPlayerJump : sprPlayerFall;
            gravity = 0.5;
        } else {
            sprite_index = sprPlayerWalk;
            image_speed = canMove == 1 ? 0.25 : 0;
            gravity = 0;
        }
        if (canMove == 1) {
            // A wall in the walking direction stops the whole step of this frame.
            const double ahead = x - mydir * myspeed;
            if (!w.placeMeeting(*this, ahead, y, kGround)) x = ahead;
            // The ground is tested at the new x, so a step over an edge in this frame already
            // refuses the jump. While canCatchAmmo is on, the jump key does nothing here.
            if (w.input.keyPressed(global.keyJump) && grounded() && global.canCatchAmmo == 0 && canJump == 1)
                jump();
            if (w.exists(objGamepad1)) scrGamePadInputPlayer(*this);
        }
        struct FormAt {
            int room;
            double limit;
            int form;
        };
        // Walking left past a limit swaps the hero for a form at the same spot: in the first room
        // x 208 changes nothing, 207 does. The existence test keeps a second form from appearing,
        // and since each row has its own room, at most one row fires.
        for (const FormAt& f : {FormAt{rooW1_Level1_5, 208, objPlayerPowerup1},
                                FormAt{rooW1_Level9_9_2, 1160, objPlayerPowerup1},
                                FormAt{rooW2_Level9_10, 1632, objPlayerPowerupCrouch},
                                FormAt{rooW3_Level10_6, 2300, objPlayerPowerupHammer}}) {
            if (room == f.room && x < f.limit && !w.exists(f.form)) {
                w.instanceCreate(x, y, f.form);
                instanceDestroy();
            }
        }
    }
    if (w.exists(objBlock3Snow) && w.placeMeeting(*this, x, y + 1, objBlock3Snow)) {
        if (auto* ice = dynamic_cast<ObjBlock3Snow*>(w.instanceNearest(x, y, objBlock3Snow))) ice->touched = 1;
    }
    w.views[0].follow = objPlayer;
}

void ObjPlayer::globalLeftPressed() {
    eng::World& w = world();
    if (w.exists(objDiagFail) || w.exists(objectNamed(*this, "objDiagInfo"))) return;
    // The press may land anywhere on the screen, so everything that forbids a jump is asked here.
    // At x 0 or less he is already leaving the room.
    if (canClickJump != 1 || global.canCatchAmmo != 0 || x <= 0 || global.playerPreCanJump != 1) return;
    if (lifting != 0 || canJump != 1 || !grounded()) return;
    jump();
}

void ObjPlayer::touchReverser(eng::Instance&) {
    // The nudge is in the new walking direction, so that the reverser is left behind at once.
    if (mydir == 1) {
        mydir = -1;
        x = x + 8;
    } else {
        mydir = 1;
        x = x - 8;
    }
}

void ObjPlayer::touchHazard(eng::Instance& hazard) {
    // The :: reaches the free function; the bare name would find this method. That call may freeze
    // him, so his motion is stopped right after it and not a frame later.
    if (auto* spikes = dynamic_cast<ObjSpikes1*>(&hazard)) ::touchHazard(*this, *spikes);
    if (isPowerupFrozen == 1) {
        vspeed = 0;
        gravity = 0;
        hspeed = 0;
    }
}

void ObjPlayer::outsideRoom() {
    // This can run again while he is outside; re-arming a running alarm would push the exit back
    // each time.
    if (leavingEndsLevel(*this, rooW1_Level10_7) && alarm[2] <= 0) alarm[2] = 10;
}

void ObjPlayer::draw() {
    eng::World& w = world();
    w.draw.spriteExt(sprite_index, image_index, x, y, mydir, 1, 0, 0xFFFFFF, myAlpha);
    if (isBossRoom(w.room()) && !w.exists(objectNamed(*this, "objBoss1Dummy"))) {
        const eng::ViewInfo& v = w.views[0];
        // The picture index is the hit points left: 2 points draw image 2. The view's corner is
        // added so that the display stays put on the screen.
        w.draw.sprite(sprGUIPlayerHealth, global.hpCurrent, v.xview + 32, v.yview + 32);
    }
}

void ObjPlayer::roomEnd() {
    tellSaveProblem(game(),
                    saveWriteReal(world().dataFolder, "ACHIEVEMENTS", "achStateCaramba", global.achStateCaramba));
}

void ObjPlayer::alarm0() { canBeHurt = 1; }

void ObjPlayer::alarm1() {
    eng::World& w = world();
    // Returning without re-arming ends the blinking for good, so it cannot overwrite the fade-out
    // of alarm 5.
    if (w.exists(objDiagFail)) return;
    myAlpha = canBeHurt == 1 ? 1 : w.random.choose({0.25, 0.5, 0.75});
    alarm[1] = 8;
}

void ObjPlayer::alarm2() {
    if (rooms::isEditorOrPlay(world().room()))
        scrNewRoomCustom(*this);
    else
        scrNewRoom(*this);
}

void ObjPlayer::alarm4() {
    eng::World& w = world();
    // The forward hero inherits this alarm, and his own presence keeps it from switching reverse
    // play on.
    if (w.exists(objPlayerPre) ||
        rooms::in(w.room(), {rooW1_Boss, rooW1_BossPre, rooRescueZevorodu, rooRescueZevoroduPre}))
        return;
    global.inReverse = 1;
    global.playerPreCanJump = 1;
}

void ObjPlayer::alarm5() {
    if (myAlpha <= 0) return;
    // The fade-out stops at alpha 0.
    myAlpha = std::max(0.0, myAlpha - 0.12);
    // From alpha 1 the fade takes nine rounds two frames apart: the eighth leaves 0.04, the ninth
    // 0.
    alarm[5] = 2;
}

void ObjPlayer::alarm6() {
    // Looks every 10 frames until x is below 500, then arms the exit and stops looking.
    if (x < 500) {
        if (alarm[2] <= 0) alarm[2] = 10;
    } else {
        alarm[6] = 10;
    }
}

void ObjPlayer::alarm7() {
    canClickJump = 1;
    canJump = 1;
}

void ObjPlayer::alarm8() {
    eng::World& w = world();
    for (int form : {objPlayerPowerup1, objPlayerPowerupCrouch, objPlayerPowerupHammer}) {
        if (!w.exists(form)) continue;
        // The start marker must not bring in a second player (its field belongs to the editor's marker).
        w.destroyAll(form);
    }
    // Step now holds him still and hidden until alarm 9 clears this.
    isPowerupFrozen = 1;
}

void ObjPlayer::alarm9() {
    eng::World& w = world();
    if (global.morphBack == 0) {
        instanceDestroy();
        return;
    }
    visible = true;
    w.views[0].follow = objPlayer;
    // With several pickups in the room, the last one in this list sets the position.
    for (const char* pickup : {"objPowerup1", "objPowerupCrouch", "objPowerupHammer"}) {
        if (eng::Instance* p = w.first(objectNamed(*this, pickup))) {
            x = p->x;
            y = p->y;
        }
    }
    isPowerupFrozen = 0;
    global.morphBack = 0;
}

// The caller has to ask canBeHurt; it is not tested here. With 3 hit points, three hits bring them
// to 0 and the fourth raises the time paradox. A survived hit throws the player up at half the
// jump speed, 6.5 for a jump of 13.
void scrPlayerDamage(GameObject& boss, eng::Instance& player) {
    Global& global = boss.global;
    if (global.hpCurrent > 0) {
        global.hpCurrent -= 1;
        if (auto* p = dynamic_cast<ObjPlayer*>(&player)) {
            p->canBeHurt = 0;
            p->alarm[0] = 90;
            p->vspeed = -p->myjump / 2;
        }
        return;
    }
    // The fail test keeps a second hit from raising the paradox again, and the sound waits for
    // raiseTimeParadox to accept.
    if (global.fail == 0 &&
        raiseTimeParadox(boss, "01x01a01", "You ran out of lives where you previously did not run out of lives.")) {
        if (global.soundsOn == 1) boss.world().sound.play(sndPlayerDie1);
    }
}

void scrJumpCounter(GameObject& jumper) {
    eng::World& w = jumper.world();
    // Looks 8 px down, since the puddle lies below the jumper's feet. Where oil and mud overlap
    // both splashes appear, though for the speed oil wins.
    if (w.placeMeeting(jumper, jumper.x, jumper.y + 8, objOil1)) {
        int splat = objectNamed(jumper, "objOilSplat");
        if (splat >= 0) w.instanceCreate(jumper.x + 64, jumper.y + 32, splat);
    }
    if (w.placeMeeting(jumper, jumper.x, jumper.y + 8, objQuicksand1)) {
        int splat = objectNamed(jumper, "objMudSplat");
        if (splat >= 0) w.instanceCreate(jumper.x + 64, jumper.y + 32, splat);
    }
    awardCaramba(awardContextOf(jumper));
}
