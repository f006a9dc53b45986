/*
 * Runs the marker from setup through dragging and camera work to its replacement on destruction.
 * Creation takes the start form, centres the view and arms alarm 0, whose poll creates the hero
 * from myParent. A drag is claimed by writing the marker's id into global.itemHolding, where 6
 * means nothing is held, and release puts the 6 back. Panning and zooming both change view 0.
 */
#include "editor/player_start.hpp"

#include "editor/editor_state.hpp"
#include "play/room_kinds.hpp"

namespace {

constexpr int kZoomInKey = 187;  // = and +
constexpr int kZoomOutKey = 189; // -
constexpr double kZoomStep = 0.5;

} // namespace

int startFormObject(double powerup) {
    if (powerup == 1) return objPlayerPowerup1;
    if (powerup == 2) return objPlayerPowerupCrouch;
    if (powerup == 3) return objPlayerPowerupHammer;
    return objPlayer;
}

// The poll in alarm0 looks the hero up by this id and creates another when it finds none, so a
// change of form that kept the old id would bring in a second hero.
void handHeroToMarker(eng::World& w, const eng::Instance& hero) {
    if (!rooms::isEditorRoom(w.room())) return;
    if (auto* marker = w.first<ObjLE_DummyPlayer>()) marker->myParentCreated = hero.id;
}

// alarm0 creates the hero from myParent, so object and picture are set together here; a changed
// power-up reaches the marker once this runs again.
void ObjLE_DummyPlayer::takeStartForm() {
    myParent = startFormObject(global.customPlayerPowerup);
    switch (myParent) {
    case objPlayerPowerup1: sprite_index = sprPlayerWalkPowerup1; break;
    case objPlayerPowerupCrouch: sprite_index = sprPlayerWalkPowerupCrouch; break;
    case objPlayerPowerupHammer: sprite_index = sprPlayerWalkPowerupHammer; break;
    default: sprite_index = sprPlayerWalk; break;
    }
    image_index = myParent == objPlayerPowerupHammer ? 0 : 3;
}

void ObjLE_DummyPlayer::centreView() {
    eng::ViewInfo& v = world().views[0];
    v.xview = x - v.wview / 2;
    v.yview = y - v.hview / 2;
}

void ObjLE_DummyPlayer::create() {
    eng::World& w = world();
    image_speed = 0;
    image_index = 3;
    global.itemHolding = 6;
    global.playTesting = 0;
    takeStartForm();
    myParentCreated = 6;
    centreView();
    global.hasTempSaved = 0;
    alarm[0] = 5; // the first hero poll
    zoom = 1;
    const eng::ViewInfo& v = w.views[0];
    // Seeds the previous position, so that a pan held from the first step starts without a jump.
    xPreviousMouse = w.input.portX() * v.wview / v.wport;
    yPreviousMouse = w.input.portY() * v.hview / v.hport;
    global.zoomMin = 1;
    global.zoomMax = global.customRoomSize + 1;
    mySteamName = "-100";
    eng::SteamService* steam = game().services.steam;
    if (w.system.isDesktop() && steam && steam->loggedOn()) mySteamName = steam->personaName();
    if (rooms::isPlayRoom(w.room())) instanceDestroy();
}

// In a custom play room the marker becomes the hero; in an editor room a marker that goes (the rebuild empties
// the room) leaves a new one in its place, except while a level file is being loaded, which brings its own.
void ObjLE_DummyPlayer::destroy() {
    eng::World& w = world();
    if (rooms::isPlayRoom(w.room())) {
        w.instanceCreate(x, y, startFormObject(global.customPlayerPowerup));
    } else if (global.customLevelEditor == "null") {
        w.instanceCreate(x, y, objLE_DummyPlayer);
    }
}

void ObjLE_DummyPlayer::alarm5() { takeStartForm(); }

void ObjLE_DummyPlayer::leftPressed() {
    eng::World& w = world();
    if (global.playTesting != 0 || global.itemHolding != 6) return;
    if (editor::blockingOverlayOpen(w) || editor::mouseOverLayerArrows(w)) return;
    global.itemHolding = static_cast<int>(id);
    x = w.mouseX();
    y = w.mouseY();
}

void ObjLE_DummyPlayer::leftHeld() {
    if (global.playTesting == 0 && global.itemHolding == static_cast<int>(id)) {
        x = world().mouseX();
        y = world().mouseY();
    }
}

void ObjLE_DummyPlayer::leftReleased() {
    if (global.playTesting != 0) return;
    if (global.customGridOn == 1) {
        x = editor::snapTo(x, global.customGridSize);
        y = editor::snapTo(y, global.customGridSize);
    }
    global.itemHolding = 6;
}

void ObjLE_DummyPlayer::step() {
    eng::World& w = world();
    // Run from the step, the drag keeps up with a pointer that outruns the picture; the id test
    // inside makes this do nothing for a marker that is not held.
    leftHeld();
    eng::ViewInfo& v = w.views[0];
    if (w.exists(objPlayer)) {
        v.hborder = v.wview / 2;
        v.vborder = v.hview / 2;
    } else {
        // Undoes the follow that alarm0 sets to the marker while editing, which would tie the view
        // to it and work against panning.
        v.follow = -1;
    }
}

// Panning, at the end of the step: the room moves with the pointer while the middle button or Ctrl is held.
void ObjLE_DummyPlayer::endStep() {
    eng::World& w = world();
    eng::ViewInfo& v = w.views[0];
    // Port pixels are scaled to view units: with a 1024-wide port and a 2048-wide view, 10 pixels
    // of mouse travel pan 20 units. A room position would not do, as it shifts with the view
    // itself.
    const double mx = w.input.portX() * v.wview / v.wport;
    const double my = w.input.portY() * v.hview / v.hport;
    if (w.input.mouseHeld(eng::MouseButton::Middle) || w.input.keyHeld(global.leShortcutKeyViewPan)) {
        v.xview = editor::clampView(v.xview + xPreviousMouse - mx, v.wview, w.room_width);
        v.yview = editor::clampView(v.yview + yPreviousMouse - my, v.hview, w.room_height);
    }
    // Stored on steps without panning too, so the next pan starts from where the pointer is.
    xPreviousMouse = mx;
    yPreviousMouse = my;
}

void ObjLE_DummyPlayer::zoomBy(double step) {
    eng::World& w = world();
    if (global.playTesting != 0 || w.exists(objPlayer)) return;
    // The limits are tested before the step is added: with customRoomSize 1 the maximum is 2, so
    // zoom takes 1, 1.5 and 2.
    if (step < 0 && !(zoom > global.zoomMin)) return;
    if (step > 0 && !(zoom < global.zoomMax)) return;
    zoom += step;
    eng::ViewInfo& v = w.views[0];
    // Worked out from zoom rather than added to; at 1.5 the view is 1536 by 1152.
    v.wview = 1024 * zoom;
    v.hview = 768 * zoom;
    v.hborder = 10 * zoom;
    v.vborder = 10 * zoom;
    v.hspeed = 16 * zoom;
    v.vspeed = 16 * zoom;
    // Half a step is 512 by 384 pixels: moving by half of that keeps the centre.
    v.xview += step < 0 ? 256 : -256;
    v.yview += step < 0 ? 192 : -192;
}

void ObjLE_DummyPlayer::wheelUp() { zoomBy(-kZoomStep); }
void ObjLE_DummyPlayer::wheelDown() { zoomBy(kZoomStep); }

void ObjLE_DummyPlayer::keyPressed(int key) {
    eng::World& w = world();
    const bool ctrl = w.input.keyHeld(global.leShortcutKeyViewPan);
    if (ctrl && key == kZoomInKey) zoomBy(-kZoomStep);
    if (ctrl && key == kZoomOutKey) zoomBy(kZoomStep);
    if (key == global.leShortcutKeyFocusOnPlayer && global.playTesting == 0 && !w.exists(objPlayer) &&
        !w.exists(objLE_S_Bg) && !w.exists(objLE_Save_Bg))
        centreView();
}
