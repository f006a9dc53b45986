#include "content/lasers.hpp"

#include <algorithm>

#include "platform/data/number_text.hpp"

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

bool ObjLaserDispencerRight::setRoomField(std::string_view name, std::string_view value) {
    if (name != "length") return false;
    // A reach of zero or less would be a beam drawn backwards over the emitter: the room keeps the default.
    if (const auto reach = eng::parseNumber(value); reach && *reach > 0) length = *reach;
    return true;
}

void ObjLaserBeam1::create() {
    image_alpha = 0;
    alarm[0] = kBeamFadePeriod;
}

void ObjLaserBeam1::alarm0() {
    if (image_alpha < 1) image_alpha += kBeamFadeStep;
    // Each emitter of a room may reach its own length: the beam follows the one that made it (a beam that a
    // room places itself follows the room's first emitter).
    const ObjLaserDispencerRight* own = world().first<ObjLaserDispencerRight>();
    world().forEach(objLaserDispencerRight, [&](eng::Instance& i) {
        if (auto* emitter = dynamic_cast<ObjLaserDispencerRight*>(&i); emitter && emitter->myLaser == id) own = emitter;
    });
    if (own) image_xscale = own->length / kBeamPictureLength;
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
