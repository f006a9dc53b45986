/*
 * Runs the save dialog from its growing backdrop to the start of a save. Once the backdrop is at
 * full size it makes the pieces, which work out their place from the view again in each step. A
 * press on a button waits 8 frames, then either closes the whole dialog or sets an alarm on the
 * player-start marker. The name goes from the keyboard buffer to global.levelSaveName on a press
 * outside the field, so a press on Save stores the name before the button acts. The message panels
 * reuse the backdrop's growth and veil with controls of their own.
 */
#include "editor/save_dialog.hpp"

#include "editor/level_rooms.hpp"

#include "editor/cursor.hpp"
#include "editor/level_names.hpp"
#include "editor/level_save.hpp"
#include "state/game.hpp"
#include "state/registration.hpp"

namespace {

// Where the dialog stands, as shares of the view: the panel in the upper part, and over it from top to bottom
// the headline, the name field and the row of buttons.
constexpr double kPanelY = 0.36;
constexpr double kHeadlineY = 0.19;
constexpr double kFieldY = 0.33;
constexpr double kMessageY = 0.27;
constexpr double kButtonsY = 0.48;
constexpr double kLeftX = 0.3, kMiddleX = 0.5, kRightX = 0.7;
// The value of `grown` that counts as full size. Growth goes on to 2 after it, but the picture's
// scale then comes from the view alone.
constexpr double kFullSize = 1.25;
constexpr int kActDelay = 8;
constexpr long kCaretBlinkFrames = 60;

void playClick(GameObject& self) {
    if (self.global.soundsOn == 1) self.world().sound.play(sndBtnClick);
}

// What close() removes, backdrop and message panels included. A new piece has to be added here, or
// it stays in the room after the dialog has gone.
const int kAllPieces[] = {objLE_Save_Headline,       objLE_Save_BtnCancel,       objLE_Save_BtnSave,
                          objLE_Save_BtnSavePublish, objLE_Save_Textfield,       objLE_Save_Bg,
                          objLE_Save_BgLevelSaved,   objLE_Save_BgEmptyName,     objLE_Save_BgLevelExists,
                          objLE_Save_BtnOk,          objLE_Save_BtnSaveOverwrite};

// The shares can be set only once the instance exists, so followView runs after them and brings
// the piece in from -10000 at once. The cast holds only while registerSaveDialog binds
// Piece::object to Piece itself.
template <class Piece> Piece* makePiece(eng::World& w, double xShare, double yShare) {
    auto* piece = static_cast<Piece*>(w.instanceCreate(-10000, -10000, Piece::object));
    piece->myXShare = xShare;
    piece->myYShare = yShare;
    piece->followView();
    return piece;
}

} // namespace

namespace save_dialog {

bool isOpen(const eng::World& w) {
    return w.exists(objLE_Save_Bg);
}

bool panelMayOpen(const eng::World& w, const Global& global) {
    return !isOpen(w) && global.itemHolding == 6 && !w.exists(objScreenWarningEraseData) && !w.exists(objLE_S_Bg);
}

// A room without a cursor object counts as having an empty brush; the test also keeps the null
// pointer from being read.
bool mayOpen(const eng::World& w, const Global& global) {
    const auto* cursor = w.first<ObjCursor>();
    return panelMayOpen(w, global) && (!cursor || cursor->myItemSprite == sprNothing);
}

void close(eng::World& w) {
    for (int object : kAllPieces)
        w.destroyAll(object);
}

// `operation` is used directly as the index of the marker's alarm, so it must be one of the
// level_save operations. Both refusals come before any global is changed, so a refused save leaves
// the open category alone. A second start while leCurrentGUI is still -1 would copy that -1 over
// the category kept in leCurrentGUI_Temp.
void startOperation(eng::World& w, Global& global, int operation) {
    auto* marker = w.first<ObjLE_DummyPlayer>();
    if (!marker) {
        // The save is the marker's work, and a level without a player start could not be played once saved.
        if (Game& g = Game::of(w); g.services.messages) g.services.messages->show(level_rooms::kNoPlayerStartMessage);
        return;
    }
    if (level_save::operationRunning(*marker)) {
        if (Game& g = Game::of(w); g.services.messages)
            g.services.messages->show("the level is still being saved. please try again in a moment.");
        return;
    }
    global.leCurrentGUI_Temp = global.leCurrentGUI;
    global.leCurrentGUI = -1;
    marker->alarm[operation] = 5;
}

} // namespace save_dialog

// ---- the backdrop and the message panels ------------------------------------------------------------------------

void ObjLE_Save_Bg::create() {
    // The message panels' own create hides this one, so each calls it by name. Without it the
    // alarm is never set, `grown` stays 0 and the panel never gets its controls.
    image_xscale = 0;
    image_yscale = 0;
    grown = 0;
    fadeBgAlpha = 0;
    alarm[0] = 5;
}

void ObjLE_Save_Bg::alarm0() {
    grown += 0.25;
    if (grown < 2) alarm[0] = 3;
    if (fadeBgAlpha < 0.5) fadeBgAlpha = std::min(0.5, fadeBgAlpha + 0.1);
}

// While growing, the width lags behind the height: at `grown` 1 the scales are 0.625 and 1. The
// position is set before the size is tested, so the panel stays with a moving view in both phases.
bool ObjLE_Save_Bg::growAndPlace() {
    const eng::ViewInfo& v = world().views[0];
    x = v.xview + v.wview * 0.5;
    y = v.yview + v.hview * kPanelY;
    if (grown < kFullSize) {
        image_xscale = grown / 1.6;
        image_yscale = grown;
        return false;
    }
    image_xscale = v.wview / 1000;
    image_yscale = v.hview / 735;
    return true;
}

// growAndPlace stands first in the condition so that it runs in every step, also after the
// controls are made. madeControls keeps the pieces from being made again each frame.
void ObjLE_Save_Bg::step() {
    if (!growAndPlace() || madeControls) return;
    madeControls = true;
    eng::World& w = world();
    makePiece<ObjLE_Save_Headline>(w, kMiddleX, kHeadlineY);
    makePiece<ObjLE_Save_BtnCancel>(w, kRightX, kButtonsY);
    makePiece<ObjLE_Save_BtnSave>(w, kMiddleX, kButtonsY);
    makePiece<ObjLE_Save_BtnSavePublish>(w, kLeftX, kButtonsY);
    makePiece<ObjLE_Save_Textfield>(w, kMiddleX, kFieldY);
}

// The veil is drawn first, so the panel lies over it. Alpha goes back to 1 in between, or the
// panel would be as translucent as the veil.
void ObjLE_Save_Bg::drawVeilAndPanel() {
    eng::World& w = world();
    const eng::ViewInfo& v = w.views[0];
    w.draw.setAlpha(fadeBgAlpha);
    w.draw.spriteStretched(sprFlash, 0, v.xview - 256, v.yview - 256, v.wview + 256, v.hview + 256);
    w.draw.setAlpha(1);
    w.draw.self(*this);
}

void ObjLE_Save_Bg::draw() {
    drawVeilAndPanel();
}

void ObjLE_Save_Bg::drawMessage() {
    if (grown < kFullSize) return;
    eng::World& w = world();
    const eng::ViewInfo& v = w.views[0];
    const double scale = v.wview / 1024;
    w.draw.setFont(fntBtnGUI2);
    w.draw.setColor(0xFFFFFF);
    w.draw.setHalign(eng::HAlign::Center);
    w.draw.textTransformed(v.xview + v.wview * 0.5, v.yview + v.hview * kMessageY, myname, scale, scale, 0);
    w.draw.setHalign(eng::HAlign::Left);
    w.draw.setFont(fntDefault);
}

void SaveMessagePanel::draw() {
    drawVeilAndPanel();
    drawMessage();
}

// Replaces the backdrop's step, so these panels get an OK button and no name field.
void SaveOkPanel::step() {
    if (!growAndPlace() || madeControls) return;
    madeControls = true;
    makePiece<ObjLE_Save_BtnOk>(world(), kMiddleX, kButtonsY);
}

void ObjLE_Save_BgLevelSaved::create() {
    ObjLE_Save_Bg::create();
    myname = "level successfully saved!";
}

void ObjLE_Save_BgEmptyName::create() {
    ObjLE_Save_Bg::create();
    myname = "please enter a valid name before saving.";
}

void ObjLE_Save_BgLevelExists::create() {
    ObjLE_Save_Bg::create();
    myname = "a level with this name already exists.#do you wish to overwrite it?";
}
void ObjLE_Save_BgLevelExists::step() {
    if (!growAndPlace() || madeControls) return;
    madeControls = true;
    eng::World& w = world();
    makePiece<ObjLE_Save_BtnCancel>(w, kRightX, kButtonsY);
    // The operation is copied once, when the button is made at full size. A panel raised by a
    // publish must hold 7 by then; a later change would not reach the button.
    makePiece<ObjLE_Save_BtnSaveOverwrite>(w, kLeftX, kButtonsY)->myOperation = myOperation;
}

// ---- the pieces -------------------------------------------------------------------------------------------------

void SaveDialogPiece::followView() {
    // With the view's corner at 0,0 and a size of 1024 by 768, a piece with shares 0.7 and 0.48
    // stands at 716.8, 368.64 with scale 1. If no panel is left, `visible` keeps its last value.
    eng::World& w = world();
    const eng::ViewInfo& v = w.views[0];
    x = v.xview + v.wview * myXShare;
    y = v.yview + v.hview * myYShare;
    image_xscale = v.wview / 1024;
    image_yscale = v.hview / 768;
    if (const eng::Instance* panel = w.first(objLE_Save_Bg)) visible = panel->visible;
}

void ObjLE_Save_Headline::create() {
    followView();
}
void ObjLE_Save_Headline::step() {
    followView();
}

// The field takes typing from the moment the dialog shows it, so the player types the name straight away.
void ObjLE_Save_Textfield::create() {
    // The buffer belongs to the world's input, so letters typed before the dialog opened would
    // otherwise turn up in the name.
    world().input.keyboardString.clear();
    activated = 1;
    myvalue.clear();
    global.levelSaveName.clear();
    image_speed = 0;
    followView();
}

void ObjLE_Save_Textfield::step() {
    followView();
    // A reference, so the filtering and the cut change the buffer itself, and characters dropped
    // here cannot come back in the next step.
    std::string& typed = world().input.keyboardString;
    typed = level_names::dropForbidden(typed);
    if (activated == 1) typed = level_names::firstChars(typed, level_names::kMaxNameChars);
    image_index = activated == 1 ? 1 : 0;
}

void ObjLE_Save_Textfield::leftPressed() {
    if (global.itemHolding != 6 || !save_dialog::isOpen(world()) || global.playTesting != 0) return;
    alarm[0] = kActDelay;
}

// A click on the field goes on typing: an idle field takes up the name it holds, one typing keeps what was
// typed (a click there never throws the name away).
void ObjLE_Save_Textfield::alarm0() {
    if (activated == 1) return;
    activated = 1;
    // Replaces the whole buffer, so keys hit while the field was idle do not get into the name.
    world().input.keyboardString = myvalue;
}

// Reacts to presses anywhere in the room, buttons included. The name is stored at the press, 8
// frames before a button acts and 13 before the marker's alarm is due.
void ObjLE_Save_Textfield::globalLeftPressed() {
    eng::World& w = world();
    if (w.collisionPoint(w.mouseX(), w.mouseY(), objLE_Save_Textfield)) return;
    takeName();
    activated = 0;
}

void ObjLE_Save_Textfield::takeName() {
    myvalue = level_names::takeName(world().input.keyboardString);
    global.levelSaveName = myvalue;
}

void ObjLE_Save_Textfield::draw() {
    eng::World& w = world();
    w.draw.self(*this);
    const std::string shown = activated == 1 ? level_names::lowerCase(w.input.keyboardString) : myvalue;
    w.draw.setFont(fntBtnGUI1);
    w.draw.setColor(0x3b3158);
    w.draw.setHalign(eng::HAlign::Center);
    w.draw.setValign(eng::VAlign::Middle);
    w.draw.textTransformed(x, y, shown, image_xscale * 0.8, image_yscale * 0.8, 0);
    // While typing, a caret blinks after the last letter, half a second on and half off.
    if (activated == 1 && w.frame() % kCaretBlinkFrames < kCaretBlinkFrames / 2) {
        // The text is centred on x and drawn at 0.8 of the scale, so half its width is 0.4 of the
        // measured one. A text 100 wide at scale 1 ends at x + 40, and the caret fills x + 42 to x
        // + 44. The measuring needs the field's font to be set already.
        const double right = x + w.draw.textWidth(shown) * image_xscale * 0.4 + 2 * image_xscale;
        const double half = w.draw.textHeight("A") * image_yscale * 0.4;
        w.draw.rectangle(right, y - half, right + 2 * image_xscale, y + half, false);
    }
    w.draw.setValign(eng::VAlign::Top);
    w.draw.setHalign(eng::HAlign::Left);
    w.draw.setFont(fntDefault);
}

// ---- the buttons ------------------------------------------------------------------------------------------------

void SaveDialogButton::step() {
    followView();
}

void SaveDialogButton::leftPressed() {
    eng::World& w = world();
    if (global.itemHolding != 6 || !save_dialog::isOpen(w) || w.exists(objLE_S_Bg) || global.playTesting != 0) return;
    playClick(*this);
    alarm[0] = kActDelay;
}

void ObjLE_Save_BtnSavePublish::create() {
    followView();
}
// A playtest may have begun in the 8 frames since the press, so it is asked about again. Without
// Steam or a login the dialog stays open with its name, and a plain save is still possible.
void ObjLE_Save_BtnSavePublish::alarm0() {
    eng::World& w = world();
    if (global.playTesting != 0) return;
    Game& g = game();
    if (!g.services.steam || !g.services.steam->loggedOn()) {
        if (g.services.messages)
            g.services.messages->show("You must be logged into Steam in order to use this functionality.");
        return;
    }
    save_dialog::startOperation(w, global, level_save::kPublish);
}

void ObjLE_Save_BtnSave::create() {
    followView();
}
void ObjLE_Save_BtnSave::alarm0() {
    if (global.playTesting == 0) save_dialog::startOperation(world(), global, level_save::kSave);
}

void ObjLE_Save_BtnCancel::create() {
    followView();
}
void ObjLE_Save_BtnCancel::alarm0() {
    save_dialog::close(world());
}

void ObjLE_Save_BtnOk::create() {
    followView();
}
void ObjLE_Save_BtnOk::alarm0() {
    save_dialog::close(world());
}

void ObjLE_Save_BtnSaveOverwrite::create() {
    followView();
}
// Leaves the panel and this button standing, since the marker starts only 5 frames later and the
// existing-file test is skipped only while the button is there.
void ObjLE_Save_BtnSaveOverwrite::alarm0() {
    if (global.playTesting == 0) save_dialog::startOperation(world(), global, myOperation);
}

// The shared bases, such as SaveDialogPiece and SaveOkPanel, get no row, since no object is made
// from them directly.
void registerSaveDialog(eng::Registry& registry) {
    eng::bindObject<ObjLE_Save_Bg>(registry, objLE_Save_Bg, "objLE_Save_Bg");
    eng::bindObject<ObjLE_Save_BgLevelSaved>(registry, objLE_Save_BgLevelSaved, "objLE_Save_BgLevelSaved");
    eng::bindObject<ObjLE_Save_BgEmptyName>(registry, objLE_Save_BgEmptyName, "objLE_Save_BgEmptyName");
    eng::bindObject<ObjLE_Save_BgLevelExists>(registry, objLE_Save_BgLevelExists, "objLE_Save_BgLevelExists");
    eng::bindObject<ObjLE_Save_Headline>(registry, objLE_Save_Headline, "objLE_Save_Headline");
    eng::bindObject<ObjLE_Save_Textfield>(registry, objLE_Save_Textfield, "objLE_Save_Textfield");
    eng::bindObject<ObjLE_Save_BtnSavePublish>(registry, objLE_Save_BtnSavePublish, "objLE_Save_BtnSavePublish");
    eng::bindObject<ObjLE_Save_BtnSave>(registry, objLE_Save_BtnSave, "objLE_Save_BtnSave");
    eng::bindObject<ObjLE_Save_BtnCancel>(registry, objLE_Save_BtnCancel, "objLE_Save_BtnCancel");
    eng::bindObject<ObjLE_Save_BtnOk>(registry, objLE_Save_BtnOk, "objLE_Save_BtnOk");
    eng::bindObject<ObjLE_Save_BtnSaveOverwrite>(registry, objLE_Save_BtnSaveOverwrite, "objLE_Save_BtnSaveOverwrite");
}
