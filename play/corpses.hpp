#pragma once
// The hero's corpses and the two flicker effects of a change of form.
//   objPlayerDead         the campaign corpse: at exactly 2 hit points a touch revives the hero at the room's
//                         spot with one hit point more; passing it by 96 px is a time paradox
//   objPlayerDeadLE_1..3  the editor's corpses, one for each form: a touch at any hit points revives the hero
//                         and (through the revive effect) turns him into that form
//   objPlayerPowerDown    the revive effect at a corpse; in the play rooms it makes the form
//   objPlayerPowerup      the give-back effect where a form hands its power-up back; it sets the players free
// Each effect stands still 5 frames, flickers 10 and ends 3 frames later, 18 frames after its creation.
#include "state/game_object.hpp"

struct ObjPlayerDead : GameObject {
    static constexpr int object = objPlayerDead;
    using GameObject::GameObject;

    double canCollide = 1;            // 1 until the first touch
    eng::InstanceId myOtherID = -100; // the player that touched it

    static void collisions(eng::CollisionList& c) { c.on(objPlayer, &ObjPlayerDead::touchPlayer); }
    void create();
    void step();   // the pass test
    void alarm0(); // the revive tip
    void alarm1(); // the revive
    void draw();
    void touchPlayer(eng::Instance& player);
};

// The editor's corpses differ only in the form they revive the hero into.
struct PlayerDeadLE : GameObject {
    using GameObject::GameObject;

    double canCollide = 1;
    eng::InstanceId myOtherID = -100;
    double oTempX = 0, oTempY = 0; // where the toucher stood at the touch

    void create();
    void step();
    void alarm1();
    void touchPlayer(eng::Instance& player);

  protected:
    virtual int form() const = 0; // the object number of the form
};

struct ObjPlayerDeadLE_1 : PlayerDeadLE {
    static constexpr int object = objPlayerDeadLE_1;
    using PlayerDeadLE::PlayerDeadLE;
    static void collisions(eng::CollisionList& c) { c.on(objPlayer, &ObjPlayerDeadLE_1::touchPlayer); }
    int form() const override { return objPlayerPowerup1; }
};
struct ObjPlayerDeadLE_2 : PlayerDeadLE {
    static constexpr int object = objPlayerDeadLE_2;
    using PlayerDeadLE::PlayerDeadLE;
    static void collisions(eng::CollisionList& c) { c.on(objPlayer, &ObjPlayerDeadLE_2::touchPlayer); }
    int form() const override { return objPlayerPowerupCrouch; }
};
struct ObjPlayerDeadLE_3 : PlayerDeadLE {
    static constexpr int object = objPlayerDeadLE_3;
    using PlayerDeadLE::PlayerDeadLE;
    static void collisions(eng::CollisionList& c) { c.on(objPlayer, &ObjPlayerDeadLE_3::touchPlayer); }
    int form() const override { return objPlayerPowerupHammer; }
};

// The flicker both effects share: still for 5 frames, then 10 frames of frames 0 and 1 at random, then alarm 1
// 3 frames later.
struct MorphEffect : GameObject {
    using GameObject::GameObject;

    double iterations = 5; // minus 0.5 a flicker frame

    void alarm0();

  protected:
    void startFlicker(int sound);
};

struct ObjPlayerPowerDown : MorphEffect {
    static constexpr int object = objPlayerPowerDown;
    using MorphEffect::MorphEffect;

    eng::InstanceId originalPlayer = 6; // the player it replaces (6: none)
    eng::InstanceId newPlayer = 6;      // the form it made

    void create();
    void step(); // follows the player
    void alarm1();
    void draw();

  private:
    void hide();
};

struct ObjPlayerPowerup : MorphEffect {
    static constexpr int object = objPlayerPowerup;
    using MorphEffect::MorphEffect;

    void create();
    void step();
    void alarm1(); // the players come free
};

// Hides an instance the way the editor rooms keep their used objects: invisible, untouchable, far away, still.
void hideFarAway(eng::Instance& inst);
