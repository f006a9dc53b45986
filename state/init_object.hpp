#pragma once
// objInit: the start-up object of the first room. It readies the game, keeps the first room black and,
// five frames later, goes on to the logo intro.
#include "state/game_object.hpp"

struct ObjInit : GameObject {
    static constexpr int object = objInit;
    using GameObject::GameObject;
    void create();
    void alarm0();
    void draw();
};
