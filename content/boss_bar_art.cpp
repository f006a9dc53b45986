// The boss bar's pieces: the dark strip it fills, the fill (a warm red with a highlight), the skull-and-wing
// ornament that caps its left end (mirrored for the right), and the three bosses' names in painted letters.
#include "content/boss_bar.hpp"
#include "platform/art/letters.hpp"
#include "platform/art/painter.hpp"
#include "platform/art/shapes.hpp"

namespace {

using art::Canvas;
using art::Color;
using eng::SpriteInfo;

const Color kOutline = Color::hex(0x1a1028);

// One pixel wide: the game stretches it to the bar's width.
void paintStrip(Canvas& c, int, const SpriteInfo& s) {
    c.rect(0, 0, s.width, s.height, kOutline);
    c.rect(0, 3, s.width, s.height - 6, Color::hex(0x3a2a40));
}

void paintFill(Canvas& c, int, const SpriteInfo& s) {
    c.rect(0, 3, s.width, s.height - 6,
           art::Paint::linear({0, 3}, Color::hex(0xff6a4a), {0, static_cast<double>(s.height - 3)},
                              Color::hex(0xb01e2a)));
    c.rect(0, 5, s.width, 3, Color::hex(0xffb8a0, 200));
}

// The left cap: a round shield with a stylised skull, wings sweeping out to the left, and a clasp where the bar
// begins (its right edge sits over the bar's left end).
void paintOrnament(Canvas& c, int, const SpriteInfo& s) {
    const double barMid = 96 + 12; // the strip's middle, in the ornament's own pixels
    const Color gold = Color::hex(0xf2c75a), goldDark = Color::hex(0xa8702a);
    for (int k = 0; k < 3; ++k) {
        const double y = barMid - 26 + k * 14;
        c.fill(art::Path().moveTo(40, y).lineTo(2 + k * 6, y - 10 + k * 4).lineTo(12 + k * 4, y + 8).close(),
               art::Paint::linear({0, y - 10}, gold, {40, y + 8}, goldDark));
    }
    c.circle(52, barMid, 24, art::Paint::radial({46, barMid - 8}, 28, gold, goldDark));
    c.circle(52, barMid, 17, Color::hex(0xf4ead8));
    c.circle(45, barMid - 3, 4.5, kOutline);
    c.circle(59, barMid - 3, 4.5, kOutline);
    c.rect(47, barMid + 7, 10, 5, kOutline);
    c.rect(74, barMid - 14, 22, 28, art::Paint::linear({74, 0}, gold, {96, 0}, goldDark));
    c.outline(kOutline, 2);
    (void)s;
}

void paintName(Canvas& c, std::string_view name, const SpriteInfo& s) {
    art::LetterStyle style;
    style.height = 22;
    style.stroke = 4.5;
    style.fill = art::Paint::linear({0, 0}, Color::hex(0xfff2c0), {0, 30}, Color::hex(0xf2a83a));
    style.outline = kOutline;
    style.outlineWidth = 3;
    art::paintLettersCentred(c, name, s.width / 2.0, s.height / 2.0, style);
}

void paintName1(Canvas& c, int, const SpriteInfo& s) { paintName(c, "MR. DEATHBUNNY", s); }
void paintName2(Canvas& c, int, const SpriteInfo& s) { paintName(c, "BIG BAD SQUID", s); }
void paintName3(Canvas& c, int, const SpriteInfo& s) { paintName(c, "LUCKY JACK THE INVADER", s); }

} // namespace

void registerBossBarArt() {
    art::registerPainter("sprHealthBarHealthBg", paintStrip);
    art::registerPainter("sprHealthBarHealth", paintFill);
    art::registerPainter("sprHealthBarDecal", paintOrnament);
    art::registerPainter("sprBossName1", paintName1);
    art::registerPainter("sprBossName2", paintName2);
    art::registerPainter("sprBossName3", paintName3);
}
