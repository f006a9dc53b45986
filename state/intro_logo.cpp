#include "state/intro_logo.hpp"

#include "platform/engine/real.hpp"

namespace {

constexpr double kHeadRest[3] = {313, 377, 345};
constexpr double kKelRest[3] = {304, 368, 336};
constexpr double kVarnRest[3] = {450, 514, 482};

// Sets the motion toward a point at a speed, as the slides do each frame until they arrive.
void moveToward(eng::Instance& self, double tx, double ty, double speed) {
    self.motionSet(eng::pointDirection(self.x, self.y, tx, ty), speed);
}

} // namespace

int logoRestLine(const eng::SystemInfo& system) {
    if (system.isDesktop()) return 0;
    const int w = system.displayWidth;
    const int h = system.displayHeight;
    const bool second = w < 1000 || (w == 1280 && h == 720) || (w == 1136 && h == 640) ||
                        (w > 1280 && h > 800 && system.kind != eng::SystemKind::IOS) ||
                        (system.kind == eng::SystemKind::WindowsPhone && w >= 1280 && h >= 768);
    if (system.kind == eng::SystemKind::Android && w >= 1920 && h >= 1100) return 2;
    return second ? 1 : 0;
}

void playIntroSound(GameObject& self, int sound) {
    eng::Sound& s = self.world().sound;
    if (self.global.mute == 1 || s.isPlaying(sound)) return;
    s.play(sound);
}

// ---- the head ----

void ObjKV_Head::create() {
    global.sndSwing = sndLogoSwing;
    x = 188;
    y = -600;
    yToBe = kHeadRest[logoRestLine(world().system)];
    alarm[2] = 2;
    alarm[3] = 23;
}

void ObjKV_Head::alarm2() {
    sprite_index = sprKV_Head;
}

void ObjKV_Head::alarm3() {
    falling = 1;
    alarm[5] = 12;
}

void ObjKV_Head::alarm4() {
    if (wobble != 0) return;
    wobble = wobbletime;
    playIntroSound(*this, sndLaugh1);
    alarm[6] = 60;
}

void ObjKV_Head::alarm5() {
    playIntroSound(*this, global.sndSwing);
}

void ObjKV_Head::alarm6() {
    world().sound.stopAll();
    world().roomGoto(rooQJ_Intro);
}

void ObjKV_Head::step() {
    rock();
    fall();
}

void ObjKV_Head::rock() {
    // The rest comes first: the last rocking frame still shows its angle, the frame after it stands upright.
    if (wobble == 0) {
        image_angle = 0;
        rotspeed = rotspeedInit;
    }
    if (wobble <= 0) return;
    if (down == 0) {
        if (image_angle > -threshold) {
            image_angle -= rotspeed;
            rotspeed -= 1;
        } else if (alarm[0] <= 0) {
            alarm[0] = static_cast<int>(waitdelay);
        }
    } else {
        if (image_angle < threshold) {
            image_angle += rotspeed;
            rotspeed -= 1;
        } else if (alarm[1] <= 0) {
            alarm[1] = static_cast<int>(waitdelay);
        }
    }
    wobble -= 1;
}

void ObjKV_Head::fall() {
    if (falling != 1) return;
    if (y < yToBe + 4) {
        vspeed = mySpeed;
        return;
    }
    // Landed: the speed of the fall stays, so the frame's motion carries the head on by it (it rests drawn 50
    // pixels below its rest line).
    y = yToBe;
    if (mySpeed != 0) {
        mySpeed = 0;
        alarm[4] = 8;
    }
}

// ---- the lettering ----

void ObjKV_Kel::create() {
    x = world().room_width + 400;
    y = kKelRest[logoRestLine(world().system)];
    alarm[0] = 2;
    alarm[1] = 4;
}

void ObjKV_Kel::step() {
    if (x > xToBe + 4) {
        moveToward(*this, xToBe, y, mySpeed);
        return;
    }
    x = xToBe;
    mySpeed = 0;
}

void ObjKV_Varn::create() {
    x = -755;
    y = kVarnRest[logoRestLine(world().system)];
    alarm[0] = 2;
    alarm[1] = 11;
    alarm[2] = 13;
}

void ObjKV_Varn::step() {
    if (falling != 1) return;
    if (x < xToBe - 4) {
        moveToward(*this, xToBe, y, mySpeed);
        return;
    }
    x = xToBe;
    mySpeed = 0;
}
