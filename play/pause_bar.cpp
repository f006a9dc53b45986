#include "play/pause_bar.hpp"

#include "menus/menu_scripts.hpp"
#include "state/music.hpp"

namespace {

constexpr int kBarButtons[] = {objBtnMenu, objBtnPause, objBtnMute};

} // namespace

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
    if (sprite_index == mySpr) {
        image_index = global.mute;
        image_speed = 0;
    }
    if (global.gamepaused == 0 && !w.exists(objScreenWin)) instanceDestroy();
}

void ObjBtnMute::leftPressed() {
    eng::World& w = world();
    MuteToggle toggled = scrMuteUnmute(global, w.dataFolder);
    w.sound.setMasterVolume(toggled.masterVolume);
    if (global.mute == 0) scrBtnClickSound(*this);
    if (sprite_index == mySpr) image_index = global.mute;
}

void ObjBtnMute::animationEnd() {
    if (sprite_index != sprBtnGrow) return;
    sprite_index = mySpr;
    image_index = global.mute;
    image_speed = 0;
}

void ObjOptionsAniController::create() {
    if (world().count(objOptionsAniController) > 1) {
        instanceDestroy();
        return;
    }
    alarm[0] = 5;
    alarm[1] = 10;
}

void ObjOptionsAniController::alarm0() {
    eng::World& w = world();
    if (w.room() == rooMenuSettings || !w.exists(objBtnMute)) return;
    for (int button : kBarButtons)
        w.forEach(button, [](eng::Instance& b) {
            b.sprite_index = sprBtnGrow;
            b.image_index = 0;
            b.image_speed = 0;
        });
    revealed = 0;
    alarm[2] = 3;
}

void ObjOptionsAniController::alarm2() {
    eng::World& w = world();
    if (!w.exists(objBtnMenu) || w.exists(objScreenWin) || revealed >= 3) return;
    const double speed = global.guiAnimateSpeed;
    w.forEach(kBarButtons[revealed], [speed](eng::Instance& b) {
        b.visible = true;
        b.image_speed = speed;
    });
    revealed += 1;
    if (revealed < 3) alarm[2] = 3;
}

void ObjOptionsAniController::alarm1() {
    eng::World& w = world();
    if (w.exists(objPlayer) && !w.exists(objScreenWin)) {
        instanceDestroy();
        return;
    }
    alarm[1] = 4;
}
