/*
 * Draws one piece of a mud or oil bed, picking its frame by whether a piece of the same object
 * adjoins each side.
 */
#include "content/puddles.hpp"

void ObjPuddle::draw() {
    const eng::World& w = world();
    const double probeY = y;
    const bool left = !w.collisionPoint(bbox_left() - 0.5, probeY, object_index, this);
    const bool right = !w.collisionPoint(bbox_right() + 0.5, probeY, object_index, this);
    // A lone piece has two open ends and takes frame 3; one with neighbours on both sides takes 0.
    const int frame = left && right ? 3 : left ? 1 : right ? 2 : 0;
    world().draw.spriteExt(object_index == objOil1 ? sprOilBed : sprMudBed, frame, x, y, image_xscale, image_yscale,
                           image_angle, image_blend, image_alpha);
}
