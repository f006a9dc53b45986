#pragma once
// The pause menu of every level. The corner button that the room controller puts into a level becomes the
// pause button objBtnPause; Escape, the back key, the gamepad's Start (through the button's alarm 0) or a
// press on the button toggle the pause. Pausing deactivates the whole level but the pause button and the
// gamepad poller (so that Start resumes), and puts the pause bar on top: the headline objHeadlinePause, the
// Menu button and the Mute button over the dimming picture. Resuming activates everything again. No pause
// while a result screen, the failure dialog or a tip or story dialog is up.
#include "state/game_object.hpp"

// What toggled the pause: the bar's layout depends on it and on the display.
enum class PauseTrigger { Standard, BackKey, TouchPress };

struct ObjBtnPause : GameObject {
    static constexpr int object = objBtnPause;
    using GameObject::GameObject;

    int mySpr = sprBtnPause;  // its own picture, given back after the pop-in
    double drawOnDesktop = 0; // whether it is drawn by the systems' rules

    void create();
    void step();
    void draw();
    void alarm0(); // the gamepad's Start
    void leftPressed();
    void leftHeld();
    void leftReleased();
    void animationEnd();
};

struct ObjHeadlinePause : GameObject {
    static constexpr int object = objHeadlinePause;
    using GameObject::GameObject;

    // rocking: the angle falls to -threshold, waits, rises to +threshold, waits
    double down = 0, threshold = 2.5, rotspeed = 0.25, waitdelay = 1, wiggling = 1;

    void create();
    void step();
    void alarm0();
    void alarm1();
    void destroy();
    // During the pause every other object sleeps: the Windows 8 app bar's presses come here.
    void async(const eng::AsyncEvent& answer);
};

// The corner button: becomes the pause button, or, where one exists already, stays as a menu button.
struct ObjBtnMenuCorner : GameObject {
    static constexpr int object = objBtnMenuCorner;
    using GameObject::GameObject;

    void create();
    void step();
    void draw();
    void leftPressed();
};

// The toggle: pauses when playing, resumes when paused.
void scrPauseToggle(ObjBtnPause& button, PauseTrigger trigger);
// A result screen, the failure dialog or a tip or story dialog is up.
bool pauseOverlayUp(const GameObject& self);
