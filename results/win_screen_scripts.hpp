#pragma once
// Opening the result screens from the level exits.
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
