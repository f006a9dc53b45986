// The level editor's skies and background pictures. The skies are one flat colour each, stretched over the
// room; the pictures are transparent strips of scenery tiled sideways over them, so everything painted near an
// edge is painted again one width further, and each strip meets itself seamlessly.
#include <cmath>
#include <cstdint>
#include <functional>

#include "editor/editor_art.hpp"
#include "platform/art/painter.hpp"
#include "platform/art/shapes.hpp"

namespace {

using art::Canvas;
using art::Color;
using art::Paint;
using art::Path;

// Draws the editor's flat skies and scenery strips from fixed noise seeds, taking sizes from the
// canvas and ignoring the background info passed in. The strips are built from a few shared
// helpers: a periodic ridge line, a band filled below it, and a repeat of features that cross a
// side edge. Small functions with the registered signature pick the colour, count and seed for the
// shared row painters, and the registration at the end ties each one to a background name. Nothing
// is kept between calls. Within a painter the call order is the stacking order, so later shapes
// cover earlier ones.
constexpr double kPi = 3.14159265358979;

// Paints a feature at x and, when it crosses an edge, again on the other side.
void wrapped(const Canvas& c, double x, double reach, const std::function<void(double)>& paint) {
    paint(x);
    // The reach must be at least the feature's half width, or its cut-off part is missing on the
    // other side. In a picture 1000 wide, a feature at 20 with reach 66 is painted at 20 and at
    // 1020. The callback should use its argument for position only, so that both copies show the
    // same shape.
    if (x - reach < 0) paint(x + c.width());
    if (x + reach > c.width()) paint(x - c.width());
}

// A ridge line that repeats a whole number of times across the width.
double ridge(double x, double width, double base, double amplitude, std::uint32_t seed) {
    // Whole wave counts make the heights at 0 and at the full width equal. Subtracting lifts the
    // line, since y grows downwards. The four waves shrink as 1, 1/2, 1/3 and 1/4 of the
    // amplitude, so the line can stray from the base by up to about 2.08 times the amplitude: 26
    // allows about 54 pixels.
    double y = base;
    const int waves[] = {1, 3, 5, 8};
    for (int i = 0; i < 4; ++i)
        y -= amplitude / (1 + i) * std::sin(2 * kPi * waves[i] * x / width + art::noise(i, 3, seed) * 2 * kPi);
    return y;
}

// A filled band from a ridge line down to the bottom of the picture.
void band(Canvas& c, double base, double amplitude, Color top, Color bottom, std::uint32_t seed) {
    // The outline starts at the lower left corner, follows the ridge in steps of 8 and closes
    // along the bottom. The last ridge sample falls on the right edge only when the width is a
    // multiple of 8, as with 1024.
    Path p;
    p.moveTo(0, c.height());
    for (int x = 0; x <= c.width(); x += 8) p.lineTo(x, ridge(x, c.width(), base, amplitude, seed));
    p.lineTo(c.width(), c.height()).close();
    c.fill(p, Paint::linear({0, base - amplitude}, top, {0, static_cast<double>(c.height())}, bottom));
}

// Callers treat the result as a fraction from 0 to 1. The fixed 7 keeps these draws apart from the
// ridge phases, which use 3, so a row may share its seed with the band below it.
double rnd(int i, std::uint32_t seed) { return art::noise(i, 7, seed); }

void paintSky(Canvas& c, Color colour) { c.clear(colour); }
// The registered function type carries no colour, so each sky needs its own function to fix one.
void paintSky1(Canvas& c, const eng::BackgroundInfo&) { paintSky(c, Color::hex(0x8fd3f4)); }
void paintSky2(Canvas& c, const eng::BackgroundInfo&) { paintSky(c, Color::hex(0x1b1f4a)); }
void paintSky3(Canvas& c, const eng::BackgroundInfo&) { paintSky(c, Color::hex(0xe8734f)); }
void paintSky4(Canvas& c, const eng::BackgroundInfo&) { paintSky(c, Color::hex(0xfff1c2)); }
// Clears to full transparency, so the layers behind show through unchanged.
void paintEmpty(Canvas& c, const eng::BackgroundInfo&) { c.clear(art::kTransparent); }

// Every ninth dot becomes a pointed star, 16 of the 140. Its size of 2.5 r stays within the reach
// of 3 r. Only the sides are wrapped, so a star may be cut at the top or bottom.
void paintStars(Canvas& c, const eng::BackgroundInfo&) {
    for (int i = 0; i < 140; ++i) {
        const double x = rnd(i, 11) * c.width(), y = rnd(i, 12) * c.height();
        const double r = 1 + rnd(i, 13) * 2.5;
        wrapped(c, x, r * 3, [&](double px) {
            if (i % 9 == 0)
                art::paintStar(c, px, y, r * 2.5, Color::hex(0xfff6c8));
            else
                c.circle(px, y, r, Color::hex(0xfffbe8).fade(0.6 + rnd(i, 14) * 0.4));
        });
    }
}

// Each cloud starts in its own sixth of the width and drifts right by up to 0.6 of it, so centres
// stay at least 0.4 of a slot apart. A row uses the seeds from seed to seed + 2 for placing and up
// to seed + 5 for the puff shapes; the callers' seeds lie 10 apart, so rows share none.
void paintCloudRow(Canvas& c, Color colour, double scale, std::uint32_t seed) {
    for (int i = 0; i < 6; ++i) {
        const double x = (i + rnd(i, seed) * 0.6) * c.width() / 6;
        const double y = c.height() * (0.3 + rnd(i, seed + 1) * 0.45);
        const double r = (34 + rnd(i, seed + 2) * 26) * scale;
        wrapped(c, x, r * 2.5, [&](double px) { art::paintPuff(c, px, y, r, colour, seed + i); });
    }
}
void paintClouds1(Canvas& c, const eng::BackgroundInfo&) { paintCloudRow(c, Color::hex(0xffffff), 1, 21); }
void paintClouds3(Canvas& c, const eng::BackgroundInfo&) { paintCloudRow(c, Color::hex(0xd9e4ef), 1.3, 31); }
void paintClouds5(Canvas& c, const eng::BackgroundInfo&) { paintCloudRow(c, Color::hex(0xffd6c4), 0.8, 41); }

// Round-crowned trees with grumpy little faces, standing on a grassy hem.
void paintTreeRow(Canvas& c, Color crown, int count, std::uint32_t seed) {
    // The hem goes down first so that the trunks, which end 30 above the bottom, stand in front of
    // the grass.
    band(c, c.height() - 40, 10, Color::hex(0x6fbf4a), Color::hex(0x4d8f34), seed);
    for (int i = 0; i < count; ++i) {
        const double x = (i + 0.5) * c.width() / count + (rnd(i, seed) - 0.5) * 40;
        const double h = c.height() * (0.55 + rnd(i, seed + 1) * 0.3);
        const double r = 46 + rnd(i, seed + 2) * 22;
        const double top = c.height() - 30 - h;
        wrapped(c, x, r + 4, [&](double px) {
            // The trunk begins at top + r but the crown reaches down to top + 1.8 r and is painted
            // afterwards, so it hides the joint. With r = 50 the overlap is 40 pixels.
            c.rect(px - 8, top + r, 16, h - r, Color::hex(0x7a4f2a));
            c.circle(px, top + r * 0.8, r, Paint::radial({px - r / 3, top + r / 3}, r * 1.4, art::lighten(crown, 0.2),
                                                         art::darken(crown, 0.25)));
            // Both strokes drop towards the middle of the crown, which makes them a frown.
            c.line(px - 14, top + r * 0.7, px - 5, top + r * 0.8, 3, Color::hex(0x2d3a1d));
            c.line(px + 14, top + r * 0.7, px + 5, top + r * 0.8, 3, Color::hex(0x2d3a1d));
        });
    }
}
void paintTrees1(Canvas& c, const eng::BackgroundInfo&) { paintTreeRow(c, Color::hex(0x4f9e3a), 6, 51); }
void paintTrees2(Canvas& c, const eng::BackgroundInfo&) { paintTreeRow(c, Color::hex(0x8aa83b), 8, 61); }

void paintForest(Canvas& c, Color near, Color far, std::uint32_t seed) {
    // The far ridge must come first, because the near band is filled down to the bottom and covers
    // its lower part.
    band(c, c.height() * 0.45, 26, art::lighten(far, 0.1), far, seed);
    band(c, c.height() * 0.7, 18, art::lighten(near, 0.15), near, seed + 5);
    for (int i = 0; i < 26; ++i) {
        const double x = rnd(i, seed) * c.width();
        // These arguments must match the near band's exactly, or the bushes float above the ridge
        // or sink into it. Centres lie 6 below the line and radii run from 18 to 30, so the crowns
        // rise 12 to 24 above it; 30 is also the reach.
        const double y = ridge(x, c.width(), c.height() * 0.7, 18, seed + 5);
        wrapped(c, x, 30, [&](double px) { c.circle(px, y + 6, 18 + rnd(i, seed + 3) * 12, art::lighten(near, 0.08)); });
    }
}
void paintForest1(Canvas& c, const eng::BackgroundInfo&) {
    paintForest(c, Color::hex(0x3f8f3a), Color::hex(0x6aa46a), 71);
}
void paintForest2(Canvas& c, const eng::BackgroundInfo&) {
    paintForest(c, Color::hex(0x2f6e4d), Color::hex(0x5d8f86), 81);
}

// Half widths run from 150 to 210, so neighbours overlap when a fifth of the width is less than
// their half widths together, and the later peak stands in front.
void paintMountains(Canvas& c, const eng::BackgroundInfo&) {
    const int peaks = 5;
    for (int i = 0; i < peaks; ++i) {
        const double x = (i + 0.5) * c.width() / peaks + (rnd(i, 91) - 0.5) * 60;
        const double h = c.height() * (0.6 + rnd(i, 92) * 0.35);
        const double half = 150 + rnd(i, 93) * 60;
        const double top = c.height() - h;
        wrapped(c, x, half, [&](double px) {
            c.fill(Path().polygon({{px - half, static_cast<double>(c.height())}, {px, top}, {px + half, 1.0 * c.height()}}),
                   Paint::linear({px, top}, Color::hex(0x8c8fb0), {px, 1.0 * c.height()}, Color::hex(0x5b5f82)));
            // Taking the same 0.28 of height and half width puts the cap's outer corners exactly
            // on the slopes. For h = 200 and half = 150, the cap is 56 deep and 42 to each side,
            // and the slope is 150 * 56 / 200 = 42 wide there. Change both factors together.
            const double cap = h * 0.28, w = half * 0.28;
            c.fill(Path().polygon({{px - w, top + cap}, {px, top}, {px + w, top + cap}, {px + w * 0.3, top + cap * 0.8},
                                   {px - w * 0.2, top + cap * 1.1}}),
                   Color::hex(0xf4f7ff));
        });
    }
}

// Pine trees, their boughs edged with snow.
void paintPineRow(Canvas& c, Color green, int count, std::uint32_t seed) {
    band(c, c.height() - 36, 8, Color::hex(0xf4f8ff), Color::hex(0xd5e2f2), seed);
    for (int i = 0; i < count; ++i) {
        const double x = (i + 0.5) * c.width() / count + (rnd(i, seed) - 0.5) * 30;
        const double h = c.height() * (0.5 + rnd(i, seed + 1) * 0.4);
        const double base = c.height() - 28, w = h * 0.32;
        wrapped(c, x, w, [&](double px) {
            c.rect(px - 6, base - 20, 12, 20, Color::hex(0x6a4528));
            for (int tier = 0; tier < 3; ++tier) {
                // Tiers rise by 0.28 h but are 0.42 h tall, so each covers the tip of the one
                // below, which is why they are painted from the bottom up. With h = 200 they start
                // 16, 72 and 128 above the base, and the top tip is at 212.
                const double ty = base - 16 - tier * h * 0.28, tw = w * (1 - tier * 0.25);
                c.fill(Path().polygon({{px - tw, ty}, {px, ty - h * 0.42}, {px + tw, ty}}), green);
                // The snow belongs to its own tier and is painted before the next one, so a higher
                // bough can still cover it.
                c.fill(Path().polygon({{px - tw, ty}, {px - tw * 0.6, ty - 8}, {px + tw * 0.6, ty - 8}, {px + tw, ty}}),
                       Color::hex(0xf4f8ff));
            }
        });
    }
}
void paintSnowTrees1(Canvas& c, const eng::BackgroundInfo&) { paintPineRow(c, Color::hex(0x2f6b55), 7, 101); }
void paintSnowTrees2(Canvas& c, const eng::BackgroundInfo&) { paintPineRow(c, Color::hex(0x3d7f74), 10, 111); }

// The flag picks both the figures and the seed. The seed is chosen once for the band and once for
// the ridge below, and the two must agree for the figures to stand on the snow.
void paintSnowField(Canvas& c, bool huts) {
    band(c, c.height() * 0.55, 30, Color::hex(0xeef4ff), Color::hex(0xc8d8ee), huts ? 121 : 131);
    for (int i = 0; i < 4; ++i) {
        const double x = (i + 0.5) * c.width() / 4;
        const double y = ridge(x, c.width(), c.height() * 0.55, 30, huts ? 121 : 131) + 10;
        wrapped(c, x, 70, [&](double px) {
            if (huts) {
                // The angles 180 to 360 give the upper half of the ellipse, a dome with its flat
                // side at y + 20. The door ends at the same height, -6 + 26 = 20.
                c.fill(Path().pie(px, y + 20, 60, 52, 180, 360), Color::hex(0xf7fbff));
                c.roundRect(px - 14, y - 6, 28, 26, 12, Color::hex(0x5c6f8c));
            } else {
                // The body's top is at y - 34 and the head's bottom at y - 28, so the balls
                // overlap by 6 and leave no gap.
                c.circle(px, y - 8, 26, Color::hex(0xffffff));
                c.circle(px, y - 46, 18, Color::hex(0xffffff));
                c.circle(px - 6, y - 50, 2.5, Color::hex(0x1a1028));
                c.circle(px + 6, y - 50, 2.5, Color::hex(0x1a1028));
                c.fill(Path().polygon({{px, y - 46}, {px + 14, y - 43}, {px, y - 41}}), Color::hex(0xf08a24));
            }
        });
    }
}
void paintSnowmen(Canvas& c, const eng::BackgroundInfo&) { paintSnowField(c, false); }
void paintSnowhuts(Canvas& c, const eng::BackgroundInfo&) { paintSnowField(c, true); }

void paintFrozenFish(Canvas& c, const eng::BackgroundInfo&) {
    for (int i = 0; i < 4; ++i) {
        const double x = (i + 0.5) * c.width() / 4, size = 120 + rnd(i, 141) * 50;
        // Derived from the size so that each block, 120 to 170 wide, rests 10 above the bottom.
        const double y = c.height() - size / 2 - 10;
        wrapped(c, x, size, [&](double px) {
            c.roundRect(px - size / 2, y - size / 2, size, size, 14, Color::hex(0xb9e6f7).fade(0.85));
            // The fish is painted after the ice, so the ice does not tint it. The tail starts at
            // 0.28 of the size, inside the body's 0.32, and ends at 0.44, inside the block's 0.5.
            c.ellipse(px, y, size * 0.32, size * 0.16, Color::hex(0xf29a5c));
            c.fill(Path().polygon({{px + size * 0.28, y}, {px + size * 0.44, y - size * 0.14}, {px + size * 0.44, y + size * 0.14}}),
                   Color::hex(0xe07b3e));
            c.circle(px - size * 0.18, y - size * 0.03, 4, Color::hex(0x1a1028));
            c.line(px - size / 2 + 12, y - size / 2 + 12, px - size / 2 + 40, y - size / 2 + 12, 5, art::kWhite.fade(0.7));
        });
    }
}

void paintMoon(Canvas& c, const eng::BackgroundInfo&) {
    // The moon is not wrapped, so its glow must end before the right edge: 0.7 of the width plus
    // 1.6 * 0.32 of the height has to stay within the width. At 1024 by 512 that is about 979.
    const double cx = c.width() * 0.7, cy = c.height() * 0.45, r = c.height() * 0.32;
    art::paintGlow(c, cx, cy, r * 1.6, Color::hex(0xfff4c4).fade(0.5));
    c.circle(cx, cy, r, Paint::radial({cx - r / 3, cy - r / 3}, r * 1.5, Color::hex(0xfff8d8), Color::hex(0xd9c98a)));
    for (int i = 0; i < 6; ++i)
        c.circle(cx + (rnd(i, 151) - 0.5) * r * 1.2, cy + (rnd(i, 152) - 0.5) * r * 1.2, r * (0.08 + rnd(i, 153) * 0.1),
                 Color::hex(0xc9b676));
}

// Houses of the alien-struck town: walls, roofs, lit or dark windows; the rubble row is all broken walls.
void paintTown(Canvas& c, Color wall, int houses, bool broken, std::uint32_t seed) {
    for (int i = 0; i < houses; ++i) {
        // Intact houses take 0.45 to 0.8 of the picture's height and broken ones 0.3 to 0.65.
        // Widths run from 90 to 150, so the reach of w also covers the eaves, which stick out 8
        // past the half width.
        const double w = 90 + rnd(i, seed) * 60, h = (broken ? 0.3 : 0.45) * c.height() + rnd(i, seed + 1) * 0.35 * c.height();
        const double x = (i + 0.5) * c.width() / houses;
        const double top = c.height() - h;
        wrapped(c, x, w, [&](double px) {
            Path walls;
            if (broken)
                walls.polygon({{px - w / 2, 1.0 * c.height()}, {px - w / 2, top + 20}, {px - w / 6, top},
                               {px + w / 8, top + 34}, {px + w / 2, top + 14}, {px + w / 2, 1.0 * c.height()}});
            else
                walls.rect(px - w / 2, top, w, h);
            c.fill(walls, art::darken(wall, 0.1 * (i % 3)));
            if (!broken)
                c.fill(Path().polygon({{px - w / 2 - 8, top}, {px, top - 40}, {px + w / 2 + 8, top}}), Color::hex(0x8c3b3b));
            // The limits leave room for a 14 by 18 window: it ends at least 6 before the right
            // wall and 12 above the bottom. A house 90 wide gets two columns, one 150 wide gets
            // four.
            for (double wy = top + 24; wy < c.height() - 30; wy += 40)
                for (double wx = px - w / 2 + 16; wx < px + w / 2 - 20; wx += 30)
                    c.rect(wx, wy, 14, 18, rnd(static_cast<int>(wx + wy), seed) > 0.5 ? Color::hex(0xffd86b)
                                                                                         : Color::hex(0x2a2740));
        });
    }
}
void paintVillage1(Canvas& c, const eng::BackgroundInfo&) { paintTown(c, Color::hex(0xa99b8a), 6, false, 161); }
void paintVillage2(Canvas& c, const eng::BackgroundInfo&) { paintTown(c, Color::hex(0x8f96a8), 7, false, 171); }
void paintVillage3(Canvas& c, const eng::BackgroundInfo&) { paintTown(c, Color::hex(0x9a7f92), 5, false, 181); }
void paintRubble(Canvas& c, const eng::BackgroundInfo&) { paintTown(c, Color::hex(0x7f7a72), 6, true, 191); }

void paintBigTree(Canvas& c, const eng::BackgroundInfo&) {
    // Trunk, leaves and huts are stacked in that order, so the huts stand in front. Nothing is
    // wrapped: the outer puffs are centred 220 from the middle and the roofs reach 194, so the
    // picture must be wide enough to hold them.
    const double cx = c.width() / 2.0, base = c.height();
    c.fill(Path().polygon({{cx - 70, base}, {cx - 36, base * 0.45}, {cx + 36, base * 0.45}, {cx + 70, base}}),
           Color::hex(0x7a4f2a));
    for (int i = 0; i < 5; ++i)
        art::paintPuff(c, cx + (i - 2) * 110, c.height() * 0.3 + (i % 2) * 30, 90, Color::hex(0x4f9e3a), 200 + i);
    for (int i = 0; i < 3; ++i) {
        const double hx = cx + (i - 1) * 160, hy = c.height() * (0.32 + (i % 2) * 0.1);
        c.rect(hx - 26, hy, 52, 40, Color::hex(0xd9a066));
        c.fill(Path().polygon({{hx - 34, hy}, {hx, hy - 28}, {hx + 34, hy}}), Color::hex(0x9b3d2f));
        c.rect(hx - 8, hy + 14, 16, 26, Color::hex(0x5a3a20));
    }
}

void paintCliffs(Canvas& c, const eng::BackgroundInfo&) {
    band(c, c.height() * 0.25, 40, Color::hex(0xe0a86b), Color::hex(0xb7774a), 211);
    // Each stripe is the cliff's own edge moved down by a multiple of 0.15 of the height; at 400
    // high they lie 60, 120, 180 and 240 below it. The ridge arguments must stay the same as the
    // band's for the layers to follow the edge.
    for (int k = 1; k < 5; ++k) {
        Path stripe;
        for (int x = 0; x <= c.width(); x += 8) {
            const double y = ridge(x, c.width(), c.height() * 0.25, 40, 211) + k * c.height() * 0.15;
            if (x == 0)
                stripe.moveTo(x, y);
            else
                stripe.lineTo(x, y);
        }
        // Walks back from right to left 8 lower, turning the line into a closed strip 8 thick.
        for (int x = c.width(); x >= 0; x -= 8)
            stripe.lineTo(x, ridge(x, c.width(), c.height() * 0.25, 40, 211) + k * c.height() * 0.15 + 8);
        c.fill(stripe.close(), Color::hex(0xa9683f));
    }
}

void paintTipis(Canvas& c, const eng::BackgroundInfo&) {
    band(c, c.height() - 30, 6, Color::hex(0xd9b36b), Color::hex(0xc09455), 221);
    for (int i = 0; i < 5; ++i) {
        const double x = (i + 0.5) * c.width() / 5, h = 150 + rnd(i, 222) * 80, base = c.height() - 24.0;
        wrapped(c, x, h * 0.45, [&](double px) {
            // The poles cross about 9 below the tip. The cloth is painted over them, so only their
            // spread ends show above it.
            c.line(px - 14, base - h - 16, px + 6, base - h + 20, 4, Color::hex(0x5a3a20));
            c.line(px + 14, base - h - 16, px - 6, base - h + 20, 4, Color::hex(0x5a3a20));
            c.fill(Path().polygon({{px - h * 0.42, base}, {px, base - h}, {px + h * 0.42, base}}), Color::hex(0xf1dfb8));
            c.rect(px - h * 0.3, base - h * 0.35, h * 0.6, 10, Color::hex(0xc0453a));
            c.fill(Path().polygon({{px - 16, base}, {px, base - 40}, {px + 16, base}}), Color::hex(0x5a3a20));
        });
    }
}

} // namespace

// A new picture needs both a painter with the common signature and a row here; the shared helpers
// that take a colour or count cannot be listed directly.
void registerEditorBackgroundArt() {
    const std::pair<const char*, art::BackgroundPaintFn> painters[] = {
        {"bgLE_Plain1", paintSky1},        {"bgLE_Plain2", paintSky2},       {"bgLE_Plain3", paintSky3},
        {"bgLE_Plain4", paintSky4},        {"bgEmptyLayer", paintEmpty},     {"bgLE_Stars1", paintStars},
        {"bgLE_Clouds1", paintClouds1},    {"bgLE_Clouds3", paintClouds3},   {"bgLE_Clouds5", paintClouds5},
        {"bgLE_Trees1", paintTrees1},      {"bgLE_Trees2", paintTrees2},     {"bgLE_Forest1", paintForest1},
        {"bgLE_Forest2", paintForest2},    {"bgLE_Mountain1", paintMountains}, {"bgLE_W2Trees1", paintSnowTrees1},
        {"bgLE_W2Trees2", paintSnowTrees2}, {"bgLE_Snowmen1", paintSnowmen}, {"bgLE_Snowhut1", paintSnowhuts},
        {"bgLE_Icecube1", paintFrozenFish}, {"bgLE_Moon1", paintMoon},      {"bgLE_Village1", paintVillage1},
        {"bgLE_Village2", paintVillage2},  {"bgLE_Village3", paintVillage3}, {"bgLE_Rubble1", paintRubble},
        {"bgLE_BigTree1", paintBigTree},   {"bgLE_Cliffs1", paintCliffs},    {"bgLE_Tipis1", paintTipis},
    };
    for (const auto& [name, fn] : painters) art::registerBackgroundPainter(name, fn);
}
