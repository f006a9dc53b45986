#pragma once
// objVKMaskJump: the touch jump area in the bottom right corner of every level. It makes nobody jump: the
// touch there is a left press anywhere, on which the player jumps by his own rule. It only marks the touch in
// global.maskBtnJumpClicked, so that the power-up forms and the returning projectiles do not also take it as a
// catch or a roll.
#include "state/game_object.hpp"

struct ObjVKMaskJump : GameObject {
    static constexpr int object = objVKMaskJump;
    using GameObject::GameObject;

    void create();
    void step(); // keeps its place in the corner of the view
    void leftPressed();
    void leftHeld();
    void leftReleased();
};
