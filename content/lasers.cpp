#include "content/lasers.hpp"

#include <algorithm>

namespace {
constexpr int kEmitterPeriod = 5;
constexpr int kBeamFadePeriod = 2;
constexpr double kBeamFadeStep = 0.15;
constexpr double kBeamPictureLength = 150; // the beam's picture at scale 1
constexpr int kGhostFirstFade = 5;
constexpr int kGhostFadePeriod = 3;
constexpr double kGhostFadeStep = 0.12;
} // namespace

void ObjLaserDispencerRight::create() {
    activated = 0;
    length = 160;
    myLaser = 0;
    alarm[0] = kEmitterPeriod;
}

void ObjLaserDispencerRight::alarm0() {
    if (activated == 1 && (myLaser == 0 || !world().findById(myLaser))) {
        if (eng::Instance* beam = world().instanceCreate(x + length, y, objLaserBeam1)) myLaser = beam->id;
    }
    alarm[0] = kEmitterPeriod;
}

void ObjLaserBeam1::create() {
    image_alpha = 0;
    alarm[0] = kBeamFadePeriod;
}

void ObjLaserBeam1::alarm0() {
    if (image_alpha < 1) image_alpha += kBeamFadeStep;
    if (const auto* emitter = world().first<ObjLaserDispencerRight>())
        image_xscale = emitter->length / kBeamPictureLength;
    alarm[0] = kBeamFadePeriod;
}

void ObjLaserBeam1::draw() {
    world().draw.spriteExt(sprite_index, 0, x, y, image_xscale, 1, 0, 0xFFFFFF, std::min(image_alpha, 1.0));
}

void ObjLaserDispencerRightGhost::create() { alarm[0] = kGhostFirstFade; }

void ObjLaserDispencerRightGhost::alarm0() {
    if (image_alpha > 0) image_alpha -= kGhostFadeStep;
    if (image_alpha <= 0) {
        instanceDestroy();
        return;
    }
    alarm[0] = kGhostFadePeriod;
}
