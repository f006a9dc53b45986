/*
 * Runs a save or a publish as a chain of alarms on the player-start marker. A save is alarm3,
 * which writes straight to the levels folder, then alarm6 for the closing panel. A publish starts
 * in alarm7, which checks, writes and hides what the picture must not show; alarm9 takes the
 * picture, alarm11 restores the view and copies the picture, and alarm10 publishes. The steps hand
 * values on through the marker's fields, so two publishes must not overlap on one marker.
 */
#include "editor/level_save.hpp"

#include "editor/cursor.hpp"
#include "editor/level_names.hpp"
#include "editor/level_previews.hpp"
#include "editor/level_rooms.hpp"
#include "editor/save_dialog.hpp"
#include "editor/toolbar.hpp"
#include "platform/data/files.hpp"
#include "state/game.hpp"

namespace {

// The editor's toolbar and palette come back after a write: the play button, the toolbar, and the category
// that was open before the save dialog, rebuilt on its first page.
void bringEditorBack(ObjLE_DummyPlayer& marker) {
    eng::World& w = marker.world();
    scrLE_GUI_Create(w);
    marker.global.leCurrentGUI = marker.global.leCurrentGUI_Temp;
    for (int tab : {objBtnLE_Platforms, objBtnLE_Enemies, objBtnLE_Misc, objBtnLE_Decal, objBtnLE_Backgrounds})
        w.forEach(tab, [](eng::Instance& i) { i.alarm[0] = 3; });
}

void openPanel(ObjLE_DummyPlayer& marker, int panel) {
    eng::World& w = marker.world();
    if (save_dialog::panelMayOpen(w, marker.global)) w.instanceCreate(-10000, -10000, panel);
}

void showMessage(ObjLE_DummyPlayer& marker, const std::string& text) {
    if (Game& g = marker.game(); g.services.messages) g.services.messages->show(text);
}

// The checks that open every save and publish. An empty (or all-blank) name and a name whose file exists end
// the operation with their panel; the palette category comes back either way.
bool nameRefused(ObjLE_DummyPlayer& marker, const std::filesystem::path* target, int operation) {
    eng::World& w = marker.world();
    Global& global = marker.global;
    if (level_names::isBlank(global.levelSaveName)) {
        save_dialog::close(w);
        openPanel(marker, objLE_Save_BgEmptyName);
        global.leCurrentGUI = global.leCurrentGUI_Temp;
        return true;
    }
    // While the overwrite button exists the player has been asked already, so the existing file no
    // longer stops the operation.
    if (target && eng::files::exists(*target) && !w.exists(objLE_Save_BtnSaveOverwrite)) {
        save_dialog::close(w);
        // Opened here and not through openPanel, because the new panel must be told which
        // operation it interrupted.
        if (save_dialog::panelMayOpen(w, global))
            static_cast<ObjLE_Save_BgLevelExists*>(w.instanceCreate(-10000, -10000, objLE_Save_BgLevelExists))
                ->myOperation = operation;
        global.leCurrentGUI = global.leCurrentGUI_Temp;
        return true;
    }
    return false;
}

// A level file name in the levels folder, the typed parts cleaned once more; nothing when it would lie elsewhere.
std::optional<std::filesystem::path> levelFile(const Global& global, const std::string& stem) {
    return level_names::fileInFolder(global.steamUserdataPath,
                                     global.customLevelsPrefix + level_names::dropForbidden(stem) + ".ini");
}

// A write that failed leaves the old file whole; the player is told and the editor comes back.
void reportFailedWrite(ObjLE_DummyPlayer& marker, const std::string& error) {
    bringEditorBack(marker);
    showMessage(marker, "the level could not be saved: " + error);
}

} // namespace

namespace level_save {

bool operationRunning(const ObjLE_DummyPlayer& marker) {
    // A publish waits on alarm 7, then 9, 11 and 10, and each step sets the next before it
    // returns, so one of them stays above zero between steps. Alarm 6 is left out because it only
    // opens the closing panel.
    for (int alarm : {kSave, kPublish, 9, 11, 10})
        if (marker.alarm[alarm] > 0) return true;
    return false;
}

} // namespace level_save

void ObjLE_DummyPlayer::alarm3() {
    const std::optional<std::filesystem::path> target = levelFile(global, global.levelSaveName);
    // This comes before the test for a missing target, so a blank name gets its own panel and not
    // the general message.
    if (nameRefused(*this, target ? &*target : nullptr, level_save::kSave)) return;
    if (!target) {
        save_dialog::close(world());
        global.leCurrentGUI = global.leCurrentGUI_Temp;
        showMessage(*this, "this name cannot be used for a level.");
        return;
    }
    std::string error;
    if (!level_rooms::writeRoom(world(), global, level_rooms::Writer::Save, *target, &error)) {
        reportFailedWrite(*this, error);
        return;
    }
    bringEditorBack(*this);
    alarm[6] = 15;
}

void ObjLE_DummyPlayer::alarm6() {
    openPanel(*this, objLE_Save_BgLevelSaved);
}

void ObjLE_DummyPlayer::alarm7() {
    eng::World& w = world();
    // Tested ahead of the Steam name, so a blank name is reported as such even when Steam is not
    // there.
    if (level_names::isBlank(global.levelSaveName)) {
        nameRefused(*this, nullptr, level_save::kPublish);
        return;
    }
    eng::SteamService* steam = game().services.steam;
    const std::string steamName =
        steam && steam->loggedOn() ? level_names::steamNameForFiles(steam->personaName()) : std::string("-100");
    if (steamName == "-100" || steamName.empty()) {
        save_dialog::close(w);
        global.leCurrentGUI = global.leCurrentGUI_Temp;
        showMessage(*this, "There was an error obtaining your Steam name.");
        return;
    }
    const std::string name = level_names::lowerCase(global.levelSaveName);
    const std::string file = global.customLevelsPrefix + steamName + "_" + level_names::dropForbidden(name) + ".ini";
    const std::optional<std::filesystem::path> target = level_names::fileInFolder(global.steamUserdataPath, file);
    const std::optional<std::filesystem::path> working = level_names::fileInFolder(w.dataFolder, file);
    if (nameRefused(*this, target ? &*target : nullptr, level_save::kPublish)) return;
    if (!target || !working) {
        save_dialog::close(w);
        global.leCurrentGUI = global.leCurrentGUI_Temp;
        showMessage(*this, "this name cannot be used for a level.");
        return;
    }
    // Kept in fields because alarm10 needs them long after this call has ended.
    publishName = name;
    publishSteam = steamName;
    publishFile = file;
    std::string error;
    // The level is written in the working folder and then moved, so the levels folder receives
    // only a finished file. If either step fails the working copy is removed; an empty error then
    // means that the move was the step that failed.
    if (!level_rooms::writeRoom(w, global, level_rooms::Writer::Publish, *working, &error) ||
        !eng::files::renameFile(*working, *target)) {
        eng::files::removeFile(*working);
        reportFailedWrite(*this, error.empty() ? "it could not be moved into the levels folder" : error);
        return;
    }
    if (steam) steam->cloudCopy(publishFile, *target);
    // With prefix "p_", Steam name "Ann" and level "My Cave", the level file is "p_ann_my
    // cave.ini" and the picture "p_annmy cave.png", the name picturePath derives from that file.
    snapshot = global.customLevelsPrefix + steamName + level_names::dropForbidden(name) + ".png";
    // The player's grid setting waits in tempGrid until alarm11 puts it back. The GUI removed by
    // writeRoom stays away too, until alarm9 has asked for the picture.
    tempGrid = global.customGridOn;
    global.customGridOn = 0;
    if (auto* cursor = w.first<ObjCursor>()) cursor->hideFromScreenshot = 1;
    alarm[9] = 30;
}

void ObjLE_DummyPlayer::alarm9() {
    eng::World& w = world();
    if (const auto picture = level_names::fileInFolder(w.dataFolder, snapshot); picture && game().services.screenshots) {
        game().services.screenshots->save(*picture);
        level_previews::forget(game(), *picture); // the browser shows the new picture, not one it read before
    }
    // alarm11 looks for the picture on disk, so it is given 120 frames to appear.
    alarm[11] = 120;
    bringEditorBack(*this);
    alarm[6] = 15;
}

void ObjLE_DummyPlayer::alarm11() {
    eng::World& w = world();
    global.customGridOn = tempGrid;
    // bringEditorBack rebuilt the toolbar while customGridOn was still 0, so the button's image is
    // set from the restored value.
    if (eng::Instance* grid = w.first(objBtnLE_Grid)) grid->image_index = global.customGridOn;
    if (auto* cursor = w.first<ObjCursor>()) cursor->hideFromScreenshot = 0;
    const auto picture = level_names::fileInFolder(w.dataFolder, snapshot);
    if (picture && eng::files::exists(*picture)) {
        if (eng::SteamService* steam = game().services.steam) steam->cloudCopy(snapshot, *picture);
    } else {
        showMessage(*this, "snapshot does not exist");
    }
    alarm[10] = 60;
}

void ObjLE_DummyPlayer::alarm10() {
    // The service is fetched anew, as frames have passed since alarm7. Both file names are the
    // ones used for the cloud copies in alarm7 and alarm11.
    if (eng::SteamService* steam = game().services.steam)
        steam->publishWorkshopItem(publishFile, snapshot, publishName, publishName + " by " + publishSteam);
}
