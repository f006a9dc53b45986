// The bonus world's backdrop, the western desert: a hot sky with a low sun (layer 0), thin drifting wisps (1),
// far violet mesas (2), red buttes banded by their rock layers (3), ochre dunes with saguaro silhouettes (4) and
// the nearest sand, which reaches the bottom of the view behind every gully (5). Every layer but the sky is tiled
// sideways: skylines are sums of whole waves across the width, and whatever crosses an edge is painted on both
// sides, so each painting meets itself.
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

template <class F> void wrapped(double width, F&& paint) {
    for (double shift : {-width, 0.0, width})
        paint(shift);
}

// A filled skyline from `top(x)` down to the picture's foot, with a vertical gradient.
template <class F> void fillBelow(Canvas& c, const BackgroundInfo& b, F&& top, Color upper, Color lower, double from) {
    std::vector<art::Point> outline;
    for (int x = -8; x <= b.width + 8; x += 4)
        outline.push_back({double(x), top(double(x))});
    outline.push_back({b.width + 8.0, double(b.height)});
    outline.push_back({-8.0, double(b.height)});
    c.fill(Path().polygon(outline), Paint::linear({0, from}, upper, {0, double(b.height)}, lower));
}

void paintSky(Canvas& c, const BackgroundInfo& b) {
    const double w = b.width, h = b.height;
    c.fill(Path().rect(0, 0, w, h), Paint::linear({0, 0}, Color::hex(0x3f86c8), {0, h * 0.8}, Color::hex(0xf6d49a)));
    // The low sun and its glow, a little left of the middle.
    const double sx = w * 0.38, sy = h * 0.52;
    // The glow stays small: the sky repeats every 1024 px, one width of the view, so one sun is in view at most.
    for (int k = 5; k >= 1; --k)
        c.circle(sx, sy, 40 + k * 9, Color::hex(0xffe6a8, 30));
    c.circle(sx, sy, 42, Color::hex(0xfff4d6));
}

void paintWisps(Canvas& c, const BackgroundInfo& b) {
    const double w = b.width, h = b.height;
    for (int k = 0; k < 6; ++k) {
        const double cx = (k + art::noise(k, 1, 51) * 0.6) * w / 6, cy = h * (0.2 + art::noise(k, 2, 51) * 0.6);
        const double len = 90 + art::noise(k, 3, 51) * 80;
        wrapped(w, [&](double shift) {
            c.fill(Path().ellipse(cx + shift, cy, len, 7), Color::hex(0xfff8ec, 150));
            c.fill(Path().ellipse(cx + shift + len * 0.3, cy - 6, len * 0.5, 5), Color::hex(0xffffff, 120));
        });
    }
}

// Mesas: flat tops between steep sides, as a skyline of plateaus of every size: broad tables, narrow buttes
// and stepped ones with a lower shoulder, unevenly spaced, each side as steep as its own rock.
double mesaLine(double x, double w, double base, double height, std::uint32_t seed, int count) {
    double y = base;
    auto plateau = [&](double centre, double half, double top, double slope) {
        for (double shift : {-w, 0.0, w}) {
            const double d = std::fabs(x - centre - shift);
            if (d < half)
                y = std::min(y, top);
            else if (d < half + slope)
                y = std::min(y, top + (d - half) / slope * (base - top));
        }
    };
    const int n = count * 2;
    for (int k = 0; k < n; ++k) {
        const double kind = art::noise(k, 4, seed);
        const double centre = (k + 0.5 + (art::noise(k, 1, seed) - 0.5) * 0.9) * w / n;
        const double slope = 12 + art::noise(k, 5, seed) * 40;
        const double rise = height * (0.3 + art::noise(k, 3, seed) * 0.7);
        if (kind < 0.3) {
            plateau(centre, w / n * (0.08 + art::noise(k, 2, seed) * 0.1), base - rise, slope * 0.5); // a butte
        } else if (kind < 0.65) {
            const double half = w / n * (0.25 + art::noise(k, 2, seed) * 0.3);
            plateau(centre, half, base - rise * 0.55, slope); // a stepped mesa: its shoulder, then its table
            plateau(centre + half * (art::noise(k, 6, seed) - 0.5), half * 0.45, base - rise, slope * 0.6);
        } else {
            plateau(centre, w / n * (0.2 + art::noise(k, 2, seed) * 0.35), base - rise * 0.8, slope);
        }
    }
    return y + 4 * std::sin(2 * eng::kPi * 3 * x / w + seed);
}

void paintMesasFar(Canvas& c, const BackgroundInfo& b) {
    const double w = b.width;
    fillBelow(
        c, b, [&](double x) { return mesaLine(x, w, b.height * 0.75, b.height * 0.55, 91, 4); }, Color::hex(0xb79ac4),
        Color::hex(0xd8b8b8), b.height * 0.2);
}

void paintButtes(Canvas& c, const BackgroundInfo& b) {
    const double w = b.width, h = b.height;
    auto top = [&](double x) { return mesaLine(x, w, h * 0.7, h * 0.6, 92, 3); };
    fillBelow(c, b, top, Color::hex(0xc8643c), Color::hex(0xa24a2e), h * 0.1);
    // The rock's layers: pale bands across the buttes, kept inside their outline.
    for (int k = 1; k <= 4; ++k) {
        const double by = h * (0.2 + k * 0.12);
        std::vector<art::Point> band;
        for (int x = 0; x <= b.width; x += 4)
            if (top(x) < by - 2) band.push_back({double(x), by + 2 * std::sin(x * 0.05 + k)});
        for (std::size_t i = 1; i < band.size(); ++i)
            if (band[i].x - band[i - 1].x <= 4)
                c.line(band[i - 1].x, band[i - 1].y, band[i].x, band[i].y, 3, Color::hex(0xe8946a, 140));
    }
}

void paintSaguaro(Canvas& c, double x, double foot, double size, Color ink) {
    c.roundRect(x - size * 0.09, foot - size, size * 0.18, size, size * 0.09, ink);
    c.roundRect(x - size * 0.36, foot - size * 0.62, size * 0.14, size * 0.32, size * 0.07, ink);
    c.rect(x - size * 0.3, foot - size * 0.36, size * 0.24, size * 0.1, ink);
    c.roundRect(x + size * 0.22, foot - size * 0.74, size * 0.14, size * 0.38, size * 0.07, ink);
    c.rect(x + size * 0.06, foot - size * 0.42, size * 0.22, size * 0.1, ink);
}

void paintDunes(Canvas& c, const BackgroundInfo& b) {
    const double w = b.width, h = b.height;
    auto top = [&](double x) { return art::hillLine(x, w, h * 0.45, 26, 93); };
    for (int k = 0; k < 7; ++k) {
        const double cx = (k + 0.2 + art::noise(k, 4, 93) * 0.6) * w / 7;
        const double size = 46 + art::noise(k, 5, 93) * 40;
        wrapped(w, [&](double shift) { paintSaguaro(c, cx + shift, top(cx) + 10, size, Color::hex(0x7a8a3a)); });
    }
    fillBelow(c, b, top, Color::hex(0xe8b06a), Color::hex(0xd0904a), h * 0.3);
    std::vector<art::Point> rim;
    for (int x = -8; x <= b.width + 8; x += 6)
        rim.push_back({double(x), top(x) + 2});
    c.fill(Path().polyline(rim, 3), Color::hex(0xf8d49a));
}

void paintDunesNear(Canvas& c, const BackgroundInfo& b) {
    const double w = b.width, h = b.height;
    auto top = [&](double x) { return art::hillLine(x, w, 70, 24, 94); };
    fillBelow(c, b, top, Color::hex(0xeebd78), Color::hex(0xb87a44), 40);
    // Ripples of wind-blown sand and a few pebbles.
    for (int k = 0; k < 30; ++k) {
        const double rx = art::noise(k, 6, 94) * w, ry = top(rx) + 16 + art::noise(k, 7, 94) * (h - top(rx) - 24);
        wrapped(w, [&](double shift) {
            c.fill(Path().ellipse(rx + shift, ry, 26 + art::noise(k, 8, 94) * 20, 2.2), Color::hex(0xc88e52, 150));
        });
    }
}

} // namespace

void registerWesternBackdropArt() {
    art::registerBackgroundPainter("bgW5Sky", paintSky);
    art::registerBackgroundPainter("bgW5Wisps", paintWisps);
    art::registerBackgroundPainter("bgW5MesasFar", paintMesasFar);
    art::registerBackgroundPainter("bgW5Buttes", paintButtes);
    art::registerBackgroundPainter("bgW5Dunes", paintDunes);
    art::registerBackgroundPainter("bgW5DunesNear", paintDunesNear);
}
