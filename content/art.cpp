// The pictures of the ice and special blocks, hazards, weather drops, mushrooms and decorations.
#include "content/art.hpp"

#include <algorithm>
#include <cmath>
#include <numbers>
#include <string_view>
#include <vector>

#include "platform/art/painter.hpp"
#include "platform/art/shapes.hpp"

namespace {

using art::Canvas;
using eng::SpriteInfo;

bool named(const SpriteInfo& s, std::string_view part) {
    return s.name.find(part) != std::string::npos;
}

void paintFragileIce(Canvas& c, int frame, const SpriteInfo& s) {
    const art::Palette& p = art::palette(art::Theme::Snow);
    art::paintBlock(c, p, art::BlockStyle::Ice, 0, 0, s.width, s.height);
    // Cracks grow with each frame; from frame 5 only crumbs are left.
    for (int k = 0; k < frame && k < 4; ++k)
        c.line(6 + k * 6, 2, 12 + k * 5, s.height - 3, 1.5, art::darken(p.stone, 0.3));
    if (frame >= 5) {
        c.clear();
        for (int k = 0; k < 4; ++k) c.circle(5 + k * 7, s.height - 4, 2.5, p.surfaceLight);
    } else {
        c.tint(art::kWhite, 1.0 - frame * 0.12);
    }
    art::finish(c, p, 1);
}

void paintHiddenBlock(Canvas& c, int, const SpriteInfo& s) {
    const art::Palette& p = art::palette(art::Theme::Grass);
    art::paintBlock(c, p, art::BlockStyle::Question, 0, 0, s.width, s.height);
    art::finish(c, p, 1);
}

void paintLeapBlock(Canvas& c, int, const SpriteInfo& s) {
    const art::Palette& p = art::palette(art::Theme::Grass);
    art::paintBlock(c, p, named(s, "Destroyer") ? art::BlockStyle::Metal : art::BlockStyle::Stone, 0, 0, s.width,
                    s.height);
    art::finish(c, p, 1);
}

// A bed of mud or oil sunk into the ground, for a row of pieces: its top lies flat a little over the ground's
// line, its underside waves every 32 px, so that beds side by side run on as one; only an end of the row is
// rounded off. Painted with its neighbours around it and cut out, so that the house shading closes only a
// real end. Mud is brown and wet with bubbles; oil is black with a violet sheen.
void paintBedAt(Canvas& c, const SpriteInfo& s, double x0, bool left, bool right, bool oil) {
    const double w = s.width, ground = s.yorigin;
    const art::Color body = oil ? art::Color::hex(0x1c1a24) : art::Color::hex(0x5e3c1e);
    const art::Color deep = oil ? art::Color::hex(0x0c0a12) : art::Color::hex(0x3e2612);
    const double l = x0 + (left ? 12 : 0), r = x0 + w - (right ? 12 : 0);
    std::vector<art::Point> pts{{l, ground - 2}, {r, ground - 2}};
    for (int i = 64; i >= 0; --i) {
        const double x = l + (r - l) * i / 64;
        pts.push_back({x, ground + 13.5 + 1.5 * std::sin(2 * std::numbers::pi * x / 32)});
    }
    art::Path bed;
    bed.polygon(pts);
    if (left) bed.ellipse(l, ground + 5.5, 12, 7.5);
    if (right) bed.ellipse(r, ground + 5.5, 12, 7.5);
    c.fill(bed, art::Paint::linear({0, ground - 2}, body, {0, ground + 15}, deep));
    for (int m = 0; m < 4; ++m) {
        const double gx = x0 + 16 + 32 * m;
        if ((left && gx < l) || (right && gx > r)) continue;
        c.fill(art::Path().ellipse(gx, ground + 0.5, 9, 1.6),
               oil ? art::Color::hex(0x8a6fd0, 170) : art::lighten(body, 0.35).withAlpha(0.8));
        if (m % 2 == 1)
            c.fill(art::Path().circle(gx + 6, ground + 5, oil ? 1.5 : 2.2),
                   oil ? art::Color::hex(0x3fc4c0, 150) : art::lighten(body, 0.2));
    }
}

void paintBed(Canvas& c, int frame, const SpriteInfo& s) {
    const bool oil = named(s, "Oil");
    const bool left = frame == 1 || frame == 3, right = frame == 2 || frame == 3;
    Canvas wide(s.width * 3, s.height);
    paintBedAt(wide, s, 0, false, false, oil);
    paintBedAt(wide, s, s.width, left, right, oil);
    paintBedAt(wide, s, s.width * 2, false, false, oil);
    if (left) wide.fill(art::Path().rect(0, 0, s.width, s.height), art::kBlack, art::Blend::Erase);
    if (right) wide.fill(art::Path().rect(s.width * 2, 0, s.width, s.height), art::kBlack, art::Blend::Erase);
    art::finish(wide, art::palette(art::Theme::Grass), 1);
    for (int y = 0; y < s.height; ++y)
        for (int x = 0; x < s.width; ++x)
            c.setPixel(x, y, wide.pixel(s.width + x, y));
}

// The pieces as one stands alone (the editor shows them so).
void paintPuddle(Canvas& c, int, const SpriteInfo& s) {
    paintBed(c, 3, s);
}

// Hazards: rows of spikes, each kind in its world's colours; icicles hang or point up.
void paintSpikeRow(Canvas& c, int, const SpriteInfo& s) {
    art::Theme theme = named(s, "3") ? art::Theme::Alien : named(s, "5") ? art::Theme::Western
                       : named(s, "2") ? art::Theme::Snow : art::Theme::Grass;
    const art::Palette& p = art::palette(theme);
    const bool hanging = named(s, "Reverse");
    // A hanging row is painted upright at the bottom and mirrored, so that its base meets the ceiling.
    const double rowHeight = s.bboxBottom - s.bboxTop + 1;
    if (hanging) c.transform = art::Affine::scale(1, -1).then(art::Affine::translate(0, s.height));
    art::paintSpikes(c, p, 0, hanging ? s.height - rowHeight - s.bboxTop : s.bboxTop, s.width, rowHeight, 3);
    c.transform = {};
    art::finish(c, p, 1);
}

void paintFallenSpike(Canvas& c, int, const SpriteInfo& s) {
    const bool ice = named(s, "Icecones");
    const art::Palette& p = art::palette(ice ? art::Theme::Snow : art::Theme::Alien);
    art::Color body = ice ? art::Color::hex(0xbfe8ff) : p.hazard;
    // Points upwards: they fly back up to where they hung.
    c.fill(art::Path().polygon({{s.width / 2.0, 1}, {s.width - 6.0, s.height - 2.0}, {6, s.height - 2.0}}),
           art::Paint::linear({0, 0}, art::lighten(body, 0.3), {0, double(s.height)}, art::darken(body, 0.2)));
    art::finish(c, p, 1);
}

// Weather drops: a streak whose head leads (at the top) and whose tail fades, with a darker rim so that it
// reads on the sky; a flake with a grey-blue rim so that it reads on snow. Frame 1 is a little smaller.
void paintWeather(Canvas& c, int frame, const SpriteInfo& s) {
    const double w = s.width, h = s.height, k = frame ? 0.85 : 1.0;
    if (named(s, "Snow")) {
        const double r = std::min(5.6, w / 2 - 1.6) * k;
        c.circle(w / 2, h / 2, r + 1.5, art::Color::hex(0x6f86a8, 200));
        c.fill(art::Path().circle(w / 2, h / 2, r),
               art::Paint::radial({w / 2 - 1, h / 2 - 1}, r, art::kWhite, art::Color::hex(0xdbe8f6)));
        return;
    }
    const bool acid = named(s, "Acid");
    const art::Color head = acid ? art::Color::hex(0xc8ff6a) : art::Color::hex(0xeaf6ff);
    const art::Color tail = acid ? art::Color::hex(0x6ee02a) : art::Color::hex(0x8cc4f4);
    const art::Color rim = acid ? art::Color::hex(0x1f5a14) : art::Color::hex(0x2e5c9a);
    const double top = 3, bottom = 3 + (h - 6) * k;
    c.fill(art::Path().taper({{w / 2, top}, {w / 2, bottom}}, 5.2, 1.6), rim.withAlpha(0.75));
    c.fill(art::Path().taper({{w / 2, top + 0.8}, {w / 2, bottom - 1}}, 3.2, 0.6),
           art::Paint::linear({0, top}, head, {0, bottom}, tail.withAlpha(0.5)));
}

void paintMushroom(Canvas& c, int frame, const SpriteInfo& s) {
    art::Color cap = named(s, "2")   ? art::Color::hex(0x3a7bff)
                     : named(s, "3") ? art::Color::hex(0x3fc24a)
                                     : art::Color::hex(0xe23a2e);
    const art::Palette& p = art::palette(art::Theme::Grass);
    const double squash = frame == 1 ? 0.7 : 1.0; // frame 1: squashed by a bounce
    const double w = s.width, h = s.height;
    c.roundRect(w / 2 - 10, h - 28 * squash, 20, 28 * squash, 6, art::Color::hex(0xf3e6c8));
    c.fill(art::Path().pie(w / 2, h - 24 * squash, w / 2 - 8, (h - 28) * squash, 180, 360),
           art::Paint::linear({0, 0}, art::lighten(cap, 0.2), {0, h}, art::darken(cap, 0.25)));
    for (int k = 0; k < 3; ++k) c.circle(w / 2 - 22 + k * 22, h - 44 * squash, 5, art::kWhite);
    if (named(s, "Super")) art::paintStar(c, w / 2, h - 52 * squash, 7, p.glow);
    art::finish(c, p);
}

void paintCloud(Canvas& c, int frame, const SpriteInfo& s) {
    // Frame 1: the sky has gone wrong after a paradox, the cloud darkens.
    art::paintPuff(c, s.width / 2.0, s.height / 2.0 + 8, s.height / 2.0 - 8,
                   frame ? art::Color::hex(0x6a5a7a) : art::Color::hex(0xf4f8ff), 7);
}

void paintCactus(Canvas& c, int frame, const SpriteInfo& s) {
    const art::Palette& p = art::palette(art::Theme::Western);
    art::Color body = frame ? art::darken(p.foliage, 0.35) : p.foliage;
    const double w = s.width, h = s.height;
    c.roundRect(w / 2 - 9, 8, 18, h - 8, 9, body);
    c.roundRect(6, 30, 12, 30, 6, body);
    c.roundRect(w - 18, 22, 12, 30, 6, body);
    c.rect(14, 50, w / 2 - 12, 10, body);
    c.rect(w / 2, 42, w / 2 - 14, 10, body);
    if (frame) c.line(w / 2 - 6, 24, w / 2 + 6, 30, 2, p.outline); // a frown
    art::finish(c, p);
}

void paintSnail(Canvas& c, int frame, const SpriteInfo& s) {
    const art::Palette& p = art::palette(art::Theme::Snow);
    c.roundRect(2, s.height - 10, s.width - 4, 8, 4, art::Color::hex(0xc9b48a));
    c.circle(s.width / 2.0 + 4, s.height / 2.0 + 1, 11, frame ? art::Color::hex(0x7a4a8a) : p.accent);
    c.line(8, s.height - 10, 4, 6, 2, art::Color::hex(0xc9b48a));
    art::finish(c, p);
}

void paintEye(Canvas& c, int, const SpriteInfo& s) {
    c.circle(s.width / 2.0, s.height / 2.0, s.width / 2.0 - 1, art::Color::hex(0x201018));
    c.circle(s.width / 2.0 - 2, s.height / 2.0 - 2, 2, art::kWhite);
}

} // namespace

void registerContentArt() {
    art::registerPainter("sprBlock3Snow", paintFragileIce);
    art::registerPainter("sprBlockSwitchedSnow1", paintFragileIce);
    for (const char* n : {"sprBlockHidden1", "sprBlockHidden2", "sprBlockHidden3"}) art::registerPainter(n, paintHiddenBlock);
    art::registerPainter("sprBlockLeapOfFaith", paintLeapBlock);
    art::registerPainter("sprBlockLeapOfFaithDestroyer", paintLeapBlock);
    art::registerPainter("sprQuicksand1", paintPuddle);
    art::registerPainter("sprOil1", paintPuddle);
    art::registerPainter("sprMudBed", paintBed);
    art::registerPainter("sprOilBed", paintBed);
    for (const char* n : {"sprSpikes1", "sprSpikes2", "sprSpikes3", "sprSpikes5", "sprSpikesReverse2"})
        art::registerPainter(n, paintSpikeRow);
    art::registerPainter("sprIcecones1", paintFallenSpike);
    art::registerPainter("sprUpSpikes3", paintFallenSpike);
    for (const char* n :
         {"sprRainDrop", "sprSnowDrop", "sprAcidDrop", "sprWeatherRain", "sprWeatherSnow", "sprWeatherAcid"})
        art::registerPainter(n, paintWeather);
    for (const char* n : {"sprMushroom1", "sprSuperShroom1", "sprMushroom2", "sprMushroom3"})
        art::registerPainter(n, paintMushroom);
    art::registerPainter("sprCloud2", paintCloud);
    art::registerPainter("sprCactus1Western", paintCactus);
    art::registerPainter("sprSnail2", paintSnail);
    art::registerPainter("sprCyclopEye", paintEye);
}
