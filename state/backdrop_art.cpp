// The meadow backdrop of world 1's levels: the sky, a band of drifting clouds, and three rows of hills that the
// room controller slides at different speeds. Every layer is tiled sideways, so each painting meets itself at
// its left and right edges: the hill lines are sums of waves that repeat a whole number of times across the
// width, and the clouds that cross an edge are painted on both sides.
#include <cmath>
#include <cstdint>
#include <vector>

#include "platform/art/painter.hpp"
#include "platform/art/shapes.hpp"
#include "state/state_art.hpp"

namespace {

using art::Color;
using art::Paint;
using art::Path;
using art::hillLine;


// A row of hills: the silhouette filled top to bottom with a soft gradient, a lighter rim along the crest, and
// (for the nearer rows) round bushes and trees standing on it.
struct HillRow {
    double base, amplitude;
    Color top, bottom;
    std::uint32_t seed;
    int bushes;       // bushes or trees along the crest, evenly spread
    bool trees;       // round-topped trees instead of low bushes
};

void paintHills(art::Canvas& c, const eng::BackgroundInfo& b, const HillRow& row) {
    const double w = b.width, h = b.height;
    // The crest is traced a little past both edges, so that the silhouette and its rim run on through the edge
    // into the next tile instead of ending there: the stroke's ends, cut square to the slope, would otherwise
    // leave a notch where the tile repeats.
    constexpr int kPast = 16;
    std::vector<art::Point> outline;
    for (int x = -kPast; x <= b.width + kPast; x += 8)
        outline.push_back({double(x), hillLine(x, w, row.base, row.amplitude, row.seed)});
    outline.push_back({w + kPast, h});
    outline.push_back({-kPast, h});
    const Paint body = Paint::linear({0, row.base - row.amplitude}, row.top, {0, h}, row.bottom);
    // Trees stand behind the crest, painted first so that the hill hides their feet.
    const art::Palette& p = art::palette(art::Theme::Grass);
    for (int k = 0; row.trees && k < row.bushes; ++k) {
        const double bx = (k + 0.2 + art::noise(k, 3, row.seed) * 0.6) * w / row.bushes;
        const double by = hillLine(bx, w, row.base, row.amplitude, row.seed) + 6;
        const double size = 14 + art::noise(k, 4, row.seed) * 12;
        const Color leaf = art::mix(row.top, p.foliageDark, 0.35);
        c.rect(bx - size * 0.12, by - size * 1.6, size * 0.24, size * 1.6, art::mix(row.bottom, p.woodDark, 0.5));
        c.circle(bx, by - size * 1.8, size, leaf);
        c.circle(bx - size * 0.3, by - size * 2.1, size * 0.55, art::lighten(leaf, 0.12));
    }
    c.fill(Path().polygon(outline), body);
    // The rim: a thin lighter band along the crest, lit from above.
    std::vector<art::Point> rim;
    for (int x = -kPast; x <= b.width + kPast; x += 8)
        rim.push_back({double(x), hillLine(x, w, row.base, row.amplitude, row.seed) + 2});
    c.fill(Path().polyline(rim, 4), art::lighten(row.top, 0.18));
    // Low bushes stand in front of the crest, half sunk into the slope.
    for (int k = 0; !row.trees && k < row.bushes; ++k) {
        const double bx = (k + 0.2 + art::noise(k, 3, row.seed) * 0.6) * w / row.bushes;
        const double by = hillLine(bx, w, row.base, row.amplitude, row.seed) + 10;
        const double size = 12 + art::noise(k, 4, row.seed) * 10;
        art::paintPuff(c, bx, by, size, art::mix(row.bottom, p.foliageDark, 0.3), row.seed + k);
    }
}

void paintSky(art::Canvas& c, const eng::BackgroundInfo& b) {
    const art::Palette& p = art::palette(art::Theme::Grass);
    c.fill(Path().rect(0, 0, b.width, b.height),
           Paint::linear({0, 0}, p.skyTop, {0, b.height * 0.85}, p.skyBottom));
    // A soft warm haze low down, where the sun sits behind the hills.
    c.fill(Path().rect(0, b.height * 0.45, b.width, b.height * 0.55),
           Paint::linear({0, b.height * 0.45}, Color::hex(0xfff2c8, 0), {0, double(b.height)},
                         Color::hex(0xfff2c8, 120)));
}

void paintClouds(art::Canvas& c, const eng::BackgroundInfo& b) {
    const double w = b.width, h = b.height;
    constexpr int kClouds = 5;
    for (int k = 0; k < kClouds; ++k) {
        const double cx = (k + art::noise(k, 1, 31) * 0.6) * w / kClouds;
        const double cy = h * (0.25 + art::noise(k, 2, 31) * 0.5);
        const double r = 26 + art::noise(k, 3, 31) * 22;
        // Painted again one width to each side, so a cloud cut by an edge continues on the other.
        for (double shift : {-w, 0.0, w}) {
            art::paintPuff(c, cx + shift + 6, cy + 8, r, Color::hex(0x9cc4e4, 90), 11 + k);
            art::paintPuff(c, cx + shift - r * 0.9, cy + r * 0.2, r * 0.75, Color::hex(0xf6fbff), 21 + k);
            art::paintPuff(c, cx + shift + r * 0.9, cy + r * 0.25, r * 0.7, Color::hex(0xf6fbff), 41 + k);
            art::paintPuff(c, cx + shift, cy, r, Color::hex(0xffffff), 31 + k);
        }
    }
}

void paintHillsFar(art::Canvas& c, const eng::BackgroundInfo& b) {
    paintHills(c, b, {90, 40, Color::hex(0xa9d6c4), Color::hex(0x94c8b8), 71, 0, false});
}

void paintHillsMid(art::Canvas& c, const eng::BackgroundInfo& b) {
    paintHills(c, b, {130, 26, Color::hex(0x7cc06a), Color::hex(0x5ea656), 72, 7, true});
}

void paintHillsNear(art::Canvas& c, const eng::BackgroundInfo& b) {
    paintHills(c, b, {70, 30, Color::hex(0x5cb545), Color::hex(0x3f8f34), 73, 9, false});
}

} // namespace

void registerBackdropArt() {
    art::registerBackgroundPainter("bgW1Sky", paintSky);
    art::registerBackgroundPainter("bgW1Clouds", paintClouds);
    art::registerBackgroundPainter("bgW1HillsFar", paintHillsFar);
    art::registerBackgroundPainter("bgW1HillsMid", paintHillsMid);
    art::registerBackgroundPainter("bgW1HillsNear", paintHillsNear);
}
