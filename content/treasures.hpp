#pragma once
// The three hidden treasures, each released by its hidden block. A treasure moves out of its block, stops, and
// 5 frames later counts towards "Treasurehunter" (each treasure once for good); a treasure found before shows
// dimmed. Its label blinks four times over it. Treasures raise no paradox: they are outside the rules of
// reverse play. The buried chest (objChest1) is a decoration without behaviour.
#include "state/game_object.hpp"

struct TreasureFind : GameObject {
    using GameObject::GameObject;

    double textAlpha = 0; // 1 while the label shows
    double textDur = 4;   // blinks left

    void create();
    void alarm0(); // stops moving
    void alarm1(); // counts the find
    void alarm2(); // the label shows (while blinks are left)
    void alarm3(); // the label hides
    void draw();

    virtual int number() const = 0; // 1 to 3

private:
    bool foundBefore() const;
};

template <int Object, int Number> struct HiddenTreasureKind : TreasureFind {
    static constexpr int object = Object;
    using TreasureFind::TreasureFind;
    int number() const override { return Number; }
};
using ObjHidden1 = HiddenTreasureKind<objHidden1, 1>;
using ObjHidden2 = HiddenTreasureKind<objHidden2, 2>;
using ObjHidden3 = HiddenTreasureKind<objHidden3, 3>;
