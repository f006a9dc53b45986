// The ground's cells and the editor's pieces. A cell is painted on a canvas three cells wide (or, for the sides,
// three cells tall) with its neighbours' content around it, finished with the house outline and shading, and
// cut out of the middle: the shading and the outline then fall only where the ground really ends, never where
// two cells meet.
#include "content/ground_art.hpp"

#include <algorithm>
#include <cmath>
#include <numbers>
#include <string>
#include <string_view>

#include "platform/art/painter.hpp"

namespace ground {

namespace {

using art::Canvas;
using art::Color;
using art::Path;
using art::Point;

constexpr double kPi = std::numbers::pi;
constexpr double kLipTop = 4;  // blades and lumps stand this high over the lip
constexpr double kLip = 10;    // the lip's thickness, the same on every piece of a world
constexpr double kInset = 1.5; // a closed end's edge stands this far in, room for its outline

// Rounds a corner by cutting away what lies outside a quarter circle of radius r centred at (cx, cy).
void roundCorner(Canvas& c, double cx, double cy, double r, bool left, bool top) {
    const double sx = left ? -1 : 1, sy = top ? -1 : 1;
    std::vector<Point> cut{{cx + sx * (r + 2), cy + sy * (r + 2)}, {cx + sx * (r + 2), cy}};
    for (int i = 0; i <= 12; ++i) {
        const double a = kPi / 2 * i / 12;
        cut.push_back({cx + sx * r * std::cos(a), cy + sy * r * std::sin(a)});
    }
    cut.push_back({cx, cy + sy * (r + 2)});
    c.fill(Path().polygon(cut), art::kBlack, art::Blend::Erase);
}

// The lip along the whole canvas: a band whose lower edge waves every 16 px, so it repeats in every cell.
void paintLip(Canvas& c, Look look, const art::Palette& p) {
    const double w = c.width(), t = kLip;
    std::vector<Point> pts{{0, kLipTop}, {w, kLipTop}};
    const int n = static_cast<int>(w) * 2;
    for (int i = n; i >= 0; --i) {
        const double x = w * i / n;
        const double wave = 0.5 + 0.5 * std::cos(2 * kPi * x / 16);
        const double drop = look == Look::Snow ? std::pow(wave, 3) * t * 0.6 : wave * t * 0.3;
        pts.push_back({x, kLipTop + t * 0.75 + drop});
    }
    c.fill(Path().polygon(pts), art::Paint::linear({0, kLipTop}, p.surfaceLight, {0, kLipTop + t}, p.surface));
    c.fill(Path().rect(0, kLipTop + t * 0.55, w, t * 0.12), p.surfaceDark.fade(0.35));
    c.fill(Path().rect(0, kLipTop, w, 1.6), art::lighten(p.surfaceLight, 0.3).fade(0.8));
}

// What stands on the lip of strip cell `cell`, whose left edge is at x0: grass blades, snow lumps, moss lights,
// ripples in the sand. Each stays inside its cell.
void paintLipDetail(Canvas& c, Look look, const art::Palette& p, int cell, double x0) {
    const std::uint32_t seed = seedOf(look) + 5;
    for (int m = 0; m < 4; ++m) {
        const int id = wrap(cell, kStripCells) * 4 + m;
        const double jitter = (art::noise(id, 7, seed) - 0.5) * 2;
        switch (look) {
        case Look::Grass: {
            const double cx = x0 + 4 + 8 * m + jitter, tip = kLipTop - 3.5 + art::noise(id, 8, seed) * 2.5;
            c.fill(Path().polygon({{cx - 2.4, kLipTop + 4}, {cx - 0.4 + jitter * 0.6, tip}, {cx + 2.4, kLipTop + 4}}),
                   p.surfaceLight);
            break;
        }
        case Look::Snow:
            if (m % 2 == 0) {
                const double cx = x0 + 8 + 16 * (m / 2) + jitter;
                c.fill(Path().ellipse(cx, kLipTop + 0.8, 4.5 + art::noise(id, 8, seed) * 2, 3.2), art::kWhite);
            }
            break;
        case Look::Alien:
            if (art::noise(id, 9, seed) < 0.45)
                c.fill(Path().circle(x0 + 4 + 8 * m + jitter, kLipTop + kLip * 0.4, 1.5), p.glow.fade(0.85));
            break;
        case Look::Sand:
            c.fill(Path().rect(x0 + 2 + 8 * m + jitter, kLipTop + kLip * 0.35, 4.5, 1.2), p.surfaceDark.fade(0.5));
            break;
        }
    }
}

enum class Piece { Top, Slab, Tall };

struct Ends {
    bool left = false, right = false;
};
Ends endsOf(int frame) {
    const int ends = frame / kStripCells * kStripCells;
    return {ends == kLeftEnd || ends == kBothEnds, ends == kRightEnd || ends == kBothEnds};
}
int cellOf(int frame) {
    return frame % kStripCells;
}

// Darkens the body towards a closed end, as the side of a rock turned from the light; the sides of the body
// below are shaded alike, so that an end and the side under it are one edge.
constexpr double kSideShade = 12.5;
art::Color sideShade(const art::Palette& p) {
    return art::darken(p.soilDark, 0.2).fade(0.7);
}

void shadeEnd(Canvas& c, const art::Palette& p, double edge, bool left, double top, double bottom) {
    const double d = left ? kSideShade : -kSideShade;
    c.fill(Path().rect(std::min(edge, edge + d), top, kSideShade, bottom - top),
           art::Paint::linear({edge, 0}, sideShade(p), {edge + d, 0}, p.soilDark.withAlpha(0)), art::Blend::Atop);
}

// A top, slab or tall slab cell. Tops continue into the body below (painted taller and cut, so that their
// bottom is not shaded); slabs and tall slabs end in a closed underside.
void paintStripFrame(Canvas& out, Look look, Piece piece, int frame) {
    const art::Palette& p = art::palette(themeOf(look));
    const int h = out.height(), below = piece == Piece::Top ? 16 : 0;
    const int cell = cellOf(frame);
    const Ends ends = endsOf(frame);
    Canvas big(3 * kCell, h + below);
    paintBody(big, look, (cell - 1) * kCell, 0);
    big.fill(Path().rect(0, 0, big.width(), kLipTop + 2), art::kBlack, art::Blend::Erase);
    const double l = kCell + kInset, r = 2 * kCell - kInset;
    const double bottom = h - kInset;
    if (piece != Piece::Top)
        big.fill(Path().rect(0, bottom, big.width(), big.height() - bottom + 1), art::kBlack, art::Blend::Erase);
    if (ends.left) big.fill(Path().rect(0, 0, l, big.height()), art::kBlack, art::Blend::Erase);
    if (ends.right) big.fill(Path().rect(r, 0, big.width() - r, big.height()), art::kBlack, art::Blend::Erase);
    if (ends.left) shadeEnd(big, p, l, true, kLipTop, big.height());
    if (ends.right) shadeEnd(big, p, r, false, kLipTop, big.height());
    if (piece != Piece::Top)
        big.fill(Path().rect(0, bottom - 6, big.width(), 6),
                 art::Paint::linear({0, bottom - 6}, p.soilDark.withAlpha(0), {0, bottom}, p.soilDark.fade(0.6)),
                 art::Blend::Atop);
    paintLip(big, look, p);
    for (int k = -1; k <= 1; ++k)
        paintLipDetail(big, look, p, cell + k, (k + 1) * kCell);
    // Blades and lumps past a closed end are cut with it; the corners round off.
    if (ends.left) {
        big.fill(Path().rect(0, 0, l, big.height()), art::kBlack, art::Blend::Erase);
        roundCorner(big, l + 8, kLipTop + 8, 8, true, true);
        if (piece != Piece::Top) roundCorner(big, l + 8, bottom - 8, 8, true, false);
    }
    if (ends.right) {
        big.fill(Path().rect(r, 0, big.width() - r, big.height()), art::kBlack, art::Blend::Erase);
        roundCorner(big, r - 8, kLipTop + 8, 8, false, true);
        if (piece != Piece::Top) roundCorner(big, r - 8, bottom - 8, 8, false, false);
    }
    art::finish(big, p, 1);
    for (int y = 0; y < h; ++y)
        for (int x = 0; x < kCell; ++x)
            out.setPixel(x, y, big.pixel(kCell + x, y));
}

// The underside of ground over open space: 16 px that reach up over the body, then a 32-px band. In the snow
// it is a drift with icicles; elsewhere overhanging rock (with roots in the meadow), darker towards its edge.
// Nothing of it reaches below the ground's own box.
void paintUnderFrame(Canvas& out, Look look, int frame) {
    const art::Palette& p = art::palette(themeOf(look));
    const int cell = cellOf(frame);
    const Ends ends = endsOf(frame);
    const double h = out.height();
    Canvas big(3 * kCell, out.height());
    const double w = big.width();
    const std::uint32_t seed = seedOf(look) + 17;
    if (look == Look::Snow) {
        std::vector<Point> drift;
        const int n = static_cast<int>(w) * 2;
        for (int i = 0; i <= n; ++i) {
            const double x = w * i / n;
            drift.push_back({x, 7 + 4 * std::sin(2 * kPi * x / kCell)});
        }
        for (int i = n; i >= 0; --i) {
            const double x = w * i / n;
            drift.push_back({x, h - 8 - 3.5 * (0.5 + 0.5 * std::cos(2 * kPi * x / 16))});
        }
        big.fill(Path().polygon(drift), art::Paint::linear({0, 4}, art::kWhite, {0, h - 6}, p.surfaceDark));
        // Icicles, two to a cell, ending at the box's edge.
        for (int k = -1; k <= 1; ++k)
            for (int m = 0; m < 2; ++m) {
                const int id = wrap(cell + k, kStripCells) * 2 + m;
                const double cx = (k + 1) * kCell + 8 + 16 * m + (art::noise(id, 1, seed) - 0.5) * 4;
                const double root = h - 11, tip = h - kInset - art::noise(id, 2, seed) * 3;
                big.fill(Path().polygon({{cx - 3.2, root}, {cx + 3.2, root}, {cx + 0.4, tip}}),
                         art::Paint::linear({0, root}, art::Color::hex(0xe6f6ff), {0, tip}, art::Color::hex(0x9fd4f4)));
                big.fill(Path().line(cx - 1.2, root + 1, cx - 0.2, tip - 3, 0.9), art::kWhite.withAlpha(0.8));
            }
    } else {
        paintBody(big, look, (cell - 1) * kCell, 0);
        // The lower edge: lumps of rock, four to a cell.
        std::vector<Point> edge{{0, 0}, {w, 0}};
        const int n = static_cast<int>(w) * 2;
        for (int i = n; i >= 0; --i) {
            const double x = w * i / n;
            const double lump = std::pow(std::fabs(std::sin(kPi * x / 8)), 0.6);
            edge.push_back({x, h - 7 + 5 * lump});
        }
        Canvas mask(big.width(), big.height());
        mask.fill(Path().polygon(edge), art::kWhite);
        for (int y = 0; y < big.height(); ++y)
            for (int x = 0; x < big.width(); ++x) {
                Color c = big.pixel(x, y);
                c.a = static_cast<std::uint8_t>(c.a * mask.pixel(x, y).a / 255);
                big.setPixel(x, y, c);
            }
        // In shadow: darker towards the edge, with a rim.
        big.fill(Path().rect(0, 14, w, h - 14),
                 art::Paint::linear({0, 14}, p.soilDark.withAlpha(0), {0, h}, art::darken(p.soilDark, 0.25).fade(0.85)),
                 art::Blend::Atop);
        if (look == Look::Grass)
            for (int k = -1; k <= 1; ++k)
                for (int m = 0; m < 2; ++m) {
                    const int id = wrap(cell + k, kStripCells) * 2 + m;
                    const double x = (k + 1) * kCell + 6 + 16 * m + art::noise(id, 3, seed) * 6;
                    big.fill(Path().taper({{x, h - 10}, {x + 1.5, h - 6}, {x - 0.5, h - kInset - 1}}, 1.8, 0.6),
                             p.woodDark);
                }
        if (look == Look::Alien)
            for (int k = -1; k <= 1; ++k)
                for (int m = 0; m < 4; ++m) {
                    const double x = (k + 1) * kCell + 4 + 8 * m;
                    big.fill(Path().polygon({{x - 2.5, h - 6}, {x + 2.5, h - 6}, {x, h - kInset}}), p.soilDark);
                }
    }
    const double l = kCell + kInset, r = 2 * kCell - kInset;
    if (ends.left) {
        big.fill(Path().rect(0, 0, l, h), art::kBlack, art::Blend::Erase);
        shadeEnd(big, p, l, true, 0, h);
        roundCorner(big, l + 10, h - kInset - 10, 10, true, false);
    }
    if (ends.right) {
        big.fill(Path().rect(r, 0, w - r, h), art::kBlack, art::Blend::Erase);
        shadeEnd(big, p, r, false, 0, h);
        roundCorner(big, r - 10, h - kInset - 10, 10, false, false);
    }
    art::finish(big, p, 1);
    if (look != Look::Snow) {
        // The part over the body fades into it, so that the rock reads as one piece.
        for (int y = 0; y < 16; ++y)
            for (int x = 0; x < big.width(); ++x) {
                Color c = big.pixel(x, y);
                c.a = static_cast<std::uint8_t>(c.a * (y / 16.0));
                big.setPixel(x, y, c);
            }
    }
    for (int y = 0; y < out.height(); ++y)
        for (int x = 0; x < kCell; ++x)
            out.setPixel(x, y, big.pixel(kCell + x, y));
}

// The side of a body that faces open space, 16 px wide: a plastered drift in the snow, a darkening rim
// elsewhere; both end in an edge line on the box's side. It repeats every 32 px downwards.
void paintSideFrame(Canvas& out, Look look, int frame) {
    const art::Palette& p = art::palette(themeOf(look));
    const bool left = frame == 0;
    Canvas big(out.width(), 3 * kCell);
    const double w = big.width(), h = big.height();
    if (look == Look::Snow) {
        std::vector<Point> drift{{kInset, 0}};
        const int n = 96;
        for (int i = 0; i <= n; ++i) {
            const double y = h * i / n;
            drift.push_back({7 + 3 * std::sin(2 * kPi * y / kCell), y});
        }
        drift.push_back({kInset, h});
        big.fill(Path().polygon(drift), art::Paint::linear({0, 0}, art::kWhite, {w, 0}, p.surfaceDark));
        art::finish(big, p, 1);
    } else {
        big.fill(Path().rect(0, 0, kInset + kSideShade, h),
                 art::Paint::linear({kInset, 0}, sideShade(p), {kInset + kSideShade, 0}, p.soilDark.withAlpha(0)));
    }
    big.fill(Path().rect(0, 0, kInset, h), p.outline);
    for (int y = 0; y < out.height(); ++y)
        for (int x = 0; x < out.width(); ++x)
            out.setPixel(x, y, big.pixel(left ? x : out.width() - 1 - x, kCell + y));
}

bool has(std::string_view name, std::string_view part) {
    return name.find(part) != std::string_view::npos;
}

void paintTopCell(Canvas& c, int frame, const eng::SpriteInfo& s) {
    paintStripFrame(c, lookOfName(s.name), Piece::Top, frame);
}
void paintSlabCell(Canvas& c, int frame, const eng::SpriteInfo& s) {
    paintStripFrame(c, lookOfName(s.name), Piece::Slab, frame);
}
void paintTallCell(Canvas& c, int frame, const eng::SpriteInfo& s) {
    paintStripFrame(c, lookOfName(s.name), Piece::Tall, frame);
}
void paintUnderCell(Canvas& c, int frame, const eng::SpriteInfo& s) {
    paintUnderFrame(c, lookOfName(s.name), frame);
}
void paintSideCell(Canvas& c, int frame, const eng::SpriteInfo& s) {
    paintSideFrame(c, lookOfName(s.name), frame);
}

// One cell of the body texture; the rows start one cell down, under the tops' own row.
void paintFillCell(Canvas& c, int frame, const eng::SpriteInfo& s) {
    paintBody(c, lookOfName(s.name), (frame % kTextureColumns) * kCell, (frame / kTextureColumns) * kCell);
}

// The editor's pieces and the plain block, made of the cells: a strip piece is its 8 cells, a single piece
// the first cell, or its closed end.
void paintPiece(Canvas& c, int, const eng::SpriteInfo& s) {
    const Look look = lookOfName(s.name);
    const Piece piece = has(s.name, "Tall") ? Piece::Tall : has(s.name, "Platform") ? Piece::Slab : Piece::Top;
    const int frame = has(s.name, "Left") ? kLeftEnd : has(s.name, "Right") ? kRightEnd : 0;
    for (int x = 0; x < s.width; x += kCell) {
        Canvas cell(kCell, s.height);
        paintStripFrame(cell, look, piece, s.width > kCell ? x / kCell : frame + x / kCell);
        c.draw(cell, x, 0);
    }
}

void paintEarthFill(Canvas& c, int, const eng::SpriteInfo&) {
    paintBody(c, Look::Grass, 0, kCell);
}

} // namespace

} // namespace ground

void registerGroundArt() {
    for (const char* look : {"Grass", "Snow", "Alien", "Sand"}) {
        const std::string l = look;
        art::registerPainter("sprGroundTop" + l, ground::paintTopCell);
        art::registerPainter("sprGroundSlab" + l, ground::paintSlabCell);
        art::registerPainter("sprGroundTall" + l, ground::paintTallCell);
        art::registerPainter("sprGroundFill" + l, ground::paintFillCell);
        art::registerPainter("sprGroundUnder" + l, ground::paintUnderCell);
        art::registerPainter("sprGroundSide" + l, ground::paintSideCell);
    }
    art::registerPainter("sprBlock1", ground::paintPiece);
    // The editor's pieces are named sprLEP_<kind>; the names are fixed here so that a piece without a picture
    // shows in the art check.
    for (const char* kind : {"GrassMidX8",
                             "BlocksGrassLeft",
                             "BlocksGrassMid",
                             "BlocksGrassRight",
                             "PlatformTallLeft",
                             "PlatformTallMid",
                             "PlatformTallRight",
                             "PlatformLeft",
                             "PlatformMid",
                             "PlatformRight",
                             "SnowMidX8",
                             "BlocksSnowMid",
                             "BlocksSnowLeft",
                             "BlocksSnowRight",
                             "PlatformTallSnowLeft",
                             "PlatformTallSnowMid",
                             "PlatformTallSnowRight",
                             "PlatformSnowLeft",
                             "PlatformSnowMid",
                             "PlatformSnowRight",
                             "Grass3MidX8",
                             "BlocksGrass3Left",
                             "BlocksGrass3Mid",
                             "BlocksGrass3Right",
                             "PlatformTall3Left",
                             "PlatformTall3Mid",
                             "PlatformTall3Right",
                             "Platform3Left",
                             "Platform3Mid",
                             "Platform3Right",
                             "SandMidX8",
                             "BlocksSandLeft",
                             "BlocksSandRight",
                             "PlatformTallSandLeft",
                             "PlatformTallSandMid",
                             "PlatformTallSandRight",
                             "PlatformSandLeft",
                             "PlatformSandMid",
                             "PlatformSandRight"})
        art::registerPainter(std::string("sprLEP_") + kind, ground::paintPiece);
    art::registerPainter("sprEarthFill", ground::paintEarthFill);
}
