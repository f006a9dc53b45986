#pragma once
// objCursor: the drawn pointer of the desktop systems and, in the editor rooms, the placement brush. One at a
// time. It jumps to the mouse whenever the mouse has moved, so a pointer that the gamepad moved stays where it
// was put until the mouse moves; it shows its pressed frame while the left button or a gamepad face button is
// held; a pointer pushed well past an edge of the view comes back in at the opposite edge (in the pause menu,
// within a box taken from the pause button). It also brings in a gamepad poller while the automatic gamepad
// setting is on.
//
// The brush: `myItemSprite` holds the code of the palette item picked (574, the empty picture, for none). A left
// press in the room places one more of it (onto the grid while the grid is on); the right button empties the
// brush, deletes the dummy under it and, held for 5 frames, sweeps platform pieces away.
#include "state/game_object.hpp"

struct ObjCursor : GameObject {
    static constexpr int object = objCursor;
    using GameObject::GameObject;

    eng::InstanceId collision_id = -100; // what the gamepad's last click found under the pointer; -100 none
    double hideFromScreenshot = 0;       // drawn only while 0
    int myItemSprite = sprNothing;       // the brush code (574: empty)
    double hasGhost = 0;                 // a brush was picked (or Escape pressed): no pick-up or delete yet
    double readyToDelPlatform = 1;       // 0 during the delete cool-down
    double holdingRight = 0;             // the erase sweep is on
    double mySnap = 0;                   // the snap step of the last placement
    eng::InstanceId myItem = 6;          // what the placement under way made; 6 for none
    double oldx = 0, oldy = 0;

    void create();
    void step();
    void alarm0(); // the gamepad poller, from 15 frames on and then every 5
    void alarm2(); // the delete cool-down ends
    void alarm3(); // the ghost flag clears after a dismissing right press
    void alarm4(); // the erase sweep's check, 5 frames after a right press
    void alarm5(); // the ghost flag clears after a one-of placement
    void globalLeftPressed();
    void globalRightPressed();
    void globalRightReleased();
    void draw();

    void wrapAround();
    void groundUnderMouse();
    void place();
};

// What a brush code places: a platform piece, a dummy, or -1 for nothing.
int objectForBrushCode(const eng::World& w, int code);
// The picture of what a brush code places (the ghost under the pointer, the palette item's icon), or -1; the
// special codes draw it mirrored, and the ghost coin's translucent.
int brushPicture(const eng::World& w, int code);
bool isMirroredCode(int code);
double brushPictureAlpha(int code);
// The brush code of an enemy (a palette item of the Enemies tab).
bool isEnemyCode(int code);
bool isEnemyDummy(int object);
// How far below its origin a picture's lowest pixel ends (0 for none).
double feetBelowOrigin(const eng::World& w, int sprite);
// For an enemy's code, how far its ghost and the placed enemy stand above the pointer so that its feet are there.
double enemyFeet(const eng::World& w, int code);
// Codes that empty the brush after one placement: the player's bodies and the power-up helmets.
bool isOneOfCode(int code);

void registerCursorArt();
