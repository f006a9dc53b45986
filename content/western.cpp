/*
 * Starts the western gnome's corpse at rest, on frame 0 without animation.
 */
#include "content/western.hpp"

void ObjJabbaBasicDeadWestern::create() {
    sprite_index = look.corpse;
    image_index = 0;
    image_speed = 0;
    mydir = -1;
    myspeed = 5;
    hspeed = 0;
    canCollide = 1;
}
