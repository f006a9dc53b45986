#pragma once
// objGamepad1, the gamepad poller: reads the pad in slot global.gamepadID each frame and turns its buttons into
// the game's own actions. One runs at a time and it is kept across rooms, so the one the start-up makes is the
// one that acts in the intros, the menus and the levels. On iOS and Android no poller ever runs.
//
// Each frame, in this order: a second poller removes itself (and does nothing more that frame); in the intro
// rooms the pad skips the intro; with the pad connected, a face button confirms the first screen on show (the
// comic, the tip dialog, the failure dialog, the new-world, help or bonus-info popup) and nothing more happens
// that frame; otherwise the jump, catch and roll requests for the player (global.playerKeyvalue), the click on
// what the drawn pointer is on, the pointer's motion and the pause. A pad that is plugged in or pulled out is
// simply found connected or not in the next frame.
#include "state/game_object.hpp"

struct ObjGamepad1 : GameObject {
    static constexpr int object = objGamepad1;
    using GameObject::GameObject;

    double cursorSpeed = 15; // pixels the pointer moves in one frame for each direction input

    void create();
    void step();

private:
    bool confirmScreen(); // true when a face button confirmed a screen this frame
    void requestsForPlayer();
    void clickUnderPointer();
    void movePointer();
};

// The face buttons, in the order in which they are tested.
inline constexpr int kFaceButtons[] = {eng::gp::Face1, eng::gp::Face2, eng::gp::Face3, eng::gp::Face4};
