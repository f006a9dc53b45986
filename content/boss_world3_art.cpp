// The world-3 boss's pictures: the invader, a green squid with violet spots, sits under the glass dome of its
// violet saucer armour, tentacles hanging beneath and a cannon under the rear of the hull. Drawn facing right
// (the game mirrors it); every pose shares the saucer so that the changes of picture never jump. Also its
// missile (nose to the left: the game mirrors and turns it), the flash of a shot and the revived boss's gloat.
#include <cmath>

#include "content/boss_world3.hpp"
#include "platform/art/painter.hpp"
#include "platform/art/shapes.hpp"
#include "platform/engine/real.hpp"

void registerWorld3BackdropArt();

namespace {

using art::Canvas;
using art::Color;
using art::Paint;
using art::Path;
using eng::SpriteInfo;

const Color kHullLight = Color::hex(0xb48ae0);
const Color kHull = Color::hex(0x7a4eb4);
const Color kHullDark = Color::hex(0x3a2266);
const Color kSkin = Color::hex(0x6fe07a);
const Color kSkinDark = Color::hex(0x2f9a56);
const Color kSpot = Color::hex(0xa04ad8);
const Color kGlass = Color::hex(0x9ff8ff, 90);
const Color kLightOn = Color::hex(0x9cff3a);
const Color kLightOff = Color::hex(0x3a6a2a);
const Color kAngry = Color::hex(0xff4a6a);
const Color kCoinGold = Color::hex(0xffd23a);

double wave(double phase, double shift = 0) { return std::sin((phase + shift) * 2 * eng::kPi); }

// What a picture of the invader shows.
struct InvaderPose {
    double phase = 0;     // 0..1 through the loop
    double tilt = 0;      // degrees, the whole saucer (the crash)
    double tentacleLift = 0; // 0 hanging .. 1 spread out to the sides (catching coins)
    double mouth = 0.2;   // 0 shut .. 1 wide open
    double eyes = 1;      // 1 open, 0 crossed out (dead)
    bool angry = false;   // brows down, lights red (aiming)
    double cannonGlow = 0; // 0..1 at the muzzle
    double hatchGlow = 0;  // 0..1 under the hull (taking a missile back)
    double coinGlow = 0;   // 0..1 a golden pull under the saucer
    bool cracked = false;  // the dome broken (dead)
};

void paintTentacles(Canvas& c, const InvaderPose& p) {
    for (int k = 0; k < 6; ++k) {
        const double side = (k - 2.5) / 2.5; // -1 .. 1 across the hull
        const double rootX = side * 52, rootY = 52;
        const double swing = wave(p.phase, k * 0.17) * 7 * (p.eyes > 0 ? 1 : 0.2);
        const double spread = p.tentacleLift * side * 46;
        const double lift = p.tentacleLift * 34 * std::fabs(side);
        const double length = p.eyes > 0 ? 50 : 34;
        std::vector<art::Point> line = {{rootX, rootY},
                                        {rootX + side * 8 + swing * 0.5 + spread * 0.4, rootY + length * 0.45 - lift * 0.3},
                                        {rootX + side * 14 + swing + spread, rootY + length - lift}};
        c.fill(Path().taper(line, 13, 4), Paint::linear({0, rootY}, kSkin, {0, rootY + length}, kSkinDark));
        // Suckers along the underside.
        c.circle(line[1].x, line[1].y + 3, 2.2, Color::hex(0xd8ffd0));
    }
}

void paintSquid(Canvas& c, const InvaderPose& p) {
    const double bob = wave(p.phase) * 2;
    // The mantle: a tall head with a point at the top, inside the dome.
    const double top = -66 + bob;
    c.fill(Path().moveTo(0, top).quadTo(34, top + 18, 30, 8 + bob).lineTo(-30, 8 + bob).quadTo(-34, top + 18, 0, top)
               .close(),
           Paint::linear({-30, top}, kSkin, {30, 8}, kSkinDark));
    // Violet spots.
    c.circle(-14, top + 22, 5, kSpot);
    c.circle(12, top + 16, 4, kSpot);
    c.circle(18, top + 34, 3, kSpot);
    c.circle(-20, top + 40, 3, kSpot);
    // The eyes: big, one larger than the other.
    const double ey = -20 + bob;
    for (int side = -1; side <= 1; side += 2) {
        const double ex = side * 12 + 3, r = side < 0 ? 9 : 11;
        c.circle(ex, ey, r, Color::hex(0xfbfff0));
        if (p.eyes > 0) {
            c.circle(ex + 3, ey + 1, r * 0.5, Color::hex(0x1a1028));
            c.circle(ex + 1, ey - 2, r * 0.18, Color::hex(0xffffff));
        } else {
            c.line(ex - 5, ey - 5, ex + 5, ey + 5, 2.5, Color::hex(0x1a1028));
            c.line(ex - 5, ey + 5, ex + 5, ey - 5, 2.5, Color::hex(0x1a1028));
        }
        if (p.angry) c.line(ex - 9, ey - r - 2 + side * 3, ex + 9, ey - r - 2 - side * 3, 3.5, kSkinDark);
    }
    // The grin.
    const double my = -2 + bob, open = 2 + p.mouth * 9;
    c.fill(Path().moveTo(-13, my).quadTo(3, my + open * 2, 18, my).quadTo(3, my + open * 0.6, -13, my).close(),
           Color::hex(0x2a0f30));
}

void paintInvader(Canvas& c, const SpriteInfo& s, const InvaderPose& p) {
    c.transform = art::Affine::rotate(p.tilt).then(art::Affine::translate(s.xorigin, s.yorigin));
    paintTentacles(c, p);
    // The lower hull and the cannon under its rear.
    c.fill(Path().ellipse(0, 46, 70, 20), Paint::linear({0, 30}, kHull, {0, 66}, kHullDark));
    c.roundRect(-31, 54, 14, 26, 4, Paint::linear({-31, 0}, Color::hex(0x8a96a8), {-17, 0}, Color::hex(0x3a4256)));
    c.rect(-34, 74, 20, 6, Color::hex(0x2a2044));
    if (p.cannonGlow > 0) art::paintGlow(c, -24, 82, 8 + p.cannonGlow * 12, kLightOn.withAlpha(0.3 + p.cannonGlow * 0.6));
    if (p.hatchGlow > 0) art::paintGlow(c, 8, 62, 14 + p.hatchGlow * 16, Color::hex(0xff9a3a, 220));
    if (p.coinGlow > 0) art::paintGlow(c, 0, 70, 26 + p.coinGlow * 18, kCoinGold.withAlpha(0.25 + p.coinGlow * 0.35));
    // The squid, then the saucer's disc in front of its lower half.
    paintSquid(c, p);
    c.fill(Path().ellipse(0, 26, 114, 26), Paint::linear({0, 2}, kHullLight, {0, 52}, kHullDark));
    c.fill(Path().ellipse(0, 20, 100, 12), Paint::linear({0, 8}, art::lighten(kHullLight, 0.2), {0, 32}, kHull));
    // The rim's lights chase round; red while it aims.
    for (int k = 0; k < 9; ++k) {
        const double a = (k / 8.0 - 0.5) * 0.9 * eng::kPi;
        const double lx = std::sin(a) * 104, ly = 30 + std::cos(a) * 12;
        const bool on = (k + static_cast<int>(p.phase * 6)) % 3 == 0;
        const Color light = p.angry ? kAngry : (on ? kLightOn : kLightOff);
        c.circle(lx, ly, 5, light);
        if (on || p.angry) art::paintGlow(c, lx, ly, 10, light.withAlpha(0.4));
    }
    // The glass dome over the squid, with a shine; cracked once it has crashed.
    c.fill(Path().moveTo(-64, 18).quadTo(-66, -82, 0, -84).quadTo(66, -82, 64, 18).close(), kGlass);
    c.fill(Path().moveTo(-46, -30).quadTo(-40, -66, -12, -74).quadTo(-34, -58, -38, -26).close(),
           Color::hex(0xffffff, 120));
    if (p.cracked) {
        c.fill(Path().polyline({{14, -80}, {22, -58}, {10, -44}, {26, -26}}, 2.5), Color::hex(0xffffff, 200));
        c.fill(Path().polyline({{22, -58}, {40, -52}}, 2), Color::hex(0xffffff, 200));
    }
    c.transform = {};
    art::finish(c, art::palette(art::Theme::Alien));
}


void paintDead(Canvas& c, int, const SpriteInfo& s) {
    InvaderPose p;
    p.tilt = 14;
    p.eyes = 0;
    p.mouth = 0.6;
    p.cracked = true;
    paintInvader(c, s, p);
}

void paintIdle(Canvas& c, int frame, const SpriteInfo& s) {
    InvaderPose p;
    p.phase = art::cycle(frame, s.frames);
    paintInvader(c, s, p);
}

void paintHit(Canvas& c, int frame, const SpriteInfo& s) {
    InvaderPose p;
    p.phase = art::cycle(frame, s.frames);
    p.angry = true;
    p.mouth = 0;
    p.cannonGlow = 0.4 + 0.6 * p.phase;
    paintInvader(c, s, p);
}

void paintShootMissile(Canvas& c, int frame, const SpriteInfo& s) {
    InvaderPose p;
    const double t = frame / static_cast<double>(std::max(1, s.frames - 1));
    p.phase = art::cycle(frame, s.frames);
    p.tilt = -6 * std::sin(t * eng::kPi);
    p.mouth = 1 - t * 0.6;
    p.hatchGlow = 1 - t;
    paintInvader(c, s, p);
}

void paintShootCoins(Canvas& c, int frame, const SpriteInfo& s) {
    InvaderPose p;
    p.phase = art::cycle(frame, s.frames);
    p.tentacleLift = 0.7 + 0.3 * wave(p.phase);
    p.mouth = 0.7;
    p.coinGlow = 0.5 + 0.5 * wave(p.phase);
    paintInvader(c, s, p);
}

void paintGloat(Canvas& c, int frame, const SpriteInfo& s) {
    InvaderPose p;
    p.phase = art::cycle(frame, s.frames);
    p.mouth = 0.6 + 0.4 * std::fabs(wave(p.phase * 2));
    p.tentacleLift = 0.35 + 0.35 * wave(p.phase);
    p.tilt = 4 * wave(p.phase);
    paintInvader(c, s, p);
}

void paintMask(Canvas& c, int, const SpriteInfo& s) {
    c.fill(Path().ellipse(s.xorigin, s.yorigin, 88, 80), Color::hex(0x7a4eb4));
}

// The missile, nose to the left: a violet shell with a lime warhead, fins and a flickering flame at the back.
void paintMissile(Canvas& c, int frame, const SpriteInfo& s) {
    c.transform = art::Affine::scale(1.2, 1.2).then(art::Affine::translate(s.xorigin, s.yorigin));
    const double cx = 0, cy = 0;
    const double flicker = 0.6 + 0.4 * std::fabs(wave(art::cycle(frame, s.frames)));
    c.fill(Path().moveTo(cx + 18, cy - 3).lineTo(cx + 18 + 6 * flicker + 2, cy).lineTo(cx + 18, cy + 3).close(),
           Color::hex(0xfff07a));
    art::paintGlow(c, cx + 22, cy, 7 + 3 * flicker, Color::hex(0xff9a3a, 170));
    c.fill(Path().moveTo(cx + 12, cy - 5).lineTo(cx + 22, cy - 12).lineTo(cx + 20, cy - 4).close(), kHullDark);
    c.fill(Path().moveTo(cx + 12, cy + 5).lineTo(cx + 22, cy + 12).lineTo(cx + 20, cy + 4).close(), kHullDark);
    c.fill(Path().roundRect(cx - 14, cy - 6, 34, 12, 5), Paint::linear({0, cy - 6}, kHullLight, {0, cy + 6}, kHull));
    c.fill(Path().moveTo(cx - 14, cy - 6).quadTo(cx - 26, cy - 4, cx - 24, cy).quadTo(cx - 26, cy + 4, cx - 14, cy + 6)
               .close(),
           Paint::linear({cx - 24, 0}, kLightOn, {cx - 14, 0}, Color::hex(0x4aa82a)));
    c.rect(cx - 2, cy - 6, 3, 12, kSpot);
    c.transform = {};
    art::finish(c, art::palette(art::Theme::Alien));
}

// The flash of a shot: a lime and cyan burst that opens and fades, with a violet ring.
void paintExplosion(Canvas& c, int frame, const SpriteInfo& s) {
    const double t = frame / static_cast<double>(std::max(1, s.frames - 1));
    const double cx = s.xorigin, cy = s.yorigin, r = 16 + t * 44;
    const double fade = 1 - t * 0.85;
    art::paintGlow(c, cx, cy, r * 1.2, Color::hex(0x7ffcff).withAlpha(0.5 * fade));
    std::vector<art::Point> ring;
    for (int k = 0; k <= 32; ++k) ring.push_back({cx + r * std::cos(k * eng::kPi / 16), cy + r * std::sin(k * eng::kPi / 16)});
    c.fill(Path().polyline(ring, 3 + 5 * fade), Color::hex(0xc050e0).withAlpha(0.8 * fade));
    c.fill(Path().star(cx, cy, r * 0.9, r * 0.4, 8, frame * 11), kLightOn.withAlpha(fade));
    c.fill(Path().star(cx, cy, r * 0.5, r * 0.22, 8, frame * 11 + 22), Color::hex(0xfbfff0).withAlpha(fade));
}

} // namespace

void registerBossWorld3Art() {
    art::registerPainter("sprBoss3Dead", paintDead);
    art::registerPainter("sprBoss3Idle", paintIdle);
    art::registerPainter("sprBoss3Hit", paintHit);
    art::registerPainter("sprBoss3ShootMissile", paintShootMissile);
    art::registerPainter("sprBoss3ShootCoins", paintShootCoins);
    art::registerPainter("sprBoss3Mask", paintMask);
    art::registerPainter("sprBoss3Missile", paintMissile);
    art::registerPainter("sprBoss3Explosion", paintExplosion);
    art::registerPainter("sprBoss3Dummy", paintGloat);
    registerWorld3BackdropArt();
}
