#pragma once
// objGamepad1, the gamepad poller: reads the pad in slot global.gamepadID each frame and turns its buttons into
// the game's own actions. One runs at a time and it is kept across rooms, so the one the start-up makes is the
// one that acts in the intros, the menus and the levels. On iOS and Android no poller ever runs.
//
// Each frame, in this order: a second poller removes itself (and does nothing more that frame); in the intro
// rooms the pad skips the intro. The rest of the frame's work (dialogs and popups, the player's requests, the
// pointer's clicks and motion, the pause) follows these two steps in step().
#include "state/game_object.hpp"

struct ObjGamepad1 : GameObject {
    static constexpr int object = objGamepad1;
    using GameObject::GameObject;

    double cursorSpeed = 15; // pixels the pointer moves in one frame for each direction input

    void create();
    void step();
};
