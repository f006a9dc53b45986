#include "content/ground.hpp"

#include "play/award_context.hpp"

namespace {
// In this room the fragile ice beyond x 2500 is not part of the level.
constexpr double kLevel9IceLimit = 2500;
constexpr int kLevel9RemoveDelay = 15;
} // namespace

bool isGrounded(const eng::Instance& walker) {
    return walker.world().placeMeeting(walker, walker.x, walker.y + 1, objBlock1);
}

bool playerStandsOn(const eng::Instance& block) {
    double shift = block.bbox_top() - 1 - block.y;
    return block.world().placeMeeting(block, block.x, block.y + shift, objPlayer);
}

// ---- fragile ice ----

void ObjBlock3Snow::create() {
    image_index = 0;
    image_speed = 0;
    touched = 0;
    if (world().room() == rooW2_Level9_8_2 && x > kLevel9IceLimit) alarm[4] = kLevel9RemoveDelay;
}

void ObjBlock3Snow::step() {
    if (touched == 1) image_speed = 1.2;
    if (image_index > 4 && image_index != 5) {
        // Gone: far out of every test, untouchable, back in 40 frames.
        x -= 1000000;
        image_index = 5;
        image_speed = 0;
        visible = false;
        mask_index = sprNothing;
        alarm[0] = 40;
        touched = 0;
    }
}

void ObjBlock3Snow::alarm0() {
    mask_index = sprBlock1;
    visible = true;
    x = xstart;
    alarm[2] = 2;
}

void ObjBlock3Snow::alarm2() {
    if (image_index > 0) {
        image_index -= 1;
        alarm[2] = 2;
    }
}

void ObjBlock3Snow::alarm4() { instanceDestroy(); }

// ---- switched ice ----

void ObjBlockSwitchedSnow1::create() {
    image_index = 5;
    image_speed = 0;
    visible = false;
    // Unformed ice is nobody's ground: the hero must not walk on air before the switch has been undone.
    mask_index = sprNothing;
}

void ObjBlockSwitchedSnow1::alarm2() {
    if (image_index > 0) {
        visible = true;
        mask_index = -1;
        image_index -= 1;
        alarm[2] = 2;
    }
}

// ---- hidden blocks ----

void ObjBlockHidden1::create() { image_alpha = 0.1; }

void ObjBlockHidden1::beginStep() {
    // The block's shape placed just below its bottom: the player is right under it.
    if (!world().placeMeeting(*this, x, y + (bbox_bottom() - y), objPlayer)) return;
    image_alpha = 1;
    const HiddenTreasure t = treasure();
    if (world().exists(t.object)) return;
    if (eng::Instance* found = world().instanceCreate(x + 16, y, t.object)) {
        found->vspeed = t.vspeed;
        found->alarm[0] = t.stopAfter;
    }
}

// ---- leap of faith ----

void ObjBlockLeapOfFaith::beginStep() {
    if (!playerStandsOn(*this)) return;
    // Awards only what is not owned yet, locally or on Steam.
    awardLeapOfFaith(awardContextOf(*this));
    instanceDestroy();
}

void ObjBlockLeapOfFaithDestroyer::create() {
    if (global.achHasLeapOfFaith == 1) instanceDestroy();
}

void ObjBlockLeapOfFaithDestroyer::beginStep() {
    if (playerStandsOn(*this)) world().destroyAll(objBlockLeapOfFaith);
}
