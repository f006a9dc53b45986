#pragma once
// Render dummies: near-invisible one-offs made at the player a moment before a picture is first needed (the
// revive animation, the fireball), so that the picture has been drawn once and shows without a hitch. Each
// draws the picture of what it stands for and removes itself 2 frames later. The children have no behaviour of
// their own and differ only in their picture.
#include "state/game_object.hpp"

struct ObjDummyRenderFireball : GameObject {
    static constexpr int object = objDummyRenderFireball;
    using GameObject::GameObject;

    void create();
    void alarm0(); // its picture has been drawn: it goes
};

// Makes the dummy `dummyObject` at the player and at the fireball form, where they exist, unless one is there
// already (the dead and the burned gnome, the mushrooms of world 1).
void makeRenderDummies(GameObject& self, int dummyObject);
