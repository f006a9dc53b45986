#pragma once
// The second intro (rooQJ_Intro): its picture, background layer 1 of the room, fades in over 20 frames from frame
// 30, holds, fades out from frame 110, and 30 frames after it is gone the game goes to the main menu (frame 160).
// A left press, any key or a gamepad skip button goes on at once (in the next frame).
#include "state/game_object.hpp"

// The layer of the room that holds the picture.
inline constexpr int kIntroPictureLayer = 1;

struct ObjQJ_Intro : GameObject {
    static constexpr int object = objQJ_Intro;
    using GameObject::GameObject;

    double fadedIn = 0; // 1 once the picture has fully faded in

    void create();
    void step();
    void alarm0(); // fade in, a step of 0.1 every 2 frames
    void alarm1(); // fade out
    void alarm2(); // to the main menu
    void globalLeftPressed() { anyKeyPressed(); }
    void anyKeyPressed() { alarm[2] = 1; }

  private:
    double& pictureAlpha();
};
