#include "content/weather.hpp"

namespace {
constexpr int kRemoveDelay = 30;
constexpr double kViewMargin = 16; // a drop is gone once it is this far above the view's top
} // namespace

int weatherDropCount(const eng::World& world) { return world.count(objRainDrop); }

bool ObjRainDrop::falls() const { return world().room() == rooRescueZevoroduPre; }

void ObjRainDrop::create() {
    speed = world().random.choose({20.0, 23.0, 26.0, 29.0});
    direction = falls() ? 225 : 45;
    image_index = static_cast<double>(world().random.irandom(1));
}

void ObjSnowDrop::create() {
    speed = world().random.choose({5.0, 8.0, 11.0, 14.0});
    direction = world().random.randomRange(20, 60);
    image_index = static_cast<double>(world().random.irandom(1));
    image_speed = 0;
}

void ObjAcidDrop::create() {
    speed = world().random.choose({20.0, 23.0, 26.0, 29.0});
    direction = 45;
    image_index = static_cast<double>(world().random.irandom(1));
}

void ObjRainDrop::leaveWhen(bool gone) {
    if (gone && alarm[0] < 0) alarm[0] = kRemoveDelay;
}

void ObjRainDrop::outsideView() {
    if (falls()) leaveWhen(y > world().room_height);
    else leaveWhen(y < world().views[0].yview - kViewMargin);
}

void ObjRainDrop::outsideRoom() {
    if (falls()) leaveWhen(y > world().room_height);
    else leaveWhen(y < 0);
}

void ObjRainDrop::alarm0() { instanceDestroy(); }

void ObjRainDrop::draw() {
    const int streak = streakSprite();
    // Streaks are painted pointing up, the way the drop flies; a flake is round and keeps upright.
    const double angle = streak == sprWeatherSnow ? 0 : direction - 90;
    world().draw.spriteExt(streak, image_index, x, y, 1, 1, angle, image_blend, image_alpha);
}
