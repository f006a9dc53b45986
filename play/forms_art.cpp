// The pictures of the power-up forms, the corpses, the flicker effects and the returning projectiles. The forms
// are the hero's rig with the power-up on his head (the dragon mask, the roller helmet, the mauler mask); their
// special poses hold the caught projectile, or curl him into a rolling ball.
#include <cmath>

#include "platform/art/painter.hpp"
#include "platform/art/rig.hpp"
#include "platform/art/shapes.hpp"
#include "play/powerup_forms.hpp"

namespace {

using art::Canvas;
using art::Color;

constexpr double kFacing = -1; // the hero walks left: his pictures face left
constexpr double kPi = 3.14159265358979;

const art::Palette& menuPalette() {
    return art::palette(art::Theme::Menu);
}

// Used as a template argument below, so that one painter body yields a separate plain function for
// each form, as registerPainter is given.
enum class Power { Fireball, Roll, Hammer };

// Starts from the hero's own look and changes the hat alone, so a change to the hero's body or
// colours carries over to the three forms.
art::Look lookOf(Power power) {
    art::Look look = art::heroLook();
    switch (power) {
    case Power::Fireball: // the dragon mask: a red-green horned helmet
        look.hat = art::Hat::Helmet;
        look.hatColor = Color::hex(0x3aa84a);
        look.hatBand = Color::hex(0xe8503a);
        break;
    case Power::Roll: // the roller helmet
        look.hat = art::Hat::Helmet;
        look.hatColor = Color::hex(0x3a8ee8);
        look.hatBand = Color::hex(0xffffff);
        break;
    case Power::Hammer: // the mauler mask: iron grey
        look.hat = art::Hat::Helmet;
        look.hatColor = Color::hex(0x8a8c9a);
        look.hatBand = Color::hex(0x4a3a48);
        break;
    }
    return look;
}

// The radius swings by 8 percent over one sine wave as phase goes from 0 to 1: with r 10 it is
// 10.8 at phase 0.25 and 9.2 at 0.75. The smaller core is drawn second and sits a little up and
// left.
void paintFireballAt(Canvas& c, double cx, double cy, double r, double phase, bool lit) {
    art::paintGlow(c, cx, cy, r * 1.8, lit ? Color::hex(0xfff0a0, 200) : Color::hex(0xff8a2a, 140));
    const double flicker = 1 + 0.08 * std::sin(phase * 2 * kPi);
    c.circle(cx, cy, r * flicker, lit ? Color::hex(0xffd23a) : Color::hex(0xe8503a));
    c.circle(cx - r * 0.15, cy - r * 0.15, r * 0.6 * flicker, lit ? Color::hex(0xffffff) : Color::hex(0xffb02a));
}

// Draws the hammer around its own origin and lets the transform place it: turned first, then
// moved, so it turns about (cx, cy). With size 26 the head is 17.68 wide, and the handle runs from
// 2.6 above the centre to 13.52 below it. The head is painted after the handle to cover its top
// end.
void paintHammerAt(Canvas& c, double cx, double cy, double size, double angleDegrees, bool lit) {
    const art::Affine keep = c.transform;
    c.transform = art::Affine::rotate(angleDegrees).then(art::Affine::translate(cx, cy));
    c.roundRect(-size * 0.08, -size * 0.1, size * 0.16, size * 0.62, size * 0.05, Color::hex(0x8a5a2a));
    c.roundRect(-size * 0.34, -size * 0.36, size * 0.68, size * 0.3, size * 0.06,
                lit ? Color::hex(0xd8e0f0) : Color::hex(0x7a7c8a));
    c.rect(-size * 0.34, -size * 0.36, size * 0.68, size * 0.06, Color::hex(0xffffff, lit ? 200 : 90));
    // The caller's transform has to come back, or what it draws next would be turned and shifted
    // with the hammer.
    c.transform = keep;
}

// The character stands on the row just below the mask: a bboxBottom of 79 puts the ground at 80.
// The other poses use the same ground line, which keeps the feet level when the sprite changes.
void paintForm(Canvas& c, const eng::SpriteInfo& s, Power power, const art::Pose& pose) {
    art::paintCharacter(c, lookOf(power), pose, s.xorigin, s.bboxBottom + 1, kFacing);
    art::finish(c, menuPalette());
}

template <Power P> void paintWalk(Canvas& c, int frame, const eng::SpriteInfo& s) {
    paintForm(c, s, P, art::walkPose(art::cycle(frame, s.frames)));
}
// The jump takes 1 minus the cycle value, so its pose runs the opposite way to those of the walk
// and the fall.
template <Power P> void paintJump(Canvas& c, int frame, const eng::SpriteInfo& s) {
    paintForm(c, s, P, art::jumpPose(1 - art::cycle(frame, s.frames)));
}
template <Power P> void paintFall(Canvas& c, int frame, const eng::SpriteInfo& s) {
    paintForm(c, s, P, art::fallPose(art::cycle(frame, s.frames)));
}

// The catch pose: the front arm reaches out and the caught projectile settles in the hand.
template <Power P> void paintCatch(Canvas& c, int frame, const eng::SpriteInfo& s) {
    // t drives arm and projectile together. At 0.5 the shoulder is at 80 and the elbow at 20,
    // while a fireball has shrunk from radius 7 to 5.5 and a hammer has turned from -30 degrees to
    // 0.
    const double t = art::cycle(frame, s.frames);
    art::Pose pose = art::idlePose(t);
    pose.shoulderFront = 95 - 30 * t;
    pose.elbowFront = 10 + 20 * t;
    pose.lean = 6;
    const art::Look look = lookOf(P);
    art::paintCharacter(c, look, pose, s.xorigin, s.bboxBottom + 1, kFacing);
    // Needs the same look, pose, origin, ground and facing as the paintCharacter call above, or
    // the projectile would float beside the hand.
    const art::Point hand = art::frontHand(look, pose, s.xorigin, s.bboxBottom + 1, kFacing);
    art::finish(c, menuPalette());
    // Drawn after finish(), so the projectile lies over the hand and is left out of that pass.
    if (P == Power::Hammer)
        paintHammerAt(c, hand.x, hand.y - 6, 26, -30 + 60 * t, true);
    else
        paintFireballAt(c, hand.x, hand.y, 7 - 3 * t, t, true);
}

// The roll: the hero curled into a ball under his helmet, turning over the frames.
void paintRoll(Canvas& c, int frame, const eng::SpriteInfo& s) {
    // The mask rows are inclusive, hence the + 1. With a top of 40 and a bottom of 79 the radius
    // is 20 and the centre is at y 60, so the ball rests on the ground line of the standing poses.
    const double r = (s.bboxBottom - s.bboxTop + 1) / 2.0;
    const double cx = s.xorigin, cy = s.bboxBottom + 1 - r;
    const double turn = -360 * art::cycle(frame, s.frames);
    const art::Look look = lookOf(Power::Roll);
    c.circle(cx, cy, r, look.body);
    // Three spokes 120 degrees apart make the turning visible on a plain round body. The angle
    // falls as the cycle value grows, which on a canvas with y downward turns them anticlockwise,
    // as a ball rolling left does.
    for (int k = 0; k < 3; ++k) {
        const double a = (turn + k * 120) * kPi / 180;
        c.line(cx, cy, cx + std::cos(a) * r * 0.9, cy + std::sin(a) * r * 0.9, 3, look.trim);
    }
    c.fill(art::Path().pie(cx, cy, r, r, turn - 80, turn + 80), look.hatColor);
    c.circle(cx, cy, r * 0.25, look.legs);
    art::finish(c, menuPalette());
}

// The corpse lies on its back with the power-up beside it.
template <Power P> void paintCorpse(Canvas& c, int, const eng::SpriteInfo& s) {
    // The bare hero look, not lookOf(P): the power-up has come off and is painted apart from him.
    art::Look look = art::heroLook();
    art::Pose pose = art::fallenPose();
    pose.blink = 1;
    // Moved 6 to the left to leave room for the power-up at the right edge of the mask.
    art::paintCharacter(c, look, pose, s.xorigin - 6, s.bboxBottom + 1, kFacing);
    art::finish(c, menuPalette());
    const double ix = s.bboxRight - 12, iy = s.bboxBottom - 10;
    const Color helmet = lookOf(P).hatColor;
    if (P == Power::Hammer) {
        paintHammerAt(c, ix, iy, 22, 70, false);
    } else {
        // A half dome of radius 11 with its band below; the band is 22 wide so that both ends meet
        // the rim.
        c.fill(art::Path().pie(ix, iy + 4, 11, 10, 180, 360), helmet);
        c.rect(ix - 11, iy + 2, 22, 3, lookOf(P).hatBand);
    }
}

// The effects: frame 0 the hero's white silhouette, frame 1 the power-up's glow around it.
void paintEffect(Canvas& c, int frame, const eng::SpriteInfo& s, Color glow) {
    const double cx = s.width / 2.0, cy = s.height / 2.0;
    art::paintGlow(c, cx, cy, s.width * 0.5, frame == 0 ? Color::hex(0xffffff, 150) : glow);
    for (int k = 0; k < 6; ++k) {
        // Six stars 60 degrees apart. Frame 1 adds 30 degrees, so its stars fall into the gaps of
        // frame 0 and the random flicker between the two frames seems to sparkle.
        const double a = (k * 60 + frame * 30) * kPi / 180;
        art::paintStar(c, cx + std::cos(a) * s.width * 0.36, cy + std::sin(a) * s.height * 0.36, 6,
                       Color::hex(0xffffff, 220), k * 15.0);
    }
    art::paintCharacter(c, art::heroLook(), art::idlePose(0), cx, s.height - 12, kFacing);
    // Has to follow the character, because it is the tint that turns the painted hero into a
    // silhouette.
    if (frame == 0) c.tint(Color::hex(0xffffff), 0.85);
    art::finish(c, menuPalette(), 0);
}
void paintGiveBack(Canvas& c, int frame, const eng::SpriteInfo& s) {
    paintEffect(c, frame, s, Color::hex(0x3a8ee8, 170));
}
void paintRevive(Canvas& c, int frame, const eng::SpriteInfo& s) {
    paintEffect(c, frame, s, Color::hex(0xffd23a, 170));
}

template <bool Lit> void paintFireball(Canvas& c, int frame, const eng::SpriteInfo& s) {
    paintFireballAt(c, s.xorigin, s.yorigin, s.width * 0.3, art::cycle(frame, s.frames), Lit);
}

// The glint over a lit projectile: a four-pointed star that turns.
void paintBlink(Canvas& c, int frame, const eng::SpriteInfo& s) {
    art::paintStar(c, s.xorigin, s.yorigin, s.width * 0.45, Color::hex(0xffffff, 170), frame * 45.0);
}

// The glow goes down first so that it stays behind the hammer. The frame is ignored: each frame
// shows the hammer upright.
template <bool Lit> void paintHammer(Canvas& c, int, const eng::SpriteInfo& s) {
    if (Lit) art::paintGlow(c, s.xorigin, s.yorigin, s.width * 0.5, Color::hex(0xfff0a0, 150));
    paintHammerAt(c, s.xorigin, s.yorigin, s.width * 0.7, 0, Lit);
    art::finish(c, menuPalette());
}

// Fills the mask box exactly. Both edges belong to the box, so a left of 8 and a right of 39 make
// 32 columns.
void paintRollMask(Canvas& c, int, const eng::SpriteInfo& s) {
    c.rect(s.bboxLeft, s.bboxTop, s.bboxRight - s.bboxLeft + 1, s.bboxBottom - s.bboxTop + 1, Color::hex(0x40c0ff, 90));
}

} // namespace

// Ties each painter to a sprite by name, so a renamed sprite needs its string changed here too.
// ObjPlayerDead::create picks among the three corpse pictures by world, with the fireball one for
// worlds other than 2 and 3.
void registerFormsArt() {
    art::registerPainter("sprPlayerWalkPowerup1", paintWalk<Power::Fireball>);
    art::registerPainter("sprPlayerJumpPowerup1", paintJump<Power::Fireball>);
    art::registerPainter("sprPlayerFallPowerup1", paintFall<Power::Fireball>);
    art::registerPainter("sprPlayerShootReversePowerup1", paintCatch<Power::Fireball>);
    art::registerPainter("sprPlayerWalkPowerupCrouch", paintWalk<Power::Roll>);
    art::registerPainter("sprPlayerJumpPowerupCrouch", paintJump<Power::Roll>);
    art::registerPainter("sprPlayerFallPowerupCrouch", paintFall<Power::Roll>);
    art::registerPainter("sprPlayerRollPowerupCrouch", paintRoll);
    art::registerPainter("sprPlayerWalkPowerupHammer", paintWalk<Power::Hammer>);
    art::registerPainter("sprPlayerJumpPowerupHammer", paintJump<Power::Hammer>);
    art::registerPainter("sprPlayerFallPowerupHammer", paintFall<Power::Hammer>);
    art::registerPainter("sprPlayerShootReversePowerupHammer", paintCatch<Power::Hammer>);
    art::registerPainter("sprPlayerRollMask", paintRollMask);
    art::registerPainter("sprPlayerDeadFireball", paintCorpse<Power::Fireball>);
    art::registerPainter("sprPlayerDeadCrouch", paintCorpse<Power::Roll>);
    art::registerPainter("sprPlayerDeadHammer", paintCorpse<Power::Hammer>);
    art::registerPainter("sprPlayerPowerup", paintGiveBack);
    art::registerPainter("sprPlayerPowerDown", paintRevive);
    art::registerPainter("sprBoss1Bullet", paintFireball<false>);
    art::registerPainter("sprFireballLightUp", paintFireball<true>);
    art::registerPainter("sprFireballBlink", paintBlink);
    art::registerPainter("sprPlayerHammer1", paintHammer<false>);
    art::registerPainter("sprPlayerHammer1LightUp", paintHammer<true>);
}
