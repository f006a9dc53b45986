// The penguin soldier on the character rig (walking, falling over, lying, his ashes), the commando's craft and
// its explosion forwards and backwards; each in the snow world's colours and in the western dress.
#include <algorithm>
#include <cmath>
#include <string_view>

#include "content/family_art.hpp"
#include "platform/art/painter.hpp"
#include "platform/art/rig.hpp"
#include "platform/art/shapes.hpp"
#include "platform/engine/real.hpp"

namespace {

using art::Canvas;
using eng::SpriteInfo;

constexpr double kPenguinSize = 0.72;
constexpr double kFacingLeft = -1;

bool isWestern(const SpriteInfo& s) { return s.name.find("Western") != std::string::npos; }
art::Theme themeOf(const SpriteInfo& s) { return isWestern(s) ? art::Theme::Western : art::Theme::Snow; }

art::Look penguin(const SpriteInfo& s) {
    art::Look look = art::penguinLook();
    if (isWestern(s)) {
        look = art::westernLook(look);
        look.beard = true; // the bearded soldier of the west
    }
    look.size = kPenguinSize;
    return look;
}

double lastFrameT(int frame, const SpriteInfo& s) { return frame / static_cast<double>(std::max(1, s.frames - 1)); }

void paintPenguin(Canvas& c, const SpriteInfo& s, const art::Pose& pose) {
    const double lyingShift = 10 * pose.lying, lyingLift = 6 * pose.lying;
    art::paintCharacter(c, penguin(s), pose, s.xorigin - lyingShift, s.bboxBottom + 1 - lyingLift, kFacingLeft);
    art::finish(c, art::palette(themeOf(s)));
}

void paintSoldierWalk(Canvas& c, int frame, const SpriteInfo& s) {
    paintPenguin(c, s, art::walkPose(art::cycle(frame, s.frames)));
}

// Hit, then on his back: the last frame is his dead pose.
void paintSoldierDie(Canvas& c, int frame, const SpriteInfo& s) {
    const double t = lastFrameT(frame, s);
    art::Pose pose = art::blend(art::hurtPose(1), art::fallenPose(), t);
    pose.blink = t;
    pose.mouth = 1 - t;
    paintPenguin(c, s, pose);
}

void paintSoldierCorpse(Canvas& c, int, const SpriteInfo& s) {
    art::Pose pose = art::fallenPose();
    pose.blink = 1;
    paintPenguin(c, s, pose);
}

// A heap of purple-grey ashes, with embers and a curl of smoke.
void paintSoldierAshes(Canvas& c, int frame, const SpriteInfo& s) {
    const double phase = art::cycle(frame, s.frames);
    const double floor = s.bboxBottom + 1;
    c.ellipse(s.xorigin, floor - 7, 21, 8, art::Color::hex(0x48404e));
    c.ellipse(s.xorigin + 3, floor - 12, 12, 6, art::Color::hex(0x6c6474));
    c.circle(s.xorigin - 7, floor - 9, 2, art::Color::hex(0xff8a2a, 200));
    art::finish(c, art::palette(art::Theme::Snow), 1);
    for (int k = 0; k < 3; ++k) {
        const double rise = std::fmod(phase + k / 3.0, 1.0);
        art::paintPuff(c, s.xorigin + std::sin((rise + k) * 5) * 4, floor - 18 - rise * 20, 3 + rise * 3,
                       art::Color::hex(0xa09aa8, static_cast<std::uint8_t>(150 * (1 - rise))), k + 1);
    }
}

// The commando's little aircraft: a round fuselage with a penguin in the cockpit and a spinning propeller in
// front (the craft flies left).
void paintCraftBody(Canvas& c, const SpriteInfo& s, double propellerPhase, double wholeness = 1) {
    const art::Palette& p = art::palette(themeOf(s));
    const bool west = isWestern(s);
    const double cx = s.xorigin, cy = s.yorigin + 4;
    const art::Color hull = west ? art::Color::hex(0xb0713a) : art::Color::hex(0x7a5ab8);
    const art::Color wing = art::darken(hull, 0.25);
    // Wings and tail.
    c.fill(art::Path().polygon({{cx - 6, cy + 4}, {cx + 22, cy + 4}, {cx + 30, cy + 16}, {cx - 2, cy + 12}}),
           art::Paint::solid(wing));
    c.fill(art::Path().polygon({{cx + 26, cy - 6}, {cx + 36, cy - 20}, {cx + 40, cy - 18}, {cx + 36, cy}}),
           art::Paint::solid(wing));
    c.ellipse(cx + 2, cy, 34, 14,
              art::Paint::linear({cx, cy - 14}, art::lighten(hull, 0.25), {cx, cy + 14}, art::darken(hull, 0.2)));
    c.ellipse(cx + 2, cy + 4, 24, 5, art::Color::hex(0xffd23a));
    // The pilot: a penguin's head under the canopy, goggles on.
    art::Look pilot = art::penguinLook();
    if (west) pilot = art::westernLook(pilot);
    c.circle(cx - 2, cy - 16, 10, pilot.body);
    c.ellipse(cx - 6, cy - 14, 5, 6, art::kWhite);
    c.circle(cx - 7, cy - 18, 3.2, art::Color::hex(0x9fd0ff));
    c.circle(cx - 7, cy - 18, 1.4, pilot.eyes);
    c.fill(art::Path().polygon({{cx - 11, cy - 14}, {cx - 18, cy - 12}, {cx - 11, cy - 10}}),
           art::Paint::solid(art::Color::hex(0xffa62a)));
    c.ellipse(cx - 4, cy - 18, 16, 13, art::Color::hex(0xd8f0ff, 90));
    // The propeller at the nose, seen edge-on: its blades shorten and grow as it turns.
    const double nose = cx - 32;
    c.circle(nose, cy, 4, p.stoneDark);
    const double blade = 16 * std::fabs(std::cos(propellerPhase * 2 * eng::kPi));
    c.line(nose - 1, cy - blade, nose - 1, cy + blade, 3, art::Color::hex(0x3a3a46, 220));
    art::finish(c, p);
    if (wholeness < 1) c.tint(art::Color::hex(0x303030), (1 - wholeness) * 0.6);
}

void paintCraft(Canvas& c, int frame, const SpriteInfo& s) { paintCraftBody(c, s, art::cycle(frame, s.frames)); }

// An explosion at `t` (0 the first flash .. 1 the last smoke): a flash, a fireball that grows and darkens into
// smoke, and pieces of the craft flying apart.
void paintBlast(Canvas& c, const SpriteInfo& s, double t) {
    const double cx = s.width / 2.0, cy = s.height / 2.0;
    const double reach = std::min(cx, cy) - 4;
    const bool west = isWestern(s);
    if (t < 0.35) art::paintGlow(c, cx, cy, reach * (0.5 + t), art::Color::hex(0xfff2a0, 200));
    for (int k = 0; k < 7; ++k) {
        const double angle = k * 2 * eng::kPi / 7 + 0.4;
        const double dist = reach * (0.15 + 0.55 * t);
        const double r = reach * (0.28 + 0.2 * std::sin(k * 1.7)) * (0.6 + 0.6 * t);
        const art::Color fire = art::mix(art::Color::hex(0xffb02a), art::Color::hex(0x5a5058), std::min(1.0, t * 1.3));
        art::paintPuff(c, cx + std::cos(angle) * dist, cy + std::sin(angle) * dist, r,
                       art::Color(fire.r, fire.g, fire.b, static_cast<std::uint8_t>(255 * (1 - 0.6 * t))), k + 1);
    }
    const art::Color shard = west ? art::Color::hex(0xb0713a) : art::Color::hex(0x7a5ab8);
    for (int k = 0; k < 5; ++k) {
        const double angle = k * 2 * eng::kPi / 5;
        const double dist = reach * (0.2 + 0.75 * t);
        c.rect(cx + std::cos(angle) * dist - 3, cy + std::sin(angle) * dist - 3, 6, 5, art::Paint::solid(shard));
    }
    art::finish(c, art::palette(themeOf(s)), 1);
}

void paintExplosion(Canvas& c, int frame, const SpriteInfo& s) { paintBlast(c, s, lastFrameT(frame, s)); }

// Played backwards: frame 0 is the last smoke; the pieces gather until the craft shows through the fire.
void paintExplosionReverse(Canvas& c, int frame, const SpriteInfo& s) {
    const double t = 1 - lastFrameT(frame, s);
    if (t < 0.4) paintCraftBody(c, s, 0, 1 - t);
    paintBlast(c, s, 0.25 + 0.75 * t);
}

} // namespace

void registerPenguinArt() {
    for (const char* suffix : {"", "Western"}) {
        const std::string w = suffix;
        art::registerPainter("sprEnemy1Walk" + w, paintSoldierWalk);
        art::registerPainter("sprEnemy1Die" + w, paintSoldierDie);
        art::registerPainter("sprEnemy1Die2" + w, paintSoldierCorpse);
        art::registerPainter("sprPenguinCyborgFly" + w, paintCraft);
        art::registerPainter("sprExplosion1" + w, paintExplosion);
        art::registerPainter("sprExplosion1Reverse" + w, paintExplosionReverse);
    }
    art::registerPainter("sprEnemy1Ashes", paintSoldierAshes);
}
