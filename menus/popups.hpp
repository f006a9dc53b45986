#pragma once
// The popups that hold a menu still until the player dismisses them: the new-world news, the help screen, the
// bonus-world notice, the speedrunner tip, the two answers to an erase and their OK button. The yes/no dialog
// and its buttons are in yes_no.hpp.
#include <string>

#include "state/game_object.hpp"

// Where popups open: the middle of view 0, by the view size the game keeps in global.viewWidth / viewHeight.
struct ViewCentre {
    double x = 0;
    double y = 0;
};
ViewCentre popupViewCentre(const GameObject& self);
// The yes/no dialog and the tip draw their panel stretched to the view: 945 by 680 fill it.
double popupScaleX(const GameObject& self);
double popupScaleY(const GameObject& self);

// A popup that opens with a grow animation and then rests on its own picture, drawing its texts from then on.
struct GrowingPopup : GameObject {
    using GameObject::GameObject;

    int restingSprite = -1;
    bool grown = false;

    void startGrow(int growSprite, int resting);
    // True when the animation that just ended was the grow (the popup is now on its resting picture).
    bool finishGrow();
};

// A popup closed by any mouse press or key anywhere (and a gamepad face button, which the poller turns into a
// left press). `canClose` holds it open for its first frames where needed.
struct DismissablePopup : GrowingPopup {
    using GrowingPopup::GrowingPopup;

    double candestroy = 1;

    void globalLeftPressed() { dismiss(true); }
    void globalRightPressed() { dismiss(false); }
    // A left click also arrives as the shoot key (the room controller maps it); that key is the click's, not a key.
    void anyKeyPressed() {
        if (!world().input.mousePressed(eng::MouseButton::Left)) dismiss(false);
    }
    virtual void dismiss(bool leftPress);
    virtual void onClose(bool /*leftPress*/) {}

  protected:
    bool closed_ = false;
};

// objScreenNewWorld: "NEW WORLD UNLOCKED!", or the game-completed form; closing clears the news.
struct ObjScreenNewWorld : DismissablePopup {
    static constexpr int object = objScreenNewWorld;
    using DismissablePopup::DismissablePopup;

    void create();
    void animationEnd() { finishGrow(); }
    void draw();
    void onClose(bool leftPress) override;
};

// objScreenHelp: the help picture with the version line; closable after 15 frames.
struct ObjScreenHelp : DismissablePopup {
    static constexpr int object = objScreenHelp;
    using DismissablePopup::DismissablePopup;

    int mySpr = sprScreenHelpDesktop;

    void create();
    void alarm0() { candestroy = 1; }
    void animationEnd() { finishGrow(); }
    void draw();
    void onClose(bool leftPress) override;
};

// objScreenBonusInfo1: tells how to open the bonus world; closable after 15 frames.
struct ObjScreenBonusInfo1 : DismissablePopup {
    static constexpr int object = objScreenBonusInfo1;
    using DismissablePopup::DismissablePopup;

    void create();
    void alarm0() { candestroy = 1; }
    void animationEnd() { finishGrow(); }
    void draw();
};

// objScreenTipSpeedrunner: explains the speedrunner mode; its OK starts the run.
struct ObjScreenTipSpeedrunner : GrowingPopup {
    static constexpr int object = objScreenTipSpeedrunner;
    using GrowingPopup::GrowingPopup;

    std::string myHeader;
    std::string myString;

    void create();
    void step();
    void animationEnd();
    void draw();
};

// objScreenDataErased / objScreenDataNotFound: the answers to an erase, with an OK under them.
struct ObjScreenDataErased : GameObject {
    static constexpr int object = objScreenDataErased;
    using GameObject::GameObject;
    void create();
    void draw();
};
struct ObjScreenDataNotFound : GameObject {
    static constexpr int object = objScreenDataNotFound;
    using GameObject::GameObject;
    void create();
    void draw();
};

// objBtnOk: closes the erase answers and the speedrunner tip (which then starts the run).
struct ObjBtnOk : GameObject {
    static constexpr int object = objBtnOk;
    using GameObject::GameObject;
    void leftPressed();
};
