#include "content/mushrooms.hpp"

#include "content/render_dummies.hpp"
#include "play/failure.hpp"
#include "play/player.hpp"
#include "play/tip_dialog.hpp"

namespace {
constexpr double kPassDistance = 96;
constexpr int kPassTestPeriod = 10;
constexpr int kCooldown = 30;
constexpr int kSquashFrames = 3;
constexpr int kSuperSquashFrames = 8;
constexpr double kDefaultJump = 13; // the player's myjump, for a player object that carries none
// In the mushroom rain level the tip opens once the hero has come this far left, tested every 3 frames.
constexpr double kTipReach = 1352;
constexpr int kTipFirstTest = 10;
constexpr int kTipTestPeriod = 3;
} // namespace

void ObjMushroom1::create() {
    image_index = 0;
    image_speed = 0;
    canCollide = 1;
    mypower = 1;
    touched = 0;
    displayedhelp = 0;
    if (world().room() == rooW1_Level10_4_2) alarm[2] = kTipFirstTest;
    // World 1's mushrooms have their picture drawn once, near-invisibly, so that it shows without a hitch.
    if (global.currentWorld == 1) makeRenderDummies(*this, objDummyRenderMushroom1);
    alarm[3] = kPassTestPeriod;
}

void ObjSuperShroom1::create() {
    image_index = 0;
    image_speed = 0;
    canCollide = 1;
    mypower = 1.5;
}

void ObjMushroom1::alarm0() { canCollide = 1; }

void ObjMushroom1::alarm1() { image_index = 0; }

void ObjMushroom1::alarm2() {
    if (global.tooltips != 1) return;
    eng::World& w = world();
    const eng::Instance* hero = w.first(objPlayer);
    if (hero && hero->x <= kTipReach && displayedhelp == 0 && !w.exists(objDiagInfo) && showDiagInfo(*this, sprTipMushroom))
        w.forEach(objMushroom1, [](eng::Instance& m) {
            if (auto* mushroom = dynamic_cast<ObjMushroom1*>(&m)) mushroom->displayedhelp = 1;
        });
    alarm[2] = kTipTestPeriod;
}

void ObjMushroom1::alarm3() {
    const eng::Instance* hero = world().first(objPlayer);
    if (hero && hero->x < x - kPassDistance && touched == 0 && global.fail == 0)
        raiseTimeParadox(*this, kMushroomCode, kMushroomReason);
    alarm[3] = kPassTestPeriod;
}

void ObjMushroom1::touchPlayer(eng::Instance& player) {
    if (global.paused != 0 || canCollide != 1) return;
    if (player.y < bbox_top() && player.vspeed > 0) {
        auto* hero = dynamic_cast<ObjPlayer*>(&player);
        player.vspeed = -(hero ? hero->myjump : kDefaultJump) * mypower;
        image_index = 1;
        touched = 1;
        if (global.soundsOn == 1) world().sound.play(sndPlayerJump2);
    }
    canCollide = 0;
    alarm[0] = kCooldown;
    alarm[1] = sprite_index == sprSuperShroom1 ? kSuperSquashFrames : kSquashFrames;
}
