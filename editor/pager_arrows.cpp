/*
 * One type serves both arrows and tells them apart by object number through isNext(). Its step
 * keeps the arrow placed and its frame current, and lit() decides both that frame and whether a
 * press turns the page.
 */
#include "editor/pager_arrows.hpp"

#include "editor/editor_state.hpp"
#include "state/registration.hpp"

namespace {

constexpr double kBaseW = 945, kBaseH = 680;
constexpr double kPreviousXDiv = 16.32, kNextXDiv = 1.4104, kYDiv = 1.118;

} // namespace

void ObjBtnLE_Arrow1Right::create() {
    image_speed = 0;
    image_index = 0;
}

// On page 1 of 3 just the next arrow is lit, on page 3 just the previous one; with both counts at
// 0 neither is.
bool ObjBtnLE_Arrow1Right::lit() const {
    return isNext() ? global.leGuiItemsPageCurrent < global.leGuiItemsPageTotal : global.leGuiItemsPageCurrent > 1;
}

void ObjBtnLE_Arrow1Right::step() {
    takeHudVisibility();
    placeOnView(isNext() ? kNextXDiv : kPreviousXDiv, kYDiv, kBaseW, kBaseH);
    image_index = lit() ? 1 : 0;
}

void ObjBtnLE_Arrow1Right::leftPressed() {
    if (global.itemHolding != 6 || global.playTesting != 0 || editor::blockingOverlayOpen(world())) return;
    // Keeps the page within range, since the change below has no clamp.
    if (!lit()) return;
    global.leGuiItemsPageCurrent += isNext() ? 1 : -1;
}

void ObjBtnLE_Arrow1Right::draw() {
    // One picture points right; the previous-page arrow draws it mirrored.
    world().draw.spriteExt(sprite_index, image_index, x, y, isNext() ? image_xscale : -image_xscale, image_yscale, 0,
                           0xFFFFFF, 1);
}

void registerPagerArrows(eng::Registry& registry) {
    eng::bindObject<ObjBtnLE_Arrow1Right>(registry, objBtnLE_Arrow1Right, "objBtnLE_Arrow1Right");
    eng::bindObject<ObjBtnLE_Arrow1Right>(registry, objBtnLE_Arrow1Left, "objBtnLE_Arrow1Left");
}
