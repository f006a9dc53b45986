#include "content/switches.hpp"

#include "content/lasers.hpp"
#include "play/failure.hpp"

namespace {
constexpr int kPassTestPeriod = 10;
constexpr double kPassDistance = 96;
constexpr double kGateFallGain = 6;
constexpr double kGateRiseSpeed = -6;
constexpr int kGiantReleaseDelay = 10;
constexpr double kHelmetPopSpeed = -12;
constexpr int kHelmetPopFrames = 12;
constexpr double kBossRoomSwitchX = 160; // the boss room's switch takes turns between here and its start
} // namespace

void ObjSwitch1Down::create() {
    image_index = 1;
    image_speed = 0;
    alarm[0] = kPassTestPeriod;
}

void ObjSwitch1Down::alarm0() {
    // The boss room's switch is flipped back by the boss's missiles: it is never tested.
    if (world().room() == rooW3_Boss) return;
    const eng::Instance* hero = world().first(objPlayer);
    if (hero && hero->x < x - kPassDistance && flipped()) raiseTimeParadox(*this, kSwitchCode, kSwitchReason);
    alarm[0] = kPassTestPeriod;
}

void ObjSwitch1Down::touchPlayer(eng::Instance&) {
    eng::World& w = world();
    // The partners are taken in this order; a falling gate unflips the switch first, so in a room with both the
    // laser stays off.
    if (w.exists(objGate1Up)) {
        image_index = 0;
        w.forEach(objGate1Up, [](eng::Instance& gate) { gate.vspeed = gate.vspeed + kGateFallGain; });
    }
    if (w.exists(objGate1Down)) {
        image_index = 0;
        w.forEach(objGate1Down, [](eng::Instance& gate) { gate.vspeed = kGateRiseSpeed; });
        if (w.room() == rooW1_Level9_10_2)
            w.forEach(objJabbaBossRight, [](eng::Instance& giant) { giant.alarm[1] = kGiantReleaseDelay; });
    }
    if (w.exists(objPowerupCrouch)) {
        image_index = 0;
        w.forEach(objPowerupCrouch, [](eng::Instance& helmet) {
            helmet.vspeed = kHelmetPopSpeed;
            helmet.alarm[0] = kHelmetPopFrames;
        });
    }
    if (w.exists(objLaserDispencerRight) && flipped()) {
        x = x == xstart ? kBossRoomSwitchX : xstart;
        w.forEach(objLaserDispencerRight, [](eng::Instance& emitter) {
            if (auto* e = dynamic_cast<ObjLaserDispencerRight*>(&emitter)) e->activated = 1;
        });
        image_index = 0;
    }
}

void ObjGate1Up::step() {
    if (world().placeMeeting(*this, x, y + 1, objBlock1)) vspeed = 0;
}

void ObjGate1Down::step() {
    if (world().placeMeeting(*this, x + 16, y + 4, objBlockReverseEnemy1)) vspeed = 0;
}
