/*
 * Answers what the editor's objects ask before they act on the mouse, and removes instances from
 * the level. The questions read the world afresh at each call and store nothing. Both right-button
 * removals pass through one gate, editingCursor, which hands back the cursor only while editing is
 * possible; the cursor's readyToDelPlatform and holdingRight then decide between a single delete
 * and a sweep.
 */
#include "editor/editor_state.hpp"

#include <algorithm>
#include <cmath>

#include "editor/cursor.hpp"
#include "editor/toolbar.hpp"
#include "play/room_kinds.hpp"
#include "state/game.hpp"
#include "state/ids.hpp"

namespace editor {

bool blockingOverlayOpen(const eng::World& w) {
    return w.exists(objScreenWarningEraseData) || w.exists(objLE_S_Bg) || w.exists(objLE_Save_Bg);
}

// A view 620 high with yview 100 gives 100 + 620 / 1.24 = 600.
double hudTop(const eng::ViewInfo& v) {
    return v.yview + v.hview / 1.24;
}

// The HUD's backdrop runs the view's width from its top edge down.
bool mouseOverHud(const eng::World& w) {
    const eng::Instance* hud = w.first(objLE_HUD);
    if (!hud || !hud->visible) return false;
    const eng::ViewInfo& v = w.views[0];
    return w.mouseY() >= hudTop(v) && w.mouseX() >= v.xview && w.mouseX() <= v.xview + v.wview;
}

bool mouseOverGui(const eng::World& w) {
    const double mx = w.mouseX(), my = w.mouseY();
    for (int object : {objBtnLE_Platforms, objBtnLE_Enemies, objBtnLE_Misc, objBtnLE_Decal, objBtnLE_Backgrounds,
                       objBtnLE_Playtest, objBtnLE_Settings, objBtnLE_Help, objBtnLE_Grid, objBtnLE_SaveLevel,
                       objBtnLE_Arrow1Right, objBtnLE_Arrow1Left, objBtnLE_E_BlockReverseEnemy1, objBtnLE_BgUp,
                       objBtnLE_BgDown})
        if (w.collisionPoint(mx, my, object)) return true;
    // Asked last, this catches the backdrop between the buttons.
    return mouseOverHud(w);
}

bool mouseOverLayerArrows(const eng::World& w) {
    const double mx = w.mouseX(), my = w.mouseY();
    return w.collisionPoint(mx, my, objBtnLE_BgUp) || w.collisionPoint(mx, my, objBtnLE_BgDown);
}

// Halves round away from zero: with a step of 32, 48 becomes 64 and -48 becomes -64.
double snapTo(double v, double step) { return step > 0 ? std::round(v / step) * step : v; }

// The lower bound is applied last, so it wins when roomSize - viewSize is negative. A view of 800
// in a room of 1600 stops at 800.
double clampView(double v, double viewSize, double roomSize) {
    // A view larger than the room keeps its left (top) edge at 0.
    return std::max(0.0, std::min(v, roomSize - viewSize));
}

namespace {

// The conditions shared by deleting a dummy and erasing a piece.
ObjCursor* editingCursor(const eng::World& w, const Global& global) {
    if (!rooms::isEditorRoom(w.room()) || !w.exists(objLE_DummyPlayer) || global.playTesting != 0) return nullptr;
    if (blockingOverlayOpen(w) || mouseOverGui(w)) return nullptr;
    auto* cursor = w.first<ObjCursor>();
    // The delete cool-down clears readyToDelPlatform, which shuts out the sweep as well.
    if (!cursor || cursor->hasGhost != 0 || cursor->readyToDelPlatform != 1) return nullptr;
    return cursor;
}

} // namespace

} // namespace editor

void scrLE_ForceRemoveInstance(eng::Instance& self) {
    eng::World& w = self.world();
    if (rooms::isEditorRoom(w.room()) && Game::of(w).global.playTesting == 0) self.instanceDestroy();
}

void scrLE_RemoveDummy(eng::Instance& self) {
    eng::World& w = self.world();
    ObjCursor* cursor = editor::editingCursor(w, Game::of(w).global);
    if (!cursor) return;
    // Shuts the gate at once, so a second dummy under the same press is refused by editingCursor.
    cursor->readyToDelPlatform = 0;
    cursor->holdingRight = 0;
    cursor->alarm[2] = 12; // the delete cool-down
    w.input.clearMouseButton(eng::MouseButton::Right);
    self.instanceDestroy();
}

void scrLE_RemoveDummyPlatform(eng::Instance& self) {
    eng::World& w = self.world();
    ObjCursor* cursor = editor::editingCursor(w, Game::of(w).global);
    // Neither the flags nor the button are cleared here, so one held press can erase piece after
    // piece.
    if (cursor && cursor->holdingRight == 1) self.instanceDestroy();
}

