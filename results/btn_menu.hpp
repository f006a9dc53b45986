#pragma once
// objBtnMenu: the Menu button of the campaign result screens and of the pause bar. It leaves the level for the
// level grid of its world (the custom-level browser from a custom level, the bonus menu from a speedrun, which
// it ends). Its press area comes 5 frames after it appears, so that the press that made it cannot also press
// it. M or the gamepad's left trigger press it on the systems with a keyboard.
#include "menus/button_base.hpp"

struct ObjBtnMenu : ObjBtnParent {
    static constexpr int object = objBtnMenu;
    using ObjBtnParent::ObjBtnParent;

    void create();
    void step();
    void draw();
    void alarm0(); // the press area switches on
    void leftPressed();

  private:
    void press(bool byClick);
};

// The level-select room of a world: 1, 2, 3 their grids, 5 the bonus grid; -1 for any other.
int levelGridOf(double world);
