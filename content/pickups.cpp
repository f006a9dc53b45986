#include "content/pickups.hpp"

#include "editor/player_start.hpp"
#include "play/failure.hpp"

namespace {
constexpr double kFaint = 0.35;
constexpr double kPassDistance = 96;
constexpr int kMorphBackDelay = 2; // the new hero's alarm 8: the form goes
constexpr int kExtraLifeCooldown = 90;
constexpr int kIceFormDelay = 10;
constexpr int kIceFormStep = 2;

// Whether the hero has gone more than 96 px past `pickup` while it is still faint.
bool passedFaint(const eng::Instance& pickup) {
    const eng::Instance* hero = pickup.world().first(objPlayer);
    return hero && hero->x < pickup.x - kPassDistance && pickup.image_alpha != 1;
}
} // namespace

// ---- masks and helmets ----

void PowerupPickup::create() { image_alpha = kFaint; }

void PowerupPickup::step() {
    if (passedFaint(*this)) raiseTimeParadox(*this, kPowerupNotPutBackCode, reason());
}

void PowerupPickup::touchForm(eng::Instance& form) {
    if (mask_index == sprNothing) return;
    // A give-back already under way brings its own hero; a second one would leave two.
    if (!world().exists(objPlayerPowerup)) {
        global.morphBack = 1;
        if (eng::Instance* hero = world().instanceCreate(form.x, form.y, objPlayer)) {
            hero->alarm[8] = kMorphBackDelay;
            handHeroToMarker(world(), *hero);
        }
    }
    mask_index = sprNothing;
    image_alpha = 1;
}

void ObjPowerupCrouch::alarm0() {
    vspeed = 0;
    alarm[1] = kIceFormDelay;
}

void ObjPowerupCrouch::alarm1() {
    world().forEach(objBlockSwitchedSnow1, [](eng::Instance& ice) { ice.alarm[2] = kIceFormStep; });
}

// ---- extra life ----

void ObjPlayer1UpGhost::create() {
    image_alpha = kFaint;
    canCollide = 1;
}

void ObjPlayer1UpGhost::step() {
    if (passedFaint(*this))
        raiseTimeParadox(*this, kExtraLifeNotPutBackCode,
                         "You failed to put back an extra life that was previously picked up.");
}

void ObjPlayer1UpGhost::touchPlayer(eng::Instance&) {
    if (canCollide != 1) return;
    if (image_alpha < 1) {
        image_alpha = 1;
        global.hpCurrent -= 1;
    } else {
        raiseTimeParadox(*this, kExtraLifeTwiceCode, "You picked up the same extra life twice.");
    }
    canCollide = 0;
    alarm[0] = kExtraLifeCooldown;
}

void ObjPlayer1UpGhost::alarm0() { canCollide = 1; }
