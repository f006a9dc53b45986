/*
 * Revives the hero at a corpse and, in the editor and play rooms, swaps him for a power-up form. A
 * touch arms the corpse's alarm 1, which frees and moves the player 10 frames later, while an
 * ObjPlayerPowerDown plays beside it. An editor corpse passes the wanted form through
 * global.customMorphInto: touchPlayer writes it, and the effect reads it in its own alarm 1 at
 * frame 18. Passing a corpse to the left raises a time paradox.
 */
#include "play/corpses.hpp"

#include "editor/player_start.hpp"
#include "play/award_context.hpp"
#include "play/failure.hpp"
#include "play/player.hpp"
#include "play/room_kinds.hpp"
#include "play/tip_dialog.hpp"

namespace {

constexpr double kPassDistance = 96;
// Must stay below the 18 frames of the effect: the form is made from where the player stands at
// that moment, so the revive has to have moved him by then.
constexpr int kReviveFrames = 10;
constexpr double kFormOffsetX = 64, kFormOffsetY = 88; // a form made by the revive effect stands up and left
constexpr double kReviveTipLimit = 940;                // the revive tip waits until the player is left of this

constexpr const char* kPassedCode = "0x00d03";
constexpr const char* kPassedReason = "You failed to revive yourself from the spikes that previously killed you.";

struct ReviveSpot {
    int room;
    double x, y;
};
constexpr ReviveSpot kReviveSpots[] = {{rooW1_Level1_5, 256, 568},
                                       {rooW1_Level9_9_2, 1184, 480},
                                       {rooW2_Level9_10, 1688, 540},
                                       {rooW3_Level10_6, 2364, 546}};

void setFrozen(eng::Instance* inst, double frozen) {
    if (auto* p = dynamic_cast<ObjPlayer*>(inst)) p->isPowerupFrozen = frozen;
}

} // namespace

void hideFarAway(eng::Instance& inst) {
    inst.visible = false;
    inst.mask_index = sprNothing;
    inst.x = -10000000;
    inst.y = -10000000;
    inst.speed = 0;
    inst.hspeed = 0;
    inst.vspeed = 0;
    inst.gravity = 0;
}

// ---------------------------------------------------------------- the campaign corpse

void ObjPlayerDead::create() {
    eng::World& w = world();
    if (!w.exists(objectNamed(*this, "objPlayer1UpGhost"))) global.hpCurrent = 2;
    if (global.currentWorld == 2) {
        sprite_index = sprPlayerDeadCrouch;
        image_xscale = 1.12; // the helmet lies beside him: a wider touch
    } else if (global.currentWorld == 3) {
        sprite_index = sprPlayerDeadHammer;
    } else {
        sprite_index = sprPlayerDeadFireball;
    }
    if (w.room() == rooW1_Level1_5) alarm[0] = 25;
    canCollide = 1;
    myOtherID = -100;
}

void ObjPlayerDead::step() {
    const eng::Instance* player = world().first(objPlayer);
    // For a corpse at x 500 this is true once the player is left of 404. It stays true on later
    // frames, and global.fail lets only the first raise through.
    if (player && player->x < x - kPassDistance) raiseTimeParadox(*this, kPassedCode, kPassedReason);
}

void ObjPlayerDead::alarm0() {
    eng::World& w = world();
    const eng::Instance* player = w.first(objPlayer);
    if (global.tooltips != 1 || !player) return;
    if (!w.exists(objDiagInfo) && player->x < kReviveTipLimit) {
        showDiagInfo(*this, sprTipRevive);
        return;
    }
    // Not yet time for the tip, so look again in 2 frames. With tooltips off or no player the
    // alarm is not armed again.
    alarm[0] = 2;
}

void ObjPlayerDead::touchPlayer(eng::Instance& player) {
    if (canCollide != 1) return;
    eng::World& w = world();
    myOtherID = player.id;
    if (global.hpCurrent == 2) {
        setFrozen(&player, 1);
        if (!w.exists(objPlayerPowerDown)) w.instanceCreate(player.x, player.y, objPlayerPowerDown);
        alarm[1] = kReviveFrames;
    }
    canCollide = 0;
}

void ObjPlayerDead::alarm1() {
    eng::World& w = world();
    if (eng::Instance* toucher = w.findById(myOtherID)) {
        setFrozen(toucher, 0);
        for (const ReviveSpot& spot : kReviveSpots)
            if (spot.room == w.room()) {
                toucher->x = spot.x;
                toucher->y = spot.y;
            }
    }
    // Added even if the toucher is gone: the 2 hit points needed at the touch become 3.
    global.hpCurrent += 1;
    instanceDestroy();
}

void ObjPlayerDead::draw() {
    // The scale is passed as 1, so the 1.12 set in create() for the crouch corpse does not stretch
    // the picture.
    world().draw.spriteExt(sprite_index, image_index, x, y, 1, 1, 0, 0xFFFFFF, 1);
}

// ---------------------------------------------------------------- the editor's corpses

void PlayerDeadLE::create() {
    canCollide = 1;
    myOtherID = -100;
}

void PlayerDeadLE::step() {
    const eng::Instance* player = world().first(objPlayer);
    if (player && canCollide == 1 && player->x < x - kPassDistance) raiseTimeParadox(*this, kPassedCode, kPassedReason);
}

void PlayerDeadLE::touchPlayer(eng::Instance& player) {
    if (canCollide != 1) return;
    eng::World& w = world();
    global.customMorphInto = form();
    myOtherID = player.id;
    setFrozen(&player, 1);
    oTempX = player.x;
    oTempY = player.y;
    // Here the player is moved aside with the sprNothing mask, and oTempX and oTempY keep the
    // place of the touch. Touched at (300, 400), he goes to (364, 300) and the effect is created
    // at (236, 312).
    if (rooms::isEditorOrPlay(w.room())) {
        player.x = player.x + 64;
        player.y = player.y - 100;
        player.mask_index = sprNothing;
        if (!w.exists(objPlayerPowerDown))
            w.instanceCreate(oTempX - kFormOffsetX, oTempY - kFormOffsetY, objPlayerPowerDown);
    } else if (!w.exists(objPlayerPowerDown)) {
        w.instanceCreate(player.x, player.y, objPlayerPowerDown);
    }
    alarm[1] = kReviveFrames;
    canCollide = 0;
}

void PlayerDeadLE::alarm1() {
    eng::World& w = world();
    if (eng::Instance* toucher = w.findById(myOtherID)) {
        setFrozen(toucher, 0);
        toucher->x = x;
        toucher->y = y;
    }
    if (rooms::isEditorRoom(w.room()))
        hideFarAway(*this);
    else
        instanceDestroy();
}

// ---------------------------------------------------------------- the effects

void MorphEffect::startFlicker(int sound) {
    image_speed = 0;
    alarm[0] = 5;
    if (global.soundsOn == 1) world().sound.play(sound);
}

void MorphEffect::alarm0() {
    // Steps of 0.5 are exact in a double, so 5 reaches 0 after 10 runs, at frames 5 to 14. The run
    // at frame 15 finds 0 and arms alarm 1 for frame 18.
    if (iterations > 0) {
        image_index = world().random.choose({0.0, 1.0});
        iterations -= 0.5;
        alarm[0] = 1;
    } else {
        alarm[1] = 3;
    }
}

void ObjPlayerPowerDown::create() {
    originalPlayer = 6;
    iterations = 5;
    startFlicker(sndPowerupGain);
}

void ObjPlayerPowerDown::step() {
    // A hidden effect must not follow the player, or it would be pulled back from where
    // hideFarAway put it.
    if (!visible) return;
    if (const eng::Instance* player = world().first(objPlayer)) {
        x = player->x;
        y = player->y;
    }
}

void ObjPlayerPowerDown::alarm1() {
    eng::World& w = world();
    const int room = w.room();
    // The player found before the form is made is the one the form replaces.
    auto replacePlayer = [&] {
        eng::Instance* player = w.first(objPlayer);
        if (!player) return;
        originalPlayer = player->id;
        if (eng::Instance* made =
                w.instanceCreate(player->x - kFormOffsetX, player->y - kFormOffsetY, global.customMorphInto)) {
            newPlayer = made->id;
            handHeroToMarker(w, *made);
        }
        player->instanceDestroy();
    };
    if (rooms::isEditorRoom(room)) {
        if (!visible) return;
        // A customMorphInto of 6 means no form. The editor also asks for a running play test and
        // morphBack 0, which the play rooms do not.
        if (global.playTesting == 1 && global.customMorphInto != 6 && global.morphBack == 0) replacePlayer();
        hideFarAway(*this);
    } else if (rooms::isPlayRoom(room)) {
        if (global.customMorphInto != 6) replacePlayer();
        instanceDestroy();
    } else {
        instanceDestroy();
    }
}

void ObjPlayerPowerDown::draw() {
    world().draw.sprite(sprite_index, image_index, x, y);
}

void ObjPlayerPowerup::create() {
    iterations = 5;
    startFlicker(sndPowerupLose);
}

void ObjPlayerPowerup::step() {
    sprite_index = sprPlayerPowerup;
}

void ObjPlayerPowerup::alarm1() {
    world().forEach(objPlayer, [&](eng::Instance& p) {
        setFrozen(&p, 0);
        p.visible = true;
        p.mask_index = sprPlayerMask;
    });
    instanceDestroy();
}
