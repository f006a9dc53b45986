// The player's side of the gamepad hand-off, declared with the player.
#include "play/player.hpp"

void scrGamePadInputPlayer(ObjPlayer& self) {
    Global& global = self.global;
    if (global.paused == 1) return;
    eng::World& w = self.world();
    if (global.playerKeyvalue == global.keyJump) {
        if (self.grounded() && self.canJump == 1) {
            self.vspeed = -self.myjump;
            if (global.soundsOn == 1 && self.x > 64) w.sound.play(sndPlayerJump2);
            scrJumpCounter(self);
        }
        // The request is used up even when the jump was refused, so a press in the air does not
        // turn into a jump on landing.
        global.playerKeyvalue = -100;
        return;
    }
    if (global.playerKeyvalue != global.keyShoot) return;
    auto lit = [&](int projectile, int litSprite) {
        const eng::Instance* p = w.first(projectile);
        return p && p->sprite_index == litSprite;
    };
    auto startCatch = [&](int catchSprite, double speed) {
        // A pose already playing is left to run on; restarting it each frame would hold it at its
        // first picture.
        if (self.sprite_index == catchSprite) return;
        self.sprite_index = catchSprite;
        self.image_index = 0;
        if (speed > 0) self.image_speed = speed;
    };
    if (self.isA(objPlayerPowerup1)) {
        // Until the projectile lights up the request stays waiting. Once lit, the pose also needs
        // the button pressed in this very frame; a request without that is dropped.
        if (!lit(objPlayerBullet1, sprFireballLightUp)) return;
        if (w.input.gamepadPressed(global.gamepadID, global.gpShoot1)) startCatch(sprPlayerShootReversePowerup1, 0);
        global.playerKeyvalue = -100;
    } else if (self.isA(objPlayerPowerupCrouch)) {
        // The request is kept here, so the roll is renewed in each frame in which the button is
        // held and he is at rest on the ground.
        if (self.vspeed == 0 && self.gravity == 0 && w.input.gamepadHeld(global.gamepadID, global.gpShoot1)) {
            self.sprite_index = sprPlayerRollPowerupCrouch;
            self.mask_index = sprPlayerRollMask;
        }
    } else if (self.isA(objPlayerPowerupHammer)) {
        if (!lit(objPlayerHammer1, sprPlayerHammer1LightUp)) return;
        startCatch(sprPlayerShootReversePowerupHammer, 0.1);
        global.playerKeyvalue = -100;
    }
    // The plain player and the western form do nothing with a catch: the request stays.
}

// Does not look at canJump or playerPreCanJump; the forward player's step asks the latter before
// calling.
void scrGamePadInputPlayerPre(ObjPlayer& self) {
    Global& global = self.global;
    if (global.paused == 1) return;
    if (global.playerKeyvalue != global.keyJump) return;
    if (self.grounded()) {
        self.vspeed = -self.myjump;
        if (global.soundsOn == 1 && self.x > 64) self.world().sound.play(sndPlayerJump100);
        scrJumpCounter(self);
    }
    global.playerKeyvalue = -100;
}
