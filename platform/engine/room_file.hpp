#pragma once
// Rooms as text, one file a room, readable in a diff. The format, one statement a line ('#' starts a comment):
//
//   size WIDTH HEIGHT
//   speed FRAMES_PER_SECOND
//   color R G B                              the background colour (0..255 each)
//   views on|off
//   view N [visible 0|1] [x X] [y Y] [w W] [h H] [port X Y W H] [follow OBJECT] [border H V] [speed H V]
//   background N [name BACKGROUND] [visible 0|1] [foreground 0|1] [x X] [y Y] [htile 0|1] [vtile 0|1]
//                [stretch 0|1] [xscale S] [yscale S] [hspeed S] [vspeed S] [alpha A]
//   instance OBJECT X Y [xscale S] [yscale S] [angle A] [FIELD VALUE]...
//
// Instances are created in the order they are listed; each FIELD VALUE is handed to the instance after its
// create event (a laser emitter's `length`), and one its object does not have is reported when the room starts. Objects
// and backgrounds are named, not numbered, so that a renumbering never breaks a room.
#include <filesystem>
#include <string>
#include <string_view>
#include <vector>

#include "platform/engine/registry.hpp"

namespace eng {

struct RoomParseResult {
    bool ok = true;
    std::vector<std::string> errors; // "line 12: unknown object objFoo"; the rest of the room still loads
};

// Reads a room's statements into `room` (whose number and name the caller has set).
RoomParseResult parseRoomText(std::string_view text, const Registry& registry, RoomInfo& room);
// The text of a room, as parseRoomText reads it.
std::string writeRoomText(const RoomInfo& room, const Registry& registry);

} // namespace eng
