#pragma once
// The editor's start menu: the three new-level buttons, one family that differs only in picture and room. They
// are revealed by the menu's pop-in, take their own still picture when their grow has played, and open an empty
// level of their size in the editor (by the fade), while the load panel of saved levels is hidden.
#include "state/game_object.hpp"

struct ObjBtnLE_Small : GameObject {
    static constexpr int object = objBtnLE_Small;
    using GameObject::GameObject;

    void create();
    void animationEnd();
    void leftPressed();
};

// Where a new-level button stands, from where the room placed it, by the display and the system.
double sizeButtonY(double placedY, const eng::SystemInfo& system);

void registerStartMenu(eng::Registry& registry);
