#pragma once
// The pause bar's Mute button. The pop-in animator that makes the bar's buttons grow in one after another is the
// menus' (menus/pop_in.hpp), which serves every screen of buttons; the pause bar is one of them.
#include "menus/pop_in.hpp"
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
