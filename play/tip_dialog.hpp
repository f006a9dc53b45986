#pragma once
// objDiagInfo: the tip and story dialog, the one box in which the game talks to the player during play. A tip
// picture, or a line of story dialogue ("#" breaks the line) with the speaker's portrait. While it is open
// the level holds in the dialog pause and the players cannot jump; it may be closed from 20 frames on, and
// its closing runs the next step of the scene that opened it (enemies move on, the player jumps, boss music
// starts, the prologue's last room is left). At most one is open at a time.
#include <optional>
#include <string>

#include "state/game_object.hpp"

// The princess of the prologue's last room counts her lines in `dialogue`; the dialog reads it when it is
// drawn and closed there. Her object derives from this as well as from its parent.
struct CountsDialogue {
    virtual ~CountsDialogue() = default;
    double dialogue = 0;
};

struct ObjDiagInfo : GameObject {
    static constexpr int object = objDiagInfo;
    using GameObject::GameObject;

    std::string mymessage;          // the text; nothing is drawn while it is empty
    int myBossPortrait = sprNothing; // the speaker's portrait (574: none)
    int mySpr = sprDiagInfoBox;     // the picture once the box has grown open; every caller sets it
    double canPressAway = 0;        // 1 from 20 frames on: the dialog may be closed
    double zIndex = 0;              // frame of the key hint, changes every 30 frames
    // Handed over by the scene that opened the dialog and given back on close; a value never handed over is
    // not given back.
    std::optional<double> myhspeed, myimgspeed;       // the fireball's speed and animation speed
    std::optional<double> enemyspeed, enemyimgspeed; // the gnomes' horizontal speed and animation speed

    void create();
    void destroy(); // the close steps of the scene
    void alarm0();  // click jumps refused again
    void alarm1();  // may be closed
    void alarm2();  // key hint pressed
    void alarm3();  // key hint up
    void keyPressed(int key);
    void globalLeftPressed();
    void globalRightPressed();
    void step(); // the gamepad's jump button in the gnome room
    void animationEnd();
    void draw();

    // Closes the dialog: the pause ends, the players walk again, this frame's keyboard and mouse input is
    // used up, and the dialog goes (its destroy event runs the close steps).
    void close();

private:
    bool isTutorialRoom() const; // rooW1_Level8, where only the jump inputs close the gnome tips
    void closeStepsOfRoom();
    void drawTextAndPortrait();
    void drawControlLine();
};

// Opens a dialog at the centre of the view with `picture` (and, for dialogue, `message` and `portrait`);
// nullptr, and nothing happens, while a dialog is open already.
ObjDiagInfo* showDiagInfo(GameObject& caller, int picture, const std::string& message = "",
                          int portrait = sprNothing);

// The painters of the dialog's pictures.
void registerTipDialogArt();
