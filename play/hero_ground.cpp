/*
 * Settles a hero on the ground by moving him in place and, separately, judges from his height and
 * the current room whether leaving it ends the level.
 */
#include "play/hero_ground.hpp"

#include "platform/engine/world.hpp"

void settleOnGround(eng::Instance& hero) {
    eng::World& w = hero.world();
    if (w.placeMeeting(hero, hero.x, hero.y + hero.vspeed, kHeroGround)) {
        w.moveContactSolid(hero, hero.direction, kHeroLandingReach);
        hero.vspeed = 0;
    }
    if (w.placeMeeting(hero, hero.x, hero.bbox_bottom() + 1, kHeroGround))
        w.moveOutsideSolid(hero, 90, kHeroLandingReach);
    if (w.placeMeeting(hero, hero.x, hero.bbox_top() + 1, kHeroGround))
        w.moveOutsideSolid(hero, 270, kHeroLandingReach);
}

bool leavingEndsLevel(const eng::Instance& hero, int fallOnlyRoom) {
    const eng::World& w = hero.world();
    const bool sideways = hero.y >= 0 && hero.y <= w.room_height;
    // A y equal to room_height still counts as sideways; in a room 640 high, 640.5 is already a
    // fall.
    const bool fellOut = hero.y > w.room_height;
    return w.room() == fallOnlyRoom ? fellOut : sideways;
}
