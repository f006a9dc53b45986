#include "content/hazards.hpp"

#include "play/failure.hpp"
#include "play/player.hpp"

namespace {
constexpr double kRiseReach = 176; // the hero is this close (to its right) when it starts to rise
constexpr double kRiseSpeed = 11;
constexpr int kRiseNoStopFrames = 8;

bool isEditorRoom(int room) { return room == rooLE_Small || room == rooLE_Medium || room == rooLE_Large; }
} // namespace

void touchHazard(eng::Instance& player, ObjSpikes1& hazard) {
    if (hazard.canCollide != 1) return;
    // A player held still (a corpse reviving him or a form, a morph back) cannot fail on a hazard: he is not
    // playing at that moment. This holds for the hero and for every form he takes.
    if (auto* hero = dynamic_cast<ObjPlayer*>(&player); hero && hero->isPowerupFrozen != 0) return;
    auto* raiser = dynamic_cast<GameObject*>(&player);
    if (raiseTimeParadox(raiser ? *raiser : static_cast<GameObject&>(hazard), kHazardCode, kHazardReason)) {
        hazard.alarm[1] = kHazardRestartDelay;
        if (hazard.global.soundsOn == 1) hazard.world().sound.play(sndPlayerDie1);
    }
    hazard.canCollide = 0;
    hazard.alarm[0] = kHazardCooldown;
}

void ObjSpikes1::create() { canCollide = 1; }

void ObjSpikes1::alarm0() { canCollide = 1; }

void ObjSpikes1::alarm1() {
    global.fail = 1;
    if (!isEditorRoom(world().room())) {
        world().roomRestart();
        return;
    }
    // In the editor the edited level is rebuilt from the temp save by its player marker.
    int marker = world().registry().objectNumber("objLE_DummyPlayer");
    if (marker < 0) return;
    world().forEach(marker, [](eng::Instance& i) { i.alarm[1] = 2; });
}

void ObjSpikes2::create() {
    ObjSpikes1::create();
    if (world().room() == rooW2_Level9_8_2 && x > 2500) alarm[2] = 15;
}

void ObjSpikes2::alarm2() { instanceDestroy(); }

void ObjSpikes3::roomStart() {
    if (world().room() == rooW3_Boss && y >= 616) depth = 101;
}

void ObjIcecones1::create() {
    ObjSpikes1::create();
    still = 1;
    canStop = 0;
}

void ObjIcecones1::step() {
    const eng::Instance* hero = world().first(objPlayer);
    if (hero && hero->x < x + kRiseReach && still == 1) {
        vspeed = -kRiseSpeed;
        alarm[0] = kRiseNoStopFrames;
        still = 0;
    }
    double shift = bbox_top() - 1 - y; // its shape placed 1 px above its top
    if (vspeed != 0 && canStop == 1 && world().placeMeeting(*this, x, y + shift, objBlock1)) vspeed = 0;
}

void ObjIcecones1::alarm0() { canStop = 1; }
