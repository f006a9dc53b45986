/*
 * Runs a Mute button whose picture shows global.mute, toggles that state on a press and, outside
 * the settings room, removes the button once neither a pause nor the win screen is on.
 */
#include "play/pause_bar.hpp"

#include "menus/menu_scripts.hpp"
#include "state/music.hpp"
#include "state/save_notice.hpp"

void ObjBtnMute::create() {
    eng::World& w = world();
    sprite_index = mySpr;
    image_index = global.mute;
    image_speed = 0;
    if (w.room() != rooMenuSettings && !w.exists(objOptionsAniController))
        w.instanceCreate(0, 0, objOptionsAniController);
}

void ObjBtnMute::step() {
    eng::World& w = world();
    if (w.room() == rooMenuSettings) return;
    visible = true;
    // While sprBtnGrow plays, its frames must run on undisturbed; animationEnd then puts mySpr
    // back.
    if (sprite_index == mySpr) {
        image_index = global.mute;
        image_speed = 0;
    }
    if (global.gamepaused == 0 && !w.exists(objScreenWin)) instanceDestroy();
}

void ObjBtnMute::leftPressed() {
    eng::World& w = world();
    MuteToggle toggled = scrMuteUnmute(global, w.dataFolder);
    tellSaveProblem(game(), toggled.save);
    w.sound.setMasterVolume(toggled.masterVolume);
    // Read after the toggle, so the click sounds only when unmuting.
    if (global.mute == 0) scrBtnClickSound(*this);
    if (sprite_index == mySpr) image_index = global.mute;
}

void ObjBtnMute::animationEnd() {
    if (sprite_index != sprBtnGrow) return;
    sprite_index = mySpr;
    image_index = global.mute;
    image_speed = 0;
}
