#pragma once
// The lost power-up's body and helmet in the misc palette. A level holds at most one body and one helmet, and the
// two belong to the same power-up: each of the six items greys itself while placing it would break that, polled
// 5 frames after its creation and every 10 frames after. A press runs the same rule at once, and the brush asks it
// again before every placement, so two bodies never reach a level, not even when two picks arrive close together.
#include <string>

#include "editor/palette.hpp"

namespace one_of {

// Why a body or helmet of this brush code may not be placed now ("" when it may), from the dummies in the room.
std::string refusal(const eng::World& w, int brushCode);

} // namespace one_of

struct ObjBtnLE_M_OneOf : ObjBtnLE_E_BlockReverseEnemy1 {
    static constexpr int object = objBtnLE_M_PlayerBody1;
    using ObjBtnLE_E_BlockReverseEnemy1::ObjBtnLE_E_BlockReverseEnemy1;

    void create();
    void alarm2(); // the grey poll
    void leftPressed();

  private:
    void takeGrey();
};

void registerOneOfItems(eng::Registry& registry);
