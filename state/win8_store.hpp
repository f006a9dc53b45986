#pragma once
// The game's use of the Windows 8 store's settings charm and search, at game start, and the three web pages the
// charm opens. Nothing here runs on any other system.
#include "state/game_object.hpp"

// At game start on the Windows 8 store: the search on with its one suggestion, and the charm's three entries
// ("Contact us", "Privacy policy", "Rate and review") in that order.
void win8GameStart(GameObject& self);

void scrWin8OpenUrlContact(GameObject& self);
void scrWin8OpenUrlPrivacy(GameObject& self);
void scrWin8OpenUrlRate(GameObject& self);
