// BIG BAD SQUID: a huge, frozen squid king in a red knitted scarf, frost on its mantle and icicles on its fins,
// hugging itself and chattering with cold. Upright it flies (idle, hurt, swallowing its fireball, and revived at
// the end); on its side it lies on the floor (dead, and asleep). Every picture faces left, towards a hero on its
// left; the game mirrors it. All pictures share one frame: 320 x 256 around the middle of its collision body,
// with the floor 72 px below that middle.
#include <algorithm>
#include <cmath>
#include <string>

#include "content/art.hpp"
#include "content/boss_world2.hpp"
#include "platform/art/letters.hpp"
#include "platform/art/painter.hpp"
#include "platform/art/shapes.hpp"

namespace {

using art::Canvas;
using art::Color;
using art::Paint;
using art::Path;
using art::Point;
using eng::SpriteInfo;

constexpr double kPi = 3.14159265358979;

const Color kSkin = Color::hex(0x6cb4ec); // cold blue
const Color kSkinLight = Color::hex(0xc4e6ff);
const Color kSkinDark = Color::hex(0x2f68b4);
const Color kSpot = Color::hex(0x3f7fcc);
const Color kFrost = Color::hex(0xf4fbff);
const Color kIce = Color::hex(0xbfe8ff, 220);
const Color kScarf = Color::hex(0xd8403a);
const Color kScarfStripe = Color::hex(0xf6efe0);
const Color kGold = Color::hex(0xf2c75a), kGoldDark = Color::hex(0xb07a2a);
const Color kInk = Color::hex(0x1a1028);

const art::Palette& snowPalette() {
    return art::palette(art::Theme::Snow);
}
double wave(double phase) {
    return std::sin(phase * 2 * kPi);
}
double lastFrameT(int frame, const SpriteInfo& s) {
    return frame / static_cast<double>(std::max(1, s.frames - 1));
}

// How a picture shows the squid.
struct Face {
    double blink = 0;     // 0 open .. 1 shut
    double pupil = 1;     // size of the pupils
    double mouth = 0;     // 0 chattering teeth .. 1 wide open
    bool chatter = false; // the teeth part a little (shown on alternate frames)
    bool crossed = false; // dead: crosses for eyes
    double fire = 0;      // a fireball's glow in its mouth and belly
};

struct Upright {
    double bob = 0;    // up (negative) or down
    double phase = 0;  // the tentacles' wave
    double squash = 1; // below 1 squashed, above stretched
    double arms = 0;   // 0 hugging itself, 1 flung wide
    Face face;
};

void paintIcicle(Canvas& c, double x, double y, double length) {
    c.fill(Path().polygon({{x - 3.5, y}, {x + 3.5, y}, {x, y + length}}),
           Paint::linear({x, y}, kFrost, {x, y + length}, kIce));
}

// A crown of three points with a gem, sat on at a tilt; frost on its rim.
void paintCrown(Canvas& c, double x, double y, double size, double tiltDegrees) {
    const art::Affine keep = c.transform;
    c.transform = art::Affine::rotate(tiltDegrees).then(art::Affine::translate(x, y)).then(keep);
    const double w = size, h = size * 0.62;
    c.fill(Path().polygon({{-w / 2, 0},
                           {-w / 2, -h},
                           {-w / 4, -h * 0.45},
                           {0, -h * 1.15},
                           {w / 4, -h * 0.45},
                           {w / 2, -h},
                           {w / 2, 0}}),
           Paint::linear({0, -h}, kGold, {0, 0}, kGoldDark));
    c.rect(-w / 2, -h * 0.22, w, h * 0.22, Paint::solid(art::darken(kGold, 0.15)));
    c.circle(0, -h * 0.45, size * 0.09, Color::hex(0x3a8cff));
    c.fill(Path().rect(-w / 2, -h * 0.3, w, h * 0.1), kFrost.fade(0.8));
    c.transform = keep;
}

// One eye: the white, the pupil looking left and a little down, the lid coming down, an angry frosted brow.
void paintEye(Canvas& c, double x, double y, double r, const Face& f, bool near) {
    if (f.crossed) {
        c.line(x - r * 0.6, y - r * 0.6, x + r * 0.6, y + r * 0.6, 4, kInk);
        c.line(x - r * 0.6, y + r * 0.6, x + r * 0.6, y - r * 0.6, 4, kInk);
        return;
    }
    c.circle(x, y, r, art::kWhite);
    const double pr = r * 0.45 * f.pupil;
    c.circle(x - r * 0.3, y + r * 0.1, pr, kInk);
    c.circle(x - r * 0.3 - pr * 0.35, y + r * 0.1 - pr * 0.4, pr * 0.35, art::kWhite);
    if (f.blink > 0.02) {
        // The lid: the part of the eye above a line that comes down with the blink, edged by a dark lash line
        // (a sleeper's closed eye is a curve).
        const double lineY = y - r + 2 * r * std::min(1.0, f.blink);
        std::vector<Point> lid;
        for (int k = 0; k <= 24; ++k) {
            const double a = kPi + kPi * k / 24; // over the top, left to right
            lid.push_back({x + std::cos(a) * (r + 1), std::min(lineY, y + std::sin(a) * (r + 1))});
        }
        if (f.blink >= 0.999)
            for (int k = 1; k < 24; ++k) {
                const double a = kPi * k / 24; // and the bottom half, right to left
                lid.push_back({x + std::cos(a) * (r + 1), y + std::sin(a) * (r + 1)});
            }
        c.fill(Path().polygon(lid), kSkinDark);
        if (f.blink >= 0.999) {
            std::vector<Point> lash;
            for (int k = 0; k <= 8; ++k) {
                const double a = kPi * 0.15 + kPi * 0.7 * k / 8;
                lash.push_back({x + std::cos(a) * r * 0.75, y - r * 0.2 + std::sin(a) * r * 0.45});
            }
            c.fill(Path().polyline(lash, 3), kInk);
        } else {
            c.line(x - r, lineY, x + r, lineY, 2.5, kInk);
        }
    }
    // The brow slants down toward the middle of the face: it is cross, and cold.
    const double inner = near ? x + r * 0.9 : x - r * 0.9;
    const double outer = near ? x - r * 1.05 : x + r * 1.05;
    c.line(outer, y - r * 1.15, inner, y - r * 0.7, 5, art::darken(kSkinDark, 0.3));
    c.line(outer, y - r * 1.3, inner, y - r * 0.85, 2, kFrost);
}

// The mouth: blue lips chattering over two rows of teeth, or wide open (swallowing, surprised).
void paintMouth(Canvas& c, double x, double y, const Face& f) {
    if (f.mouth > 0.05) {
        const double h = 6 + 16 * f.mouth, w = 16 + 6 * f.mouth;
        c.ellipse(x, y, w, h, Color::hex(0x3a1630));
        if (f.fire > 0)
            art::paintGlow(c, x, y + 2, h * 0.9, Color::hex(0xffb02a, static_cast<std::uint8_t>(230 * f.fire)));
        c.rect(x - w * 0.6, y - h, w * 1.2, 4, art::kWhite);
        return;
    }
    const double part = f.chatter ? 3 : 0.5;
    c.roundRect(x - 15, y - 5 - part, 30, 10 + part * 2, 4, Color::hex(0x3a1630));
    for (int k = 0; k < 5; ++k) {
        c.rect(x - 13 + k * 5.4, y - 5 - part, 4.4, 4.5, art::kWhite);
        c.rect(x - 13 + k * 5.4, y + 0.5 + part, 4.4, 4.5, art::kWhite);
    }
    c.line(x - 17, y - 6 - part, x + 17, y - 6 - part, 3, art::darken(kSkinDark, 0.15));
}

// The knitted scarf: a band round the neck with white stripes; its two ends fly out behind (to the right).
void paintScarf(Canvas& c, double cx, double y, double halfWidth, double flutter) {
    const art::Affine keep = c.transform;
    c.transform = art::Affine::translate(cx, 0).then(keep);
    c.fill(Path().roundRect(-halfWidth, y - 9, halfWidth * 2, 18, 8),
           Paint::linear({0, y - 9}, art::lighten(kScarf, 0.1), {0, y + 9}, art::darken(kScarf, 0.2)));
    for (int k = 0; k < 5; ++k) {
        const double sx = -halfWidth + 10 + k * (halfWidth * 2 - 20) / 4;
        c.fill(Path().rect(sx - 2, y - 9, 4, 18), kScarfStripe, art::Blend::Atop);
    }
    for (int end = 0; end < 2; ++end) {
        const double base = halfWidth - 10 + end * 8;
        const double lift = (end == 0 ? 6 : -2) + flutter * 5;
        std::vector<Point> strip = {{base, y + 2}, {base + 18, y + 14 - lift}, {base + 34, y + 24 - lift * 1.6}};
        c.fill(Path().taper(strip, 14, 11), art::darken(kScarf, 0.08 * end));
        c.fill(Path().line(base + 26, y + 18 - lift * 1.3, base + 30, y + 22 - lift * 1.4, 3.5), kScarfStripe);
    }
    c.transform = keep;
}

// A tentacle hanging from (x, y): a tapered curve waving with `phase`, suckers along its front, an icicle at
// the tip of every other one.
void paintTentacle(Canvas& c, double x, double y, double length, double phase, double spread, int k, Color col) {
    std::vector<Point> pts;
    for (int s = 0; s <= 6; ++s) {
        const double f = s / 6.0;
        const double swing = std::sin(phase * 2 * kPi + k * 0.9 + f * 2.4) * 9 * f;
        pts.push_back({x + spread * f * length * 0.45 + swing, y + length * f});
    }
    c.fill(Path().taper(pts, 15, 4), col);
    for (int s = 1; s <= 4; ++s)
        c.circle(pts[s].x - 3, pts[s].y, 2.2, kSkinLight.fade(0.9));
    if (k % 2 == 0) paintIcicle(c, pts.back().x, pts.back().y - 2, 7);
}

// The squid upright, facing left, with the middle of its collision body at (cx, cy).
void paintUpright(Canvas& c, double cx, double cy, const Upright& u) {
    const double top = cy - 140 * u.squash + u.bob; // the tip of the mantle
    const double base = cy + 24 + u.bob;            // where the tentacles leave the body
    // Back tentacles, darker, then the front ones.
    for (int k = 0; k < 4; ++k)
        paintTentacle(c, cx - 30 + k * 22, base - 4, 58, u.phase + 0.2, (k - 1.5) * 0.5, k, art::darken(kSkin, 0.28));
    // The fins at the mantle's tip, with icicles hanging from them.
    const double finY = top + 38 * u.squash;
    for (int side : {-1, 1}) {
        const double fx = cx + 6 + side * 40;
        c.fill(Path().polygon(
                   {{fx, finY - 10}, {fx + side * 40, finY - 24}, {fx + side * 26, finY + 26}, {fx, finY + 30}}),
               Paint::linear({fx, finY}, kSkin, {fx + side * 40, finY}, kSkinDark));
        paintIcicle(c, fx + side * 26, finY + 20, 12);
        paintIcicle(c, fx + side * 14, finY + 24, 9);
    }
    // The mantle: a great rounded bullet, lighter on its belly, dark spots on its back.
    const double mx = cx + 6, my = (top + base) / 2 - 6, ry = (base - top) / 2 + 4;
    Path mantle;
    mantle.ellipse(mx, my + 6, 56, ry - 6);
    mantle.polygon({{mx - 40, my - ry * 0.5}, {mx, top}, {mx + 40, my - ry * 0.5}});
    c.fill(mantle, Paint::linear({mx - 56, top}, art::lighten(kSkin, 0.18), {mx + 56, base}, kSkinDark));
    c.fill(Path().ellipse(mx - 16, my + 22, 30, ry * 0.55), kSkinLight.fade(0.55), art::Blend::Atop);
    for (int k = 0; k < 7; ++k) {
        const double sx = mx + 10 + art::noise(k, 1, 57) * 40 - 14, sy = top + 40 + art::noise(k, 2, 57) * (ry * 1.1);
        c.fill(Path().circle(sx, sy, 3 + art::noise(k, 3, 57) * 4), kSpot.fade(0.8), art::Blend::Atop);
    }
    // Frost on its crown of a mantle: a snow cap with a ragged edge.
    std::vector<Point> cap = {{mx - 40, my - ry * 0.48}};
    for (int k = 0; k <= 8; ++k) {
        const double t = k / 8.0;
        cap.push_back({mx - 40 + 80 * t, my - ry * 0.5 + 8 + (k % 2 == 0 ? 6 : -2)});
    }
    cap.push_back({mx + 40, my - ry * 0.5});
    cap.push_back({mx, top - 1});
    c.fill(Path().polygon(cap), kFrost, art::Blend::Atop);
    // The face low on the mantle.
    const double eyeY = base - 46;
    paintEye(c, cx - 20, eyeY, 17, u.face, true);
    paintEye(c, cx + 22, eyeY + 1, 14, u.face, false);
    paintMouth(c, cx - 2, base - 16, u.face);
    if (u.face.fire > 0)
        c.fill(Path().ellipse(mx, my + 24, 44, ry * 0.6),
               Paint::radial({mx, my + 24}, 50, Color::hex(0xff8a2a, static_cast<std::uint8_t>(150 * u.face.fire)),
                             Color::hex(0xff8a2a, 0)),
               art::Blend::Atop);
    paintScarf(c, cx, base + 2, 48, wave(u.phase));
    for (int k = 0; k < 4; ++k)
        paintTentacle(c, cx - 38 + k * 24, base + 8, 54, u.phase, (k - 1.5) * 0.6, k + 1,
                      k % 2 == 0 ? kSkin : art::darken(kSkin, 0.1));
    // The two long arms: wrapped round itself against the cold, or flung wide.
    for (int side : {-1, 1}) {
        const double sx = cx + side * 46, sy = base - 26;
        const Point hug{cx - side * 10, base - 8};
        const Point wide{cx + side * 104, base - 70};
        const Point hand{hug.x + (wide.x - hug.x) * u.arms, hug.y + (wide.y - hug.y) * u.arms};
        const Point elbow{sx + side * (18 + 30 * u.arms), sy + 20 - 40 * u.arms};
        c.fill(Path().taper({{sx, sy}, elbow, hand}, 14, 6), side < 0 ? kSkin : art::darken(kSkin, 0.12));
    }
    paintCrown(c, mx - 10, top + 26, 50, -14);
}

// The squid lying on its side on the floor (72 px below cy): its mantle to the right, tentacles trailing left.
struct Lying {
    double breath = 0; // 0..1: the mantle swells
    double curl = 0;   // how far the tentacles' tips curl
    Face face;
    bool crownFallen = false;
};

void paintLying(Canvas& c, double cx, double cy, const Lying& l) {
    const double floor = cy + 72;
    const double swell = 1 + 0.04 * l.breath;
    // Tentacles trailing along the floor to the left, curling at their tips.
    for (int k = 0; k < 6; ++k) {
        std::vector<Point> pts;
        const double y0 = cy + 14 + k * 8;
        for (int s = 0; s <= 6; ++s) {
            const double f = s / 6.0;
            const double lift = std::sin(f * kPi * (1.5 + l.curl) + k * 1.7) * 10;
            pts.push_back({cx - 36 - f * (74 + k * 9), std::min(floor - 8.0, y0 + f * (floor - 10 - y0)) - lift * f});
        }
        const Color col = k % 2 == 0 ? kSkin : art::darken(kSkin, 0.25);
        c.fill(Path().taper(pts, 19, 6), col);
        // The tip curls up into a little loop.
        const Point tip = pts.back();
        const double curlR = 6 + l.curl * 2;
        c.fill(Path().circle(tip.x - curlR * 0.6, tip.y - curlR, curlR), col);
        c.fill(Path().circle(tip.x - curlR * 0.6, tip.y - curlR, curlR * 0.45), art::darken(col, 0.3));
        for (int s = 1; s <= 4; ++s)
            c.circle(pts[s].x, pts[s].y + 5, 2.2, kSkinLight.fade(0.9));
    }
    // The mantle, lying: a long rounded body whose tip points right.
    const double mx = cx + 34, my = cy + 14, rx = 92 * swell, ry = 56 * swell;
    Path body;
    body.ellipse(mx, my, rx, ry);
    body.polygon({{mx + rx * 0.6, my - ry * 0.75}, {mx + rx + 32, my + 6}, {mx + rx * 0.6, my + ry * 0.75}});
    c.fill(body, Paint::linear({mx, my - ry}, art::lighten(kSkin, 0.15), {mx, my + ry}, kSkinDark));
    c.fill(Path().ellipse(mx - 10, my + ry * 0.45, rx * 0.8, ry * 0.4), kSkinLight.fade(0.5), art::Blend::Atop);
    for (int k = 0; k < 8; ++k) {
        const double sx = mx - 30 + art::noise(k, 1, 91) * 130, sy = my - ry * 0.5 + art::noise(k, 2, 91) * ry * 0.6;
        c.fill(Path().circle(sx, sy, 3 + art::noise(k, 3, 91) * 4), kSpot.fade(0.8), art::Blend::Atop);
    }
    // Snow settled along its top side.
    std::vector<Point> drift = {{mx - rx * 0.7, my - ry * 0.72}};
    for (int k = 0; k <= 10; ++k) {
        const double t = k / 10.0, ax = mx - rx * 0.7 + t * rx * 1.6;
        const double edge = my - ry * std::sqrt(std::max(0.0, 1 - std::pow((ax - mx) / rx, 2)));
        drift.push_back({ax, edge + 10 + (k % 2 == 0 ? 5 : 0)});
    }
    drift.push_back({mx + rx * 0.9, my - ry * 1.2});
    drift.push_back({mx - rx * 0.7, my - ry * 1.2});
    c.fill(Path().polygon(drift), kFrost, art::Blend::Atop);
    // The fins spread at the tip like an arrowhead: the upper one swept back, the lower one flat on the floor.
    const double tipX = mx + rx + 32;
    c.fill(Path().polygon({{mx + rx * 0.45, my - ry * 0.55}, {mx + rx * 0.95, my - ry - 14}, {tipX - 6, my - 2}}),
           Paint::linear({mx + rx * 0.6, my - ry}, kSkin, {mx + rx, my - ry - 14}, kSkinDark));
    c.fill(Path().polygon({{mx + rx * 0.45, my + ry * 0.6}, {mx + rx * 1.05, floor - 2}, {tipX - 6, my + 8}}),
           Paint::linear({mx + rx * 0.6, my}, kSkinDark, {mx + rx, floor}, art::darken(kSkinDark, 0.2)));
    paintIcicle(c, mx + rx * 0.8, my - ry * 0.62, 10);
    // The face at the front end of the body, looking up.
    const double fx = cx - 24, fy = cy - 4;
    paintEye(c, fx - 2, fy - 10, 15, l.face, true);
    paintEye(c, fx + 30, fy - 14, 13, l.face, false);
    paintMouth(c, fx + 10, fy + 22, l.face);
    paintScarf(c, cx - 44, cy + 40, 30, 0.3);
    if (l.crownFallen)
        paintCrown(c, cx - 120, floor - 1, 30, -70);
    else
        paintCrown(c, fx + 40, fy - 38, 40, 32);
}

void finishBoss(Canvas& c) {
    art::finish(c, snowPalette(), 2.5);
}

// Shivering lines beside the body on alternate frames, and little frost puffs of breath.
void paintShiver(Canvas& c, double cx, double cy, int frame) {
    if (frame % 2 == 1) return;
    for (int side : {-1, 1})
        for (int k = 0; k < 3; ++k) {
            const double x = cx + side * (84 + k * 2), y = cy - 60 + k * 18;
            c.line(x, y, x + side * 10, y + 4, 2.5, Color::hex(0xffffff, 200));
        }
}

// ---- the pictures

// Flying: the tentacles wave, the body bobs, the teeth chatter, it hugs itself.
void paintIdle(Canvas& c, int frame, const SpriteInfo& s) {
    const double t = art::cycle(frame, s.frames);
    Upright u;
    u.bob = wave(t) * 4;
    u.phase = t;
    u.arms = 0.08 + 0.06 * wave(t * 2);
    u.face.chatter = frame % 2 == 0;
    paintUpright(c, s.xorigin, s.yorigin, u);
    finishBoss(c);
    paintShiver(c, s.xorigin, s.yorigin + u.bob, frame);
}

// A stomp shakes life back into it: a jolt with its eyes wide and its arms flung out, in a flash of cold light.
void paintHurt(Canvas& c, int frame, const SpriteInfo& s) {
    const double t = lastFrameT(frame, s);
    Upright u;
    u.squash = 0.86 + 0.14 * t;
    u.bob = 20 * (1 - t);
    u.arms = 1 - 0.6 * t;
    u.face.pupil = 0.45;
    u.face.mouth = 0.7;
    u.phase = 0.3 * t;
    paintUpright(c, s.xorigin, s.yorigin, u);
    finishBoss(c);
    for (int k = 0; k < 6; ++k) {
        const double a = k * 60 + t * 40;
        const double r = 96 + 16 * t;
        art::paintStar(c, s.xorigin + std::cos(a * kPi / 180) * r, s.yorigin - 40 + std::sin(a * kPi / 180) * r * 0.7,
                       9 - 4 * t, Color::hex(0xfff6a8));
    }
    art::paintGlow(c, s.xorigin, s.yorigin - 40, 120, Color::hex(0xe8f8ff, static_cast<std::uint8_t>(90 * (1 - t))));
}

// Swallowing its fireball: the mouth wide round the fire, then shut, with warmth glowing in its belly.
void paintShoot(Canvas& c, int frame, const SpriteInfo& s) {
    const double t = lastFrameT(frame, s);
    Upright u;
    u.squash = 1.06 - 0.06 * t;
    u.face.mouth = 1 - t;
    u.face.fire = 1 - 0.5 * t;
    u.face.blink = 0.35 * t;
    u.arms = 0.3 * (1 - t);
    u.phase = 0.5 + 0.2 * t;
    paintUpright(c, s.xorigin, s.yorigin, u);
    finishBoss(c);
    for (int k = 0; k < 3; ++k)
        art::paintPuff(c, s.xorigin - 40 + k * 40, s.yorigin - 150 - t * 20 - k * 6, 8 + t * 6,
                       Color::hex(0xffffff, static_cast<std::uint8_t>(150 * t)), 5 + k);
}

// Asleep on the floor, breathing slowly, with a line of Zs rising from it.
void paintSleep(Canvas& c, int frame, const SpriteInfo& s) {
    const double t = art::cycle(frame, s.frames);
    Lying l;
    l.breath = 0.5 + 0.5 * wave(t);
    l.curl = 0.5 + 0.5 * wave(t + 0.25);
    l.face.blink = 1;
    l.face.chatter = frame % 2 == 0;
    paintLying(c, s.xorigin, s.yorigin, l);
    finishBoss(c);
    art::LetterStyle z;
    z.fill = Paint::solid(Color::hex(0xeaf6ff));
    z.outline = snowPalette().outline;
    for (int k = 0; k < 3; ++k) {
        const double rise = std::fmod(t + k / 3.0, 1.0);
        z.height = 10 + rise * 12;
        z.stroke = 2.5 + rise * 1.5;
        art::paintLettersCentred(c, "Z", s.xorigin - 40 + rise * 50, s.yorigin - 40 - rise * 64, z);
    }
}

// Dead: flat on the floor, crosses for eyes, its crown fallen off beside it.
void paintDead(Canvas& c, int, const SpriteInfo& s) {
    Lying l;
    l.face.crossed = true;
    l.face.mouth = 0.3;
    l.crownFallen = true;
    paintLying(c, s.xorigin, s.yorigin, l);
    c.tint(Color::hex(0xc8d4e0));
    finishBoss(c);
}

// Revived at the end: whole again, arms wide for the warm chilipepper it has just spotted, and still shivering.
void paintRevived(Canvas& c, int frame, const SpriteInfo& s) {
    const double t = art::cycle(frame, s.frames);
    Upright u;
    u.bob = wave(t) * 5;
    u.phase = t;
    u.arms = 0.75 + 0.2 * wave(t * 2);
    u.face.pupil = 1.25;
    u.face.chatter = frame % 2 == 0;
    paintUpright(c, s.xorigin, s.yorigin, u);
    finishBoss(c);
    paintShiver(c, s.xorigin, s.yorigin + u.bob, frame);
}

// The collision body, seen only in debug views.
void paintMask(Canvas& c, int, const SpriteInfo& s) {
    c.roundRect(s.bboxLeft, s.bboxTop, s.bboxRight - s.bboxLeft + 1, s.bboxBottom - s.bboxTop + 1, 16,
                Color::hex(0x6cb4ec, 90));
}

} // namespace

void registerBossWorld2Art() {
    art::registerPainter("sprBoss1Dead", paintDead);
    art::registerPainter("sprBoss1Hurt", paintHurt);
    art::registerPainter("sprBoss1Idle", paintIdle);
    art::registerPainter("sprBoss1Shoot", paintShoot);
    art::registerPainter("sprBoss1Sleep", paintSleep);
    art::registerPainter("sprBoss1Mask", paintMask);
    art::registerPainter("sprBoss1Revived", paintRevived);
    registerSnowBackdropArt();
}
