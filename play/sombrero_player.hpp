#pragma once
// objPlayerPowerupSombrero: the hero in his western dress and sombrero, a plain hero with a few rules of his own.
// Nothing creates him; a room holds him. He walks and jumps by the jump key as the plain hero does, but never
// freezes, lifts or changes form, oil does not speed him up (mud still slows him), his hit points are always
// full, and his exit always goes through the level exit (in the sombrero room only by falling out at the
// bottom). He has no click jump, does not turn at player reversers, does not fade after a paradox and writes
// nothing when the room ends.
//
// He is a child of objPlayer: the enemies, coins, hazards, dialogs, the room controller and the view all find
// the hero only as objPlayer, so a sombrero hero who was not one would walk through gnomes untouched, leave the
// room without music or a pause button, and never be followed by the view. The events of the plain hero that
// he must not have are defined here as doing nothing.
#include "play/player.hpp"

struct ObjPlayerPowerupSombrero : ObjPlayer {
    static constexpr int object = objPlayerPowerupSombrero;
    using ObjPlayer::ObjPlayer;

    // Spikes hurt him as they hurt the plain hero; player reversers do not turn him.
    static void collisions(eng::CollisionList& c) { c.on(objSpikes1, &ObjPlayer::touchHazard); }
    void create();
    void beginStep(); // landing as the plain hero; mud halves the speed, oil changes nothing
    void step();
    void outsideRoom(); // sideways, or in the sombrero room only at the bottom
    void draw();        // the hero alone, no hit points
    void alarm1();      // blinks on, also behind a paradox dialog
    void alarm2();      // the level exit

    // Events of the plain hero that he does not have.
    void globalLeftPressed() {}
    void alarm5() {}
    void alarm8() {}
    void alarm9() {}
    void roomEnd() {}
};

// Registers the painters of the sombrero hero's pictures.
void registerSombreroArt();
