#pragma once
// How the walking enemies that fall (the penguin soldier, the squid lord) stand on the ground objBlock1.
#include "content/enemy_protocol.hpp"

namespace enemy {

inline constexpr double kGravity = 0.5;
inline constexpr double kLandingReach = 12; // how far a landing or standing up may move an enemy

// A landing stops the fall at the ground it would enter (only when `mayLand`), and an enemy sunk into the
// ground is put back on top of it. Returns whether it landed.
inline bool standOnGround(Enemy& self, bool mayLand) {
    eng::World& w = self.world();
    const bool lands = mayLand && w.placeMeeting(self, self.x, self.y + self.vspeed, objBlock1);
    if (lands) {
        w.moveContactSolid(self, self.direction, kLandingReach);
        self.vspeed = 0;
    }
    if (w.placeMeeting(self, self.x, self.bbox_bottom(), objBlock1)) w.moveOutsideSolid(self, 90, kLandingReach);
    return lands;
}

inline bool groundBelow(const Enemy& self) { return self.world().placeMeeting(self, self.x, self.y + 1, objBlock1); }

} // namespace enemy
