/*
 * A shown splash ends through animationEnd and alarm 0, a hidden one sooner through alarm 1.
 */
#include "content/splats.hpp"

namespace {
constexpr double kSplashSpeed = 0.25;
constexpr double kNearStart = 100; // splashes right of the hero's start x minus this are not shown
constexpr int kHiddenLife = 5;
constexpr int kHoldFrames = 10;
constexpr double kLastFrame = 3;
} // namespace

void ObjOilSplat::create() {
    image_speed = kSplashSpeed;
    const eng::Instance* hero = world().first(objPlayer);
    // With a hero start of 300, a splash at 201 is hidden and one at 200 shows.
    if (hero && x > hero->xstart - kNearStart) {
        image_alpha = 0.01;
        alarm[1] = kHiddenLife;
    }
}

void ObjOilSplat::animationEnd() {
    image_speed = 0;
    image_index = kLastFrame;
    // Armed only while idle, so a repeated animation end cannot prolong the hold.
    if (alarm[0] < 0) alarm[0] = kHoldFrames;
}

void ObjOilSplat::alarm0() { instanceDestroy(); }

void ObjOilSplat::alarm1() { instanceDestroy(); }
