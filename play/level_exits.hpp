#pragma once
// The level exits: what follows each room when the player leaves it sideways. One table holds the play order
// of the four worlds (levels from the highest number down); the retry room, the next room, the level keys of
// the result screens and the speedrun chain all come from it.
#include <optional>
#include <string>
#include <vector>

#include "state/game_object.hpp"

struct LevelPlace {
    int world = 0; // 1, 2, 3 or 5
    int level = 0; // 30 (or 10 in world 5) down to 1
};

// The rooms of a world in play order: level 30 (10) first, level 1 last. Empty for a world with no levels.
const std::vector<int>& worldPlayOrder(int world);
// The world and level of a campaign room (both level-29 rooms of world 1 give level 29); none for other rooms.
std::optional<LevelPlace> levelOfRoom(int room);
// The room that follows a campaign room: the next level, or after level 1 the world's end room (outside a
// speedrun). -1 for a room that is no campaign level.
int nextRoomAfter(int room, bool speedrun);

// The save-file keys of a won campaign room: its level, the level that the win unlocks and the world it
// unlocks ("null" for none).
struct LevelKeys {
    std::string currentLevel; // "W1_Level30"
    std::string currentWorld; // "W1"
    std::string nextLevel;    // "W1_Level29"
    std::string nextWorld;    // "W2", or "null"
};
std::optional<LevelKeys> levelKeysOfRoom(int room);

// Story rooms of the prologue and the rescue scene, which change room at once: the room they go to, or -1.
// rooW1_Level8 is one only in forward play.
int storyRoomTarget(int room, bool inReverse);

// scrNewRoom: the level exit of every room but the editor and play rooms.
void scrNewRoom(GameObject& self);
// scrNewRoomCustom: the level exit of the custom play rooms; does nothing elsewhere.
void scrNewRoomCustom(GameObject& self);
