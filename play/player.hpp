#pragma once
// objPlayer: the hero of reverse play. He walks by himself (leftwards unless turned around), the player only
// makes him jump. Every level object reads him: pass tests read x, stomp tests read y and the vertical speed,
// bosses and dialogs freeze and release him through the fields below. The power-up forms and the forward
// player are his children and carry the same fields.
#include "state/game_object.hpp"

struct ObjPlayer : GameObject {
    static constexpr int object = objPlayer;
    using GameObject::GameObject;

    double mydir = 1;        // 1 walks left, -1 walks right; drawn as the horizontal scale
    double myspeed = 7;      // walking distance this frame: 7, twice on oil, half on mud
    double myjump = 13;      // jump speed: a jump sets vspeed -myjump
    double canMove = 1;      // 0: stands (boss scenes, dialogs)
    double canJump = 1;      // 0 refuses every jump
    double canClickJump = 1; // 0 refuses the click jump
    double canBeHurt = 1;    // 0 for 90 frames after a boss hit
    double lifting = 0;      // 1 while carrying the princess
    double isPowerupFrozen = 0; // 1 while a corpse or a morph holds him: no motion, invisible
    double myAlpha = 1;      // alpha of his drawing
    // rocking values (scrWobbleValue); the level clock copies wobbletime into its stopwatch
    double down = 0, threshold = 5, rotspeed = 6, waitdelay = 1, wobble = 0, wobbletime = 8;

    static void collisions(eng::CollisionList& c) {
        c.on(objBlockReversePlayer, &ObjPlayer::touchReverser);
        c.on(objSpikes1, &ObjPlayer::touchHazard);
    }
    void create();
    void beginStep();         // landing, stepping out of ground, the walking speed of this frame
    void step();              // gravity, walk, key jump, form changes, fragile ice
    void globalLeftPressed(); // the click or tap jump
    void outsideRoom();       // arms the level exit
    void draw();
    void roomEnd();
    void alarm0(); // hurt no more
    void alarm1(); // blink
    void alarm2(); // the level exit
    void alarm4(); // reverse play on
    void alarm5(); // fade out after a failure
    void alarm6(); // the fireball form's exit test
    void alarm7(); // jumps allowed again after a dialog
    void alarm8(); // morph back: the form goes
    void alarm9(); // arrival after a morph back (editor and play rooms)
    void touchReverser(eng::Instance& reverser);
    void touchHazard(eng::Instance& hazard);

    bool grounded() const; // ground 1 px below
    void jump();           // the jump itself: speed, sound, the jump counter
};

// scrPlayerDamage: a boss hit on `player` (the other instance of the boss's touch): one hit point less and 90
// frames unhurt, or at 0 hit points the time paradox.
void scrPlayerDamage(GameObject& boss, eng::Instance& player);
// scrJumpCounter: counts a jump of `jumper` for the jump achievement, with the oil and mud splashes.
void scrJumpCounter(GameObject& jumper);

// The player's side of the gamepad hand-off (player_gamepad.cpp): the poller leaves a jump, catch or roll request
// in global.playerKeyvalue and the player objects carry it out in their own step, so the player reads the
// poller's request and the poller never needs the player.
//
// scrGamePadInputPlayer: run by a reverse player object (the plain player or a power-up form) each frame in
// which it may move and a poller exists; carries out the pending jump, catch or roll request.
void scrGamePadInputPlayer(ObjPlayer& self);
// scrGamePadInputPlayerPre: the same for the forward player; a jump only, with the forward jump's sound.
void scrGamePadInputPlayerPre(ObjPlayer& self);
