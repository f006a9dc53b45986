#pragma once
// The buttons that move the player between the front-end rooms: the main menu's Play, Help, Settings,
// Achievements, Info, Level editor and Exit; the Back button of the menus and the editor rooms; the credits'
// skip button; the comics' end button; and the four link buttons of the touch systems. Every room change goes
// through the room controller's fade (fadeToRoom in button_base.hpp).
#include "menus/button_base.hpp"

// Play, Settings, Achievements, Info and Level editor: a click (no help screen up, no fade running) sounds and
// fades to the button's room. One struct for all five: they differ only by their room.
struct ObjMenuFadeButton : ObjBtnParent {
    static constexpr int object = objBtnSettings;
    using ObjBtnParent::ObjBtnParent;

    void create(); // remembers its picture and stands still until the pop-in
    void leftPressed();
};

// Play also moves down on some displays.
struct ObjBtnPlay : ObjMenuFadeButton {
    static constexpr int object = objBtnPlay;
    using ObjMenuFadeButton::ObjMenuFadeButton;

    void create();
};

// Help opens the help screen at the view centre (also while a fade runs).
struct ObjBtnHelp : ObjBtnParent {
    static constexpr int object = objBtnHelp;
    using ObjBtnParent::ObjBtnParent;

    void create();
    void leftPressed();
};

// Exit slides in from the left and ends the game 15 frames after a click. Desktop systems only.
struct ObjBtnExitGame : GameObject {
    static constexpr int object = objBtnExitGame;
    using GameObject::GameObject;

    double restX = 0; // where it was placed; it comes to rest 2 px right of it

    void create();
    void step();
    void leftPressed();
    void alarm0(); // the game ends
};

// Back: to the menu above this one, by room.
struct ObjBtnBack : GameObject {
    static constexpr int object = objBtnBack;
    using GameObject::GameObject;

    void leftPressed();
};
// The room Back leads to from a room, -100 (none) for a room outside its table.
int backTarget(int room);

// The credits' skip button: stops the credits music and fades on.
struct ObjBtnBackCredits : GameObject {
    static constexpr int object = objBtnBackCredits;
    using GameObject::GameObject;

    void leftPressed();
};

// The comics' end button: fades in, and on a click fades to the room after the comic.
struct ObjBtnEndComic : GameObject {
    static constexpr int object = objBtnEndComic;
    using GameObject::GameObject;

    void create();
    void alarm0(); // the fade-in, one step a frame
    void alarm1(); // full opacity at once (the comic was skipped)
    void leftPressed();
};

// The maker's pages, on touch systems only: hidden for 90 frames, then fading in after their own delay.
struct ObjBtnSocial : GameObject {
    static constexpr int object = objBtnSocialWebsite;
    using GameObject::GameObject;

    void create();
    void alarm0(); // visible and clickable
    void alarm1(); // the fade-in
    void leftPressed();
};
