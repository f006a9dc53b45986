#pragma once
// objPlayerPre: the hero of forward play, the prologue told before reverse play starts. He walks right by
// himself at the plain walking speed whatever the ground, and the player only makes him jump, and only once
// global.playerPreCanJump allows it. Rising he shows the fall picture, falling the jump picture. Leaving the
// room on any side goes on to the next room of the prologue 10 frames later; in the rescue room it opens the
// ending dialog instead. Created while reverse play is on (level 29), he hands over to a plain player at once.
#include "play/player.hpp"

struct ObjPlayerPre : ObjPlayer {
    static constexpr int object = objPlayerPre;
    using ObjPlayer::ObjPlayer;

    static void collisions(eng::CollisionList& c) {
        ObjPlayer::collisions(c);
        c.on(objBlockReversePlayer, &ObjPlayerPre::touchReverser);
    }
    void create();
    void beginStep(); // landing and stepping out of ground; the speed never changes
    void step();
    void globalLeftPressed();
    void outsideRoom();
    void alarm2(); // the forward exit
    void alarm6(); // the room change in the prologue's level
    void touchReverser(eng::Instance& reverser);
    void draw(); // facing the way he walks

    void jumpPre(); // the forward jump: speed, sound, the jump counter
};
