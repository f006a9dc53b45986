#pragma once
// Opening the result screens from the level exits, and the level keys of the room just won.
#include <optional>
#include <string>

#include "state/game_object.hpp"

// scrWinScreen: the level result screen with its Retry, Menu and Next buttons, in the middle of the view (in a
// speedrun only in the run's last room, as the speedrun screen). Nothing while a screen is up or the cool-down
// after a Next press runs.
void scrWinScreen(GameObject& self);
// scrWinScreenSpeedrunner1: in a speedrun, fades on to global.nextRoom (and switches reverse play as the two
// story-bound rooms need); nothing outside a speedrun or once the speedrun screen is up.
void scrWinScreenSpeedrunner1(GameObject& self);
// scrWinScreenCustom: the custom level's result screen with its three buttons, under the same guards.
void scrWinScreenCustom(GameObject& self);

// The save-file keys of a won campaign room: its level, the level that the win unlocks and the world it
// unlocks ("null" for none).
struct LevelKeys {
    std::string currentLevel; // "W1_Level30"
    std::string currentWorld; // "W1"
    std::string nextLevel;    // "W1_Level29"
    std::string nextWorld;    // "W2", or "null"
};
std::optional<LevelKeys> levelKeysOfRoom(int room);
