// MR. DEATHBUNNY on the character rig: lying dead and stirring back to life, getting up (frame 4 the crouch the
// prologue's stomp knocks him into), standing idle, and taunting the hero while he speaks. He faces left, toward
// the way the hero came in the prologue.
#include <algorithm>
#include <cmath>

#include "content/boss_world1.hpp"
#include "platform/art/painter.hpp"
#include "platform/art/rig.hpp"
#include "platform/art/shapes.hpp"

namespace {

using art::Canvas;
using eng::SpriteInfo;

constexpr double kFacingLeft = -1;

double frameT(int frame, const SpriteInfo& s) { return frame / static_cast<double>(std::max(1, s.frames - 1)); }

void paintBoss(Canvas& c, const SpriteInfo& s, const art::Pose& pose, double glow = 0) {
    const art::Look look = art::rabbitLook();
    // Lying on his back he falls toward the right of his feet: moved left so that the whole body shows.
    const double lyingShift = 56 * pose.lying, lyingLift = 30 * pose.lying;
    const double feetX = s.xorigin - lyingShift, feetY = s.yorigin - lyingLift;
    if (glow > 0) art::paintGlow(c, s.xorigin, s.yorigin - 90 + 50 * pose.lying, 120, art::Color::hex(0xff2a3a, static_cast<std::uint8_t>(90 * glow)));
    Canvas figure(s.width, s.height);
    art::paintCharacter(figure, look, pose, feetX, feetY, kFacingLeft);
    art::finish(figure, art::palette(art::Theme::Grass), 2.5);
    c.draw(figure, 0, 0);
}

// The stand he ends in: fists low, shoulders hunched, head forward.
art::Pose standPose(double phase) {
    art::Pose p = art::idlePose(phase);
    p.lean = 8;
    p.headTilt = 6;
    p.hipFront = 10, p.kneeFront = 14, p.hipBack = -8, p.kneeBack = 12;
    p.shoulderFront = 24 + 4 * std::sin(phase * 6.283), p.elbowFront = 40;
    p.shoulderBack = -18, p.elbowBack = 40;
    p.blink = 0;
    return p;
}

art::Pose lyingPose(double stir) {
    art::Pose p = art::fallenPose(stir);
    p.mouth = 0.5;
    return p;
}

// Lying dead; from frame 1 on he twitches back to life, his eyes opening and a red glow rising around him.
void paintDead(Canvas& c, int frame, const SpriteInfo& s) {
    const double t = frameT(frame, s);
    art::Pose p = lyingPose(frame == 0 ? 0 : 0.25 * (frame % 2));
    if (frame > 0) {
        p.shoulderFront += 12 * std::sin(frame * 2.1);
        p.hipFront += 10 * std::sin(frame * 1.7);
        p.headTilt = 6 * std::sin(frame * 2.6);
    }
    p.blink = 1 - 0.8 * t;
    p.mouth = 0.5 - 0.3 * t;
    paintBoss(c, s, p, t);
}

// From lying to standing over the animation: pushing up, the crouch at frame 4, rising, then a roar.
void paintGetUp(Canvas& c, int frame, const SpriteInfo& s) {
    const double t = frameT(frame, s), tc = boss2::kDyingFrom * frameT(1, s); // the crouch at frame 4
    art::Pose crouch = standPose(0);
    crouch.bob = 12, crouch.lean = 20;
    crouch.hipFront = 55, crouch.kneeFront = 80, crouch.hipBack = 35, crouch.kneeBack = 70;
    crouch.shoulderFront = 40, crouch.elbowFront = 20;
    art::Pose pose;
    if (t < tc)
        pose = art::blend(lyingPose(0), crouch, t / tc);
    else if (t < 0.75)
        pose = art::blend(crouch, standPose(0), (t - tc) / (0.75 - tc));
    else {
        pose = standPose(0);
        const double roar = std::sin((t - 0.75) / 0.25 * 3.1416);
        pose.mouth = 0.3 + 0.7 * roar;
        pose.shoulderFront = 24 + 70 * roar, pose.shoulderBack = -18 - 50 * roar;
        pose.headTilt = -10 * roar;
    }
    pose.blink = 0;
    paintBoss(c, s, pose, 1 - 0.7 * t);
}

void paintIdle(Canvas& c, int frame, const SpriteInfo& s) { paintBoss(c, s, standPose(art::cycle(frame, s.frames))); }

// Taunting while he speaks: a fist shaken at the hero, the jaw working.
void paintTaunt(Canvas& c, int frame, const SpriteInfo& s) {
    const double phase = art::cycle(frame, s.frames);
    art::Pose p = standPose(phase);
    p.shoulderFront = 95 + 18 * std::sin(phase * 6.283), p.elbowFront = 70;
    p.mouth = 0.25 + 0.35 * std::fabs(std::sin(phase * 6.283 * 1.5));
    p.sway = 0.5 * std::sin(phase * 6.283);
    paintBoss(c, s, p);
}

} // namespace

void registerBossWorld1Art() {
    art::registerPainter("sprBoss2Dead", paintDead);
    art::registerPainter("sprBoss2GetUp", paintGetUp);
    art::registerPainter("sprBoss2Idle", paintIdle);
    art::registerPainter("sprBoss2Mask", paintIdle);
    art::registerPainter("sprBoss2Taunt", paintTaunt);
}
