// The squid trooper on the character rig (flying, dying, its corpse), the squid lord in its robot suit
// (standing, shooting, being wrecked, the wreck re-assembling), the suit's mask and the laser ball; each in the
// alien world's colours and in the western dress.
#include <algorithm>
#include <cmath>

#include "content/family_art.hpp"
#include "platform/art/painter.hpp"
#include "platform/art/rig.hpp"
#include "platform/art/shapes.hpp"
#include "platform/engine/real.hpp"

namespace {

using art::Canvas;
using eng::SpriteInfo;

constexpr double kSquidSize = 0.66;
constexpr double kFacingLeft = -1;

bool isWestern(const SpriteInfo& s) { return s.name.find("Western") != std::string::npos; }
art::Theme themeOf(const SpriteInfo& s) { return isWestern(s) ? art::Theme::Western : art::Theme::Alien; }
double lastFrameT(int frame, const SpriteInfo& s) { return frame / static_cast<double>(std::max(1, s.frames - 1)); }

art::Look squid(const SpriteInfo& s) {
    art::Look look = art::squidLook();
    if (isWestern(s)) look = art::westernLook(look);
    look.size = kSquidSize;
    return look;
}

void paintSquid(Canvas& c, const SpriteInfo& s, const art::Pose& pose) {
    art::paintCharacter(c, squid(s), pose, s.xorigin, s.bboxBottom - 2, kFacingLeft);
    art::finish(c, art::palette(themeOf(s)));
}

// Hovering: the tentacles sway and the body bobs over one loop.
void paintTrooperFly(Canvas& c, int frame, const SpriteInfo& s) {
    const double phase = art::cycle(frame, s.frames);
    art::Pose pose = art::jumpPose(0.5);
    pose.bob = std::sin(phase * 2 * eng::kPi) * 3;
    pose.sway = std::sin(phase * 2 * eng::kPi);
    pose.phase = phase;
    paintSquid(c, s, pose);
}

void paintTrooperDie(Canvas& c, int frame, const SpriteInfo& s) {
    const double t = lastFrameT(frame, s);
    art::Pose pose = art::blend(art::hurtPose(1), art::fallenPose(), t);
    pose.blink = t;
    pose.mouth = 1 - t;
    paintSquid(c, s, pose);
}

void paintTrooperCorpse(Canvas& c, int, const SpriteInfo& s) {
    art::Pose pose = art::fallenPose();
    pose.blink = 1;
    paintSquid(c, s, pose);
}

// The lord's robot suit, drawn facing right (the game mirrors it to face the player on its left). `wreck` 0 is
// the whole suit, 1 a heap of plates; `flash` lights the gun's muzzle.
void paintLord(Canvas& c, const SpriteInfo& s, double bob, double wreck, double flash) {
    const art::Palette& p = art::palette(themeOf(s));
    const bool west = isWestern(s);
    const art::Color metal = west ? art::Color::hex(0xa8743e) : art::Color::hex(0x8a96a8);
    const art::Color dark = art::darken(metal, 0.35);
    const double cx = s.xorigin, foot = s.bboxBottom + 1;
    const double drop = wreck * 44; // the plates fall toward the ground as it breaks
    const double spread = wreck * 14;
    // Legs.
    c.roundRect(cx - 22 - spread, foot - 24, 15, 24, 4, art::Paint::solid(dark));
    c.roundRect(cx + 7 + spread, foot - 24, 15, 24, 4, art::Paint::solid(dark));
    // The body box, with the squid looking out of the window in its chest.
    const double bodyTop = foot - 96 + bob + drop;
    const double bodyHeight = 74 - wreck * 30;
    c.fill(art::Path().roundRect(cx - 27, bodyTop, 54, bodyHeight, 9),
           art::Paint::linear({cx, bodyTop}, art::lighten(metal, 0.2), {cx, bodyTop + bodyHeight}, dark));
    const art::Look look = squid(s);
    const double headY = bodyTop + 34 - wreck * 10;
    c.circle(cx, headY, 15, art::Color::hex(0x1c2230));
    c.circle(cx, headY + 2, 12, look.body);
    c.circle(cx + 1, headY, 3.5, art::kWhite);
    c.circle(cx + 9, headY, 3.5, art::kWhite);
    c.circle(cx + 2, headY, 1.6, look.eyes);
    c.circle(cx + 10, headY, 1.6, look.eyes);
    c.circle(cx - 14, bodyTop + bodyHeight - 12, 4, west ? art::Color::hex(0xffd23a) : p.accent);
    if (west) c.fill(art::Path().polygon({{cx - 8, bodyTop + 2}, {cx - 2, bodyTop - 14}, {cx + 2, bodyTop + 2}}),
                     art::Paint::solid(art::Color::hex(0xf2e6c8)));
    // The cannon on its shoulder, at the height where the balls fly in.
    const double cannonY = s.yorigin - 48 + drop * 0.8;
    c.roundRect(cx + 8 + spread, cannonY - 6, 36 - wreck * 16, 12, 5, art::Paint::solid(dark));
    c.rect(cx + 40 + spread - wreck * 16, cannonY - 4, 4, 8, art::Paint::solid(art::Color::hex(0x1c2230)));
    art::finish(c, p);
    if (wreck < 0.5) c.circle(cx, headY, 15 * (1 - wreck), art::Color::hex(0xd8f0ff, 70));
    if (flash > 0) art::paintGlow(c, cx + 46, cannonY, 9 + 8 * flash, art::Color::hex(0xff5aa0, 220));
    for (int k = 0; wreck > 0 && k < 4; ++k)
        art::paintPuff(c, cx - 20 + k * 13, foot - 12 - wreck * (8 + k * 5), 4 + 3 * wreck,
                       art::Color::hex(0x5a5058, static_cast<std::uint8_t>(170 * wreck)), k + 3);
}

void paintLordStand(Canvas& c, int frame, const SpriteInfo& s) {
    paintLord(c, s, std::sin(art::cycle(frame, s.frames) * 2 * eng::kPi) * 2, 0, 0);
}

void paintLordShoot(Canvas& c, int frame, const SpriteInfo& s) {
    paintLord(c, s, 0, 0, 1 - lastFrameT(frame, s));
}

// Being wrecked: the last frame is the wreck.
void paintLordDie(Canvas& c, int frame, const SpriteInfo& s) { paintLord(c, s, 0, lastFrameT(frame, s), 0); }

// The wreck re-assembling: frame 0 is the wreck, the last frame almost whole.
void paintLordReassemble(Canvas& c, int frame, const SpriteInfo& s) {
    paintLord(c, s, 0, 1 - lastFrameT(frame, s) * 0.9, 0);
}

// The suit's collision mask: its body's outline, seen only in the editor's debug views.
void paintLordMask(Canvas& c, int, const SpriteInfo& s) {
    c.roundRect(s.bboxLeft, s.bboxTop, s.bboxRight - s.bboxLeft + 1, s.bboxBottom - s.bboxTop + 1, 10,
                art::Color::hex(0xff5aa0, 80));
}

// A pulsing ball of laser light with a bright core and a short tail behind it.
void paintBall(Canvas& c, int frame, const SpriteInfo& s) {
    const double pulse = std::sin(art::cycle(frame, s.frames) * 2 * eng::kPi);
    const double cx = s.width / 2.0, cy = s.height / 2.0;
    const art::Color hue = isWestern(s) ? art::Color::hex(0xffa03a) : art::Color::hex(0xff3a8a);
    art::paintGlow(c, cx, cy, 14 + pulse, art::Color(hue.r, hue.g, hue.b, 150));
    c.ellipse(cx + 3, cy, 9, 6, art::Color(hue.r, hue.g, hue.b, 120));
    c.circle(cx, cy, 7 + pulse * 0.8, hue);
    c.circle(cx - 1.5, cy - 1.5, 3.5, art::Color::hex(0xfff0f8));
}

} // namespace

void registerSquidArt() {
    for (const char* suffix : {"", "Western"}) {
        const std::string w = suffix;
        art::registerPainter("sprSquidBasicFly" + w, paintTrooperFly);
        art::registerPainter("sprSquidBasicDie1" + w, paintTrooperDie);
        art::registerPainter("sprSquidBasicDie2" + w, paintTrooperCorpse);
        art::registerPainter("sprSquidCyborgFly" + w, paintLordStand);
        art::registerPainter("sprSquidCyborgShoot" + w, paintLordShoot);
        art::registerPainter("sprSquidCyborgDie1" + w, paintLordDie);
        art::registerPainter("sprSquidCyborgDie2" + w, paintLordReassemble);
        art::registerPainter("sprSquidCyborgMask" + w, paintLordMask);
        art::registerPainter("sprSquidBall1" + w, paintBall);
    }
}
