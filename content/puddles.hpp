#pragma once
// Mud and oil on the ground: the hero wades through mud at half speed and slides on oil (his own code tests
// for them). Rooms lay them in rows of 128-px pieces; a row is drawn as one bed, closed only at its ends.
#include "state/game_object.hpp"

struct ObjPuddle : GameObject {
    using GameObject::GameObject;

    using DrawOnly = ObjPuddle; // the bed's ends are looked up for the picture alone
    void draw();
};
