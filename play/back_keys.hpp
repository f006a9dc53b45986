#pragma once
// The step back of every room, answered by the room controller: Escape (and the system back key of Android and
// Windows Phone, which arrives as Backspace) fades from a menu to the menu above it, skips the credits, ends the
// game from the main menu (back key only), and in the level editor drops the held item and asks whether to
// leave, or stops a running playtest. A level's own pause is answered by its pause button, not here.
#include "state/game_object.hpp"

// Escape (key 27), as the room controller `self` answers it.
void answerEscape(GameObject& self);
// The system back key (Backspace, key 8); the caller tests the system.
void answerBackKey(GameObject& self);
// Whether the system has a back key that arrives as Backspace.
bool hasBackKey(const eng::SystemInfo& system);
// The room a menu steps back to: by Escape, or by the back key; -1 where the room has none.
int escapeTarget(int room);
int backKeyTarget(int room);
