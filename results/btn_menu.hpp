#pragma once
// objBtnMenu: the Menu button of the result screens and of the pause bar. It leaves the level for the level
// grid of its world (the custom-level browser from a custom level, the bonus grid from a speedrun). Its press
// area comes 5 frames after it appears, so that the press that made it cannot also press it. M or the gamepad's
// left trigger press it on the systems with a keyboard.
#include "state/game_object.hpp"

struct ObjBtnMenu : GameObject {
    static constexpr int object = objBtnMenu;
    using GameObject::GameObject;

    int mySpr = sprBtnMenu;

    void create();
    void step();
    void alarm0(); // the press area switches on
    void leftPressed();
    void animationEnd();
};

// The level-select room of a world: 1, 2, 3 their grids, 5 the bonus grid; -1 for any other.
int levelGridOf(double world);
