// The snow backdrop of world 2's levels and its boss: a cold winter sky, a far range of pale peaks with a few
// wisps of cloud, great glacier mountains, and two rows of snowy hills with snow-laden pines that the room
// controller slides at different speeds. Every layer is tiled sideways, so each painting meets itself at its left
// and right edges: ridge lines are built from peaks spaced evenly round the width and waves that repeat a whole
// number of times across it, and anything cut by an edge is painted on both sides.
#include <algorithm>
#include <cmath>
#include <cstdint>
#include <vector>

#include "content/art.hpp"
#include "platform/art/painter.hpp"
#include "platform/art/shapes.hpp"

namespace {

using art::Canvas;
using art::Color;
using art::Paint;
using art::Path;
using art::Point;

constexpr double kPi = 3.14159265358979;

// Small ripples along a line that repeat `k` whole times across the width.
double ripple(double x, double width, double amplitude, std::uint32_t seed) {
    double y = 0;
    const int waves[] = {3, 7, 13};
    for (int i = 0; i < 3; ++i)
        y += amplitude / (1 + i) * std::sin(2 * kPi * waves[i] * x / width + art::noise(i, 5, seed) * 2 * kPi);
    return y;
}

// A jagged ridge: `peaks` summits spread round the width (the last one's valley leads back into the first), with
// straight slopes between them roughened by ripples.
struct Ridge {
    double width;
    std::vector<Point> corners; // summits and valleys, in x order, the first summit repeated one width on

    Ridge(double w, int peaks, double base, double height, std::uint32_t seed) : width(w) {
        for (int i = 0; i <= peaks; ++i) {
            const int k = i % peaks;
            const double px = (i + 0.15 + art::noise(k, 1, seed) * 0.5) * w / peaks;
            const double top = base - height * (0.55 + 0.45 * art::noise(k, 2, seed));
            corners.push_back({px, top});
            if (i == peaks) break;
            const double vx = px + (0.35 + art::noise(k, 3, seed) * 0.3) * w / peaks;
            corners.push_back({vx, base - height * (0.05 + 0.25 * art::noise(k, 4, seed))});
        }
    }
    // The height of the ridge at x (any x: it wraps).
    double at(double x) const {
        double u = std::fmod(x, width);
        if (u < 0) u += width;
        if (u < corners.front().x) u += width;
        for (std::size_t i = 1; i < corners.size(); ++i)
            if (u <= corners[i].x) {
                const Point a = corners[i - 1], b = corners[i];
                return a.y + (b.y - a.y) * (u - a.x) / (b.x - a.x);
            }
        return corners.back().y;
    }
};

// A mountain range: the silhouette, the shaded faces turned from the light (the slope down to the right of each
// summit), and snow caps with ragged lower edges.
struct Range {
    int peaks;
    double base, height;
    Color lit, shade, bottom, snow, snowShade;
    double capDepth; // how far the snow reaches down from the summits, 0..1 of the height
    std::uint32_t seed;
};

void paintRange(Canvas& c, const Range& r) {
    const double w = c.width(), h = c.height();
    const Ridge ridge(w, r.peaks, r.base, r.height, r.seed);
    auto lineAt = [&](double x) { return ridge.at(x) + ripple(x, w, 3, r.seed); };
    std::vector<Point> outline;
    for (double x = 0; x <= w; x += 4)
        outline.push_back({x, lineAt(x)});
    outline.push_back({w, h});
    outline.push_back({0, h});
    c.fill(Path().polygon(outline), Paint::linear({0, r.base - r.height}, r.lit, {0, h}, r.bottom));
    // Shaded faces and snow, peak by peak; each is painted again one width to each side, so that a peak cut by
    // an edge goes on at the other.
    for (std::size_t i = 0; i + 1 < ridge.corners.size(); i += 2) {
        const Point summit = ridge.corners[i], valley = ridge.corners[i + 1];
        for (double shift : {-w, 0.0, w}) {
            const double sx = summit.x + shift, vx = valley.x + shift;
            // The shaded face: from the summit down the right slope to the valley, and straight down the middle.
            const double footX = sx + (vx - sx) * 0.25;
            c.fill(Path().polygon({{sx, summit.y}, {vx, valley.y}, {vx, h}, {footX, h}}),
                   Paint::linear({sx, summit.y}, r.shade.fade(0.9), {sx, h}, r.shade.fade(0.2)), art::Blend::Atop);
            // The snow cap: from the ridge down to a ragged snow line, valley to valley (painted only on the
            // mountain, so that where the ridge lies below the snow line nothing shows).
            const double depth = (valley.y - summit.y) * r.capDepth + 10;
            const double prevValleyX = i == 0 ? summit.x - (valley.x - summit.x) : ridge.corners[i - 1].x;
            const double leftX = prevValleyX + shift;
            std::vector<Point> cap;
            const int teeth = 9;
            for (int k = 0; k <= teeth; ++k) {
                const double x = leftX + (vx - leftX) * k / teeth;
                const double tooth = (k % 2 == 0 ? 0.0 : 0.3) + 0.2 * art::noise(k, int(i), r.seed);
                cap.push_back({x, summit.y + depth * (1 - tooth)});
            }
            for (double x = vx; x >= leftX; x -= 4)
                cap.push_back({x, lineAt(x) - 4});
            c.fill(Path().polygon(cap), Paint::linear({sx, summit.y}, r.snow, {sx, summit.y + depth}, r.snowShade),
                   art::Blend::Atop);
            // The snow's shaded side, right of the summit.
            c.fill(Path().polygon({{sx, summit.y - 2},
                                   {sx + (vx - sx) * 0.55, summit.y + depth * 0.8},
                                   {sx + (vx - sx) * 0.2, summit.y + depth}}),
                   r.snowShade.fade(0.7), art::Blend::Atop);
        }
    }
    // Haze where the range meets the land in front of it.
    c.fill(Path().rect(0, h * 0.6, w, h * 0.4),
           Paint::linear({0, h * 0.6}, Color::hex(0xeef6ff, 0), {0, h}, Color::hex(0xeef6ff, 170)), art::Blend::Atop);
}

// A snow-laden pine: three tiers of dark needles, each with snow on its top, on a short trunk.
void paintPine(Canvas& c, double x, double foot, double size, Color needles, Color snow) {
    c.rect(x - size * 0.07, foot - size * 0.3, size * 0.14, size * 0.3, Color::hex(0x5a3a26));
    for (int t = 0; t < 3; ++t) {
        const double top = foot - size * (1.25 - t * 0.3), bot = foot - size * (0.75 - t * 0.28);
        const double half = size * (0.28 + t * 0.12);
        c.fill(Path().polygon({{x, top}, {x + half, bot}, {x - half, bot}}),
               Paint::linear({x - half, top}, art::lighten(needles, 0.08), {x + half, bot}, art::darken(needles, 0.2)));
        c.fill(Path().polygon({{x, top - 1},
                               {x + half * 0.55, top + (bot - top) * 0.5},
                               {x + half * 0.15, top + (bot - top) * 0.42},
                               {x - half * 0.2, top + (bot - top) * 0.58},
                               {x - half * 0.6, top + (bot - top) * 0.52}}),
               snow);
        c.fill(Path().line(x - half, bot, x + half, bot, 3), snow.fade(0.85));
    }
}

// A row of snowy hills: a soft rolling line filled from white to a cold blue, a bright rim along the crest, and
// pines standing on it (behind the crest, so that the hill hides their feet).
struct HillRow {
    double base, amplitude;
    Color top, bottom;
    int pines;
    double pineSize;
    std::uint32_t seed;
};

double hillLine(double x, double w, const HillRow& row) { return art::hillLine(x, w, row.base, row.amplitude, row.seed); }

void paintHills(Canvas& c, const eng::BackgroundInfo& b, const HillRow& row) {
    const double w = b.width, h = b.height;
    const art::Palette& p = art::palette(art::Theme::Snow);
    for (int k = 0; k < row.pines; ++k) {
        // Pines in small groups, spread evenly round the width.
        const double gx = (k + 0.1 + art::noise(k, 3, row.seed) * 0.8) * w / row.pines;
        const double size = row.pineSize * (0.7 + art::noise(k, 4, row.seed) * 0.6);
        const double foot = hillLine(gx, w, row) + size * 0.25;
        const Color needles = art::mix(p.foliage, row.bottom, 0.25 + art::noise(k, 6, row.seed) * 0.2);
        for (double shift : {-w, 0.0, w})
            paintPine(c, gx + shift, foot, size, needles, Color::hex(0xf6fbff));
    }
    std::vector<Point> outline;
    for (double x = 0; x <= w; x += 6)
        outline.push_back({x, hillLine(x, w, row)});
    outline.push_back({w, h});
    outline.push_back({0, h});
    c.fill(Path().polygon(outline), Paint::linear({0, row.base - row.amplitude}, row.top, {0, h}, row.bottom));
    // The rim lit by the low winter sun, and soft blue shadows in the hollows.
    std::vector<Point> rim;
    for (double x = 0; x <= w; x += 6)
        rim.push_back({x, hillLine(x, w, row) + 2});
    c.fill(Path().polyline(rim, 4), Color::hex(0xffffff));
    for (int k = 0; k < 6; ++k) {
        const double sx = (k + art::noise(k, 7, row.seed)) * w / 6;
        for (double shift : {-w, 0.0, w})
            c.fill(Path().ellipse(sx + shift, hillLine(sx, w, row) + 30, 70, 14),
                   art::darken(row.bottom, 0.1).fade(0.35), art::Blend::Atop);
    }
    // Sparkles on the snow.
    for (int k = 0; k < 40; ++k) {
        const double sx = art::noise(k, 8, row.seed) * w;
        const double sy = hillLine(sx, w, row) + 8 + art::noise(k, 9, row.seed) * (h - hillLine(sx, w, row) - 12);
        c.fill(Path().circle(sx, sy, 1.2), Color::hex(0xffffff, 220), art::Blend::Atop);
    }
}

void paintSky(Canvas& c, const eng::BackgroundInfo& b) {
    const double w = b.width, h = b.height;
    c.fill(Path().rect(0, 0, w, h), Paint::linear({0, 0}, Color::hex(0x4a78b8), {0, h * 0.78}, Color::hex(0xdcecf8)));
    // A pale band of winter light low down, behind the mountains.
    c.fill(Path().rect(0, h * 0.4, w, h * 0.6),
           Paint::linear({0, h * 0.4}, Color::hex(0xf6f0ff, 0), {0, h * 0.75}, Color::hex(0xf6f0ff, 110)));
    // Faint high veils of cloud: soft, wide and pale, so that the sky's tiling never shows.
    for (int k = 0; k < 3; ++k) {
        const double y = h * (0.16 + k * 0.1 + art::noise(k, 1, 17) * 0.04);
        std::vector<Point> veil;
        for (double x = 0; x <= w; x += 16)
            veil.push_back({x, y + 5 * std::sin(2 * kPi * (k + 1) * x / w + k)});
        for (int layer = 0; layer < 3; ++layer)
            c.fill(Path().polyline(veil, 10 + layer * 10), Color::hex(0xffffff, 8));
    }
}

void paintPeaks(Canvas& c, const eng::BackgroundInfo& b) {
    paintRange(c, {7, 300, 200, Color::hex(0xb8c8e8), Color::hex(0x8e9cc8), Color::hex(0xd4e0f2), Color::hex(0xf8fbff),
                   Color::hex(0xc8d4ee), 0.45, 201});
    // A few soft wisps of cloud in front of the far peaks.
    const double w = b.width;
    for (int k = 0; k < 3; ++k) {
        const double cx = (k + art::noise(k, 1, 203) * 0.5) * w / 3, cy = 150 + art::noise(k, 2, 203) * 90;
        for (double shift : {-w, 0.0, w}) {
            c.fill(Path().ellipse(cx + shift, cy, 90, 12), Color::hex(0xffffff, 120));
            c.fill(Path().ellipse(cx + shift + 40, cy - 8, 50, 10), Color::hex(0xffffff, 90));
        }
    }
}

void paintGlacier(Canvas& c, const eng::BackgroundInfo&) {
    paintRange(c, {4, 380, 280, Color::hex(0x88a8d8), Color::hex(0x5a74a8), Color::hex(0xb8cce8), Color::hex(0xffffff),
                   Color::hex(0xb4d8f4), 0.6, 211});
    // Blue ice falls down the valleys between the great peaks.
    const double w = c.width(), h = c.height();
    const Ridge ridge(w, 4, 380, 280, 211);
    for (std::size_t i = 1; i < ridge.corners.size(); i += 2) {
        const Point v = ridge.corners[i];
        for (double shift : {-w, 0.0, w}) {
            const double x = v.x + shift;
            c.fill(Path().polygon({{x - 3, v.y + 4}, {x + 3, v.y + 4}, {x + 44, h}, {x - 44, h}}),
                   Paint::linear({x, v.y}, Color::hex(0xd8f4ff, 40), {x, h}, Color::hex(0x9ad8f4, 170)),
                   art::Blend::Atop);
            for (int k = 0; k < 3; ++k)
                c.fill(Path().line(x - 10 + k * 10, v.y + 30 + k * 20, x - 24 + k * 14, h - 20, 1.5),
                       Color::hex(0xffffff, 120), art::Blend::Atop);
        }
    }
}

void paintHillsMid(Canvas& c, const eng::BackgroundInfo& b) {
    paintHills(c, b, {120, 26, Color::hex(0xe4eefa), Color::hex(0xaec4e0), 9, 56, 221});
}

void paintHillsNear(Canvas& c, const eng::BackgroundInfo& b) {
    paintHills(c, b, {80, 30, Color::hex(0xf6faff), Color::hex(0xc4d6ec), 7, 84, 222});
}

} // namespace

void registerSnowBackdropArt() {
    art::registerBackgroundPainter("bgW2Sky", paintSky);
    art::registerBackgroundPainter("bgW2Peaks", paintPeaks);
    art::registerBackgroundPainter("bgW2Glacier", paintGlacier);
    art::registerBackgroundPainter("bgW2HillsMid", paintHillsMid);
    art::registerBackgroundPainter("bgW2HillsNear", paintHillsNear);
}
