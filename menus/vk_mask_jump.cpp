#include "menus/vk_mask_jump.hpp"

void ObjVKMaskJump::create() {
    sprite_index = sprVKMaskJump;
    step();
}

void ObjVKMaskJump::step() {
    const eng::ViewInfo& v = world().views[0];
    x = v.xview + global.VIEW_WIDTH - global.vKeyW + 16;
    y = v.yview + global.VIEW_HEIGHT - global.vKeyH + 64;
}

void ObjVKMaskJump::leftPressed() { global.maskBtnJumpClicked = 1; }

void ObjVKMaskJump::leftHeld() { global.maskBtnJumpClicked = 1; }

// A touch released outside the area leaves the mark set until the next release on it (or on the pause button).
void ObjVKMaskJump::leftReleased() { global.maskBtnJumpClicked = 0; }
