#pragma once
// The game's fixed numbers: every object, sprite, sound, background and room has a stable number, because the
// game stores and compares bare numbers (object 6 means none, sprite 574 is the empty picture, room 7 is the
// main menu, the next level is a room number). Each folder lists its own rows in tables/*.def, one a line:
//
//   OBJECT(number, name, parent, sprite, mask, depth, visible, solid, persistent)
//       parent, sprite and mask are names from these tables, or noone / noSprite for none;
//       the mask noSprite means "use the sprite as the mask".
//   SPRITE(number, name, frames, width, height, xorigin, yorigin, bboxLeft, bboxTop, bboxRight, bboxBottom)
//       the collision box is inclusive, in the sprite's own pixels; an empty picture has bboxRight < bboxLeft.
//   SOUND(number, name, lengthInFrames)          a loop's length is that of one pass
//   BACKGROUND(number, name, width, height)
//   FONT(number, name, size, bold)               fonts made at run time (the digit font) take later numbers
//   ROOM(number, name)                           the room's contents are in data/rooms/<name>.room
//
// The behaviour of an object lives in a C++ struct bound to its number in the folder's registration list.
// This header turns the rows into enums, so game code writes objPlayer, sprNothing, rooMenuMain for the
// numbers. The struct of an object is named like it with a capital O (ObjPlayer for objPlayer) and says
// which object it stands for: `static constexpr int object = objPlayer;`.

#include <string_view>

namespace tables {
inline constexpr int noone = -4;    // "no object" for a parent
inline constexpr int noSprite = -1; // no sprite / mask from the sprite
} // namespace tables

#define TARNIVO_OBJECT_TABLES                                                                                         \
    "state/tables/objects.def", "play/tables/objects.def", "content/tables/objects.def", "menus/tables/objects.def",    \
        "results/tables/objects.def", "editor/tables/objects.def"

enum ObjectId : int {
#define OBJECT(number, name, ...) name = number,
#include "state/tables/objects.def"
#include "play/tables/objects.def"
#include "content/tables/objects.def"
#include "menus/tables/objects.def"
#include "results/tables/objects.def"
#include "editor/tables/objects.def"
#undef OBJECT
    objectIdEnd_ = -1000
};

enum SpriteId : int {
#define SPRITE(number, name, ...) name = number,
#include "state/tables/sprites.def"
#include "play/tables/sprites.def"
#include "content/tables/sprites.def"
#include "menus/tables/sprites.def"
#include "results/tables/sprites.def"
#include "editor/tables/sprites.def"
#undef SPRITE
    spriteIdEnd_ = -1000
};

enum SoundId : int {
#define SOUND(number, name, ...) name = number,
#include "state/tables/sounds.def"
#include "play/tables/sounds.def"
#include "content/tables/sounds.def"
#include "menus/tables/sounds.def"
#include "results/tables/sounds.def"
#include "editor/tables/sounds.def"
#undef SOUND
    soundIdEnd_ = -1000
};

enum BackgroundId : int {
#define BACKGROUND(number, name, ...) name = number,
#include "state/tables/backgrounds.def"
#undef BACKGROUND
    backgroundIdEnd_ = -1000
};

enum FontId : int {
#define FONT(number, name, ...) name = number,
#include "state/tables/fonts.def"
#undef FONT
    fontIdEnd_ = -1000
};

enum RoomId : int {
#define ROOM(number, name) name = number,
#include "state/tables/rooms.def"
#undef ROOM
    roomIdEnd_ = -1000
};

// Numbers the game itself fixes are kept as they are (all below 1000). Objects, sprites and sounds that
// have no fixed number take one from their folder's range, so that folders never collide:
//   state 1000-1099, play 1100-1399, content 1400-2199, menus 2200-2799, results 2800-3099, editor 3100-3999.
