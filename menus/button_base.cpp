/*
 * Gives buttons their return from the grow to a still picture, and menus their lookups by name and
 * the request for a fade.
 */
#include "menus/button_base.hpp"

void ObjBtnParent::create() { mySpr = sprNothing; }

void ObjBtnParent::animationEnd() {
    if (sprite_index != sprBtnGrow) return;
    sprite_index = mySpr;
    image_index = 0;
    image_speed = 0;
}

void ObjBtnChkParent::create() {
    myname = "name";
    // The frame at creation is kept as the value, because the grow animation changes image_index
    // before animationEnd restores it.
    myValue = image_index;
}

void ObjBtnChkParent::animationEnd() {
    const int checkBox = spriteNamed(world(), "sprChkBox1");
    if (checkBox >= 0) sprite_index = checkBox;
    image_index = myValue;
    image_speed = 0;
}

int objectNamed(const eng::World& w, const char* name) { return w.registry().objectNumber(name); }

int spriteNamed(const eng::World& w, const char* name) { return w.registry().spriteNumber(name); }

bool anyExists(const eng::World& w, std::initializer_list<const char*> objectNames) {
    for (const char* name : objectNames) {
        const int object = objectNamed(w, name);
        // An unknown name gives -1 and is passed over; an empty list gives false.
        if (object >= 0 && w.exists(object)) return true;
    }
    return false;
}

void fadeToRoom(Global& global, int room) {
    global.fadeToRoom = room;
    global.fadeToBlack = 1;
}
