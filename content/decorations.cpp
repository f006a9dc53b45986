/*
 * Cactus, snail and cloud run on alarms: create() stops the animation and arms alarm 0, whose
 * handler copies global.fail into the frame and arms itself again. A change of that global
 * therefore shows up to 10 frames late. The eye uses no alarm and is placed anew each step.
 */
#include "content/decorations.hpp"

#include <cmath>
#include <numbers>

namespace {
constexpr int kFirstLook = 30;
constexpr int kLookPeriod = 10;
// The eye's socket on background layer 2.
constexpr double kSocketX = 246, kSocketY = 56;
} // namespace

void ObjCactus1Western::create() {
    image_speed = 0;
    alarm[0] = kFirstLook;
}

void ObjCactus1Western::alarm0() {
    image_index = global.fail;
    alarm[0] = kLookPeriod;
}

void ObjSnail2::create() {
    ObjCactus1Western::create();
    if (world().room() == rooW2_Level9_8_2 && x > 2500) alarm[1] = 15;
}

void ObjSnail2::alarm1() { instanceDestroy(); }

void ObjCloud2::create() {
    // Clouds drift to the left, each at one of three paces.
    myhspeed = world().random.choose({-1.0, -1.5, -2.0});
    hspeed = myhspeed;
    image_speed = 0;
    alarm[0] = kFirstLook;
}

void ObjCloud2::alarm0() {
    image_index = global.fail;
    // myhspeed keeps the chosen pace, so the drift can resume after a pause.
    hspeed = global.paused == 1 ? 0 : myhspeed;
    alarm[0] = kLookPeriod;
}

void ObjCyclopEye::step() {
    const eng::Instance* hero = world().first(objPlayer);
    if (!hero) return;
    double angle = std::atan2(hero->yprevious - y, hero->xprevious - x);
    const eng::BackgroundLayer& layer = world().backgrounds[2];
    // Adding the layer's offset keeps the eye in its socket as the background moves.
    x = layer.x + kSocketX + len * std::cos(angle);
    y = layer.y + kSocketY + len * std::sin(angle);
}
