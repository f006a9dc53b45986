#pragma once
// objOptionsAniController, the pop-in animator: makes the buttons of a screen come in one after another. Five
// frames after its creation it puts every button of the screen on the screen's grow picture at frame 0; then,
// a few frames apart, it makes them visible and starts their grow, after which each button puts its own
// picture back. It serves the menu rooms (one stands in each room from its start), the level result screens
// (which create one) and the pause bar (which the Mute button creates one for). It draws nothing.
#include "state/game_object.hpp"

struct PopInOverlay;

struct ObjOptionsAniController : GameObject {
    static constexpr int object = objOptionsAniController;
    using GameObject::GameObject;

    int buttons = -100; // reveal steps still to come; -100 before a screen is set up

    void create();
    void alarm0(); // the set-up: the screen's buttons go on their grow picture
    void alarm1(); // the next reveal step
    void alarm2(); // removes itself once a level plays again (no result screen up)

private:
    void setUpOverlay(const PopInOverlay& overlay);
    void revealOverlay(const PopInOverlay& overlay);
    void revealGridRow();
};
