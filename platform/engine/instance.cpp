/*
 * Reacts to changes in an instance's built-in fields and works out its collision box. A field's
 * change hook marks what went stale, lists the instance for the world phase that must visit it,
 * and brings coupled fields into line through setQuiet. The mask's box is kept relative to the
 * origin and worked out only when a query needs it, so a move merely shifts it. Until world_ is
 * set, the hooks skip their world work.
 */
#include "platform/engine/instance.hpp"

#include <algorithm>
#include <cmath>
#include <cstddef>

#include "platform/engine/real.hpp"
#include "platform/engine/world.hpp"

namespace eng {

#pragma GCC diagnostic push
#pragma GCC diagnostic ignored "-Winvalid-offsetof" // see fieldOffset()
Instance::Instance() {
    static_assert(offsetof(Instance, maskBottom_) + sizeof(maskBottom_) <= 128,
                  "the fields every pass reads come in the first 128 bytes");
}
#pragma GCC diagnostic pop

// Reached through shapeChanged() only with a world set and shapeDirty_ false, so a run of changes
// tells the world once until the flag is cleared.
void Instance::fileAgain() {
    shapeDirty_ = true;
    world_->instanceShapeChanged(*this);
}

void Instance::depthChanged() {
    // Setting the depth it was sorted at (as some objects do every step) leaves the order as it is.
    if (world_ && depth != sortedDepth_) world_->drawOrderStale_ = true;
}

void Instance::alarmSet() {
    if (world_ && !inAlarms_) {
        inAlarms_ = true;
        world_->alarmed_.add(this);
    }
}

void Instance::listInMotion() {
    inMotion_ = true;
    world_->moving_.add(this);
}

void Instance::listInAnimation() {
    inAnimation_ = true;
    world_->animating_.add(this);
}

void Instance::motionChanged() { moved(); }

void Instance::animationChanged() { animated(); }

void Instance::solidChanged() {
    if (world_) world_->grid_.setSolid(*this, solid);
}

// The components lead here: hspeed 3 and vspeed 4 give speed 5. At a standstill direction keeps
// its last value, since a zero vector has none.
void Instance::velocityChanged() {
    moved();
    double h = hspeed, v = vspeed;
    double s = std::hypot(h, v);
    speed.setQuiet(s);
    if (s != 0) direction.setQuiet(pointDirection(0, 0, h, v));
}

void Instance::polarChanged() {
    moved();
    hspeed.setQuiet(lengthdirX(speed, direction));
    vspeed.setQuiet(lengthdirY(speed, direction));
}

// Direction goes in quietly, so the components are derived from the new pair when speed is
// assigned.
void Instance::motionSet(double dir, double spd) {
    direction.setQuiet(dir);
    speed = spd;
}

void Instance::motionAdd(double dir, double spd) {
    hspeed.setQuiet(hspeed + lengthdirX(spd, dir));
    vspeed = vspeed + lengthdirY(spd, dir);
}

int Instance::imageNumber() const {
    return world_ ? world_->registry().spriteFrames(sprite_index) : 0;
}

void Instance::maskChanged() {
    animated(); // a new sprite may have another number of frames
    // Cleared before shapeChanged(), which may reach the world, so that no box is built from the
    // old mask.
    maskKnown_ = false;
    shapeChanged();
}

void Instance::knowMask() const {
    maskEmpty_ = true;
    // Without a world no sprite can be looked up, so the mask stays unknown and a later query
    // tries again.
    maskKnown_ = world_ != nullptr;
    if (!world_) return;
    int maskSprite = mask_index >= 0 ? mask_index.get() : sprite_index.get();
    const SpriteInfo* s = world_->registry().sprite(maskSprite);
    if (!s || s->emptyMask()) return;
    maskEmpty_ = false;
    double xs = image_xscale, ys = image_yscale;
    // corners of the mask relative to the origin, scaled
    double l = (s->bboxLeft - s->xorigin) * xs, r = (s->bboxRight + 1 - s->xorigin) * xs;
    // The sprite's bounds are inclusive, hence the + 1: rows 0 to 15 with origin 8 and scale 1
    // span -8 to 8. A negative scale swaps the two ends.
    double t = (s->bboxTop - s->yorigin) * ys, btm = (s->bboxBottom + 1 - s->yorigin) * ys;
    double angle = image_angle;
    if (angle == 0.0 || std::fmod(angle, 360.0) == 0.0) {
        maskLeft_ = std::min(l, r);
        maskRight_ = std::max(l, r);
        maskTop_ = std::min(t, btm);
        maskBottom_ = std::max(t, btm);
    } else {
        // rotate the four corners counter-clockwise on screen and take their bounds
        double c = lengthdirX(1, angle), sn = -lengthdirY(1, angle);
        double xsArr[2] = {l, r}, ysArr[2] = {t, btm};
        maskLeft_ = maskTop_ = 1e300;
        maskRight_ = maskBottom_ = -1e300;
        for (double cx : xsArr)
            for (double cy : ysArr) {
                // At 90 degrees c is 0 and sn is 1, so corner (10, 0) lands on (0, -10), which is
                // up on screen.
                double rx = cx * c + cy * sn;
                double ry = -cx * sn + cy * c;
                maskLeft_ = std::min(maskLeft_, rx);
                maskRight_ = std::max(maskRight_, rx);
                maskTop_ = std::min(maskTop_, ry);
                maskBottom_ = std::max(maskBottom_, ry);
            }
    }
}

BBox Instance::bboxAt(double px, double py) const {
    if (!maskKnown_) knowMask();
    BBox b;
    if (maskEmpty_) return b;
    // Adding the position keeps the order of the corners, so the bounds of the moved corners are the moved bounds.
    b.left = px + maskLeft_;
    b.right = px + maskRight_;
    b.top = py + maskTop_;
    b.bottom = py + maskBottom_;
    // A scale of 0 leaves no width or height, and such a box overlaps nothing.
    b.empty = !(b.right > b.left && b.bottom > b.top);
    return b;
}

bool Instance::isA(int object) const {
    if (object == kAllObjects) return true;
    if (!type_) return false;
    for (int a : type_->ancestors)
        if (a == object) return true;
    return false;
}

void Instance::instanceDestroy() {
    if (world_) world_->destroy(*this);
}

} // namespace eng
