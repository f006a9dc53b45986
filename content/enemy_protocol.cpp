/*
 * Enemies derived from this base share its movement, contact and paradox handling. A touch handler
 * asks handlesTouch(), tells a stomp from a hit, then calls startCooldown(), which blocks further
 * touches until alarm 0 fires. Direction is kept in mydir, whose sign is opposite to that of
 * hspeed.
 */
#include "content/enemy_protocol.hpp"

#include "content/render_dummies.hpp"

#include "play/failure.hpp"
#include "play/player.hpp"
#include "play/room_kinds.hpp"

namespace {
constexpr double kHiddenAway = -10000000; // where a hidden enemy waits out the playtest
} // namespace

void Enemy::alarm0() { canCollide = 1; }

void Enemy::touchReverser(eng::Instance&) {
    if (mydir == 1) {
        // The step goes against the old motion: at speed 5, a left-walker at x 200 goes to 208 and
        // leaves with hspeed 5.
        x += enemy::kReverserStep;
        hspeed = myspeed;
        mydir = -1;
    } else {
        x -= enemy::kReverserStep;
        hspeed = -myspeed;
        mydir = 1;
    }
    image_xscale = mydir;
}

void Enemy::face(double dir) {
    mydir = dir;
    image_xscale = dir;
}

void Enemy::move(double dir) {
    face(dir);
    hspeed = -myspeed * dir;
}

bool Enemy::handlesTouch() const { return global.paused == 0 && canCollide == 1; }

void Enemy::startCooldown() {
    canCollide = 0;
    alarm[0] = enemy::kContactCooldown;
}

// y grows downwards. The upward speed set by bounce() makes this false, so test before bouncing.
bool Enemy::isStomp(const eng::Instance& player) const { return player.y < bbox_top() && player.vspeed > 0; }

void Enemy::bounce(eng::Instance& player) const {
    const auto* hero = dynamic_cast<const ObjPlayer*>(&player);
    player.vspeed = -(hero ? hero->myjump : enemy::kDefaultJump) / 2;
}

bool Enemy::passedBy(double distance) const {
    const eng::Instance* hero = world().first(objPlayer);
    // With the enemy at x 500 and distance 96, the hero must be left of 404; exactly 404 does not
    // count.
    return hero && hero->x < x - distance;
}

bool Enemy::raiseParadox(const enemy::Paradox& paradox) {
    return raiseTimeParadox(*this, paradox.code, paradox.reason);
}

void Enemy::raiseDamage() {
    if (raiseParadox(enemy::kTookDamage)) playSound(sndPlayerDie1);
}

void Enemy::playSound(int sound) const {
    if (global.soundsOn == 1) world().sound.play(sound);
}

bool Enemy::inEditorRoom() const { return rooms::isEditorRoom(world().room()); }

void Enemy::removeOrHide() {
    if (!inEditorRoom()) {
        instanceDestroy();
        return;
    }
    visible = false;
    mask_index = sprNothing;
    x = kHiddenAway;
    y = kHiddenAway;
    // Any speed or gravity left over would carry the hidden enemy away from its parking place.
    speed = 0;
    hspeed = 0;
    vspeed = 0;
    gravity = 0;
}

// The leading :: reaches the free function; without it the name would find this member.
void Enemy::makeRenderDummies(int dummyObject) { ::makeRenderDummies(*this, dummyObject); }

bool Enemy::stompKills(eng::Instance& player, int alive, int death, double deathSpeed) {
    if (!isStomp(player) || sprite_index != alive) return false;
    bounce(player);
    hspeed = 0;
    // The changed sprite also makes a second stomp during the death animation return false.
    sprite_index = death;
    image_index = 0;
    image_speed = deathSpeed;
    playSound(sndEnemyDie1);
    return true;
}

// Unlike stompKills(), this leaves sprite_index alone: until the caller changes it, another stomp
// would match again.
bool Enemy::stompRevives(eng::Instance& player, int corpse) {
    if (!isStomp(player) || sprite_index != corpse) return false;
    bounce(player);
    hspeed = 0;
    playSound(sndEnemyRevive1);
    return true;
}
