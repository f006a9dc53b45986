#pragma once
// Turn-around signs: pictures that tell the hero to go right (objTurnAroundSign) or left (objTurnAroundSignLeft,
// the same sign drawn mirrored). In the editor and its play rooms a sign also carries a column of four player
// reversers, which make the hero turn there; removing the sign removes its own reversers and no other sign's.
// On creation a sign makes its render dummies at the hero (and at each power-up form), so that its picture has
// been drawn once before it comes into view.
#include <vector>

#include "state/game_object.hpp"

struct ObjTurnAroundSign : GameObject {
    static constexpr int object = objTurnAroundSign;
    using GameObject::GameObject;

    std::vector<eng::InstanceId> myReversers; // the reversers this sign made

    void create();
    void destroy();
    void rightHeld(); // in the editor rooms: deleted like a placed dummy
};

struct ObjTurnAroundSignLeft : ObjTurnAroundSign {
    static constexpr int object = objTurnAroundSignLeft;
    using ObjTurnAroundSign::ObjTurnAroundSign;

    void create();
};
