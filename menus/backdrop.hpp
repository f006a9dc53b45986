#pragma once
// objMenuBackdrop: the picture behind a menu room, one frame a kind of room (the main menu, the world select,
// and each world's level grid in that world's colours).
#include "state/game_object.hpp"

struct ObjMenuBackdrop : GameObject {
    static constexpr int object = objMenuBackdrop;
    using GameObject::GameObject;

    void create();
};

// The backdrop's frame for a room: 0 main menu and other menus, 1 world select, 2 to 5 the grids of worlds 1, 2,
// 3 and 5, 6 the bonus menu.
int backdropFrame(int room);

// objMenuGridTitle: the world's name over its level grid.
struct ObjMenuGridTitle : GameObject {
    static constexpr int object = objMenuGridTitle;
    using GameObject::GameObject;

    void create();
};
