#pragma once
// Raising a time-paradox failure: the one shared procedure every level object uses when the player broke the
// rule of reverse play. Only the first raise of an attempt counts (global.fail guards it); it puts the failure
// dialog objDiagFail at the centre of the view with the paradox message, and the dialog does the rest.
#include <string_view>

#include "state/game_object.hpp"

// Returns true when this raise counted (the caller then adds its own extras: a sound, an achievement);
// false when a failure of this attempt is already under way.
bool raiseTimeParadox(GameObject& raiser, std::string_view code, std::string_view reason);

// The paradox message for a code and a reason, ending with global.failMessageEnd.
std::string paradoxMessage(const Global& global, std::string_view code, std::string_view reason);
