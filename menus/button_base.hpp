#pragma once
// The parents every button of the game rests on, and the small shared tests of the menus.
//
// objBtnParent (plain buttons) and objBtnChkParent (settings check-boxes) put a button back on its own picture
// once the grow, with which the pop-in animator reveals it, has played. A child sets mySpr (or myValue and
// myname) in its own create event and stops its animation there; it needs no end-of-animation handler.
#include <initializer_list>
#include <string>

#include "state/game_object.hpp"

struct ObjBtnParent : GameObject {
    static constexpr int object = objBtnParent;
    using GameObject::GameObject;

    int mySpr = sprNothing; // the button's own picture, put back when the grow ends

    void create();
    void animationEnd(); // only after the grow picture: back to mySpr, frame 0, still
};

struct ObjBtnChkParent : GameObject {
    static constexpr int object = objBtnChkParent;
    using GameObject::GameObject;

    std::string myname = "name"; // the check-box's label
    double myValue = 0;          // the frame (the setting's value) it shows when its grow ends

    void create();
    void animationEnd(); // whatever ended: the check-box picture at frame myValue, still
};

// The number of an object or sprite by its name, -1 when the tables have no such row. Lets a button test for
// a popup or use a picture that another part of the menus supplies, without tying the build to it.
int objectNamed(const eng::World& w, const char* name);
int spriteNamed(const eng::World& w, const char* name);
// Whether an instance of any of the named objects exists.
bool anyExists(const eng::World& w, std::initializer_list<const char*> objectNames);

// The fade to another room through the room controller: the room controller darkens the screen and goes there.
void fadeToRoom(Global& global, int room);
