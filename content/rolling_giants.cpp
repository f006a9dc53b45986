/*
 * Sets the giants rolling and settles what happens when the player touches them. Each create
 * stores a speed, then passes roll a direction and one of two random animation speeds, except
 * where a giant must first wait for alarm 1. Later touches go to touchPlayer, which chooses
 * between a bounce and a paradox.
 */
#include "content/rolling_giants.hpp"

#include "play/award_context.hpp"
#include "play/player.hpp"

namespace {
constexpr double kRollSpeed = 14;
constexpr double kReleasedSpeed = 8;      // the giant that the floor switch lets go
constexpr double kReleasedAnimation = 0.28;
constexpr long kLastRandomFrame = 7;
constexpr const char* kWesternReason = "You were squished as a pancake where you were previously smart enough to "
                                       "avoid this.";
} // namespace

void RollingGiant::roll(double dir, double animation) {
    image_index = static_cast<double>(world().random.irandom(kLastRandomFrame));
    image_speed = animation;
    face(dir);
    // A dir of 1 rolls left: 14 gives hspeed -14. myspeed must be set before roll is called.
    hspeed = -myspeed * dir;
    canCollide = 1;
}

void RollingGiant::touchPlayer(eng::Instance& player) {
    if (!handlesTouch()) return;
    // y grows downwards, so this means a falling player whose origin is above the giant's top.
    if (player.y < bbox_top() && player.vspeed > 0) {
        const auto* hero = dynamic_cast<const ObjPlayer*>(&player);
        player.vspeed = -(hero ? hero->myjump : enemy::kDefaultJump); // a full jump, twice a stomp's bounce
        playSound(sndEnemyDie1);
    } else if (raiseParadox({enemy::kTookDamage.code, squishReason})) {
        playSound(sndPlayerDie1);
        awardTortilla(awardContextOf(*this));
    }
    startCooldown();
}

void ObjJabbaBossLeft::create() {
    myspeed = kRollSpeed;
    roll(1, world().random.choose({0.3, 0.34}));
}

void ObjJabbaBossRight::create() {
    if (world().room() == rooW1_Level9_10_2) {
        // It waits, still and harmless, behind the gate until the floor switch releases it.
        myspeed = kReleasedSpeed;
        // Touches stay off until alarm 1 calls roll, which sets this back to 1.
        canCollide = 0;
        hspeed = 0;
        image_speed = 0;
        face(-1);
        return;
    }
    myspeed = kRollSpeed;
    roll(-1, world().random.choose({0.8, 0.1}));
}

void ObjJabbaBossRight::alarm1() {
    myspeed = kReleasedSpeed;
    roll(-1, kReleasedAnimation);
}

void ObjJabbaBossLeftWestern::touchBuffer(eng::Instance&) {
    // Once turned, hspeed is positive, so further frames of contact change nothing.
    if (world().room() != rooW5_Level10_7 || hspeed >= 0) return;
    face(-1);
    hspeed = myspeed;
}

void ObjJabbaBossLeftWestern::create() {
    squishReason = kWesternReason;
    myspeed = kRollSpeed;
    roll(1, world().random.choose({0.35, 0.4}));
}
