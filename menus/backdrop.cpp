/*
 * Picks a frame from the current room once, when the object is created, and stops the animation so
 * that the frame stays.
 */
#include "menus/backdrop.hpp"

int backdropFrame(int room) {
    switch (room) {
    case rooMenuWorlds: return 1;
    case rooMenuLevelsWorld1: return 2;
    case rooMenuLevelsWorld2: return 3;
    case rooMenuLevelsWorld3: return 4;
    case rooMenuLevelsWorld5: return 5;
    case rooMenuLevelWorldBonus: return 6;
    default: return 0;
    }
}

void ObjMenuBackdrop::create() {
    image_index = backdropFrame(world().room());
    image_speed = 0;
}

void ObjMenuGridTitle::create() {
    const int room = world().room();
    // World 5 takes frame 3, directly after world 3; world 1 shares frame 0 with any other room.
    image_index = room == rooMenuLevelsWorld2   ? 1
                  : room == rooMenuLevelsWorld3 ? 2
                  : room == rooMenuLevelsWorld5 ? 3
                                                : 0;
    image_speed = 0;
}
