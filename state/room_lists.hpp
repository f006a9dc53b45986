#pragma once
// Rooms by number range: the level rooms of each world and the editor's rooms. The numbers are those of
// tables/rooms.def.

// World 1's rooms, the boss and prologue rooms included: 21 to 37 and 39 to 54.
constexpr bool isWorld1Room(int room) { return (room >= 21 && room <= 37) || (room >= 39 && room <= 54); }
// World 2's levels, level n in room 56 + n; world 3's, room 86 + n; world 5's, room 116 + n.
constexpr bool isWorld2Room(int room) { return room >= 57 && room <= 86; }
constexpr bool isWorld3Room(int room) { return room >= 87 && room <= 116; }
constexpr bool isWorld5Room(int room) { return room >= 117 && room <= 126; }
// The level rooms of every world: the rooms whose view follows the player.
constexpr bool isWorldLevelRoom(int room) {
    return isWorld1Room(room) || isWorld2Room(room) || isWorld3Room(room) || isWorld5Room(room);
}
// The three editor rooms and their three play rooms: 127 to 132.
constexpr bool isEditorOrPlayRoom(int room) { return room >= 127 && room <= 132; }
