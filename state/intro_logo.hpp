#pragma once
// The maker's logo intro (rooKV_Intro): a head falls in from above, lands, rocks from side to side and laughs,
// while the two halves of the lettering slide in from the right (objKV_Kel) and from the left (objKV_Varn). 60
// frames after the laugh the game goes on to the second intro. A left press, any key or a gamepad skip button
// goes on at once (in the next frame).
//
// Quirks kept on purpose, because the logo's look depends on them: the fall and the slides set a speed that
// nothing clears, so each piece comes to rest one frame's motion past its rest line: the head is drawn 50 pixels
// below its rest line, and both halves of the lettering at x 670 (not at 750 and 590).
//
// On touch systems the logo stands on one of three sets of rest lines, by the display (logoRestLine).
#include "platform/engine/system.hpp"
#include "state/game_object.hpp"

// 0 for the first rest lines (head 313, Kel 304, Varn 450), 1 for the second (377, 368, 514), 2 for the third
// (345, 336, 482). The desktop systems always take the first, whatever their display.
int logoRestLine(const eng::SystemInfo& system);

// The intro's sounds play only while global.mute is 0 (they do not look at global.soundsOn, which is off through
// the intros), and a sound is not started again while it still plays.
void playIntroSound(GameObject& self, int sound);

struct ObjKV_Head : GameObject {
    static constexpr int object = objKV_Head;
    using GameObject::GameObject;

    double yToBe = 313;     // rest line
    double mySpeed = 50;    // falling speed; 0 once landed
    double falling = 0;     // 1 from frame 23
    double wobble = 0;      // frames of rocking left
    double wobbletime = 12; // length of the rocking
    double threshold = 4;   // rocking bound, degrees
    double rotspeedInit = 9;
    double rotspeed = 9;  // rocking step, degrees; shrinks by 1 after each move
    double waitdelay = 1; // frames of rest at each bound
    double down = 0;      // 0 while turning clockwise (angle falling), 1 while turning back

    void create();
    void step();
    void alarm0() { down = 1; }
    void alarm1() { down = 0; }
    void alarm2();
    void alarm3();
    void alarm4();
    void alarm5();
    void alarm6();
    // The skip: a left press anywhere, any key, and the gamepad (scrGamePadSkipIntro).
    void globalLeftPressed() { anyKeyPressed(); }
    void anyKeyPressed() { alarm[6] = 1; }

  private:
    void rock();
    void fall();
};

struct ObjKV_Kel : GameObject {
    static constexpr int object = objKV_Kel;
    using GameObject::GameObject;

    double xToBe = 750;
    double mySpeed = 80; // sliding speed; 0 once arrived

    void create();
    void step();
    void alarm0() { sprite_index = sprKV_Kel; }
    void alarm1() { playIntroSound(*this, global.sndSwing); }
};

struct ObjKV_Varn : GameObject {
    static constexpr int object = objKV_Varn;
    using GameObject::GameObject;

    double xToBe = 590;
    double mySpeed = 80;
    double falling = 0; // 1 from frame 11: it slides only then

    void create();
    void step();
    void alarm0() { sprite_index = sprKV_Varn; }
    void alarm1() { falling = 1; }
    void alarm2() { playIntroSound(*this, global.sndSwing); }
};
