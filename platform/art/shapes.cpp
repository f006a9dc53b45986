/*
 * Paints the scenery and interface pieces shared by the game's pictures: ground tiles, blocks,
 * buttons, panels, coins, spikes and small icons. Each painter lays filled paths on the caller's
 * canvas from back to front, with y growing downward, so the order of the fills decides what
 * covers what. Colours come from a theme's palette, from ui() or from the caller, and the small
 * irregularities come from noise() on a loop index and a seed, so no state is kept between calls.
 * Ground is built in the most steps: a speckled body, a lip over its top, details on the lip, and
 * rounded ends made by erasing what is already painted.
 */
#include "platform/art/shapes.hpp"

#include <algorithm>
#include <cmath>
#include <numbers>
#include <vector>

#include "platform/art/letters.hpp"

namespace art {

namespace {

constexpr double kPi = std::numbers::pi;

// Pebbles and flecks in the ground's body, kept off the tile's sides so that tiles join without a seam.
void speckle(Canvas& c, const Palette& p, double x, double y, double w, double h, std::uint32_t seed) {
    // One pebble for every 420 square pixels and at least one: a tile of 64 by 64 gets 9. The
    // second argument of noise picks a separate stream for each property, so size, place and
    // colour do not vary together.
    int n = std::max(1, static_cast<int>(w * h / 420));
    for (int i = 0; i < n; ++i) {
        double r = 1.4 + noise(i, 3, seed) * 2.4;
        // The margin of r + 2 covers the pebble's wider half-width of 1.35 r as long as r stays
        // below about 5.7; here it reaches 3.8 at most for noise up to 1. On a tile too small for
        // the margins the range becomes zero instead of negative.
        double px = x + r + 2 + noise(i, 1, seed) * std::max(0.0, w - 2 * r - 4);
        double py = y + r + 2 + noise(i, 2, seed) * std::max(0.0, h - 2 * r - 4);
        Color col = noise(i, 4, seed) < 0.55 ? p.soilDark : p.soilLight;
        c.fill(Path().ellipse(px, py, r * 1.35, r), col.fade(0.75));
    }
}

void groundBody(Canvas& c, const Palette& p, double x, double y, double w, double h, std::uint32_t seed) {
    // Thin ground can have no body left under its lip. A grass top 8 pixels high gives the lip 8
    // and puts the body's start at 8.8, so its height arrives here as -0.8.
    if (h <= 0) return;
    c.fill(Path().rect(x, y, w, h), Paint::linear({0, y}, p.soil, {0, y + h}, mix(p.soil, p.soilDark, 0.45)));
    speckle(c, p, x, y, w, h, seed);
}

// The top surface: a band with a bumpy lower edge that repeats a whole number of times across the tile.
void surfaceLip(Canvas& c, Theme theme, const Palette& p, double x, double y, double w, double t) {
    // A whole number of bumps makes the wave end at the height where it began, so neighbouring
    // tiles meet without a step. A width of 64 gives 4 bumps, a width of 40 gives 3.
    int bumps = std::max(1, static_cast<int>(std::lround(w / 16)));
    std::vector<Point> pts{{x, y}, {x + w, y}};
    int n = bumps * 8;
    // Runs from right to left because the outline has just gone along the top to the right corner;
    // the other direction would make the polygon cross itself.
    for (int i = n; i >= 0; --i) {
        double f = static_cast<double>(i) / n;
        double wave = 0.5 + 0.5 * std::cos(2 * kPi * bumps * f);
        // Cubing narrows the snow's bumps into drips: halfway up the wave, 0.5 becomes 0.125. The
        // drop is never negative, so the lip covers at least 0.75 t, which paintGround relies on
        // to hide the top of the body.
        double drop = theme == Theme::Snow ? std::pow(wave, 3) * t * 0.55 : wave * t * 0.3;
        pts.push_back({x + w * f, y + t * 0.75 + drop});
    }
    c.fill(Path().polygon(pts), Paint::linear({0, y}, p.surfaceLight, {0, y + t}, p.surface));
    c.fill(Path().rect(x, y + t * 0.55, w, t * 0.12), p.surfaceDark.fade(0.35));
    c.fill(Path().rect(x, y, w, std::max(1.5, t * 0.16)), lighten(p.surfaceLight, 0.3).fade(0.8));
}

// Details on top of the surface by world: grass blades, snow lumps, glowing moss, sand ripples.
void surfaceDetail(Canvas& c, Theme theme, const Palette& p, double x, double y, double w, double t,
                   std::uint32_t seed) {
    int tufts = std::max(1, static_cast<int>(w / 10));
    for (int i = 0; i < tufts; ++i) {
        // Spreads the tufts evenly, each in the middle of its share of the width, then shifts it
        // by up to 1.5 pixels either way so that the row does not look ruled.
        double cx = x + (i + 0.5) * w / tufts + (noise(i, 7, seed) - 0.5) * 3;
        switch (theme) {
        case Theme::Grass:
            // The blade stands in the 4 pixels that paintGround leaves free above the lip for this
            // theme; its foot at y + 4 is exactly the lip's top.
            c.fill(Path().polygon({{cx - 2.5, y + 4}, {cx - 0.5 + noise(i, 8, seed) * 2, y}, {cx + 2.5, y + 4}}),
                   p.surfaceLight);
            break;
        // Centred on the lip's top edge, so the lower half of the lump merges with the snow and
        // only the upper half stands out.
        case Theme::Snow: c.fill(Path().ellipse(cx, y + 4, 5 + noise(i, 8, seed) * 2, 3.2), kWhite); break;
        case Theme::Alien:
            if (noise(i, 9, seed) < 0.4) c.fill(Path().circle(cx, y + t * 0.4, 1.6), p.glow.fade(0.9));
            break;
        case Theme::Western:
            c.fill(Path().rect(cx - 3, y + t * 0.35, 6, 1.2), p.surfaceDark.fade(0.5));
            break;
        case Theme::Menu: break;
        }
    }
}

// Rounds a corner of what is painted by cutting away the part outside a quarter circle.
void roundCorner(Canvas& c, double cx, double cy, double r, bool left, bool top) {
    // (cx, cy) is the centre of the rounding circle, not the corner itself; sx and sy point from
    // it towards the corner.
    double sx = left ? -1 : 1, sy = top ? -1 : 1;
    // The cut reaches one pixel past the edge so that no sliver is left along it. For a top left
    // corner with r = 10 and its centre at (10, 10), it goes from (-1, -1) to (-1, 10), along the
    // arc from (0, 10) to (10, 0), and closes through (10, -1).
    std::vector<Point> cut{{cx + sx * (r + 1), cy + sy * (r + 1)}};
    cut.push_back({cx + sx * (r + 1), cy});
    for (int i = 0; i <= 12; ++i) {
        double a = kPi / 2 * i / 12;
        cut.push_back({cx + sx * r * std::cos(a), cy + sy * r * std::sin(a)});
    }
    cut.push_back({cx, cy + sy * (r + 1)});
    // The colour does not matter here, only the coverage. Whatever the canvas already holds in
    // that area goes too, so neighbours that touch the corner belong on the canvas afterwards.
    c.fill(Path().polygon(cut), kBlack, Blend::Erase);
}

// Three tenths of the height, held between 8 and 20: a tile of 32 gets 9.6 and one of 100 gets 20.
double lipThickness(double h) { return std::clamp(h * 0.3, 8.0, 20.0); }

} // namespace

// Fill tiles are plain body. The other parts get a lip and details, platforms also get a darker
// underside, and the end pieces have their outer corners rounded and their outer side shaded.
void paintGround(Canvas& c, Theme theme, GroundPart part, double x, double y, double w, double h, std::uint32_t seed) {
    const Palette& p = palette(theme);
    bool platform = part == GroundPart::Platform || part == GroundPart::PlatformLeft || part == GroundPart::PlatformRight;
    bool leftEnd = part == GroundPart::TopLeft || part == GroundPart::PlatformLeft;
    bool rightEnd = part == GroundPart::TopRight || part == GroundPart::PlatformRight;
    if (part == GroundPart::Fill) {
        groundBody(c, p, x, y, w, h, seed);
        return;
    }
    double detail = theme == Theme::Grass || theme == Theme::Snow ? 4 : 0; // blades stand above the lip
    double t = lipThickness(h);
    // The body starts 0.6 t below the lip's top while the lip reaches down at least 0.75 t, so the
    // two overlap and no gap shows. On grass 64 high, t is 19.2, the body starts at y + 15.52 and
    // the lip covers down to y + 18.4 or further.
    double bodyTop = y + detail + t * 0.6;
    // A platform keeps at least 4 pixels of body however thin it is; plain ground may come out at
    // zero or less, which groundBody skips.
    double bodyH = platform ? std::max(4.0, h - (bodyTop - y)) : h - (bodyTop - y);
    if (platform) {
        c.fill(Path().rect(x, bodyTop, w, bodyH),
               Paint::linear({0, bodyTop}, p.soil, {0, bodyTop + bodyH}, p.soilDark));
        speckle(c, p, x, bodyTop, w, bodyH, seed);
        // The radius depends on the body's height, not the tile's, so the rounding stays in the
        // lower 60 percent of the body. It is cut before the lip is painted, so the lip is not
        // erased with it.
        double r = std::min(bodyH * 0.6, 12.0);
        if (leftEnd) roundCorner(c, x + r, y + h - r, r, true, false);
        if (rightEnd) roundCorner(c, x + w - r, y + h - r, r, false, false);
    } else {
        groundBody(c, p, x, bodyTop, w, bodyH, seed);
    }
    surfaceLip(c, theme, p, x, y + detail, w, t);
    surfaceDetail(c, theme, p, x, y, w, t, seed);
    double r = std::min(t, 10.0);
    if (leftEnd) {
        // The top corner is cut after the lip and details, so that one curve goes through all the
        // layers at once.
        roundCorner(c, x + r, y + detail + r, r, true, true);
        // Atop paints only where the canvas is already covered, so the shading does not fill the
        // platform's rounded bottom corner again.
        c.fill(Path().rect(x, bodyTop, 3, y + h - bodyTop), p.soilDark.fade(0.5), Blend::Atop);
    }
    if (rightEnd) {
        roundCorner(c, x + w - r, y + detail + r, r, false, true);
        c.fill(Path().rect(x + w - 4, bodyTop, 4, y + h - bodyTop), p.soilDark.fade(0.6), Blend::Atop);
    }
}

void paintBlock(Canvas& c, const Palette& p, BlockStyle style, double x, double y, double w, double h,
                std::uint32_t seed) {
    switch (style) {
    case BlockStyle::Bricks: {
        // This fill is the mortar: the bricks are painted over it slightly smaller than their
        // cells, and the dark gaps are what stays visible.
        c.fill(Path().rect(x, y, w, h), p.soilDark);
        int rows = std::max(1, static_cast<int>(std::lround(h / 16)));
        double rh = h / rows;
        for (int r = 0; r < rows; ++r) {
            int cols = std::max(1, static_cast<int>(std::lround(w / 32)));
            double bw = w / cols, off = r % 2 ? bw / 2 : 0;
            // Starting at -1 supplies the half brick at the left of the shifted rows. In a block
            // 32 wide with one column, the shifted row's brick -1 spans -16 to 16 and is clipped
            // to 0 to 15, brick 0 is clipped to 17 to 32, and brick 1 lies outside and is skipped.
            for (int k = -1; k <= cols; ++k) {
                double bx = x + k * bw + off, by = y + r * rh;
                double l = std::max(x, bx + 1), rr = std::min(x + w, bx + bw - 1);
                if (rr <= l) continue;
                Color col = mix(p.soil, p.soilLight, noise(k + 9, r, seed) * 0.5);
                c.fill(Path().roundRect(l, by + 1, rr - l, rh - 2, 2), Paint::linear({0, by}, col, {0, by + rh}, mix(col, p.soilDark, 0.35)));
                c.fill(Path().rect(l + 1, by + 1.5, rr - l - 2, 1.5), lighten(col, 0.3).fade(0.7));
            }
        }
        break;
    }
    case BlockStyle::Stone: {
        c.fill(Path().roundRect(x, y, w, h, std::min(w, h) * 0.12),
               Paint::linear({x, y}, lighten(p.stone, 0.15), {x + w, y + h}, p.stoneDark));
        double in = std::min(w, h) * 0.14;
        c.fill(Path().roundRect(x + in, y + in, w - 2 * in, h - 2 * in, in * 0.6), p.stone.fade(0.85));
        c.fill(Path().polyline({{x + w * 0.25, y + h * 0.3}, {x + w * 0.42, y + h * 0.48}, {x + w * 0.38, y + h * 0.66}},
                               1.4),
               p.stoneDark.fade(0.8));
        break;
    }
    case BlockStyle::Ice: {
        // Both colours stay below full opacity, so whatever was painted behind the ice shows
        // through faintly.
        Color top = lighten(p.hazard, 0.4).withAlpha(0.92), bottom = mix(p.hazard, p.soil, 0.35).withAlpha(0.88);
        c.fill(Path().roundRect(x, y, w, h, std::min(w, h) * 0.1), Paint::linear({x, y}, top, {x, y + h}, bottom));
        c.fill(Path().polygon({{x + w * 0.15, y + h * 0.75}, {x + w * 0.55, y + h * 0.12}, {x + w * 0.68, y + h * 0.12},
                               {x + w * 0.28, y + h * 0.75}}),
               kWhite.withAlpha(0.45));
        c.fill(Path().circle(x + w * 0.78, y + h * 0.22, std::min(w, h) * 0.05), kWhite.withAlpha(0.8));
        break;
    }
    case BlockStyle::Metal: {
        c.fill(Path().roundRect(x, y, w, h, 3), Paint::linear({x, y}, lighten(p.stone, 0.2), {x, y + h}, p.stoneDark));
        double in = std::min(w, h) * 0.1;
        c.fill(Path().rect(x + in, y + in, w - 2 * in, 1.5), lighten(p.stone, 0.45).fade(0.8));
        c.fill(Path().rect(x + in, y + h - in - 1.5, w - 2 * in, 1.5), p.stoneDark);
        // Rivets scale with the block but never go below a radius of 1.5. On a block of 40 they
        // have a radius of 2 and sit 6.4 pixels in from the sides.
        double rr = std::max(1.5, std::min(w, h) * 0.05);
        for (Point q : {Point{x + in * 1.6, y + in * 1.6}, Point{x + w - in * 1.6, y + in * 1.6},
                        Point{x + in * 1.6, y + h - in * 1.6}, Point{x + w - in * 1.6, y + h - in * 1.6}}) {
            c.fill(Path().circle(q.x, q.y, rr), p.stoneDark);
            c.fill(Path().circle(q.x - rr * 0.3, q.y - rr * 0.3, rr * 0.5), lighten(p.stone, 0.5));
        }
        break;
    }
    case BlockStyle::Crate: {
        c.fill(Path().rect(x, y, w, h), p.woodDark);
        double in = std::min(w, h) * 0.12;
        int planks = 3;
        for (int k = 0; k < planks; ++k) {
            double py = y + in + k * (h - 2 * in) / planks;
            Color col = mix(p.wood, lighten(p.wood, 0.2), noise(k, 5, seed));
            // Each plank is 0.8 pixels short at its top and bottom, so 1.6 pixels of the dark base
            // show between two planks. At a size of 50 the frame is 6 wide and each plank is about
            // 11 high.
            c.fill(Path().rect(x + in, py + 0.8, w - 2 * in, (h - 2 * in) / planks - 1.6), col);
        }
        c.fill(Path().line(x + in, y + h - in, x + w - in, y + in, in * 0.9), p.wood);
        for (Point q : {Point{x + in / 2, y + in / 2}, Point{x + w - in / 2, y + in / 2}, Point{x + in / 2, y + h - in / 2},
                        Point{x + w - in / 2, y + h - in / 2}})
            c.fill(Path().circle(q.x, q.y, std::max(1.2, in * 0.25)), p.stoneDark);
        break;
    }
    case BlockStyle::Question: {
        c.fill(Path().roundRect(x, y, w, h, std::min(w, h) * 0.14),
               Paint::linear({x, y}, lighten(p.accent, 0.3), {x, y + h}, p.accentDark));
        LetterStyle ls;
        // Letter, stroke and outline are shares of the block's height; the minimums on the last
        // two keep the mark from thinning away on small blocks.
        ls.height = h * 0.5;
        ls.stroke = std::max(2.0, h * 0.12);
        ls.outlineWidth = std::max(1.0, h * 0.04);
        paintLettersCentred(c, "?", x + w / 2, y + h / 2, ls);
        break;
    }
    }
}

void paintButton(Canvas& c, double x, double y, double w, double h, ButtonState state, Color face) {
    if (state == ButtonState::Disabled) face = ui().locked;
    if (state == ButtonState::Hover) face = lighten(face, 0.15);
    // The dark base stays put and the face slides over it, so a press never changes the button's
    // outer bounds. At a height of 50 the lip is 5 and the face 45 high; pressed, it moves down
    // 3.5 and 1.5 of the lip stays visible.
    double lip = std::max(2.0, h * 0.1), r = std::min(h * 0.35, 18.0);
    double down = state == ButtonState::Pressed ? lip * 0.7 : 0;
    c.fill(Path().roundRect(x, y + lip, w, h - lip, r), darken(face, 0.35));
    double fy = y + down, fh = h - lip;
    Color top = lighten(face, 0.25), bottom = state == ButtonState::Pressed ? darken(face, 0.12) : face;
    c.fill(Path().roundRect(x, fy, w, fh, r), Paint::linear({0, fy}, top, {0, fy + fh}, bottom));
    c.fill(Path().roundRect(x + r * 0.5, fy + fh * 0.08, w - r, fh * 0.32, r * 0.6), kWhite.withAlpha(0.28));
}

void paintRoundButton(Canvas& c, double cx, double cy, double r, ButtonState state, Color face) {
    if (state == ButtonState::Disabled) face = ui().locked;
    if (state == ButtonState::Hover) face = lighten(face, 0.15);
    // Base and face are both smaller than r by half the lip and shifted half a lip apart from the
    // centre, so together they fill exactly cy - r to cy + r. For r = 50 the lip is 6, both radii
    // are 47 and a press moves the face by 4.2.
    double lip = std::max(2.0, r * 0.12), down = state == ButtonState::Pressed ? lip * 0.7 : 0;
    c.fill(Path().circle(cx, cy + lip * 0.5, r - lip * 0.5), darken(face, 0.35));
    double fr = r - lip * 0.5, fy = cy - lip * 0.5 + down;
    c.fill(Path().circle(cx, fy, fr), Paint::linear({0, fy - fr}, lighten(face, 0.25), {0, fy + fr}, face));
    c.fill(Path().ellipse(cx, fy - fr * 0.45, fr * 0.6, fr * 0.3), kWhite.withAlpha(0.3));
}

void paintPanel(Canvas& c, double x, double y, double w, double h, Color body, Color border) {
    // The corner radius stops growing once both sides reach 64, at about 11.5, so large panels do
    // not turn into pills. The border is 4 percent of the shorter side within 3 to 8: a panel of
    // 300 by 100 gets 4.
    double r = std::min({w, h, 64.0}) * 0.18, b = std::clamp(std::min(w, h) * 0.04, 3.0, 8.0);
    c.fill(Path().roundRect(x, y, w, h, r), Paint::linear({0, y}, lighten(border, 0.2), {0, y + h}, darken(border, 0.2)));
    c.fill(Path().roundRect(x + b, y + b, w - 2 * b, h - 2 * b, r * 0.7),
           Paint::linear({0, y}, lighten(body, 0.12), {0, y + h}, darken(body, 0.1)));
}

void paintCheckBox(Canvas& c, double x, double y, double s, bool on) {
    const UiColors& u = ui();
    c.fill(Path().roundRect(x, y, s, s, s * 0.2), Paint::linear({0, y}, u.faceLight, {0, y + s}, u.faceDark));
    double in = s * 0.14;
    // The well is darkest at its top, opposite to the frame's light top, which makes it look
    // sunken.
    c.fill(Path().roundRect(x + in, y + in, s - 2 * in, s - 2 * in, s * 0.12),
           Paint::linear({0, y}, darken(u.panel, 0.2), {0, y + s}, u.panel));
    if (on)
        c.fill(Path().polyline({{x + s * 0.26, y + s * 0.52}, {x + s * 0.44, y + s * 0.72}, {x + s * 0.78, y + s * 0.28}},
                               s * 0.14),
               u.good);
}

void paintCoin(Canvas& c, const Palette& p, double cx, double cy, double r, double spin, bool ghost) {
    Color gold = Color::hex(0xffcf3a), deep = Color::hex(0xc8841a), shine = Color::hex(0xfff6c0);
    if (ghost) gold = mix(gold, Color::hex(0x9ad8ff), 0.6), deep = mix(deep, Color::hex(0x4a7ab8), 0.6);
    // spin counts whole turns: 0 and 0.5 face the viewer, 0.25 and 0.75 are edge on. Frame k of N
    // can use k / N and loop without a jump.
    double turn = std::cos(spin * 2 * kPi);
    // The width follows the cosine but never drops below 0.14 r, so an edge-on coin is still a
    // thin bar. The rim grows the other way: at spin 0 it is hidden, at 0.25 it sticks out by 0.18
    // r.
    double rx = std::max(r * 0.14, r * std::fabs(turn));
    double edge = r * 0.18 * (1 - std::fabs(turn));
    double alpha = ghost ? 0.55 : 1.0;
    c.fill(Path().ellipse(cx + (turn >= 0 ? edge : -edge), cy, rx, r), deep.fade(alpha));
    c.fill(Path().ellipse(cx, cy, rx, r), Paint::linear({cx - rx, cy - r}, lighten(gold, 0.2).fade(alpha), {cx + rx, cy + r}, gold.fade(alpha)));
    // The inner marking is left out when the coin is too narrow to show it: at a sixth of a turn
    // the width is half of r and it is drawn, at a fifth it is about 0.31 r and it is not.
    if (rx > r * 0.35) {
        c.fill(Path().ellipse(cx, cy, rx * 0.62, r * 0.62), deep.fade(alpha * 0.5));
        c.fill(Path().roundRect(cx - rx * 0.12, cy - r * 0.36, rx * 0.24, r * 0.72, rx * 0.1), shine.fade(alpha * 0.9));
    }
    // The glint swings 0.45 rx to either side of the centre, following a sine, and is back where
    // it began after a full turn.
    double sx = cx - rx * 0.45 + rx * 0.9 * (0.5 + 0.5 * std::sin(spin * 2 * kPi));
    c.fill(Path().ellipse(sx, cy - r * 0.5, std::max(1.0, rx * 0.18), r * 0.2), kWhite.withAlpha(0.75 * alpha));
    (void)p;
}

void paintSpikes(Canvas& c, const Palette& p, double x, double y, double w, double h, int count) {
    // A count of zero or less becomes one spike, which also keeps the division below from failing.
    count = std::max(1, count);
    double sw = w / count, base = std::max(2.0, h * 0.16);
    c.fill(Path().roundRect(x, y + h - base, w, base, base * 0.4), p.stoneDark);
    for (int i = 0; i < count; ++i) {
        double l = x + i * sw, m = l + sw / 2, r = l + sw;
        // A spike is two triangles that share the middle line, the left one light and the right
        // one dark. Their feet end halfway down the base plate, so no gap opens between spike and
        // plate.
        c.fill(Path().polygon({{l + 0.5, y + h - base * 0.5}, {m, y}, {m, y + h - base * 0.5}}), lighten(p.hazard, 0.25));
        c.fill(Path().polygon({{m, y}, {r - 0.5, y + h - base * 0.5}, {m, y + h - base * 0.5}}), darken(p.hazard, 0.25));
    }
}

void paintGlow(Canvas& c, double cx, double cy, double r, Color color) {
    // Fades to the same colour at zero opacity, not to another colour, so the rim of the glow does
    // not turn dark or grey.
    c.fill(Path().circle(cx, cy, r), Paint::radial({cx, cy}, r, color, color.withAlpha(0)));
}

void paintStar(Canvas& c, double cx, double cy, double r, Color fill, double rot) {
    c.fill(Path().star(cx, cy, r, r * 0.47, 5, rot), Paint::linear({cx, cy - r}, lighten(fill, 0.35), {cx, cy + r}, darken(fill, 0.15)));
    c.fill(Path().star(cx - r * 0.08, cy - r * 0.1, r * 0.42, r * 0.2, 5, rot), kWhite.withAlpha(0.35));
}

void paintArrow(Canvas& c, double x1, double y1, double x2, double y2, double width, const Paint& fill) {
    double len = std::hypot(x2 - x1, y2 - y1);
    // Leaves before the division by the length when both ends are the same point, as there is no
    // direction to draw in.
    if (len <= 0) return;
    // The head takes at most half the arrow, so a short one keeps a shaft. At width 4, a length of
    // 100 gives a head of 8.8 and a length of 10 a head of 5.
    double ux = (x2 - x1) / len, uy = (y2 - y1) / len, head = std::min(len * 0.5, width * 2.2);
    double bx = x2 - ux * head, by = y2 - uy * head;
    Path path;
    path.line(x1, y1, bx, by, width);
    // (-uy, ux) is the direction turned by a right angle, so the head is three shaft widths wide.
    // Shaft and head share one path, so a gradient runs across both as one shape.
    path.polygon({{x2, y2}, {bx - uy * width * 1.5, by + ux * width * 1.5}, {bx + uy * width * 1.5, by - ux * width * 1.5}});
    c.fill(path, fill);
}

void paintPadlock(Canvas& c, double cx, double cy, double s, Color body) {
    std::vector<Point> arc;
    for (int i = 0; i <= 16; ++i) {
        // Angles from pi to two pi have a negative sine, which is upward here, so the points run
        // from left to right over the top of the shackle.
        double a = kPi + kPi * i / 16;
        arc.push_back({cx + s * 0.28 * std::cos(a), cy - s * 0.08 + s * 0.32 * std::sin(a)});
    }
    // The legs reach down to cy + 0.05 s while the body's top is at cy - 0.05 s, so the body,
    // painted afterwards, hides their ends. With s = 40 they are tucked in by 4 pixels.
    arc.insert(arc.begin(), {cx - s * 0.28, cy + s * 0.05});
    arc.push_back({cx + s * 0.28, cy + s * 0.05});
    c.fill(Path().polyline(arc, s * 0.12), Paint::linear({0, cy - s * 0.4}, Color::hex(0xe8ecf0), {0, cy}, Color::hex(0x8890a0)));
    c.fill(Path().roundRect(cx - s * 0.42, cy - s * 0.05, s * 0.84, s * 0.55, s * 0.1),
           Paint::linear({0, cy - s * 0.05}, lighten(body, 0.25), {0, cy + s * 0.5}, darken(body, 0.2)));
    c.fill(Path().circle(cx, cy + s * 0.17, s * 0.08), darken(body, 0.7));
    c.fill(Path().rect(cx - s * 0.03, cy + s * 0.17, s * 0.06, s * 0.17), darken(body, 0.7));
}

void paintPuff(Canvas& c, double cx, double cy, double r, Color color, std::uint32_t seed) {
    Path puff;
    puff.circle(cx, cy, r * 0.62);
    for (int i = 0; i < 5; ++i) {
        // Five lobes sit 72 degrees apart, each turned a little by noise so that the cloud is
        // uneven. They join the middle circle in one path, and the gradient then shades the cloud
        // as a whole, not lobe by lobe.
        double a = 2 * kPi * i / 5 + noise(i, 1, seed);
        double d = r * (0.35 + 0.15 * noise(i, 2, seed));
        puff.circle(cx + std::cos(a) * d, cy + std::sin(a) * d * 0.8, r * (0.38 + 0.14 * noise(i, 3, seed)));
    }
    c.fill(puff, Paint::linear({cx, cy - r}, lighten(color, 0.3), {cx, cy + r}, darken(color, 0.15)));
}

double hillLine(double x, double width, double base, double amplitude, std::uint32_t seed) {
    double y = base;
    const int waves[] = {1, 2, 3, 5};
    for (int i = 0; i < 4; ++i) {
        const double phase = noise(i, 1, seed) * 2 * std::numbers::pi;
        // Each wave fits a whole number of times into width, so the line has the same height at x
        // = 0 and x = width and a layer can repeat. The amplitude is that of the first wave only:
        // the four weights of 1, 0.53, 0.36 and 0.27 add up to about 2.15, the furthest the line
        // can stray from base in multiples of it. width must not be zero.
        y -= amplitude / (1 + i * 0.9) * std::sin(2 * std::numbers::pi * waves[i] * x / width + phase);
    }
    return y;
}

} // namespace art
