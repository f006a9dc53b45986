#pragma once
// The pause bar's Mute button and the pop-in animator that makes the bar's buttons grow in one after another.
// Both are the menus' objects; the pause bar is where level play meets them.
#include "state/game_object.hpp"

// objBtnMute: toggles the mute; on the pause bar it goes when the pause ends.
struct ObjBtnMute : GameObject {
    static constexpr int object = objBtnMute;
    using GameObject::GameObject;

    int mySpr = sprBtnMute;

    void create();
    void step();
    void leftPressed();
    void animationEnd();
};

// objOptionsAniController: 5 frames in, puts the Menu button, the pause button and the Mute button on the grow
// picture and lets them grow 3 frames apart; it removes itself once the level plays again.
struct ObjOptionsAniController : GameObject {
    static constexpr int object = objOptionsAniController;
    using GameObject::GameObject;

    int revealed = 0; // buttons grown so far, in the order Menu, pause button, Mute

    void create();
    void alarm0(); // the buttons go on the grow picture
    void alarm1(); // removes itself once a player runs again
    void alarm2(); // the next button grows
};
