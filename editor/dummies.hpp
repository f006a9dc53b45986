#pragma once
// The dummies: the placeholders of placed enemies, items and decorations. In the editor a dummy shows its thing as
// a still picture that can be picked up, dragged, dropped on the grid and deleted; during a playtest it hides and
// puts its real object in its place (and makes it again should it go); in a custom play room it turns into its
// real object at once. Every kind is a row of dummies.def; the base objLE_DummyJabbaBasic (the placed gnome)
// carries the behaviour of them all.
#include "state/game_object.hpp"

struct DummyKind {
    int object;       // the dummy
    int brushCode;    // the palette code that places it
    const char* real; // its real object, by name
    int look;         // 0 as the real object, 1 mirrored, 2 translucent
    const char* picture;
};

// The kind of a dummy object, or nullptr.
const DummyKind* dummyKindOf(int object);
// The dummy that a brush code places, or -1.
int dummyForBrushCode(int code);

struct ObjLE_DummyJabbaBasic : GameObject {
    static constexpr int object = objLE_DummyJabbaBasic;
    using GameObject::GameObject;

    int myParent = 6;                   // the real object's number
    eng::InstanceId myParentCreated = 6; // the real instance made for a playtest; 6 for none

    void create();
    void alarm0(); // the swap poll, every 5 frames
    void alarm1(); // the end of a drag
    void leftHeld();
    void leftPressed();
    void rightPressed();
    void leftReleased();
    void step();

    bool dragged() const;
    void followMouse();
};

void registerDummies(eng::Registry& registry);
