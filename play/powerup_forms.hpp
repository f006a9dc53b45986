#pragma once
// The power-up forms: the hero holding the power-up he once picked up. Each is a child of objPlayer, so every
// enemy, pickup, projectile and dialog finds it as the player, and it keeps the player's blink, hurt and exit
// alarms, the hazard and reverser touches, the drawing and the level exit. What differs is below.
//   objPlayerPowerup1       the fireball form: strikes the catch pose for a returning fireball
//   objPlayerPowerupCrouch  the roll form: rolls under low ceilings, jumps on the release of a tap
//   objPlayerPowerupHammer  the hammer form: strikes the catch pose for a returning hammer
// When a form is removed (its power-up put back) it leaves the give-back effect at its pickup.
#include "play/player.hpp"

// What the three forms share: their creation, the landing (oil doubles the speed, mud does not slow them),
// the walk and the key jump, the catch pose and the give-back on removal.
struct PowerupForm : ObjPlayer {
    using ObjPlayer::ObjPlayer;

    void beginStep();

  protected:
    struct Sprites {
        int walk, rise, fall, special;
    };
    // The common part of the creation: the player's fields at animation speed 0.1, the blink, no hit-point reset.
    void createForm(const Sprites& sprites);
    // Rising, falling or walking by the motion; the special pose stays on while `keepPose` holds.
    void poseByMotion(const Sprites& sprites, bool keepPose);
    void walk();                       // one step in the walking direction unless ground is in the way
    void strikePose(int sprite);       // the catch pose from its first frame
    void leavePose(const Sprites& s);  // back to rising, falling or walking at the end of the catch pose
    bool leftCatchPress() const;       // a left press that is a catch, not a jump (Up free, no touch key, catchable)
    void giveBack(const char* pickup); // the give-back effect at the pickup (nothing in the editor rooms)
};

struct ObjPlayerPowerup1 : PowerupForm {
    static constexpr int object = objPlayerPowerup1;
    using PowerupForm::PowerupForm;

    static constexpr Sprites kSprites{sprPlayerWalkPowerup1, sprPlayerJumpPowerup1, sprPlayerFallPowerup1,
                                      sprPlayerShootReversePowerup1};
    void create();
    void step();
    void animationEnd();
    void destroy();
};

struct ObjPlayerPowerupCrouch : PowerupForm {
    static constexpr int object = objPlayerPowerupCrouch;
    using PowerupForm::PowerupForm;

    double canRoll = 1; // 1 once the left button or a touch has been held 8 frames: a held touch rolls

    static constexpr Sprites kSprites{sprPlayerWalkPowerupCrouch, sprPlayerJumpPowerupCrouch,
                                      sprPlayerFallPowerupCrouch, sprPlayerRollPowerupCrouch};
    void create();
    void step();
    void globalLeftPressed();  // the roll hold starts counting
    void globalLeftReleased(); // the release jump
    void alarm8();             // the roll hold
    void alarm9();             // jumps allowed 10 frames after creation
    void alarm10();            // the roll tip
    void destroy();

    bool rolling() const { return sprite_index == sprPlayerRollPowerupCrouch; }

  private:
    bool lowCeiling() const; // ground 32 px above
    void roll();
};

struct ObjPlayerPowerupHammer : PowerupForm {
    static constexpr int object = objPlayerPowerupHammer;
    using PowerupForm::PowerupForm;

    static constexpr Sprites kSprites{sprPlayerWalkPowerupHammer, sprPlayerJumpPowerupHammer,
                                      sprPlayerFallPowerupHammer, sprPlayerShootReversePowerupHammer};
    void create();
    void step();
    void animationEnd();
    void alarm10(); // the hammer tip
    void destroy();
};

// The painters of the forms, the corpses, the effects and the projectiles.
void registerFormsArt();
