#include "menus/popups.hpp"

#include "menus/menu_scripts.hpp"

namespace {

// A text over a popup: "#" starts a new line; the font goes back to the default afterwards.
void drawText(eng::World& w, int font, double x, double y, const std::string& text, double xscale = 1,
              double yscale = 1, eng::HAlign align = eng::HAlign::Left) {
    w.draw.setFont(font);
    w.draw.setColor(0xFFFFFF);
    w.draw.setHalign(align);
    w.draw.textTransformed(x, y, text, xscale, yscale, 0);
    w.draw.setHalign(eng::HAlign::Left);
    w.draw.setFont(fntDefault);
}

// A line of a popup's message centred on the panel, at the height where its line stands; every line of a
// message so shares the panel's middle whatever its length.
void drawCentred(GameObject& self, double y, const std::string& text, double scale = 1) {
    drawText(self.world(), fntBtnGUI2, self.x, y, text, scale, scale, eng::HAlign::Center);
}

} // namespace

ViewCentre popupViewCentre(const GameObject& self) {
    const eng::ViewInfo& v = self.world().views[0];
    return {v.xview + self.global.viewWidth / 2, v.yview + self.global.viewHeight / 2};
}

double popupScaleX(const GameObject& self) { return self.global.viewWidth / 945; }
double popupScaleY(const GameObject& self) { return self.global.viewHeight / 680; }

// ---- growing and dismissing ----------------------------------------------------------------------------------

void GrowingPopup::startGrow(int growSprite, int resting) {
    sprite_index = growSprite;
    image_index = 0;
    image_speed = global.guiAnimateSpeed;
    restingSprite = resting;
}

bool GrowingPopup::finishGrow() {
    if (grown) return false;
    sprite_index = restingSprite;
    image_index = 0;
    image_speed = 0;
    grown = true;
    return true;
}

void DismissablePopup::dismiss(bool leftPress) {
    if (closed_ || candestroy != 1) return;
    closed_ = true;
    onClose(leftPress);
    instanceDestroy();
}

// ---- the new-world news --------------------------------------------------------------------------------------

void ObjScreenNewWorld::create() {
    startGrow(sprScreenNewWorldGrow, sprScreenNewWorld);
    if (global.soundsOn == 1) world().sound.play(sndMenuSelect1);
    if (global.gameCompleted == 1) global.newBonusItems = 1;
}

void ObjScreenNewWorld::draw() {
    eng::World& w = world();
    w.draw.self(*this);
    if (!grown) return;
    if (global.gameCompleted == 1 || global.newWorldUnlocked == 5) {
        drawCentred(*this, y - 96, "you unbeat the game!", 0.9);
        drawCentred(*this, y - 16, "bonus world and speedrunner", 0.6);
        drawCentred(*this, y + 24, "mode unlocked!", 0.6);
    } else if (global.newWorldUnlocked == 1) {
        drawCentred(*this, y - 64, "NEW WORLD");
        drawCentred(*this, y + 12, "UNLOCKED!");
    }
}

// Closing clears the news; in the world-1 level grid the room controller asks for a rating 16 frames later.
void ObjScreenNewWorld::onClose(bool) {
    eng::World& w = world();
    global.gameCompleted = 0;
    global.newWorldUnlocked = 0;
    if (w.room() != rooMenuLevelsWorld1) return;
    if (eng::Instance* controller = w.first(objController)) controller->alarm[7] = 16;
}

// ---- help and the bonus-world notice -------------------------------------------------------------------------

void ObjScreenHelp::create() {
    eng::World& w = world();
    if (w.room() == rooInit) global.guiAnimateSpeed = 0.5;
    // The desktop picture explains mouse and keys; every other system, and a browser, gets the touch one.
    mySpr = w.system.isDesktop() ? sprScreenHelpDesktop : sprScreenHelpTouch;
    candestroy = 0;
    alarm[0] = 15;
    startGrow(sprScreenHelpGrow, mySpr);
}

void ObjScreenHelp::draw() {
    eng::World& w = world();
    w.draw.self(*this);
    if (sprite_index != sprScreenHelpGrow) drawText(w, fntDefault, x - 208, y + 130, "v " + global.versionNumber);
}

void ObjScreenHelp::onClose(bool leftPress) {
    if (leftPress) scrBtnClickSound(*this);
}

void ObjScreenBonusInfo1::create() {
    candestroy = 0;
    alarm[0] = 15;
    startGrow(sprScreenNewWorldGrow, sprScreenNewWorld);
}

void ObjScreenBonusInfo1::draw() {
    eng::World& w = world();
    w.draw.self(*this);
    if (!grown) return;
    drawCentred(*this, y - 64, "uncomplete the 3 main worlds", 0.6);
    drawCentred(*this, y - 16, "to unlock the bonus world and", 0.6);
    drawCentred(*this, y + 32, "the speedrunner mode.", 0.6);
}

// ---- the speedrunner tip -------------------------------------------------------------------------------------

void ObjScreenTipSpeedrunner::create() {
    startGrow(sprScreenWarningEraseDataGrow, sprScreenWarningEraseData);
    if (world().room() != rooMenuLevelWorldBonus) return;
    myHeader = "speedrunner mode";
    myString = "##speedrunner mode plays the entire#game as one long level, and rates#you the same as usual.#"
               "achieving gold score in this mode#is the ultimate challenge, as it#means unbeating the entire game#"
               "without one single time paradox.";
}

void ObjScreenTipSpeedrunner::step() {
    const ViewCentre c = popupViewCentre(*this);
    x = c.x;
    y = c.y;
    image_xscale = popupScaleX(*this);
    image_yscale = popupScaleY(*this);
}

void ObjScreenTipSpeedrunner::animationEnd() {
    if (!finishGrow()) return;
    eng::World& w = world();
    if (w.room() != rooMenuLevelWorldBonus || w.exists(objBtnOk)) return;
    w.instanceCreate(x - 72, y + 140, objBtnOk);
    w.instanceCreate(x + 16, y + 124, objBtnChkAlternative);
}

void ObjScreenTipSpeedrunner::draw() {
    eng::World& w = world();
    w.draw.self(*this);
    if (!grown) return;
    const eng::ViewInfo& v = w.views[0];
    const double vw = global.viewWidth, vh = global.viewHeight, sx = popupScaleX(*this), sy = popupScaleY(*this);
    drawText(w, fntBtnGUI1, v.xview + vw / 2.82, v.yview + vh / 3.55, myHeader, sx / 1.2, sy / 1.2);
    drawText(w, fntBtnGUI1, v.xview + vw / 3.5, v.yview + vh / 3.75, myString, sx / 1.7, sy / 1.7);
}

// ---- the erase answers and OK --------------------------------------------------------------------------------

namespace {

// An answer replaces the question: every yes/no dialog and its buttons go, and an OK comes under it.
void answerErase(GameObject& self) {
    eng::World& w = self.world();
    w.destroyAll(objScreenWarningEraseData);
    w.destroyAll(objBtnYes);
    w.destroyAll(objBtnNo);
    if (!w.exists(objBtnOk)) w.instanceCreate(self.x, self.y + 100, objBtnOk);
}

void drawAnswer(GameObject& self, const char* title, const char* body) {
    eng::World& w = self.world();
    w.draw.self(self);
    drawText(w, fntBtnGUI1, self.x, self.y - 136, title, 1, 1, eng::HAlign::Center);
    drawText(w, fntBtnGUI1, self.x - 208, self.y - 72, body, 0.6, 0.6);
}

} // namespace

void ObjScreenDataErased::create() { answerErase(*this); }
void ObjScreenDataErased::draw() {
    drawAnswer(*this, "data erased", "please restart the game in#order for the changes to#take effect.");
}

void ObjScreenDataNotFound::create() { answerErase(*this); }
void ObjScreenDataNotFound::draw() {
    drawAnswer(*this, "no data found",
               "no data found to erase.##please restart the game to#automatically generate new#game data.");
}

void ObjBtnOk::leftPressed() {
    eng::World& w = world();
    scrBtnClickSound(*this);
    const bool tipOpen = w.exists(objScreenTipSpeedrunner);
    w.destroyAll(objScreenDataErased);
    w.destroyAll(objScreenDataNotFound);
    w.destroyAll(objScreenTipSpeedrunner);
    w.destroyAll(objBtnOk);
    if (!tipOpen) return;
    // The tip's OK is the start of a speedrun: forward play from world 1's first room of the run.
    global.inReverse = 0;
    global.speedRunnerMode = 1;
    global.currentWorld = 1;
    w.roomGoto(rooW1_Level8);
}
