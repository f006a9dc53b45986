// The backdrops of the story's scenes. The rescue happens at night in the rain at the edge of world 1's
// meadow: a starry sky with the moon, dark rain clouds, and two rows of night hills that tile sideways (their
// lines repeat a whole number of times across the width). The credits roll over a deep starry sky, and the
// comics lie on a dark board.
#include <cmath>
#include <cstdint>
#include <vector>

#include "content/story.hpp"
#include "platform/art/painter.hpp"
#include "platform/art/shapes.hpp"

namespace {

using art::Color;
using art::Paint;
using art::Path;
using art::hillLine;


void paintStars(art::Canvas& c, double w, double h, int count, std::uint32_t seed) {
    for (int k = 0; k < count; ++k) {
        const double sx = art::noise(k, 1, seed) * w, sy = art::noise(k, 2, seed) * h;
        const double r = 0.6 + art::noise(k, 3, seed) * 1.4;
        const auto a = static_cast<std::uint8_t>(110 + art::noise(k, 4, seed) * 145);
        c.circle(sx, sy, r, Color::hex(0xf4f0ff, a));
        if (k % 9 == 0) art::paintStar(c, sx, sy, r * 3.2, Color::hex(0xfff6d0, a), 12);
    }
}

void paintNightSky(art::Canvas& c, const eng::BackgroundInfo& b) {
    const double w = b.width, h = b.height;
    c.fill(Path().rect(0, 0, w, h), Paint::linear({0, 0}, Color::hex(0x0b1030), {0, h * 0.9}, Color::hex(0x2a3a6a)));
    paintStars(c, w, h * 0.6, 90, 1030);
    // A cold mist low down, over the hills' feet.
    c.fill(Path().rect(0, h * 0.55, w, h * 0.45),
           Paint::linear({0, h * 0.55}, Color::hex(0x5a6a9a, 0), {0, h}, Color::hex(0x5a6a9a, 110)));
}

void paintRainClouds(art::Canvas& c, const eng::BackgroundInfo& b) {
    const double w = b.width, h = b.height;
    constexpr int kClouds = 6;
    for (int k = 0; k < kClouds; ++k) {
        const double cx = (k + art::noise(k, 1, 77) * 0.5) * w / kClouds;
        const double cy = h * (0.3 + art::noise(k, 2, 77) * 0.35);
        const double r = 40 + art::noise(k, 3, 77) * 26;
        for (double shift : {-w, 0.0, w}) {
            art::paintPuff(c, cx + shift - r, cy + r * 0.3, r * 0.8, Color::hex(0x2c3350, 230), 51 + k);
            art::paintPuff(c, cx + shift + r, cy + r * 0.35, r * 0.75, Color::hex(0x2c3350, 230), 61 + k);
            art::paintPuff(c, cx + shift, cy, r, Color::hex(0x3a4266, 240), 71 + k);
            // The moon lights the tops a little.
            art::paintPuff(c, cx + shift - r * 0.2, cy - r * 0.35, r * 0.55, Color::hex(0x4e5a86, 200), 81 + k);
        }
    }
}

struct NightHills {
    double base, amplitude;
    Color top, bottom;
    std::uint32_t seed;
    int trees;
};

void paintNightHills(art::Canvas& c, const eng::BackgroundInfo& b, const NightHills& row) {
    const double w = b.width, h = b.height;
    for (int k = 0; k < row.trees; ++k) {
        const double tx = (k + 0.2 + art::noise(k, 3, row.seed) * 0.6) * w / row.trees;
        const double ty = hillLine(tx, w, row.base, row.amplitude, row.seed) + 6;
        const double size = 14 + art::noise(k, 4, row.seed) * 12;
        c.rect(tx - size * 0.12, ty - size * 1.6, size * 0.24, size * 1.6, Color::hex(0x141a2a));
        c.circle(tx, ty - size * 1.8, size, art::lighten(row.top, 0.05));
        c.circle(tx - size * 0.3, ty - size * 2.1, size * 0.55, art::lighten(row.top, 0.14));
    }
    std::vector<art::Point> outline;
    for (int x = 0; x <= b.width; x += 8)
        outline.push_back({double(x), hillLine(x, w, row.base, row.amplitude, row.seed)});
    outline.push_back({w, h});
    outline.push_back({0, h});
    c.fill(Path().polygon(outline), Paint::linear({0, row.base - row.amplitude}, row.top, {0, h}, row.bottom));
    std::vector<art::Point> rim;
    for (int x = 0; x <= b.width; x += 8)
        rim.push_back({double(x), hillLine(x, w, row.base, row.amplitude, row.seed) + 2});
    c.fill(Path().polyline(rim, 3), Color::hex(0x8a9ad0, 120)); // moonlight on the crest
}

// The far hills carry the moon above them, so that it stays far off as the view moves (this layer follows the
// view the most).
void paintHillsFar(art::Canvas& c, const eng::BackgroundInfo& b) {
    const double mx = b.width * 0.36, my = 120;
    art::paintGlow(c, mx, my, 120, Color::hex(0xcfd8ff, 70));
    c.circle(mx, my, 44, Paint::radial({mx - 12, my - 14}, 56, Color::hex(0xfffbe8), Color::hex(0xdcd6b8)));
    c.circle(mx - 14, my - 8, 10, Color::hex(0xcdc7a8));
    c.circle(mx + 16, my + 14, 7, Color::hex(0xd2ccae));
    paintNightHills(c, b, {440, 40, Color::hex(0x28345a), Color::hex(0x1c2644), 1032, 0});
}
void paintHillsNear(art::Canvas& c, const eng::BackgroundInfo& b) {
    paintNightHills(c, b, {90, 30, Color::hex(0x1d3a3a), Color::hex(0x10222a), 1033, 9});
}

void paintCreditsSky(art::Canvas& c, const eng::BackgroundInfo& b) {
    const double w = b.width, h = b.height;
    c.fill(Path().rect(0, 0, w, h), Paint::linear({0, 0}, Color::hex(0x05060f), {0, h}, Color::hex(0x1a1434)));
    paintStars(c, w, h, 140, 1034);
    // A faint purple glow in the middle; the white lines still stand out against the dark.
    c.fill(Path().rect(0, 0, w, h),
           Paint::radial({w * 0.5, h * 0.55}, w * 0.6, Color::hex(0x3a2a6a, 70), Color::hex(0x3a2a6a, 0)));
}

void paintComicBoard(art::Canvas& c, const eng::BackgroundInfo& b) {
    const double w = b.width, h = b.height;
    c.fill(Path().rect(0, 0, w, h), Paint::linear({0, 0}, Color::hex(0x1e1a2e), {0, h}, Color::hex(0x0e0c18)));
    // Halftone dots, as printed comics have.
    for (double y = 8; y < h; y += 16)
        for (double x = (int(y / 16) % 2) * 8 + 8; x < w; x += 16)
            c.circle(x, y, 1.6, Color::hex(0x3a3456, 160));
}

// Clear down to the ground line (y 600), then the night's blue shade over the grass and, deeper, the earth.
void paintNightShade(art::Canvas& c, const eng::BackgroundInfo& b) {
    const double w = b.width, h = b.height;
    c.rect(0, 600, w, 32, Color::hex(0x0c1030, 90));
    c.fill(Path().rect(0, 632, w, h - 632),
           Paint::linear({0, 632}, Color::hex(0x0c1030, 130), {0, h}, Color::hex(0x0c1030, 190)));
}

} // namespace

void registerStoryBackdropArt() {
    art::registerBackgroundPainter("bgRescueNightShade", paintNightShade);
    art::registerBackgroundPainter("bgRescueNightSky", paintNightSky);
    art::registerBackgroundPainter("bgRescueRainClouds", paintRainClouds);
    art::registerBackgroundPainter("bgRescueHillsFar", paintHillsFar);
    art::registerBackgroundPainter("bgRescueHillsNear", paintHillsNear);
    art::registerBackgroundPainter("bgCreditsSky", paintCreditsSky);
    art::registerBackgroundPainter("bgComicBoard", paintComicBoard);
}
