#pragma once
// The placed turn-around signs. Outside a playtest a real sign can only be in the room when a failed playtest's
// rebuild brought it back from its temp save; a sign dummy that finds one of its own kind on its spot removes it
// (and with it the sign's player reversers) and renews itself, so the level keeps one dummy and no real sign.
#include "editor/dummies.hpp"

struct ObjLE_DummyTurnAroundSign : ObjLE_DummyJabbaBasic {
    static constexpr int object = objLE_DummyTurnAroundSign;
    using ObjLE_DummyJabbaBasic::ObjLE_DummyJabbaBasic;

    void alarm0(); // the swap poll and the repair, every 2 frames
};

void registerSignDummies(eng::Registry& registry);
