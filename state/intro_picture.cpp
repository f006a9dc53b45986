/*
 * Chains three alarms: alarm 0 repeats until the picture is opaque, then starts alarm 1, which
 * repeats until it is gone and starts alarm 2, the way out that a skip sets directly.
 */
#include "state/intro_picture.hpp"

#include "platform/engine/real.hpp"
#include "state/intro_skip.hpp"

double& ObjQJ_Intro::pictureAlpha() {
    return world().backgrounds[kIntroPictureLayer].alpha;
}

void ObjQJ_Intro::create() {
    eng::World& w = world();
    w.views[0].xview = 512;
    w.views[0].yview = 512;
    w.backgrounds[kIntroPictureLayer].visible = true;
    pictureAlpha() = 0;
    fadedIn = 0;
    alarm[0] = 30;
}

void ObjQJ_Intro::step() {
    if (introSkipButtonsActing(world().input, global.gamepadID) > 0) alarm[2] = 1;
}

void ObjQJ_Intro::alarm0() {
    double& alpha = pictureAlpha();
    if (eng::realLt(alpha, 1) && fadedIn == 0) {
        alpha = eng::realGe(alpha + 0.1, 1) ? 1.0 : alpha + 0.1; // the tenth step is full, exactly
        alarm[0] = 2;
    } else if (!eng::realLt(alpha, 1)) {
        // The full step at frame 48 re-arms once more, so this runs at frame 50 and the fade-out
        // starts at 110.
        fadedIn = 1;
        alarm[1] = 60;
    }
}

void ObjQJ_Intro::alarm1() {
    double& alpha = pictureAlpha();
    if (eng::realGt(alpha, 0)) {
        alpha = eng::realLe(alpha - 0.1, 0) ? 0.0 : alpha - 0.1;
        alarm[1] = 2;
    } else {
        alarm[2] = 30;
    }
}

void ObjQJ_Intro::alarm2() {
    world().sound.stopAll();
    world().roomGoto(rooMenuMain);
}
