#pragma once
// objCursor: the drawn pointer of the desktop systems (and, in the editor, the brush). One at a time. It jumps
// to the mouse whenever the mouse has moved, so a pointer that the gamepad moved stays where it was put until
// the mouse moves; it shows its pressed frame while the left button or a gamepad face button is held; a pointer
// pushed well past an edge of the view comes back in at the opposite edge. It also brings in a gamepad poller
// while the automatic gamepad setting is on.
#include "state/game_object.hpp"

struct ObjCursor : GameObject {
    static constexpr int object = objCursor;
    using GameObject::GameObject;

    eng::InstanceId collision_id = -100; // what the gamepad's last click found under the pointer; -100 none
    double hideFromScreenshot = 0;       // drawn only while 0
    int myItemSprite = sprNothing;       // the brush picture (574: empty)
    double hasGhost = 0;
    double readyToDelPlatform = 0;
    double holdingRight = 0;

    void create();
    void step();
    void alarm0(); // the gamepad poller, from 15 frames on and then every 5
    void draw();
};

void registerCursorArt();
