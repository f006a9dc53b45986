#pragma once
// The ground under every kind of hero (the walking one, the forward one of the prologue, the sombrero one): how
// a landing puts him on it and how he is stepped out of ground he stands in or bumps into.
#include "platform/engine/instance.hpp"
#include "state/ids.hpp"

inline constexpr int kHeroGround = objBlock1;
inline constexpr double kHeroLandingReach = 12; // pixels a landing or a step out of ground moves at most

// Begin-step work: lands him where this frame's fall would enter the ground, then steps him up out of ground
// under his feet or down out of ground at his head.
void settleOnGround(eng::Instance& hero);

// Whether his leaving the room ends the level: in the one room left only by a fall (`fallOnlyRoom`) it is a fall
// out at the bottom; everywhere else a walk out at either side.
bool leavingEndsLevel(const eng::Instance& hero, int fallOnlyRoom);
