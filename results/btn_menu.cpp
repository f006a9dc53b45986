/*
 * Runs the Menu button from its hidden start to the room change it ends in. It begins invisible
 * and without a press area, gains that area through alarm 0, and removes itself in its step once
 * the game is neither paused nor showing the win screen. Clicks and the keyboard or gamepad
 * shortcut meet in press(), which clears the win screen, restarts the menu music and picks the
 * next room.
 */
#include "results/btn_menu.hpp"

#include "menus/menu_scripts.hpp"
#include "results/result_buttons.hpp"

namespace {

bool isCustomPlayRoom(int room) {
    return room == rooLE_SmallPlay || room == rooLE_MediumPlay || room == rooLE_LargePlay;
}

} // namespace

// The value is cut to a whole number, so 2.9 counts as 2. Worlds such as 0 or 4 give -1, on which
// press() changes no room.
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
    mySpr = sprBtnMenu;
    sprite_index = mySpr;
    image_speed = 0;
    visible = false; // the pop-in grows it in; in the pause menu it shows itself
    mask_index = sprNothing;
    alarm[0] = 5;
}

void ObjBtnMenu::alarm0() { mask_index = mySpr; }

void ObjBtnMenu::step() {
    eng::World& w = world();
    // The return matters: without it a shortcut pressed in this same frame would still reach
    // press() on a destroyed button.
    if (global.gamepaused == 0 && !w.exists(objScreenWin)) {
        instanceDestroy();
        return;
    }
    if (w.exists(objHeadlinePause)) visible = true;
    const bool keyboard = w.system.isDesktop() || w.system.kind == eng::SystemKind::Windows8Store;
    if (keyboard && (w.input.keyPressed(global.keyShrtCutMenu) ||
                     w.input.gamepadPressed(global.gamepadID, eng::gp::TriggerL)))
        press(false);
}

// The key hint as on the other result buttons; none in the pause menu.
void ObjBtnMenu::draw() {
    eng::World& w = world();
    eng::Draw& d = w.draw;
    const bool keyboard = w.system.isDesktop() || w.system.kind == eng::SystemKind::Windows8Store;
    if (keyboard && !w.exists(objHeadlinePause)) {
        d.spriteExt(sprBtnPlain, image_index, x + 32, y + 32, image_xscale / 1.65, image_yscale / 1.65, image_angle,
                    image_blend, image_alpha);
        d.setColor(global.keyColorOutline);
        d.setAlpha(1);
        if (w.input.gamepadConnected(global.gamepadID))
            d.text(x + 34, y + 28, "LT");
        else
            d.textTransformed(x + 26, y + 28, "M", 1.5, 1.5, 0);
    }
    d.self(*this);
}

void ObjBtnMenu::leftPressed() { press(true); }

void ObjBtnMenu::press(bool byClick) {
    eng::World& w = world();
    if (byClick && w.system.kind == eng::SystemKind::Windows8Store) {
        if (eng::Win8StoreService* store = game().services.win8)
            for (int handle : global.win8Appbar) store->appBarRemove(handle);
    }
    w.destroyAll(objScreenWin);
    if (global.musicOn == 1) {
        w.sound.stopAll();
        w.sound.loop(global.musictrackMainTheme);
    }
    // The click sound comes after stopAll, which would otherwise cut it short.
    scrBtnClickSound(*this);
    const int room = w.room();
    // The order of the tests decides. A custom room wins over the speedrun flag, and world 5 is
    // caught before levelGridOf, which would send it to the bonus grid.
    if (isCustomPlayRoom(room)) {
        clearCustomPlaylist(global);
        w.roomGoto(rooMenuLevelWorldCustom);
    } else if (global.speedRunnerMode == 1) {
        global.speedRunnerMode = 0;
        w.roomGoto(rooMenuLevelWorldBonus);
    } else if (global.currentWorld == 5) {
        w.roomGoto(rooMenuLevelsWorld5);
    } else if (const int grid = levelGridOf(global.currentWorld); grid >= 0) {
        w.roomGoto(grid);
    }
}
