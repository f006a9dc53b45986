/*
 * Freezes and resumes the level and runs what the player sees meanwhile. Key presses, clicks and
 * an alarm of the pause button lead to scrPauseToggle, which flips global.gamepaused: pausing
 * deactivates the level and creates the headline and the Menu and Mute buttons, resuming clears
 * the flag and reactivates the level. The headline watches that flag in its step and removes
 * itself, its destroy swapping the store's app bar back. While a result or info screen is up the
 * pause button hides. The corner button leaves for the level grid of the current world.
 */
#include "play/pause_menu.hpp"

#include "menus/menu_scripts.hpp"
#include "play/award_context.hpp"
#include "play/back_keys.hpp"
#include "play/win8_tiles.hpp"
#include "results/btn_menu.hpp"
#include "state/save_file.hpp"
#include "state/save_notice.hpp"

namespace {

// The buttons count from the pause button, which its step puts 88 right of the view's edge: by
// default Menu lands at 88 + 432 = 520 and Mute at 88 + 832 = 920.
struct BarLayout {
    double headline = 512, menu = 432, mute = 832; // x offsets: headline from the view, buttons from the button
};

bool displayIs(const eng::SystemInfo& s, int w, int h) { return s.displayWidth == w && s.displayHeight == h; }

BarLayout layoutFor(const eng::SystemInfo& s, PauseTrigger trigger) {
    const bool hd = displayIs(s, 1280, 720);
    switch (trigger) {
    case PauseTrigger::Standard: return {};
    case PauseTrigger::BackKey: return hd ? BarLayout{640, 392, 752} : BarLayout{};
    case PauseTrigger::TouchPress:
        // Tested before the width, since a 1280-wide Android display would also pass the > 1000
        // test and get 512, 432, 848 instead.
        if (s.kind == eng::SystemKind::Android && hd) return {640, 392, 752};
        return s.displayWidth > 1000 ? BarLayout{512, 432, 848} : BarLayout{512, 432, 800};
    }
    return {};
}

void activateLevel(GameObject& self) {
    eng::World& w = self.world();
    w.activateAll();
    // A click played during the pause could not arm the controller's recovery (it was inactive): arm it now.
    if (self.global.canPlayClick == 0) {
        // An alarm above 0 is already counting and is left alone; restarting it would delay the
        // recovery.
        if (eng::Instance* controller = w.first(objController); controller && controller->alarm[10] <= 0)
            controller->alarm[10] = 5;
    }
}

eng::AppBarElement appBarButton(const char* icon, const char* label, const char* tooltip) {
    return {"button", icon, label, "selection", tooltip, "scrPauseWin8"};
}

} // namespace

bool pauseOverlayUp(const GameObject& self) {
    const eng::World& w = self.world();
    return w.exists(objScreenWin) || w.exists(objDiagFail) || w.exists(objDiagInfo);
}

void scrPauseToggle(ObjBtnPause& button, PauseTrigger trigger) {
    eng::World& w = button.world();
    Global& global = button.global;
    if (global.gamepaused == 1) {
        // The bar is not destroyed here: the headline and the Mute button find the flag at 0 in
        // their own steps and go.
        global.gamepaused = 0;
        activateLevel(button);
        return;
    }
    global.gamepaused = 1;
    // Must precede the instanceCreate calls below, or the new headline and buttons would be frozen
    // with the level. The button itself is spared, as its step has to notice the key that resumes.
    w.deactivateAll(&button);
    w.activateObject(objGamepad1); // the running poller stays, so that Start resumes
    const BarLayout bar = layoutFor(w.system, trigger);
    const eng::ViewInfo& v = w.views[0];
    w.instanceCreate(v.xview + bar.headline, v.yview + 96, objHeadlinePause);
    w.instanceCreate(button.x + bar.menu, button.y, objBtnMenu);
    w.instanceCreate(button.x + bar.mute, button.y, objBtnMute);
}

// ---- the pause button ----------------------------------------------------------------------------------------

void ObjBtnPause::create() {
    mySpr = sprite_index;
    image_index = global.gamepaused;
    image_speed = 0;
    drawOnDesktop = 0;
}

void ObjBtnPause::step() {
    eng::World& w = world();
    const bool paused = global.gamepaused == 1;
    if (w.system.isDesktop()) {
        // During play the button takes no presses on the desktop systems: it resumes only.
        mask_index = paused ? mySpr : sprNothing;
        drawOnDesktop = paused ? 1 : 0;
    } else {
        drawOnDesktop = 1;
    }
    if (sprite_index == mySpr) {
        image_index = global.gamepaused;
        image_speed = 0;
    }
    const bool overlay = pauseOverlayUp(*this);
    if (overlay) {
        // Out of reach as well as invisible, so a press on the result screen cannot hit the
        // button.
        x = -10000;
        visible = false;
    } else {
        const eng::ViewInfo& v = w.views[0];
        x = v.xview + 88;
        y = v.yview + global.viewHeight - 56;
        visible = true;
    }
    if (w.input.keyPressed(eng::key::Escape) && !overlay) scrPauseToggle(*this, PauseTrigger::Standard);
    if (w.input.keyPressed(eng::key::Backspace) && hasBackKey(w.system)) {
        if (global.soundsOn == 1) w.sound.play(sndBtnClick);
        // With an overlay up, the back key never starts a pause: it clears the flag and
        // reactivates the level, even if the game was not paused.
        if (pauseOverlayUp(*this)) {
            global.gamepaused = 0;
            activateLevel(*this);
        } else {
            scrPauseToggle(*this, PauseTrigger::BackKey);
        }
    }
}

void ObjBtnPause::alarm0() {
    if (!pauseOverlayUp(*this)) scrPauseToggle(*this, PauseTrigger::Standard);
}

void ObjBtnPause::leftPressed() {
    eng::World& w = world();
    if (w.system.isDesktop()) {
        if (!pauseOverlayUp(*this)) scrPauseToggle(*this, PauseTrigger::Standard);
        return;
    }
    global.maskBtnJumpClicked = 1;
    scrBtnClickSound(*this);
    scrPauseToggle(*this, PauseTrigger::TouchPress);
}

void ObjBtnPause::leftHeld() {
    if (!world().system.isDesktop()) global.maskBtnJumpClicked = 1;
}

void ObjBtnPause::leftReleased() {
    if (!world().system.isDesktop()) global.maskBtnJumpClicked = 0;
}

void ObjBtnPause::animationEnd() {
    if (sprite_index != sprBtnGrow) return;
    sprite_index = mySpr;
    image_index = 0;
    image_speed = 0;
}

void ObjBtnPause::draw() {
    eng::World& w = world();
    const eng::SystemInfo& s = w.system;
    const eng::ViewInfo& v = w.views[0];
    const bool grow = sprite_index == sprBtnGrow;
    if (global.gamepaused == 1) {
        // A 1920x1080 display gets 1.15; 1366x768 stays at 1 because its height is not above 800.
        const bool wide = displayIs(s, 1136, 640) || (s.displayWidth > 1280 && s.displayHeight > 800);
        const double scale = wide ? 1.15 : 1;
        w.draw.spriteExt(bgPause, 0, v.xview, v.yview, scale, scale, 0, 0xFFFFFF, 1);
        w.draw.sprite(sprite_index, grow ? image_index : 1, x, y);
        return;
    }
    const double bottom = v.yview + global.viewHeight;
    using eng::SystemKind;
    if (s.kind == SystemKind::Android || s.kind == SystemKind::Windows8Store) {
        if (displayIs(s, 1280, 720))
            w.draw.sprite(sprite_index, 0, v.xview + 112, bottom - 56);
        else
            w.draw.sprite(sprite_index, 0, v.xview + 88, bottom - 55);
        return;
    }
    // Step keeps this at 1 off the desktop; on the desktop it is 0 during play.
    if (drawOnDesktop != 1) return;
    // iOS, Windows Phone and the browser; on the desktop systems the button shows only while paused.
    if (s.kind == SystemKind::IOS || s.kind == SystemKind::WindowsPhone || s.inBrowser())
        w.draw.sprite(sprite_index, 0, v.xview + 112, bottom - 56);
}

// ---- the pause headline --------------------------------------------------------------------------------------

void ObjHeadlinePause::create() {
    eng::World& w = world();
    const eng::SystemInfo& s = w.system;
    image_speed = 0;
    tellSaveProblem(game(), saveWriteReal(w.dataFolder, "ACHIEVEMENTS", "achStateCaramba", global.achStateCaramba));
    // Shifts the position passed in by scrPauseToggle: a touch on a 1280x720 Android display gives
    // 640 - 144 = 496 across and 96 - 16 = 80 down from the view's corner.
    if (s.kind == eng::SystemKind::Android && s.displayWidth >= 1280 && s.displayHeight >= 720) {
        x = x - 144;
        y = y - 16;
    } else if (s.displayWidth < 1000) {
        x = x - 16;
        y = y - 20;
    } else {
        y = y - 10;
    }
    // Counts from xstart and so replaces any shift of x made above; the y shift of 10 stays.
    if (s.kind == eng::SystemKind::IOS && displayIs(s, 1136, 640)) x = xstart + 64;
    if (s.kind == eng::SystemKind::Windows8Store) {
        if (eng::Win8StoreService* store = game().services.win8) {
            store->setBadge("paused");
            // Slot 1 holds Play and slot 2 Pause; destroy swaps them back, so the two methods must
            // stay paired.
            global.win8Appbar[1] = store->appBarAdd(appBarButton("play", "Play", "Unpause and continue game"));
            store->appBarRemove(global.win8Appbar[2]);
        }
    }
    // The level's own pointer and poller are inactive during the pause: the bar brings its own.
    if (s.isDesktop() && !w.exists(objCursor)) w.instanceCreate(w.mouseX(), w.mouseY(), objCursor);
    if (global.gamepadAuto == 1 && !w.exists(objGamepad1)) w.instanceCreate(0, 0, objGamepad1);
}

void ObjHeadlinePause::step() {
    if (global.gamepaused == 0) {
        instanceDestroy();
        return;
    }
    if (down == 0) {
        // Swings down to -threshold, rests waitdelay frames until alarm0 turns it, swings up to
        // threshold and turns back through alarm1 a frame later. The 1e-9 keeps rounding in the
        // summed steps from causing an extra one, and the alarm test keeps the wait from
        // restarting each frame.
        if (image_angle > -threshold + 1e-9)
            image_angle = image_angle - rotspeed;
        else if (alarm[0] <= 0)
            alarm[0] = static_cast<int>(waitdelay);
    } else {
        if (image_angle < threshold - 1e-9)
            image_angle = image_angle + rotspeed;
        else if (alarm[1] <= 0)
            alarm[1] = 1;
    }
}

void ObjHeadlinePause::alarm0() { down = 1; }
void ObjHeadlinePause::async(const eng::AsyncEvent& answer) { runWin8AppBarAction(*this, answer); }
void ObjHeadlinePause::alarm1() { down = 0; }

void ObjHeadlinePause::destroy() {
    eng::World& w = world();
    if (w.system.isDesktop()) w.destroyAll(objCursor);
    if (w.system.kind == eng::SystemKind::Windows8Store) {
        if (eng::Win8StoreService* store = game().services.win8) {
            store->clearBadge();
            global.win8Appbar[2] = store->appBarAdd(appBarButton("pause", "Pause", "Pause the game"));
            store->appBarRemove(global.win8Appbar[1]);
        }
    }
}

// ---- the corner button ---------------------------------------------------------------------------------------

void ObjBtnMenuCorner::create() {
    eng::World& w = world();
    image_speed = 0;
    sprite_index = sprBtnMenu;
    // Where no pause button exists yet, this one creates it in its own place and goes; it stays
    // only beside an existing one.
    if (!w.exists(objBtnPause)) {
        w.instanceCreate(x, y, objBtnPause);
        instanceDestroy();
    }
}

void ObjBtnMenuCorner::step() {
    const eng::ViewInfo& v = world().views[0];
    x = v.xview + global.viewWidth - 536;
    y = v.yview + global.viewHeight - 56;
}

void ObjBtnMenuCorner::draw() {
    eng::World& w = world();
    if (!w.exists(objHeadlinePause)) return;
    const eng::ViewInfo& v = w.views[0];
    w.draw.sprite(sprite_index, image_index, v.xview + global.viewWidth - 496, v.yview + global.viewHeight - 55);
}

void ObjBtnMenuCorner::leftPressed() {
    eng::World& w = world();
    w.destroyAll(objScreenWin);
    w.sound.stopAll();
    // A negative grid means no room change, though the win screen and the sounds are already gone.
    if (const int grid = levelGridOf(global.currentWorld); grid >= 0) w.roomGoto(grid);
}
