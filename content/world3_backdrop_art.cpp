// World 3's backdrop, the squids' planet: a violet sky with stars and a green aurora (layer 0), drifting gas
// clouds (1), a ringed planet and moons with a far saucer fleet (2), the far spires of the squid city (3), its
// towers with lit windows and beacons (4), near rocks with glass domes, glow-pods and lamp posts (5), and
// the lake that lies under the walkways (6, the nearest; its surface is the top of the picture). Every layer but
// the sky is tiled sideways, so each painting meets itself at its left and right edges: skylines are sums of whole
// waves across the width and the things that cross an edge are painted on both sides.
#include <cmath>
#include <cstdint>
#include <vector>

#include "platform/art/painter.hpp"
#include "platform/art/shapes.hpp"
#include "platform/engine/real.hpp"

namespace {

using art::Canvas;
using art::Color;
using art::Paint;
using art::Path;
using eng::BackgroundInfo;

// A skyline's height at x: whole waves across `width`, so that it joins itself.
double skyline(double x, double width, double base, double amplitude, std::uint32_t seed) {
    double y = base;
    const int waves[] = {1, 2, 4, 7};
    for (int i = 0; i < 4; ++i) {
        const double phase = art::noise(i, 7, seed) * 2 * eng::kPi;
        y -= amplitude / (1 + i) * std::sin(2 * eng::kPi * waves[i] * x / width + phase);
    }
    return y;
}

// Paints `paint` once, or again one width to the left or right when it crosses an edge.
template <class F> void wrapped(double width, F&& paint) {
    for (double shift : {-width, 0.0, width}) paint(shift);
}

void paintSky(Canvas& c, const BackgroundInfo& b) {
    const double w = b.width, h = b.height;
    c.fill(Path().rect(0, 0, w, h), Paint::linear({0, 0}, Color::hex(0x0e0a2a), {0, h * 0.8}, Color::hex(0x5a2a7e)));
    // A rose glow low over the horizon.
    c.fill(Path().rect(0, h * 0.5, w, h * 0.5),
           Paint::linear({0, h * 0.5}, Color::hex(0xe0567a, 0), {0, h}, Color::hex(0xe0567a, 110)));
    // Stars, brighter and fewer towards the top.
    for (int k = 0; k < 220; ++k) {
        const double sx = art::noise(k, 1, 301) * w, sy = std::pow(art::noise(k, 2, 301), 1.6) * h * 0.75;
        const double r = 0.6 + art::noise(k, 3, 301) * 1.4;
        c.circle(sx, sy, r, Color::hex(k % 7 == 0 ? 0xb8fff0 : 0xfff6e8, static_cast<std::uint8_t>(120 + 130 * art::noise(k, 4, 301))));
    }
    // The aurora: two soft green and cyan ribbons.
    for (int band = 0; band < 2; ++band) {
        std::vector<art::Point> ribbon;
        for (int x = -16; x <= b.width + 16; x += 16)
            ribbon.push_back({double(x), h * (0.22 + band * 0.09) + 26 * std::sin(x / w * 2 * eng::kPi * (2 + band) + band)});
        c.fill(Path().polyline(ribbon, 34 - band * 10), Color::hex(band == 0 ? 0x6affb0 : 0x7ffcff, 34));
        c.fill(Path().polyline(ribbon, 10), Color::hex(band == 0 ? 0x9cff3a : 0xb8fff0, 40));
    }
}

void paintNebula(Canvas& c, const BackgroundInfo& b) {
    const double w = b.width, h = b.height;
    constexpr int kClouds = 6;
    for (int k = 0; k < kClouds; ++k) {
        const double cx = (k + art::noise(k, 1, 311) * 0.6) * w / kClouds;
        const double cy = h * (0.3 + art::noise(k, 2, 311) * 0.4);
        const double r = 30 + art::noise(k, 3, 311) * 26;
        const Color tint = k % 2 == 0 ? Color::hex(0xb8ff9a, 38) : Color::hex(0xe89aff, 46);
        wrapped(w, [&](double shift) {
            art::paintPuff(c, cx + shift - r, cy + 6, r * 0.8, tint, 3 + k);
            art::paintPuff(c, cx + shift, cy, r, tint, 13 + k);
            art::paintPuff(c, cx + shift + r * 1.1, cy + 4, r * 0.7, tint, 23 + k);
        });
    }
}

void paintPlanets(Canvas& c, const BackgroundInfo& b) {
    const double w = b.width;
    // The ringed planet: violet with bands; the ring's back half behind it and its front half over it.
    const double px = w * 0.68, py = 150, pr = 92;
    c.fill(Path().ellipse(px, py, pr * 1.75, pr * 0.36, -14), Color::hex(0xf0a8ff, 90));
    c.fill(Path().circle(px, py, pr), Paint::radial({px - pr * 0.4, py - pr * 0.4}, pr * 1.6, Color::hex(0xb07ae0),
                                                    Color::hex(0x3a1e62)));
    for (int k = -2; k <= 2; ++k)
        c.fill(Path().ellipse(px, py + k * 26, pr * 0.98 - std::abs(k) * 12, 6, -14), Color::hex(0x6a3aa0, 90), art::Blend::Atop);
    std::vector<art::Point> front;
    for (int k = 0; k <= 24; ++k) {
        const double a = eng::kPi * k / 24; // the lower half of the ring passes in front
        const double ex = std::cos(a) * pr * 1.62, ey = std::sin(a) * pr * 0.3;
        const double r = -14 * eng::kPi / 180;
        front.push_back({px + ex * std::cos(r) - ey * std::sin(r), py + ex * std::sin(r) + ey * std::cos(r)});
    }
    c.fill(Path().polyline(front, 9), Color::hex(0xf8c8ff, 170));
    // Two moons: a green one with craters and a small pale one.
    const double mx = w * 0.2, my = 90;
    c.fill(Path().circle(mx, my, 38), Paint::radial({mx - 14, my - 14}, 60, Color::hex(0xb8ffb0), Color::hex(0x2f8a56)));
    for (int k = 0; k < 5; ++k)
        c.circle(mx - 20 + art::noise(k, 1, 321) * 40, my - 18 + art::noise(k, 2, 321) * 36, 3 + art::noise(k, 3, 321) * 5,
                 Color::hex(0x2f8a56, 120));
    c.circle(w * 0.36, 44, 12, Paint::radial({w * 0.36 - 4, 40}, 18, Color::hex(0xfff6e8), Color::hex(0xa8a0c8)));
    // A far fleet of saucers on patrol.
    for (int k = 0; k < 5; ++k) {
        const double sx = w * (0.05 + 0.09 * k) + art::noise(k, 4, 321) * 30, sy = 250 + art::noise(k, 5, 321) * 70;
        const double s = 0.6 + art::noise(k, 6, 321) * 0.5;
        c.ellipse(sx, sy, 16 * s, 4 * s, Color::hex(0x2a1848, 200));
        c.ellipse(sx, sy - 3 * s, 6 * s, 4 * s, Color::hex(0x7ffcff, 150));
        c.circle(sx, sy + 4 * s, 1.5, Color::hex(0x9cff3a, 200));
    }
}

void paintSpiresFar(Canvas& c, const BackgroundInfo& b) {
    const double w = b.width, h = b.height;
    const Color body = Color::hex(0x2e1d56), lit = Color::hex(0x7ffcff, 150);
    std::vector<art::Point> outline;
    for (int x = 0; x <= b.width; x += 8) outline.push_back({double(x), skyline(x, w, 230, 34, 331)});
    outline.push_back({w, h});
    outline.push_back({0, h});
    constexpr int kSpires = 11;
    for (int k = 0; k < kSpires; ++k) {
        const double sx = (k + 0.5) * w / kSpires + (art::noise(k, 1, 331) - 0.5) * 40;
        const double top = 40 + art::noise(k, 2, 331) * 110, half = 9 + art::noise(k, 3, 331) * 10;
        const double foot = skyline(sx, w, 230, 34, 331) + 10;
        wrapped(w, [&](double shift) {
            const double x = sx + shift;
            c.fill(Path().moveTo(x, top).quadTo(x + half * 0.5, top + 40, x + half, foot).lineTo(x - half, foot)
                       .quadTo(x - half * 0.5, top + 40, x, top).close(),
                   body);
            c.circle(x, top + 20, 2.2, lit);
            for (int n = 1; n < 4; ++n) c.rect(x - 1.5, top + 40 + n * 24, 3, 6, Color::hex(0x9cff3a, 90));
        });
    }
    c.fill(Path().polygon(outline), Paint::linear({0, 180}, body, {0, h}, Color::hex(0x1e1240)));
}

void paintTowersMid(Canvas& c, const BackgroundInfo& b) {
    const double w = b.width, h = b.height;
    const Color body = Color::hex(0x40296e), dark = Color::hex(0x261848);
    constexpr int kTowers = 7;
    for (int k = 0; k < kTowers; ++k) {
        const double tx = (k + 0.5) * w / kTowers + (art::noise(k, 1, 341) - 0.5) * 50;
        const double top = 40 + art::noise(k, 2, 341) * 90, half = 22 + art::noise(k, 3, 341) * 14;
        wrapped(w, [&](double shift) {
            const double x = tx + shift;
            // A squid-headed tower: a pointed mantle on a tapering stem, with tentacle buttresses at its foot.
            c.fill(Path().moveTo(x - half * 0.45, h).lineTo(x - half * 0.3, top + 60).lineTo(x + half * 0.3, top + 60)
                       .lineTo(x + half * 0.45, h).close(),
                   Paint::linear({x - half, 0}, body, {x + half, 0}, dark));
            c.fill(Path().moveTo(x, top).quadTo(x + half * 1.2, top + 22, x + half, top + 64).lineTo(x - half, top + 64)
                       .quadTo(x - half * 1.2, top + 22, x, top).close(),
                   Paint::linear({x, top}, Color::hex(0x5e3e96), {x, top + 64}, dark));
            for (int side = -1; side <= 1; side += 2)
                c.fill(
                    Path().taper(
                        {{x + side * half * 0.35, h - 90}, {x + side * half * 1.1, h - 50}, {x + side * half * 1.5, h}},
                        10, 4),
                    dark);
            // Windows, and a pale beacon on the tip.
            c.circle(x - half * 0.35, top + 36, 5, Color::hex(0x7ffcff, 190));
            c.circle(x + half * 0.35, top + 36, 5, Color::hex(0x7ffcff, 190));
            for (int n = 0; n < 5; ++n)
                c.rect(x - 3, top + 80 + n * 34, 6, 12,
                       Color::hex(0xfff07a, static_cast<std::uint8_t>(90 + 80 * art::noise(n, k, 342))));
            art::paintGlow(c, x, top - 4, 14, Color::hex(0x9fd8ff, 140));
            c.circle(x, top - 4, 3, Color::hex(0xeaf6ff));
        });
    }
    std::vector<art::Point> base;
    for (int x = 0; x <= b.width; x += 8) base.push_back({double(x), skyline(x, w, h - 40, 12, 343)});
    base.push_back({w, h});
    base.push_back({0, h});
    c.fill(Path().polygon(base), dark);
}

void paintDomesNear(Canvas& c, const BackgroundInfo& b) {
    const double w = b.width, h = b.height;
    const Color rock = Color::hex(0x4a3a6a), rockDark = Color::hex(0x2a2044);
    // Glass domes with squid shapes inside, standing on the rocks.
    constexpr int kDomes = 4;
    for (int k = 0; k < kDomes; ++k) {
        const double dx = (k + 0.5) * w / kDomes + (art::noise(k, 1, 351) - 0.5) * 90;
        const double r = 44 + art::noise(k, 2, 351) * 30, foot = skyline(dx, w, 130, 16, 352) + 8;
        wrapped(w, [&](double shift) {
            const double x = dx + shift;
            c.fill(Path().pie(x, foot, r, r * 0.9, 180, 360), Color::hex(0x7ffcff, 60));
            c.ellipse(x - r * 0.2, foot - r * 0.35, r * 0.18, r * 0.28, Color::hex(0x6fe07a, 120));
            c.ellipse(x + r * 0.25, foot - r * 0.3, r * 0.14, r * 0.22, Color::hex(0xc050e0, 120));
            c.fill(Path().moveTo(x - r * 0.7, foot - r * 0.5).quadTo(x - r * 0.5, foot - r * 0.85, x - r * 0.1, foot - r * 0.86)
                       .lineTo(x - r * 0.15, foot - r * 0.78).quadTo(x - r * 0.5, foot - r * 0.72, x - r * 0.62, foot - r * 0.45)
                       .close(),
                   Color::hex(0xffffff, 110));
        });
    }
    // Glow-pods: round bulbs on bending stalks, violet, blue and rose. Nothing here is pointed, lime or a line
    // across the way: the planet's real spikes are lime and its lasers are red beams.
    constexpr int kPods = 9;
    for (int k = 0; k < kPods; ++k) {
        const double cx = (k + art::noise(k, 3, 353)) * w / kPods, foot = skyline(cx, w, 130, 16, 352) + 10;
        const double tall = 16 + art::noise(k, 4, 353) * 30, lean = (art::noise(k, 5, 353) - 0.5) * 12;
        const Color glow = k % 3 == 0 ? Color::hex(0xc070f0) : k % 3 == 1 ? Color::hex(0x6a9cff) : Color::hex(0xf07ab8);
        wrapped(w, [&](double shift) {
            const double x = cx + shift, bx = x + lean, by = foot - tall;
            c.fill(Path().taper({{x, foot}, {x + lean * 0.4, foot - tall * 0.5}, {bx, by}}, 5, 2.5),
                   Color::hex(0x2a2044));
            art::paintGlow(c, bx, by, 16, glow.withAlpha(0.2));
            c.fill(Path().circle(bx, by, 6.5),
                   Paint::radial({bx - 2, by - 2}, 7, art::lighten(glow, 0.45), art::darken(glow, 0.2)));
        });
    }
    // Lamp posts along the rocks, each with a soft pale lamp.
    constexpr int kPosts = 6;
    for (int k = 0; k < kPosts; ++k) {
        const double x = (k + 0.5) * w / kPosts;
        const double foot = skyline(x, w, 130, 16, 352) + 6, top = foot - 46;
        c.roundRect(x - 3, top, 6, 46, 2,
                    Paint::linear({x - 3, 0}, Color::hex(0x6a7488), {x + 3, 0}, Color::hex(0x2e3448)));
        art::paintGlow(c, x, top - 2, 12, Color::hex(0xbfe6ff, 120));
        c.circle(x, top - 2, 4, Color::hex(0xe8f4ff));
    }
    std::vector<art::Point> ground;
    for (int x = 0; x <= b.width; x += 8) ground.push_back({double(x), skyline(x, w, 130, 16, 352)});
    ground.push_back({w, h});
    ground.push_back({0, h});
    c.fill(Path().polygon(ground), Paint::linear({0, 110}, rock, {0, h}, rockDark));
    std::vector<art::Point> rim;
    for (int x = 0; x <= b.width; x += 8) rim.push_back({double(x), skyline(x, w, 130, 16, 352) + 2});
    c.fill(Path().polyline(rim, 4), Color::hex(0x8cf6c8, 120));
}

void paintAcidNear(Canvas& c, const BackgroundInfo& b) {
    const double w = b.width, h = b.height;
    const double surface = 6;
    // The lake: deep teal water, lighter at its rippling surface, with bubbles. Not lime and not glowing: the
    // planet's lime is its spikes' colour.
    std::vector<art::Point> lake;
    for (int x = 0; x <= b.width; x += 8) lake.push_back({double(x), surface + 4 * std::sin(x / w * 2 * eng::kPi * 12)});
    lake.push_back({w, h});
    lake.push_back({0, h});
    c.fill(Path().polygon(lake),
           Paint::linear({0, surface}, Color::hex(0x3a9cb0), {0, surface + 110}, Color::hex(0x142a4a)));
    // Slow dark swirls under the surface.
    for (int k = 0; k < 14; ++k) {
        const double sx = art::noise(k, 5, 362) * w, sy = surface + 24 + art::noise(k, 6, 362) * (h - surface - 40);
        const double len = 40 + art::noise(k, 7, 362) * 80;
        wrapped(w, [&](double shift) {
            c.fill(Path().polyline({{sx + shift, sy}, {sx + shift + len * 0.5, sy - 5}, {sx + shift + len, sy}}, 3),
                   Color::hex(0x0a1830, 70));
        });
    }
    std::vector<art::Point> shine;
    for (int x = 0; x <= b.width; x += 8)
        shine.push_back({double(x), surface + 2 + 4 * std::sin(x / w * 2 * eng::kPi * 12)});
    c.fill(Path().polyline(shine, 3), Color::hex(0xcdf2ff, 200));
    for (int k = 0; k < 40; ++k) {
        const double bx = art::noise(k, 1, 361) * w, by = surface + 12 + art::noise(k, 2, 361) * (h - surface - 20);
        const double r = 1.5 + art::noise(k, 3, 361) * 4;
        wrapped(w, [&](double shift) { c.circle(bx + shift, by, r, Color::hex(0xcdf2ff, 110)); });
    }
}

} // namespace

void registerWorld3BackdropArt() {
    art::registerBackgroundPainter("bgW3Sky", paintSky);
    art::registerBackgroundPainter("bgW3Nebula", paintNebula);
    art::registerBackgroundPainter("bgW3Planets", paintPlanets);
    art::registerBackgroundPainter("bgW3SpiresFar", paintSpiresFar);
    art::registerBackgroundPainter("bgW3TowersMid", paintTowersMid);
    art::registerBackgroundPainter("bgW3DomesNear", paintDomesNear);
    art::registerBackgroundPainter("bgW3AcidNear", paintAcidNear);
}
