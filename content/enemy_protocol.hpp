#pragma once
// The protocol every walking or flying enemy follows. The game keeps no record of the first run: each enemy is
// placed in the variant that tells what the first run did to it (alive, dead, burned ...) and checks only
// itself as the player passes it. Gnomes, penguins, squids and their western twins build on this base:
//
//   struct ObjEnemy1 : Enemy {
//       static void collisions(eng::CollisionList& c) {
//           Enemy::collisions(c);                     // the turn at the enemy reverser
//           c.on(objPlayer, &ObjEnemy1::touchPlayer);
//       }
//       void touchPlayer(eng::Instance& player) {
//           if (!handlesTouch()) return;               // dialog pause or contact cool-down
//           if (isStomp(player)) { bounce(player); ... } else raiseDamage();
//           startCooldown();                           // alarm 0 (Enemy::alarm0) arms it again
//       }
//       void step() { if (passedBy(enemy::kPassDistance) && ...) raiseParadox(enemy::kKilledWhatLived); }
//   };
#include "state/game_object.hpp"

namespace enemy {

inline constexpr double kPassDistance = 96;      // the player this far past an enemy: it must be as it was
inline constexpr double kFarPassDistance = 128;  // the western dead gnome; the burned enemies' revival
inline constexpr int kContactCooldown = 30;      // frames between two handled touches of the player
inline constexpr double kReverserStep = 8;       // how far the enemy reverser puts an enemy back
inline constexpr double kDefaultJump = 13;       // the player's myjump, for a player object that carries none

struct Paradox {
    const char* code;
    const char* reason;
};
inline constexpr Paradox kKilledWhatLived{"0xf0c02", "You killed an enemy that you didn't previously kill."};
inline constexpr Paradox kTookDamage{"0x00c04", "You took damage where you previously took no damage."};
inline constexpr Paradox kLeftDead{"0x03h01", "You failed to revive an enemy that you previously killed."};

} // namespace enemy

struct Enemy : GameObject {
    using GameObject::GameObject;

    double mydir = 1;      // 1 moves or faces left (unmirrored), -1 right (mirrored)
    double myspeed = 5;    // walking or flying speed
    double canCollide = 1; // 0 during the contact cool-down

    static void collisions(eng::CollisionList& c) { c.on(objBlockReverseEnemy1, &Enemy::touchReverser); }

    void alarm0(); // the contact cool-down ends
    // The turn at the enemy reverser: decided by mydir, in every state, also during the dialog pause.
    void touchReverser(eng::Instance& reverser);

    // --- for the enemies built on this ---
    void face(double dir);          // mydir and the horizontal scale
    void move(double dir);          // face(dir) and the speed that goes with it: -myspeed * dir
    bool handlesTouch() const;      // no dialog pause and no cool-down
    void startCooldown();           // canCollide 0, alarm 0 in 30 frames
    // A touch is a stomp when the player falls and his y is above the top of this enemy's box (strictly).
    bool isStomp(const eng::Instance& player) const;
    void bounce(eng::Instance& player) const; // vspeed -myjump / 2
    // A stomp while it shows `alive` kills it: the hero bounces, it stops and plays `death` from frame 0 at
    // `deathSpeed`, with the enemy death sound. False for any other touch (the caller decides what that does).
    bool stompKills(eng::Instance& player, int alive, int death, double deathSpeed);
    // A stomp while it lies as `corpse` begins its revival: the hero bounces, it stops and the revive sound
    // plays. False for any other touch; the caller plays its own revive animation.
    bool stompRevives(eng::Instance& player, int corpse);
    // A player exists and has gone more than `distance` px past this enemy to the left.
    bool passedBy(double distance) const;
    bool raiseParadox(const enemy::Paradox& paradox); // true when it counted
    void raiseDamage();                               // 0x00c04 with the player's death cry, once
    void playSound(int sound) const;                  // only while sounds are on
    bool inEditorRoom() const;
    // Removes this enemy, or in the editor rooms hides it out of play (a removed one would come back).
    void removeOrHide();
    // Whether a failure on this enemy's destruction may be raised: never in the editor rooms, whose playtest
    // destroys every play object when it ends.
    bool raisesOnDestroy() const { return !inEditorRoom(); }
    // Puts a render dummy of `dummyObject` at the player and at the fireball form, unless one already exists.
    void makeRenderDummies(int dummyObject);
};
