// The body's texture: soil, packed snow, planet rock or sandstone, with pebbles, flecks and crystals, painted
// as a function of the texture's own coordinates so that it repeats exactly.
#include "content/ground_art.hpp"

#include <algorithm>
#include <cmath>
#include <numbers>

#include "platform/art/painter.hpp"

namespace ground {

namespace {

using art::Canvas;
using art::Color;
using art::Path;

constexpr double kPi = std::numbers::pi;
constexpr int kPeriodX = kTextureColumns * kCell, kPeriod = kTextureRows * kCell; // the texture's repeat

// Value noise that repeats as the body texture does, with `lattice` cells down its period (twice as many
// across).
double periodicNoise(double x, double y, int lattice, std::uint32_t seed) {
    const double size = static_cast<double>(kPeriod) / lattice;
    const double gx = x / size, gy = y / size;
    const int ix = static_cast<int>(std::floor(gx)), iy = static_cast<int>(std::floor(gy));
    const int across = lattice * kPeriodX / kPeriod;
    auto at = [&](int i, int j) { return art::noise(wrap(i, across), wrap(j, lattice), seed); };
    auto smooth = [](double t) { return t * t * (3 - 2 * t); };
    const double u = smooth(gx - ix), v = smooth(gy - iy);
    return (at(ix, iy) * (1 - u) + at(ix + 1, iy) * u) * (1 - v) +
           (at(ix, iy + 1) * (1 - u) + at(ix + 1, iy + 1) * u) * v;
}

// How a look's body is mixed: from one colour towards another by the broad noise, or, for layered rock, by
// bands across that the noise bends; then patches of a third colour where the finer noise is high.
struct BodyMix {
    Color from, to, patch;
    double start, span; // the mix from `from` to `to`
    int layers;         // bands across the texture's height (0: the broad noise itself)
    double bend;        // how far the noise bends the bands
    double patchStrength;
};

BodyMix mixOf(Look look, const art::Palette& p) {
    switch (look) {
    case Look::Grass:
        return {p.soil, p.soilDark, p.soilLight, 0.12, 0.42, 0, 0, 0.6};
    // Frozen layers: bands of blue-grey packed snow and ice.
    case Look::Snow:
        return {art::mix(p.soil, p.surfaceDark, 0.4), p.soilLight, p.soilDark, 0.2, 0.45, 4, 3.2, 0.7};
    case Look::Alien:
        return {p.soil, p.soilDark, p.soilLight, 0.15, 0.45, 0, 0, 0.7};
    // Sandstone strata, three to a texture, wavering a little.
    case Look::Sand:
        return {art::mix(p.soil, p.soilDark, 0.35), p.soil, p.soilDark, 0.1, 0.6, 3, 2.4, 0.8};
    }
    return {p.soil, p.soilDark, p.soilLight, 0, 0, 0, 0, 0};
}

Color bodyColorAt(const BodyMix& m, Look look, double u, double v) {
    const std::uint32_t seed = seedOf(look);
    const double n1 = periodicNoise(u, v, 4, seed), n2 = periodicNoise(u, v, 8, seed + 1);
    const double band = m.layers ? 0.5 + 0.5 * std::sin(2 * kPi * v / kPeriod * m.layers + n1 * m.bend) : n1;
    const Color c = art::mix(m.from, m.to, m.start + m.span * band);
    return art::mix(c, m.patch, std::max(0.0, n2 - 0.6) * m.patchStrength);
}

// Pebbles, ice flecks, crystals: scattered over the texture and drawn wrapped, so they cross cell edges
// and still meet themselves.
void paintPebbles(Canvas& c, Look look, const art::Palette& p, int tx, int ty) {
    const std::uint32_t seed = seedOf(look) + 11;
    const int count = look == Look::Sand ? 16 : 24;
    const int ox = wrap(tx, kPeriodX), oy = wrap(ty, kPeriod);
    for (int i = 0; i < count; ++i) {
        const double r = 1.4 + art::noise(i, 3, seed) * 2.2;
        const double px = art::noise(i, 1, seed) * kPeriodX, py = art::noise(i, 2, seed) * kPeriod;
        const bool light = art::noise(i, 4, seed) < 0.4;
        for (double x = px - ox - kPeriodX; x < c.width() + kPeriodX; x += kPeriodX)
            for (double y = py - oy - kPeriod; y < c.height() + kPeriod; y += kPeriod) {
                if (x < -8 || y < -8 || x > c.width() + 8 || y > c.height() + 8) continue;
                if (look == Look::Alien && light) {
                    // A small crystal, violet or pale blue: nothing that glows like the planet's acid.
                    const Color crystal = art::noise(i, 5, seed) < 0.5 ? Color::hex(0xb58ae8) : Color::hex(0x9fc4ff);
                    c.fill(Path().polygon({{x, y - r * 1.4}, {x + r * 0.7, y}, {x, y + r * 1.1}, {x - r * 0.7, y}}),
                           crystal.fade(0.85));
                    continue;
                }
                if (look == Look::Snow && light) {
                    c.fill(Path().ellipse(x, y, r * 1.2, r * 0.7), Color::hex(0xf4faff, 200));
                    continue;
                }
                const Color col = light ? p.soilLight : art::darken(p.soilDark, 0.1);
                c.fill(Path().ellipse(x, y, r * 1.35, r), col.fade(0.6));
                c.fill(Path().ellipse(x - r * 0.4, y - r * 0.35, r * 0.5, r * 0.3), art::lighten(col, 0.35).fade(0.6));
            }
    }
}

} // namespace

art::Theme themeOf(Look look) {
    switch (look) {
    case Look::Grass:
        return art::Theme::Grass;
    case Look::Snow:
        return art::Theme::Snow;
    case Look::Alien:
        return art::Theme::Alien;
    case Look::Sand:
        return art::Theme::Western;
    }
    return art::Theme::Grass;
}

Look lookOfName(std::string_view name) {
    if (name.find("Snow") != std::string_view::npos) return Look::Snow;
    if (name.find("Alien") != std::string_view::npos || name.find("3") != std::string_view::npos) return Look::Alien;
    if (name.find("Sand") != std::string_view::npos) return Look::Sand;
    return Look::Grass;
}

Look lookOfWorld(int world) {
    switch (world) {
    case 2:
        return Look::Snow;
    case 3:
        return Look::Alien;
    case 5:
        return Look::Sand;
    default:
        return Look::Grass;
    }
}

void paintBody(Canvas& c, Look look, int tx, int ty) {
    const art::Palette& p = art::palette(themeOf(look));
    const BodyMix m = mixOf(look, p);
    for (int y = 0; y < c.height(); ++y)
        for (int x = 0; x < c.width(); ++x)
            c.setPixel(x, y, bodyColorAt(m, look, wrap(tx + x, kPeriodX) + 0.5, wrap(ty + y, kPeriod) + 0.5));
    paintPebbles(c, look, p, tx, ty);
}

} // namespace ground
