/*
 * Decides what Escape and the back key do in each room. The controller passes a key press to
 * answerEscape or answerBackKey, which look up a target room and request a fade to it, or in a few
 * cases change room or end the game directly. Both request a fade only while global.fadeToBlack is
 * 0, so one already requested keeps its target.
 */
#include "play/back_keys.hpp"

#include "editor/cursor.hpp"
#include "editor/editor_state.hpp"
#include "menus/menu_scripts.hpp"
#include "play/award_context.hpp"
#include "play/controller.hpp"
#include "play/room_kinds.hpp"
#include "results/result_buttons.hpp"

namespace {

bool anyExists(const GameObject& self, std::initializer_list<const char*> names) {
    // A name without an object yet gives -1, which finds nothing, so it counts as absent.
    for (const char* name : names)
        if (self.world().exists(objectNamed(self, name))) return true;
    return false;
}

void requestFade(Global& global, int room) {
    global.fadeToBlack = 1;
    global.fadeToRoom = room;
}

void escapeInEditor(GameObject& self) {
    eng::World& w = self.world();
    Global& global = self.global;
    if (auto* pointer = w.first<ObjCursor>()) {
        pointer->myItemSprite = sprNothing;
        pointer->hasGhost = 1;
    }
    // Done before the checks below, so the held item is reset whether Escape ends a play test,
    // opens the dialog or finds one already open.
    global.itemHolding = 6;
    if (global.playTesting == 1) {
        scrPlayTestStop(w);
        return;
    }
    if (anyExists(self, {"objScreenWarningEraseData", "objLE_S_Bg", "objLE_Save_Bg"})) return;
    const int dialog = objScreenWarningEraseData;
    if (dialog < 0) return; // in the editor rooms the dialog asks whether to leave the editor
    // The dialog goes to the middle of the view, not of the room: a view at x 100 that is 800 wide
    // puts it at x 500.
    const eng::ViewInfo& v = w.views[0];
    w.instanceCreate(v.xview + v.wview / 2, v.yview + v.hview / 2, dialog);
}

} // namespace

int escapeTarget(int room) {
    if (rooms::in(room,
                  {rooMenuWorlds, rooMenuSettings, rooMenuAchievements, rooCreditsToMenu, rooMenuLevelEditorInit}))
        return rooMenuMain;
    if (rooms::in(room, {rooMenuLevelsWorld1, rooMenuLevelsWorld2, rooMenuLevelsWorld3, rooMenuLevelWorldBonus,
                         rooMenuLevelWorldCustom}))
        return rooMenuWorlds;
    if (room == rooMenuLevelsWorld5) return rooMenuLevelWorldBonus;
    if (rooms::in(room, {rooCreditsToGame, rooCreditsPre})) return rooRescueZevorodu;
    // -1 means no step back from this room; callers test for a target of 0 or more.
    return -1;
}

// Narrower than escapeTarget: the editor's start room and both credits rooms that lead back to the
// game give -1 here. answerBackKey handles rooCreditsToGame itself.
int backKeyTarget(int room) {
    if (rooms::in(room, {rooMenuWorlds, rooMenuSettings, rooMenuAchievements, rooCreditsToMenu})) return rooMenuMain;
    if (room == rooMenuLevelsWorld5) return rooMenuLevelWorldBonus;
    if (rooms::in(room, {rooMenuLevelsWorld1, rooMenuLevelsWorld2, rooMenuLevelsWorld3, rooMenuLevelWorldBonus,
                         rooMenuLevelWorldCustom}))
        return rooMenuWorlds;
    return -1;
}

bool hasBackKey(const eng::SystemInfo& system) {
    return system.kind == eng::SystemKind::Android || system.kind == eng::SystemKind::WindowsPhone;
}

// A custom level can always be left: with no hero in it (a shared level may hold none) or while its failure
// shows (a level that fails in its first frame restarts over and over), Escape goes back to the browser.
bool leaveCustomLevel(GameObject& self) {
    eng::World& w = self.world();
    Global& global = self.global;
    if (!rooms::isPlayRoom(w.room()) || w.exists(objHeadlinePause) || global.fadeToBlack != 0) return false;
    // A hero in the level blocks leaving unless the failure is showing.
    if (w.exists(objPlayer) && !w.exists(objDiagFail)) return false;
    clearCustomPlaylist(global);
    w.roomGoto(rooMenuLevelWorldCustom);
    return true;
}

void answerEscape(GameObject& self) {
    eng::World& w = self.world();
    Global& global = self.global;
    const int room = w.room();
    // The room change is already ordered, so no fade to another room may be requested on top of
    // it.
    if (leaveCustomLevel(self)) return;
    // A running level, the pause menu, the main menu's title, a dialog or a popup: no step back.
    const bool blocked = w.exists(objPlayer) || w.exists(objHeadlinePause) ||
                         anyExists(self, {"objScreenWarningEraseData", "objScreenDataErased", "objScreenDataNotFound",
                                          "objHeadline1", "objScreenNewWorld", "objScreenHelp"});
    if (!blocked && global.fadeToBlack == 0) {
        if (const int target = escapeTarget(room); target >= 0) requestFade(global, target);
    }
    // Outside the blocked test, because escapeInEditor has its own checks and must also run while
    // a hero exists in a play test.
    if (rooms::isEditorRoom(room)) escapeInEditor(self);
}

void answerBackKey(GameObject& self) {
    eng::World& w = self.world();
    Global& global = self.global;
    const int room = w.room();
    if (room == rooMenuMain) {
        w.gameEnd();
        return;
    }
    if (!anyExists(self, {"objScreenWarningEraseData", "objScreenDataErased", "objScreenDataNotFound"})) {
        // The click sounds even when no step back follows, as with the help screen open or a
        // target of -1.
        scrBtnClickSound(self);
        if (!anyExists(self, {"objScreenNewWorld", "objScreenHelp"}) && global.fadeToBlack == 0) {
            if (const int target = backKeyTarget(room); target >= 0) requestFade(global, target);
        }
    }
    // backKeyTarget gives -1 for this room, so no fade competes with this direct change.
    if (room == rooCreditsToGame) {
        w.sound.stop(global.musictrackCredits);
        w.roomGoto(rooComicRescueZevorodu);
    }
}

// ---- the room controller's key and release events --------------------------------------------------------------

void ObjController::keyPressed(int key) {
    if (key == eng::key::Escape) answerEscape(*this);
    if (key == eng::key::Backspace && hasBackKey(world().system)) answerBackKey(*this);
}

void ObjController::globalLeftReleased() { global.itemHolding = 6; }
