#include "menus/yes_no.hpp"

#include <algorithm>
#include <cctype>
#include <filesystem>

#include "menus/menu_scripts.hpp"
#include "platform/data/files.hpp"
#include "state/links.hpp"
#include "state/save_file.hpp"
#include "state/save_notice.hpp"

namespace {

bool isEditorRoom(int room) { return room == rooLE_Small || room == rooLE_Medium || room == rooLE_Large; }
bool isDeleteRoom(int room) { return room == rooMenuLevelWorldCustom || room == rooMenuLevelEditorInit; }

void closeDialog(eng::World& w) {
    w.destroyAll(objScreenWarningEraseData);
    w.destroyAll(objBtnYes);
    w.destroyAll(objBtnNo);
}

void storeRated(GameObject& self) {
    self.global.hasAskedToRate = 1;
    tellSaveProblem(self.game(), saveWriteReal(self.world().dataFolder, "SETTINGS", "RATED", 1));
}

// Yes and No stand at fixed fractions of the view, scaled like the panel.
void placeButton(GameObject& button, double widthDivisor) {
    const eng::ViewInfo& v = button.world().views[0];
    button.x = v.xview + button.global.viewWidth / widthDivisor;
    button.y = v.yview + button.global.viewHeight / 1.5;
    button.image_xscale = popupScaleX(button);
    button.image_yscale = popupScaleY(button);
}

// Only a custom level's own file is deleted: a regular file inside the levels folder whose name has the
// custom-level prefix and the extension ".ini" in any letter case (as the browser's walk finds it). The path comes
// from a listed row, but the folder check keeps a crafted or stale path from reaching any other file.
bool isCustomLevelFile(const std::filesystem::path& p, const Global& global) {
    const std::string name = p.filename().string();
    const std::string& prefix = global.customLevelsPrefix;
    std::string extension = p.extension().string();
    std::transform(extension.begin(), extension.end(), extension.begin(),
                   [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
    std::error_code ec;
    return !prefix.empty() && name.rfind(prefix, 0) == 0 && extension == ".ini" &&
           std::filesystem::is_regular_file(std::filesystem::symlink_status(p, ec)) &&
           eng::files::isInside(global.steamUserdataPath, p);
}

// The file goes only if it is still the one the browser listed, in the folder it listed it in: a folder swapped
// for a link meanwhile, or another file put under the same name, is left alone.
bool removeListedLevel(const std::filesystem::path& p, const Global& global) {
    const auto listed = global.customLevelsListed.find(p.string());
    return listed != global.customLevelsListed.end() &&
           eng::files::removeIfUnchanged(p, listed->second.folder, listed->second.file);
}

void eraseAllData(GameObject& yes) {
    eng::World& w = yes.world();
    const ViewCentre c = popupViewCentre(yes);
    switch (eraseSaveData(yes.global, w.dataFolder)) {
    case EraseResult::Erased:
        w.sound.setMasterVolume(yes.global.mute == 1 ? 0 : 1);
        if (!w.exists(objScreenDataErased)) w.instanceCreate(c.x, c.y, objScreenDataErased);
        break;
    case EraseResult::NotFound:
        if (!w.exists(objScreenDataNotFound)) w.instanceCreate(c.x, c.y, objScreenDataNotFound);
        break;
    case EraseResult::Failed:
        // The file is still there: saying "data erased" would be false, so the player is told and nothing else
        // changes.
        if (Game& g = yes.game(); g.services.messages) g.services.messages->show("the data could not be erased");
        closeDialog(w);
        break;
    }
}

void deleteCustomLevel(GameObject& yes) {
    eng::World& w = yes.world();
    Global& global = yes.global;
    const std::filesystem::path level(global.customLevelToDelete);
    if (!eng::files::exists(level)) return; // gone meanwhile: the dialog stays
    closeDialog(w);
    if (!isCustomLevelFile(level, global) || !removeListedLevel(level, global)) {
        // The level is still there, so the list keeps its row; the player learns why nothing went.
        if (Game& g = yes.game(); g.services.messages) g.services.messages->show("the level could not be deleted");
        return;
    }
    global.customLevelToDelete.clear();
    if (eng::Instance* browser = w.first(yes.game().registry.objectNumber("objCustomLevelsController")))
        browser->alarm[0] = 10;
}

// The first button pressed answers the dialog; the other one does nothing from then on, so that a late Yes can
// never act on a dialog that No has already closed (or the other way round). Pressing the same button again is
// still that answer.
bool takeAnswer(ObjScreenWarningEraseData& dialog, int button) {
    if (dialog.answeredWith != 0 && dialog.answeredWith != button) return false;
    dialog.answeredWith = button;
    return true;
}

} // namespace

std::string customLevelDisplayName(const std::string& path, const std::string& prefix) {
    const std::string name = std::filesystem::path(path).filename().string();
    if (name.size() < prefix.size() + 4) return "";
    return name.substr(prefix.size(), name.size() - prefix.size() - 4);
}

// ---- the dialog ----------------------------------------------------------------------------------------------

void ObjScreenWarningEraseData::create() {
    const int room = world().room();
    startGrow(sprScreenWarningEraseDataGrow, sprScreenWarningEraseData);
    if (room == rooMenuSettings) {
        myHeader = "warning!!!";
        myString = "##this will erase all saved#data. all unlocked levels,#achievements, scores and#stored data will "
                   "be erased.#are you sure?";
    } else if (isEditorRoom(room)) {
        myString = "would you like to exit the#level editor? all unsaved#work will be lost.";
    } else if (room == rooMenuLevelsWorld1) {
        myString = "time travel can be tough.#would you help encourage#zodaz idivav evadod by rating?";
    } else if (isDeleteRoom(room)) {
        myString = "do you really want to delete#the level " +
                   customLevelDisplayName(global.customLevelToDelete, global.customLevelsPrefix) + "?";
    }
}

void ObjScreenWarningEraseData::step() {
    const ViewCentre c = popupViewCentre(*this);
    x = c.x;
    y = c.y;
    image_xscale = popupScaleX(*this);
    image_yscale = popupScaleY(*this);
}

void ObjScreenWarningEraseData::animationEnd() {
    if (!finishGrow()) return;
    eng::World& w = world();
    if (w.exists(objBtnYes)) return;
    const int room = w.room();
    const double below = room == rooMenuSettings || room == rooMenuLevelWorldCustom || isEditorRoom(room) ? 100 : 116;
    w.instanceCreate(x - 128, y + below, objBtnYes);
    w.instanceCreate(x + 128, y + below, objBtnNo);
}

void ObjScreenWarningEraseData::draw() {
    eng::World& w = world();
    w.draw.self(*this);
    if (!grown) return;
    w.draw.setFont(fntBtnGUI1);
    w.draw.setColor(0xFFFFFF);
    if (w.room() == rooMenuLevelsWorld1) {
        w.draw.sprite(sprRateChili, rateImg, x, y + 10);
        w.draw.setHalign(eng::HAlign::Center);
        w.draw.textTransformed(x, y - 136, myString, 0.55, 0.55, 0);
        w.draw.setHalign(eng::HAlign::Left);
    } else {
        const eng::ViewInfo& v = w.views[0];
        const double vw = global.viewWidth, vh = global.viewHeight, sx = popupScaleX(*this), sy = popupScaleY(*this);
        w.draw.textTransformed(v.xview + vw / 3.5, v.yview + vh / 3.2, myHeader, sx / 1.2, sy / 1.2, 0);
        w.draw.textTransformed(v.xview + vw / 3.5, v.yview + vh / 3.25, myString, sx / 1.7, sy / 1.7, 0);
    }
    w.draw.setFont(fntDefault);
}

// ---- Yes -----------------------------------------------------------------------------------------------------

void ObjBtnYes::step() { placeButton(*this, 2.8); }

void ObjBtnYes::leftPressed() {
    eng::World& w = world();
    w.input.clearMouseButton(eng::MouseButton::Left);
    auto* dialog = w.first<ObjScreenWarningEraseData>();
    if (dialog && !takeAnswer(*dialog, objBtnYes)) return;
    alarm[1] = 3;
}

void ObjBtnYes::alarm1() {
    eng::World& w = world();
    w.input.clearMouseButton(eng::MouseButton::Left);
    scrBtnClickSound(*this);
    auto* dialog = w.first<ObjScreenWarningEraseData>();
    if (!dialog || dialog->answeredWith != objBtnYes) return;
    const int room = w.room();
    if (room == rooMenuSettings) {
        eraseAllData(*this);
    } else if (room == rooMenuLevelsWorld1) {
        storeRated(*this);
        dialog->rateImg = 1;
        alarm[0] = 30;
    } else if (isEditorRoom(room)) {
        global.fadeToBlack = 1;
        global.fadeToRoom = rooMenuLevelEditorInit;
        global.forceLevelEditorMenuRestart = 1;
    } else if (isDeleteRoom(room)) {
        deleteCustomLevel(*this);
    }
}

void ObjBtnYes::alarm0() {
    eng::World& w = world();
    // Without a known rating page for this system there is nothing to open.
    if (global.rateLink != links::kRateLinkUnknown && !global.rateLink.empty() && game().services.browser)
        game().services.browser->openUrl(global.rateLink);
    closeDialog(w);
}

// ---- No ------------------------------------------------------------------------------------------------------

void ObjBtnNo::step() { placeButton(*this, 1.56); }

void ObjBtnNo::leftPressed() {
    eng::World& w = world();
    auto* dialog = w.first<ObjScreenWarningEraseData>();
    if (dialog && !takeAnswer(*dialog, objBtnNo)) return;
    scrBtnClickSound(*this);
    if (!dialog) return;
    if (w.room() == rooMenuLevelsWorld1) storeRated(*this);
    alarm[0] = 5;
    w.input.clearMouseButton(eng::MouseButton::Left);
}

void ObjBtnNo::alarm0() { closeDialog(world()); }
