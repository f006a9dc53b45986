#pragma once
// The save dialog: the panel in which the player names the level and saves it (or saves and publishes it), and
// the three message panels that tell how a save ended. While any of them is open it is a blocking overlay: the
// rest of the editor ignores the mouse and its keys. The level file itself is written by the player-start
// marker (level_save.hpp), which the dialog's buttons start and which opens the message panels.
#include <string>

#include "state/game_object.hpp"

// The backdrop: a white veil over the view and the panel picture, growing in for 17 frames; then it makes the
// headline, the name field and the three buttons. The message panels are kinds of it.
struct ObjLE_Save_Bg : GameObject {
    static constexpr int object = objLE_Save_Bg;
    using GameObject::GameObject;

    double grown = 0;       // growth, 0 to 2 in steps of 0.25
    double fadeBgAlpha = 0; // the veil, 0 to 0.5
    std::string myname;     // a message panel's text; "#" breaks a line
    bool madeControls = false;

    void create();
    void alarm0(); // a growth step
    void step();
    void draw();

    // The shared part of every step: stand at the view's centre and take the growth scale. True once the
    // panel is at full size, which is when its controls and message appear.
    bool growAndPlace();
    void drawVeilAndPanel();
    void drawMessage();
};

// A message panel: the backdrop's growth and veil, and its message once at full size.
struct SaveMessagePanel : ObjLE_Save_Bg {
    using ObjLE_Save_Bg::ObjLE_Save_Bg;
    void draw();
};

// A message panel closed by an OK button where the save button sits.
struct SaveOkPanel : SaveMessagePanel {
    using SaveMessagePanel::SaveMessagePanel;
    void step();
};

// "level successfully saved!"
struct ObjLE_Save_BgLevelSaved : SaveOkPanel {
    static constexpr int object = objLE_Save_BgLevelSaved;
    using SaveOkPanel::SaveOkPanel;
    void create();
};

// "please enter a valid name before saving."
struct ObjLE_Save_BgEmptyName : SaveOkPanel {
    static constexpr int object = objLE_Save_BgEmptyName;
    using SaveOkPanel::SaveOkPanel;
    void create();
};

// "a level with this name already exists.#do you wish to overwrite it?" with Cancel and Overwrite.
// `myOperation` is what raised it (3 a save, 7 a save and publish): Overwrite runs that again.
struct ObjLE_Save_BgLevelExists : SaveMessagePanel {
    static constexpr int object = objLE_Save_BgLevelExists;
    using SaveMessagePanel::SaveMessagePanel;
    int myOperation = 3;
    void create();
    void step();
};

// What the pieces of the dialog share: they stand at fractions of the view, scale with it and copy the
// visibility of the first backdrop or message panel.
struct SaveDialogPiece : GameObject {
    using GameObject::GameObject;
    double myXShare = 0.5; // the place: view corner + view size times these
    double myYShare = 0.5;
    void followView();
};

struct ObjLE_Save_Headline : SaveDialogPiece {
    static constexpr int object = objLE_Save_Headline;
    using SaveDialogPiece::SaveDialogPiece;
    void create();
    void step();
};

// The level-name field. It reads the keyboard's text buffer and drops, as they are typed, the characters that
// cannot stand in a file name. A click switches it between idle and typing 8 frames later; any left press
// outside it takes the buffer as the name.
struct ObjLE_Save_Textfield : SaveDialogPiece {
    static constexpr int object = objLE_Save_Textfield;
    using SaveDialogPiece::SaveDialogPiece;
    double activated = 0; // 0 idle, 1 typing
    std::string myvalue;  // the name as last taken
    void create();
    void alarm0(); // the switch, 8 frames after a click
    void step();
    void leftPressed();
    void globalLeftPressed();
    void draw();
    void takeName();
};

// A button of the dialog or of a message panel: it takes a left press while nothing is held, a save dialog is
// open, the settings panel is closed and no playtest runs, and acts 8 frames later.
struct SaveDialogButton : SaveDialogPiece {
    using SaveDialogPiece::SaveDialogPiece;
    void leftPressed();
    void step();
};

struct ObjLE_Save_BtnSavePublish : SaveDialogButton {
    static constexpr int object = objLE_Save_BtnSavePublish;
    using SaveDialogButton::SaveDialogButton;
    void create();
    void alarm0();
};
struct ObjLE_Save_BtnSave : SaveDialogButton {
    static constexpr int object = objLE_Save_BtnSave;
    using SaveDialogButton::SaveDialogButton;
    void create();
    void alarm0();
};
// Cancel and OK both close the dialog or the panel.
struct ObjLE_Save_BtnCancel : SaveDialogButton {
    static constexpr int object = objLE_Save_BtnCancel;
    using SaveDialogButton::SaveDialogButton;
    void create();
    void alarm0();
};
struct ObjLE_Save_BtnOk : SaveDialogButton {
    static constexpr int object = objLE_Save_BtnOk;
    using SaveDialogButton::SaveDialogButton;
    void create();
    void alarm0();
};
// Overwrite: runs the save (or the save and publish) that met the existing file again, with the test of an
// existing file skipped while this button is up.
struct ObjLE_Save_BtnSaveOverwrite : SaveDialogButton {
    static constexpr int object = objLE_Save_BtnSaveOverwrite;
    using SaveDialogButton::SaveDialogButton;
    int myOperation = 3;
    void create();
    void alarm0();
};

namespace save_dialog {

// A save dialog or a message panel is open.
bool isOpen(const eng::World& w);
// The Save Level button may open the dialog: none open, nothing held, no exit question, no settings panel or
// help window, and an empty brush.
bool mayOpen(const eng::World& w, const Global& global);
// A message panel may open: the same, but the brush is not asked.
bool panelMayOpen(const eng::World& w, const Global& global);
// Removes all eleven pieces of the dialog and its panels.
void close(eng::World& w);
// Starts a save (3) or a save and publish (7) at the marker 5 frames from now, keeping the open palette
// category aside. Refused, with a message, while an earlier save or publish is still running.
void startOperation(eng::World& w, Global& global, int operation);

} // namespace save_dialog

void registerSaveDialog(eng::Registry& registry);
