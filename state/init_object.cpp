#include "state/init_object.hpp"

void ObjInit::create() { alarm[0] = 5; }

void ObjInit::alarm0() { world().roomGoto(rooKV_Intro); }

void ObjInit::draw() {
    world().draw.setColor(0);
    world().draw.rectangle(0, 0, world().room_width, world().room_height, false);
}
