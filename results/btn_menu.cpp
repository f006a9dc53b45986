#include "results/btn_menu.hpp"

#include "menus/menu_scripts.hpp"

namespace {

bool isCustomPlayRoom(int room) {
    return room == rooLE_SmallPlay || room == rooLE_MediumPlay || room == rooLE_LargePlay;
}

} // namespace

int levelGridOf(double world) {
    switch (static_cast<int>(world)) {
    case 1: return rooMenuLevelsWorld1;
    case 2: return rooMenuLevelsWorld2;
    case 3: return rooMenuLevelsWorld3;
    case 5: return rooMenuLevelWorldBonus;
    default: return -1;
    }
}

void ObjBtnMenu::create() {
    sprite_index = mySpr;
    image_speed = 0;
    mask_index = sprNothing;
    alarm[0] = 5;
}

void ObjBtnMenu::alarm0() { mask_index = mySpr; }

void ObjBtnMenu::step() {
    eng::World& w = world();
    if (global.gamepaused == 0 && !w.exists(objScreenWin)) {
        instanceDestroy();
        return;
    }
    if (w.exists(objHeadlinePause)) visible = true;
    const bool keyboard = w.system.isDesktop() || w.system.kind == eng::SystemKind::Windows8Store;
    if (keyboard && (w.input.keyPressed(global.keyShrtCutMenu) ||
                     w.input.gamepadPressed(global.gamepadID, eng::gp::TriggerL)))
        leftPressed();
}

void ObjBtnMenu::leftPressed() {
    eng::World& w = world();
    if (hspeed != 0) return;
    if (w.system.kind == eng::SystemKind::Windows8Store) {
        if (eng::Win8StoreService* store = game().services.win8)
            for (int handle : global.win8Appbar) store->appBarRemove(handle);
    }
    w.destroyAll(objScreenWin);
    if (global.musicOn == 1) {
        w.sound.stopAll();
        w.sound.loop(global.musictrackMainTheme);
    }
    scrBtnClickSound(*this);
    const int room = w.room();
    if (room == rooW1_Level8 || room == rooW1_Boss) global.inReverse = 0;
    if (isCustomPlayRoom(room)) {
        global.customLevel = "null";
        w.roomGoto(rooMenuLevelWorldCustom);
    } else if (global.speedRunnerMode != 1) {
        w.sound.stopAll();
        if (const int grid = levelGridOf(global.currentWorld); grid >= 0) w.roomGoto(grid);
    } else {
        global.speedRunnerMode = 0;
        w.roomGoto(rooMenuLevelWorldBonus);
    }
}

void ObjBtnMenu::animationEnd() {
    if (sprite_index != sprBtnGrow) return;
    sprite_index = mySpr;
    image_index = 0;
    image_speed = 0;
}
