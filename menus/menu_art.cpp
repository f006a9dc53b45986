// The pictures of the menus: the backdrop of each menu room, the main menu's buttons, Back, the level buttons
// (a pale face that the medal tints, the stars, the padlock) and the world tiles with their name plates and
// captions. All in the menu palette, but for the world pictures, which show each world in its own colours.
#include "menus/menu_art.hpp"

#include <algorithm>
#include <cmath>
#include <string>

#include "platform/art/letters.hpp"
#include "platform/art/painter.hpp"
#include "platform/art/shapes.hpp"

namespace {

using art::Canvas;
using art::Color;
using art::Paint;
using art::Point;

// paintTile passes this palette to art::finish even when its scene used a world's own palette, so
// the tiles get the same finishing colours as the buttons.
const art::Palette& menuPalette() { return art::palette(art::Theme::Menu); }

// Stroke, outline and spacing follow the height: 24 gives a stroke of 4, an outline of 2 and a
// spacing of 3. The lower limits keep small text legible: the stroke stops shrinking below a
// height of 12, the outline below 18.
art::LetterStyle letters(double height, Color fill = art::kWhite) {
    art::LetterStyle style;
    style.height = height;
    style.stroke = std::max(2.0, height / 6);
    style.fill = fill;
    style.outline = art::ui().textShadow;
    style.outlineWidth = std::max(1.5, height / 12);
    style.spacing = height / 8;
    return style;
}

// Letters centred on (cx, cy), as tall as `height` but no wider than `maxWidth`.
void paintFitted(Canvas& c, const std::string& text, double cx, double cy, double height, double maxWidth,
                 Color fill = art::kWhite) {
    // The text is measured at the wanted height first. If it is too wide, the whole style is
    // rebuilt at the reduced height, so that stroke and spacing shrink along with the letters: 200
    // px of text at height 24 with 150 allowed becomes height 18. The result is not measured
    // again, and once the lower limits in letters() apply, the width no longer falls quite in
    // proportion.
    art::LetterStyle style = letters(height, fill);
    const double width = art::lettersWidth(text, style);
    if (width > maxWidth) style = letters(height * maxWidth / width, fill);
    art::paintLettersCentred(c, text, cx, cy, style);
}

// The grey of a locked picture: the colour's brightness, kept a little warm.
Color greyOf(Color c) {
    // The weights add up to 100, so white stays 255 and the result always fits a byte. A red of
    // (216, 48, 48) gives 9840 / 100 = 98. Alpha is carried over, so transparent pixels stay
    // transparent.
    const int v = (c.r * 30 + c.g * 59 + c.b * 11) / 100;
    return {static_cast<std::uint8_t>(v), static_cast<std::uint8_t>(v), static_cast<std::uint8_t>(v), c.a};
}

// Works in place on whatever has been painted so far, so it must follow the painting that is to
// lose its colour.
void greyOut(Canvas& c) {
    for (Color& p : c.pixels()) p = greyOf(p);
}

// ---- backdrops ----------------------------------------------------------------------------------------------

art::Theme backdropTheme(int frame) {
    // Frames 5 and 6 share one theme and differ only by the frame number that paintBackdrop works
    // into its stars and hills. Any frame not listed gets the menu's own theme.
    switch (frame) {
    case 2: return art::Theme::Grass;
    case 3: return art::Theme::Snow;
    case 4: return art::Theme::Alien;
    case 5:
    case 6: return art::Theme::Western;
    default: return art::Theme::Menu;
    }
}

// Painted from back to front: sky, glow, stars, far hills, near hills, bottom strip. Each layer
// covers part of the one before, so the order matters.
void paintBackdrop(Canvas& c, int frame, const eng::SpriteInfo& s) {
    const art::Palette& p = art::palette(backdropTheme(frame));
    const double w = s.width, h = s.height;
    c.rect(0, 0, w, h, Paint::linear({0, 0}, p.skyTop, {0, h}, p.skyBottom));
    // A soft sun behind the hills, and a sprinkle of stars in the upper sky.
    art::paintGlow(c, w * 0.78, h * 0.3, 220, p.glow.withAlpha(0.35));
    // The remainders scatter the stars without a random source, so a frame looks the same each
    // time it is painted. On a width of 1280, star 10 of frame 2 lands at (1970 + 106) mod 1280 =
    // 796. Size and opacity rise together in three steps, from 2 at 0.35 to 4 at 0.65, and no star
    // lies lower than 45% of the height.
    for (int i = 0; i < 40; ++i) {
        const double sx = std::fmod(i * 197.0 + frame * 53, w), sy = std::fmod(i * 83.0, h * 0.45);
        art::paintStar(c, sx, sy, 2 + (i % 3), art::kWhite.withAlpha(0.35 + 0.15 * (i % 3)), i * 17.0);
    }
    // Two rows of rolling hills, the far one paler.
    for (int row = 0; row < 2; ++row) {
        // The far row has to come first so that the near one overlaps it. At a height of 720 the
        // rows roll around 504 and about 590.
        const double base = h * (row == 0 ? 0.7 : 0.82);
        const Color fill = row == 0 ? art::mix(p.foliage, p.skyBottom, 0.55) : art::mix(p.soil, p.skyBottom, 0.25);
        art::Path hills;
        hills.moveTo(0, h);
        // 129 points joined by straight pieces stand in for the curve, about 10 px apart on a
        // width of 1280. The two sines together move the edge at most 56 px up or down. Row and
        // frame shift their phase, so the two rows do not run parallel and frames with the same
        // palette still differ.
        for (int k = 0; k <= 128; ++k) {
            const double t = k / 128.0 * 16;
            const double rise = 40 * std::sin(t * 0.45 + row * 2 + frame) + 16 * std::sin(t * 1.1 + row);
            hills.lineTo(w * k / 128.0, base - rise);
        }
        // The outline started at the bottom left corner, so going to the bottom right one before
        // closing fills everything under the hills.
        hills.lineTo(w, h).close();
        c.fill(hills, fill);
    }
    c.rect(0, h - 40, w, 40, Paint::linear({0, h - 40}, p.surfaceDark.withAlpha(0.6), {0, h}, p.outline));
}

// ---- the main menu's buttons ----------------------------------------------------------------------------------

void paintWideButton(Canvas& c, const eng::SpriteInfo& s, Color face, const std::string& label, double textHeight) {
    // The face leaves 4 px free at the top and sides and 6 px at the bottom. The label may take
    // the width less 36, which keeps it at least 14 px inside the face on either side.
    art::paintButton(c, 4, 4, s.width - 8, s.height - 10, art::ButtonState::Normal, face);
    paintFitted(c, label, s.width / 2.0, s.height / 2.0 - 3, textHeight, s.width - 36.0);
    art::finish(c, menuPalette());
}

void paintPlay(Canvas& c, int, const eng::SpriteInfo& s) {
    art::paintButton(c, 6, 6, s.width - 12, s.height - 14, art::ButtonState::Normal, art::ui().face);
    const double cy = s.height / 2.0 - 4;
    art::Path arrow;
    // The triangle has fixed x positions, 48 to 92, whatever the width of the sprite.
    arrow.moveTo(48, cy - 26).lineTo(92, cy).lineTo(48, cy + 26).close();
    c.fill(arrow, art::kWhite);
    // Moving the centre 34 px right and allowing the width less 150 confines the word to the span
    // from 109 to 41 px before the right edge, so it keeps 17 px clear of the triangle at any
    // sprite width.
    paintFitted(c, "PLAY", s.width / 2.0 + 34, cy, 52, s.width - 150.0);
    art::finish(c, menuPalette());
}

// Paints only the disc, centred on the sprite's origin and not on the middle of its area. Callers
// place their symbol around the same origin and then call art::finish once, over disc and symbol
// together.
void paintRoundIcon(Canvas& c, const eng::SpriteInfo& s, Color face) {
    art::paintRoundButton(c, s.xorigin, s.yorigin, std::min(s.width, s.height) * 0.44, art::ButtonState::Normal, face);
}

void paintHelp(Canvas& c, int, const eng::SpriteInfo& s) {
    paintRoundIcon(c, s, menuPalette().accent);
    art::paintLettersCentred(c, "?", s.xorigin, s.yorigin, letters(40));
    art::finish(c, menuPalette());
}

// A cog: a ring of teeth around a hub.
void paintSettings(Canvas& c, int, const eng::SpriteInfo& s) {
    paintRoundIcon(c, s, art::ui().face);
    const double cx = s.xorigin, cy = s.yorigin;
    // Eight teeth, 45 degrees apart, run from radius 14 to 27. They start inside the hub of radius
    // 19 painted next, so no gap shows at their roots and about 8 px of each stands out. The dark
    // hole has to come last, on top of the hub.
    for (int k = 0; k < 8; ++k) {
        const double a = k * 3.14159265 / 4;
        c.line(cx + std::cos(a) * 14, cy + std::sin(a) * 14, cx + std::cos(a) * 27, cy + std::sin(a) * 27, 10,
               art::kWhite);
    }
    c.circle(cx, cy, 19, art::kWhite);
    c.circle(cx, cy, 8, art::ui().faceDark);
    art::finish(c, menuPalette());
}

// A cup with a star on it.
void paintAchievements(Canvas& c, int, const eng::SpriteInfo& s) {
    paintRoundIcon(c, s, menuPalette().soilLight);
    const double cx = s.xorigin, cy = s.yorigin;
    art::Path cup;
    // The bowl is 40 px wide at the rim and curves down to a point 8 px below the origin. The stem
    // starts 2 px above that point and the foot 1 px above the end of the stem, so the three gold
    // parts join without a seam.
    cup.moveTo(cx - 20, cy - 22).lineTo(cx + 20, cy - 22).quadTo(cx + 18, cy + 6, cx, cy + 8)
        .quadTo(cx - 18, cy + 6, cx - 20, cy - 22).close();
    c.fill(cup, art::ui().gold);
    c.rect(cx - 4, cy + 6, 8, 10, art::ui().gold);
    c.roundRect(cx - 14, cy + 15, 28, 8, 3, art::ui().gold);
    art::paintStar(c, cx, cy - 9, 8, art::kWhite);
    art::finish(c, menuPalette());
}

void paintInfo(Canvas& c, int, const eng::SpriteInfo& s) {
    paintRoundIcon(c, s, menuPalette().accentDark);
    art::paintLettersCentred(c, "I", s.xorigin, s.yorigin + 2, letters(38));
    // The dot turns the capital into a small i. The letter, 38 px tall and centred 2 px low,
    // reaches about 17 px above the origin, while the dot covers 21 to 31 px above it, so the two
    // stay apart.
    c.circle(s.xorigin, s.yorigin - 26, 5, art::kWhite);
    art::finish(c, menuPalette());
}

void paintLevelEditor(Canvas& c, int, const eng::SpriteInfo& s) {
    paintWideButton(c, s, menuPalette().accent, "LEVEL EDITOR", 24);
}

void paintExitGame(Canvas& c, int, const eng::SpriteInfo& s) { paintWideButton(c, s, art::ui().bad, "EXIT", 26); }

void paintBack(Canvas& c, int, const eng::SpriteInfo& s) {
    art::paintButton(c, 4, 4, s.width - 8, s.height - 10, art::ButtonState::Normal, art::ui().face);
    const double cy = s.height / 2.0 - 3;
    // The ends are given from right to left, the reverse of the arrow in paintEndComic.
    art::paintArrow(c, s.width - 26.0, cy, 24, cy, 16, art::kWhite);
    art::finish(c, menuPalette());
}

void paintEndComic(Canvas& c, int, const eng::SpriteInfo& s) {
    art::paintButton(c, 4, 4, s.width - 8, s.height - 10, art::ButtonState::Normal, art::ui().face);
    const double cy = s.height / 2.0 - 3;
    // The label is moved 18 px left to leave the last 56 px for the arrow. Its height is fixed and
    // nothing fits it to the width, so a longer text would run into the arrow.
    art::paintLettersCentred(c, "GO ON", s.width / 2.0 - 18, cy, letters(26));
    art::paintArrow(c, s.width - 56.0, cy, s.width - 20.0, cy, 12, art::kWhite);
    art::finish(c, menuPalette());
}

// The link buttons: the web site, and three pages of the maker's, each with its letter.
void paintSocial(Canvas& c, int frame, const eng::SpriteInfo& s) {
    static constexpr const char* kLetters[] = {"W", "F", "T", "Y"};
    // Letter and face are picked by the same index, so both lists must stay four long and in the
    // same order. Frame 5 wraps round to entry 1. This list cannot be constexpr like the letters,
    // because its first colour is read from the palette when the function runs.
    const Color faces[] = {menuPalette().accent, Color::hex(0x3b5fb0), Color::hex(0x3aa8e8), Color::hex(0xd83030)};
    paintRoundIcon(c, s, faces[frame % 4]);
    art::paintLettersCentred(c, kLetters[frame % 4], s.xorigin, s.yorigin, letters(30));
    art::finish(c, menuPalette());
}

// ---- the level buttons ----------------------------------------------------------------------------------------

// A pale face, so that the medal's tint shows true: a rounded slab with a lip and an inner bevel.
void paintLevelFace(Canvas& c, double cx, double cy, double size) {
    // With a size of 100 the darker slab reaches 50 px below the centre and the face on top of it
    // 44 px, so a lip of 6 px shows at the bottom. kFaceHalfHeight in menus/level_buttons.cpp is
    // that same 44 and places the best time, so a change to the face must be carried over there.
    // The inner panel lies 8 px inside the face on all four sides.
    const double half = size / 2;
    c.roundRect(cx - half, cy - half + 4, size, size - 4, size * 0.2, Color::hex(0xb8b8c8));
    c.roundRect(cx - half, cy - half, size, size - 6, size * 0.2,
                Paint::linear({cx, cy - half}, art::kWhite, {cx, cy + half}, Color::hex(0xdcdce6)));
    c.roundRect(cx - half + 8, cy - half + 8, size - 16, size - 22, size * 0.14, Color::hex(0xf2f2f8));
}

// One picture serves open and locked levels alike: ObjBtnChooseLevelParent::draw passes the
// medal's colour or the locked colour with it and puts stars, number or padlock on top. That is
// why the frame is ignored here.
void paintChooseLevel(Canvas& c, int, const eng::SpriteInfo& s) {
    paintLevelFace(c, s.xorigin, s.yorigin, s.width - 10);
    art::finish(c, menuPalette());
}

// The grow: the face swells from a dot past its size and settles.
void paintLevelGrow(Canvas& c, int frame, const eng::SpriteInfo& s) {
    static constexpr double kScale[] = {0.15, 0.4, 0.7, 1.02, 1.08, 1.0};
    // The cap at 1.0 keeps the face from outgrowing the sprite, so frames 3, 4 and 5 all come out
    // at full size: a width of 110 gives 15, 40, 70, 100, 100, 100. The last frame has the size
    // paintChooseLevel uses, so on sprites of equal width nothing jumps when animationEnd switches
    // back to the resting sprite.
    const double size = (s.width - 10) * std::min(kScale[frame % 6], 1.0);
    paintLevelFace(c, s.xorigin, s.yorigin, size);
    art::finish(c, menuPalette());
}

void paintLevelMask(Canvas& c, int, const eng::SpriteInfo& s) {
    // The box's right and bottom edges are inclusive, hence the + 1: from 5 to 104 is 100 px.
    c.rect(s.bboxLeft, s.bboxTop, s.bboxRight - s.bboxLeft + 1, s.bboxBottom - s.bboxTop + 1, Color::hex(0xff00ff, 80));
}

// Three star slots: frame n fills the first n in gold, the others stay dim.
void paintStars(Canvas& c, int frame, const eng::SpriteInfo& s) {
    // ObjBtnChooseLevelParent::draw passes the level's score as the frame. Frame 2 gives gold to
    // slots 0 and 1 and leaves slot 2 dim.
    const int medal = frame % 4;
    for (int k = 0; k < 3; ++k) {
        // The centres are fixed at 30, 80 and 130 and do not follow the sprite's size. The middle
        // star is larger and sits 8 px higher, which makes the row an arch.
        const double cx = 30 + k * 50, cy = k == 1 ? 28 : 36;
        const Color fill = k < medal ? art::ui().gold : Color::hex(0x5a4a6e, 200);
        art::paintStar(c, cx, cy, k == 1 ? 27 : 23, fill, 0);
    }
    art::finish(c, menuPalette(), 3);
    (void)s;
}

void paintLock(Canvas& c, int, const eng::SpriteInfo& s) {
    // Painted large because the level button draws it at a scale of 0.3, where 112 comes to about
    // 34 px. The button also turns it around the sprite's origin when it rocks.
    art::paintPadlock(c, s.xorigin, s.yorigin + 4, 112, Color::hex(0xf0c040));
    art::finish(c, menuPalette(), 3);
}

// ---- the world tiles ------------------------------------------------------------------------------------------

// Keeps only what lies inside a rounded rectangle (the tile's card).
void clipToCard(Canvas& c, double inset, double radius) {
    // The mask has the canvas's own size, so both can be read with the same coordinates. Scenes
    // can therefore paint right up to the corners and beyond without caring about the card's
    // shape.
    Canvas mask(c.width(), c.height());
    mask.roundRect(inset, inset, c.width() - 2 * inset, c.height() - 2 * inset, radius, art::kWhite);
    for (int yy = 0; yy < c.height(); ++yy)
        for (int xx = 0; xx < c.width(); ++xx) {
            Color px = c.pixel(xx, yy);
            const Color m = mask.pixel(xx, yy);
            // Multiplying the alphas, instead of testing for inside or outside, keeps a smooth
            // edge: an opaque pixel under a mask value of 128 ends at 128, one of alpha 200 at
            // 100. The colour itself is not touched.
            px.a = static_cast<std::uint8_t>(px.a * m.a / 255);
            c.setPixel(xx, yy, px);
        }
}

// A new scene needs its own case in paintScene and a place in the theme choice there, since a
// value not named in that choice falls through to the Western theme.
enum class TileScene { World1, World2, World3, World5, Bonus, Custom, Speedrunner };

void paintScene(Canvas& c, TileScene scene, double w, double h) {
    const art::Theme theme = scene == TileScene::World1   ? art::Theme::Grass
                             : scene == TileScene::World2 ? art::Theme::Snow
                             : scene == TileScene::World3 ? art::Theme::Alien
                             : scene == TileScene::Custom || scene == TileScene::Speedrunner ? art::Theme::Menu
                                                          : art::Theme::Western;
    const art::Palette& p = art::palette(theme);
    c.rect(0, 0, w, h, Paint::linear({0, 0}, p.skyTop, {0, h}, p.skyBottom));
    // The ground line lies at 68% of the height, and what stands in a landscape is measured
    // upwards from it. At a height of 200 it is at 136.
    const double ground = h * 0.68;
    switch (scene) {
    case TileScene::World1:
        art::paintGlow(c, w * 0.8, h * 0.25, 50, p.glow.withAlpha(0.7));
        c.rect(w * 0.25 - 6, ground - 60, 12, 60, p.wood);
        // The crown reaches down to 38 px above the ground and so covers the top 22 px of the 60
        // px trunk.
        c.circle(w * 0.25, ground - 72, 34, p.foliage);
        c.circle(w * 0.25 - 16, ground - 60, 22, p.foliageDark);
        for (int k = 0; k < 5; ++k) c.circle(w * (0.5 + k * 0.09), ground - 6, 5, p.accent);
        // The ground starts 10 px left of the canvas and ends 10 px beyond it at the right and
        // bottom, so its own ends stay out of the picture. It comes last, over the feet of what
        // was painted before.
        art::paintGround(c, theme, art::GroundPart::Top, -10, ground, w + 20, h - ground + 10, 3);
        break;
    case TileScene::World2:
        for (int k = 0; k < 3; ++k) {
            // Each tree is 14 px shorter than the one to its left, 90, 76 and 62 px, with the same
            // 60 px foot.
            const double tx = w * (0.2 + k * 0.28), top = ground - 90 + k * 14;
            art::Path pine;
            pine.moveTo(tx, top).lineTo(tx + 30, ground).lineTo(tx - 30, ground).close();
            c.fill(pine, p.foliageDark);
            art::Path cap;
            // The cap covers the top 30 px. There the tallest tree is only 20 px wide, so the 24
            // px cap juts out 2 px on each side like a lip of snow.
            cap.moveTo(tx, top).lineTo(tx + 12, top + 30).lineTo(tx - 12, top + 30).close();
            c.fill(cap, art::kWhite);
        }
        for (int k = 0; k < 24; ++k) c.circle(std::fmod(k * 47.0, w), std::fmod(k * 29.0, ground), 2.5, art::kWhite);
        art::paintGround(c, theme, art::GroundPart::Top, -10, ground, w + 20, h - ground + 10, 5);
        break;
    case TileScene::World3:
        art::paintGlow(c, w * 0.5, ground, 90, p.hazard.withAlpha(0.5));
        c.line(w * 0.1, h * 0.3, w * 0.9, h * 0.42, 5, p.hazard);
        art::paintGlow(c, w * 0.1, h * 0.3, 14, p.glow);
        // Two separate banks leave a gap in the middle for the glowing pool, whose surface lies 16
        // px below their top.
        art::paintGround(c, theme, art::GroundPart::Top, -10, ground, w * 0.4, h - ground + 10, 7);
        art::paintGround(c, theme, art::GroundPart::Top, w * 0.62, ground, w * 0.4, h - ground + 10, 8);
        c.rect(w * 0.38, ground + 16, w * 0.26, h - ground, p.hazard);
        break;
    case TileScene::World5:
    case TileScene::Bonus:
        // The disc reaches from 60 px above the ground line to 40 px below it. The ground painted
        // afterwards covers the lower part, which leaves a low sun on the horizon.
        c.circle(w * 0.7, ground - 10, 50, p.glow);
        c.roundRect(w * 0.28 - 9, ground - 80, 18, 80, 9, p.foliage);
        c.roundRect(w * 0.28 - 32, ground - 58, 14, 34, 7, p.foliage);
        c.roundRect(w * 0.28 + 18, ground - 66, 14, 30, 7, p.foliage);
        art::paintGround(c, theme, art::GroundPart::Top, -10, ground, w + 20, h - ground + 10, 9);
        // The bonus tile is the World5 landscape with a block and two stars added on top.
        if (scene == TileScene::Bonus) {
            art::paintBlock(c, p, art::BlockStyle::Question, w * 0.5 - 28, h * 0.16, 56, 56, 2);
            art::paintStar(c, w * 0.18, h * 0.2, 12, art::ui().gold, 10);
            art::paintStar(c, w * 0.84, h * 0.16, 9, art::ui().gold, 30);
        }
        break;
    case TileScene::Speedrunner: {
        // The three main worlds side by side under a stopwatch: the whole story as one run against the clock.
        const art::Theme strips[] = {art::Theme::Grass, art::Theme::Snow, art::Theme::Alien};
        // Each strip starts 2 px early and ends 2 px late, so neighbours overlap by 4 px and no
        // sky shows between them: on a width of 300 they span -2 to 102, 98 to 202 and 198 to 302.
        for (int k = 0; k < 3; ++k)
            art::paintGround(c, strips[k], art::GroundPart::Top, w * k / 3.0 - 2, ground, w / 3.0 + 4,
                             h - ground + 10, 11 + k);
        // At a height of 200 the watch is centred at 72 with a dial of radius 48, and its rim ends
        // at 125, just above the ground line at 136. The knob reaches 3 px into the rim, so the
        // two join.
        const double cx = w * 0.5, cy = h * 0.36, r = h * 0.24;
        c.rect(cx - 7, cy - r - 16, 14, 14, art::ui().face);
        c.circle(cx, cy, r + 5, art::ui().face);
        c.circle(cx, cy, r, Color::hex(0xf4f0e8));
        for (int k = 0; k < 12; ++k) {
            const double a = k * 3.14159265358979 / 6;
            c.line(cx + std::cos(a) * r * 0.8, cy + std::sin(a) * r * 0.8, cx + std::cos(a) * r * 0.92,
                   cy + std::sin(a) * r * 0.92, 2.5, art::ui().textShadow);
        }
        // The hands go over the marks, and the small disc comes last to cover the point where they
        // meet.
        c.line(cx, cy, cx + r * 0.55, cy - r * 0.45, 4, Color::hex(0xd8403a));
        c.line(cx, cy, cx, cy - r * 0.7, 3, art::ui().textShadow);
        c.circle(cx, cy, 4, art::ui().textShadow);
        break;
    }
    case TileScene::Custom:
        // This flat blue replaces the sky gradient painted above. The grid step of 24 is half a
        // block, so each 48 px block spans two cells.
        c.rect(0, 0, w, h, Color::hex(0x1f4f8a));
        for (double gx = 0; gx < w; gx += 24) c.line(gx, 0, gx, h, 1, Color::hex(0xffffff, 60));
        for (double gy = 0; gy < h; gy += 24) c.line(0, gy, w, gy, 1, Color::hex(0xffffff, 60));
        art::paintBlock(c, p, art::BlockStyle::Crate, w * 0.2, h * 0.52, 48, 48, 1);
        art::paintBlock(c, p, art::BlockStyle::Bricks, w * 0.2 + 48, h * 0.52, 48, 48, 2);
        art::paintBlock(c, p, art::BlockStyle::Question, w * 0.2 + 48, h * 0.52 - 48, 48, 48, 3);
        c.line(w * 0.68, h * 0.72, w * 0.86, h * 0.22, 12, art::ui().face);
        c.line(w * 0.66, h * 0.78, w * 0.68, h * 0.72, 8, art::ui().textShadow);
        break;
    }
}

// The order is fixed: the scene first, then the cut to the card, then the grey, and art::finish
// last so that it works on the card's final shape and its own colours are not greyed. With
// twoLooks, even frames are grey and odd ones in colour; without it the frame makes no difference.
void paintTile(Canvas& c, int frame, const eng::SpriteInfo& s, TileScene scene, bool twoLooks) {
    paintScene(c, scene, s.width, s.height);
    clipToCard(c, 6, 22);
    if (twoLooks && frame % 2 == 0) greyOut(c);
    art::finish(c, menuPalette(), 4);
}

void paintThumbW1(Canvas& c, int f, const eng::SpriteInfo& s) { paintTile(c, f, s, TileScene::World1, true); }
void paintThumbW2(Canvas& c, int f, const eng::SpriteInfo& s) { paintTile(c, f, s, TileScene::World2, true); }
void paintThumbW3(Canvas& c, int f, const eng::SpriteInfo& s) { paintTile(c, f, s, TileScene::World3, true); }
void paintThumbW5(Canvas& c, int f, const eng::SpriteInfo& s) { paintTile(c, f, s, TileScene::World5, true); }
// The bonus and custom tiles pass false and so have no grey look.
void paintThumbBonus(Canvas& c, int f, const eng::SpriteInfo& s) { paintTile(c, f, s, TileScene::Bonus, false); }
void paintThumbCustom(Canvas& c, int f, const eng::SpriteInfo& s) { paintTile(c, f, s, TileScene::Custom, false); }
void paintThumbSpeedrunner(Canvas& c, int f, const eng::SpriteInfo& s) {
    paintTile(c, f, s, TileScene::Speedrunner, true);
}

// The tiles' grow: a card in the menu's colours swells from a dot past its size and settles.
void paintWorldGrow(Canvas& c, int frame, const eng::SpriteInfo& s) {
    static constexpr double kScale[] = {0.12, 0.35, 0.65, 0.95, 1.04, 1.0};
    // The cap turns the 1.04 of frame 4 into 1.0, so frames 4 and 5 are the same. At full size the
    // card keeps 6 px free on each side when the origin is central, the same inset paintTile cuts
    // its card to.
    const double k = std::min(kScale[frame % 6], 1.0);
    const double w = (s.width - 12) * k, h = (s.height - 12) * k;
    art::paintPanel(c, s.xorigin - w / 2, s.yorigin - h / 2, w, h, art::ui().panelLight, art::ui().face);
    art::finish(c, menuPalette(), 3);
}

void paintPlate(Canvas& c, const eng::SpriteInfo& s, const char* text) {
    art::paintPanel(c, 10, 4, s.width - 20, s.height - 8, art::ui().panel, art::ui().face);
    // The text may fill the panel up to 12 px from either side. A long name such as CUSTOM LEVELS
    // is made smaller if it needs more, while the short ones keep a height of 22.
    paintFitted(c, text, s.width / 2.0, s.height / 2.0, 22, s.width - 44.0);
    art::finish(c, menuPalette());
}

void paintNameW1(Canvas& c, int, const eng::SpriteInfo& s) { paintPlate(c, s, "WORLD 1"); }
void paintNameW2(Canvas& c, int, const eng::SpriteInfo& s) { paintPlate(c, s, "WORLD 2"); }
void paintNameW3(Canvas& c, int, const eng::SpriteInfo& s) { paintPlate(c, s, "WORLD 3"); }
void paintNameW5(Canvas& c, int, const eng::SpriteInfo& s) { paintPlate(c, s, "WORLD 5"); }
void paintNameBonus(Canvas& c, int, const eng::SpriteInfo& s) { paintPlate(c, s, "BONUS WORLDS"); }
void paintNameCustom(Canvas& c, int, const eng::SpriteInfo& s) { paintPlate(c, s, "CUSTOM LEVELS"); }
void paintNameSpeedrunner(Canvas& c, int, const eng::SpriteInfo& s) { paintPlate(c, s, "SPEEDRUNNER"); }

// On a dark plate of its own, so that the gold caption reads over every menu's backdrop (the bonus menu's is
// orange).
void paintTextTotalTime(Canvas& c, int, const eng::SpriteInfo& s) {
    // A corner radius of half the plate's height rounds the ends completely: a sprite 30 px high
    // gives a plate of 28 with a radius of 14.
    c.roundRect(1, 1, s.width - 2, s.height - 2, (s.height - 2) / 2.0, Color::hex(0x1c1830, 210));
    paintFitted(c, "TOTAL TIME", s.width / 2.0, s.height / 2.0, 16, s.width - 20.0, art::ui().faceLight);
}

void paintTextLocked(Canvas& c, int, const eng::SpriteInfo& s) {
    // There is no plate behind this caption; the dark outline from letters() has to set it off
    // from whatever it is drawn over.
    paintFitted(c, "LOCKED", s.width / 2.0, s.height / 2.0, 24, s.width - 8.0, Color::hex(0xd0d0d0));
}

// The title over a level grid: the world's name on a wide plate, one frame a grid (worlds 1, 2, 3 and 5).
void paintGridTitle(Canvas& c, int frame, const eng::SpriteInfo& s) {
    static constexpr const char* kTitles[] = {"WORLD 1", "WORLD 2", "WORLD 3", "WORLD 5"};
    art::paintPanel(c, 8, 6, s.width - 16, s.height - 12, art::ui().panel, art::ui().face);
    paintFitted(c, kTitles[frame % 4], s.width / 2.0, s.height / 2.0, 44, s.width - 60.0, art::ui().faceLight);
    art::finish(c, menuPalette(), 3);
}

} // namespace

// The painters are local to this source file, so this list is the only way to them. A registered
// painter takes just canvas, frame and sprite, which is why paintTile, paintPlate and
// paintWideButton, with their extra arguments, are wrapped in small functions. The names are plain
// strings, so the compiler does not notice a misspelt one.
void registerMenuArt() {
    art::registerPainter("sprMenuGridTitle", paintGridTitle);
    art::registerPainter("sprMenuBackdrop", paintBackdrop);
    art::registerPainter("sprBtnPlay", paintPlay);
    art::registerPainter("sprBtnHelp", paintHelp);
    art::registerPainter("sprBtnSettings", paintSettings);
    art::registerPainter("sprBtnAchievements", paintAchievements);
    art::registerPainter("sprBtnInfo", paintInfo);
    art::registerPainter("sprBtnLevelEditor", paintLevelEditor);
    art::registerPainter("sprBtnExitGame", paintExitGame);
    art::registerPainter("sprBtnBack", paintBack);
    art::registerPainter("sprBtnEndComic", paintEndComic);
    art::registerPainter("sprBtnSocial", paintSocial);
    art::registerPainter("sprBtnChooseLevel", paintChooseLevel);
    art::registerPainter("sprBtnLevelGrow", paintLevelGrow);
    art::registerPainter("sprBtnChooseLevelMask", paintLevelMask);
    art::registerPainter("sprStars", paintStars);
    art::registerPainter("sprLock1", paintLock);
    art::registerPainter("sprWorldGrow", paintWorldGrow);
    art::registerPainter("sprWorldThumbW1", paintThumbW1);
    art::registerPainter("sprWorldThumbW2", paintThumbW2);
    art::registerPainter("sprWorldThumbW3", paintThumbW3);
    art::registerPainter("sprWorldThumbW5", paintThumbW5);
    art::registerPainter("sprWorldThumbBonus", paintThumbBonus);
    art::registerPainter("sprWorldThumbCustom", paintThumbCustom);
    art::registerPainter("sprWorldNameW1", paintNameW1);
    art::registerPainter("sprWorldNameW2", paintNameW2);
    art::registerPainter("sprWorldNameW3", paintNameW3);
    art::registerPainter("sprWorldNameW5", paintNameW5);
    art::registerPainter("sprWorldNameBonus", paintNameBonus);
    art::registerPainter("sprWorldNameCustom", paintNameCustom);
    art::registerPainter("sprWorldThumbSpeedrunner", paintThumbSpeedrunner);
    art::registerPainter("sprWorldNameSpeedrunner", paintNameSpeedrunner);
    art::registerPainter("sprWorldTextTotalTime", paintTextTotalTime);
    art::registerPainter("sprWorldTextLocked", paintTextLocked);
}
