// The pictures of the ground, hazards, weather drops, mushrooms and decorations.
#include "content/art.hpp"

#include <cmath>
#include <string_view>

#include "platform/art/painter.hpp"
#include "platform/art/shapes.hpp"

namespace {

using art::Canvas;
using eng::SpriteInfo;

bool named(const SpriteInfo& s, std::string_view part) { return s.name.find(part) != std::string::npos; }

// The editor's pieces and the plain block: the look (grass, snow, dark grass, sand) and the shape are in the
// sprite's name, so one painter serves all 39 pieces.
void paintGroundPiece(Canvas& c, int, const SpriteInfo& s) {
    art::Theme theme = named(s, "Snow") ? art::Theme::Snow
                       : named(s, "3")  ? art::Theme::Alien
                       : named(s, "Sand") ? art::Theme::Western
                                          : art::Theme::Grass;
    const bool platform = named(s, "Platform") && !named(s, "Tall");
    const bool left = named(s, "Left"), right = named(s, "Right");
    art::GroundPart part = platform ? (left ? art::GroundPart::PlatformLeft
                                            : right ? art::GroundPart::PlatformRight : art::GroundPart::Platform)
                                    : (left ? art::GroundPart::TopLeft
                                            : right ? art::GroundPart::TopRight : art::GroundPart::Top);
    art::paintGround(c, theme, part, 0, 0, s.width, s.height, static_cast<std::uint32_t>(s.number + 1));
    art::finish(c, art::palette(theme), 1);
}

// The earth under the grass: the soil colour growing darker with depth and a soft shade under the grass. Level
// rooms stretch this piece over whole rows, so it has nothing across its width that could smear, and no
// outline (a stretched outline would show as a thick bar).
void paintEarthFill(Canvas& c, int, const SpriteInfo& s) {
    const art::Palette& p = art::palette(art::Theme::Grass);
    const double w = s.width, h = s.height;
    c.fill(art::Path().rect(0, 0, w, h), art::Paint::linear({0, 0}, p.soil, {0, h}, art::darken(p.soilDark, 0.1)));
    c.fill(art::Path().rect(0, 0, w, h * 0.15),
           art::Paint::linear({0, 0}, art::darken(p.soilDark, 0.2), {0, h * 0.15}, p.soil.withAlpha(0)));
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

void paintPuddle(Canvas& c, int, const SpriteInfo& s) {
    const bool oil = named(s, "Oil");
    art::Color body = oil ? art::Color::hex(0x1c1a24) : art::Color::hex(0x6b4a2b);
    c.ellipse(s.width / 2.0, s.height / 2.0, s.width / 2.0 - 2, s.height / 2.0 - 3, body);
    c.ellipse(s.width * 0.35, s.height * 0.4, s.width * 0.12, 2.5,
              oil ? art::Color::hex(0x8a6fd0, 200) : art::lighten(body, 0.3));
    art::finish(c, art::palette(art::Theme::Grass), 1);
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

void paintDrop(Canvas& c, int frame, const SpriteInfo& s) {
    if (named(s, "Snow")) {
        c.circle(s.width / 2.0, s.height / 2.0, frame ? 2.5 : 3.2, art::kWhite);
        return;
    }
    art::Color body = named(s, "Acid") ? art::Color::hex(0x8cff3a, 220) : art::Color::hex(0x9fd0ff, 200);
    c.line(s.width / 2.0, 2, s.width / 2.0, s.height - 2.0 - frame * 2, 2.5, body);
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
    art::registerPainter("sprBlock1", paintGroundPiece);
    // The editor's pieces are named sprLEP_<kind>; the registry lists them, but the names are fixed here so
    // that a piece without a picture shows in the art check.
    for (const char* kind :
         {"GrassMidX8", "BlocksGrassLeft", "BlocksGrassMid", "BlocksGrassRight", "PlatformTallLeft", "PlatformTallMid",
          "PlatformTallRight", "PlatformLeft", "PlatformMid", "PlatformRight", "SnowMidX8", "BlocksSnowMid",
          "BlocksSnowLeft", "BlocksSnowRight", "PlatformTallSnowLeft", "PlatformTallSnowMid", "PlatformTallSnowRight",
          "PlatformSnowLeft", "PlatformSnowMid", "PlatformSnowRight", "Grass3MidX8", "BlocksGrass3Left",
          "BlocksGrass3Mid", "BlocksGrass3Right", "PlatformTall3Left", "PlatformTall3Mid", "PlatformTall3Right",
          "Platform3Left", "Platform3Mid", "Platform3Right", "SandMidX8", "BlocksSandLeft", "BlocksSandRight",
          "PlatformTallSandLeft", "PlatformTallSandMid", "PlatformTallSandRight", "PlatformSandLeft",
          "PlatformSandMid", "PlatformSandRight"})
        art::registerPainter(std::string("sprLEP_") + kind, paintGroundPiece);
    art::registerPainter("sprEarthFill", paintEarthFill);
    art::registerPainter("sprBlock3Snow", paintFragileIce);
    art::registerPainter("sprBlockSwitchedSnow1", paintFragileIce);
    for (const char* n : {"sprBlockHidden1", "sprBlockHidden2", "sprBlockHidden3"}) art::registerPainter(n, paintHiddenBlock);
    art::registerPainter("sprBlockLeapOfFaith", paintLeapBlock);
    art::registerPainter("sprBlockLeapOfFaithDestroyer", paintLeapBlock);
    art::registerPainter("sprQuicksand1", paintPuddle);
    art::registerPainter("sprOil1", paintPuddle);
    for (const char* n : {"sprSpikes1", "sprSpikes2", "sprSpikes3", "sprSpikes5", "sprSpikesReverse2"})
        art::registerPainter(n, paintSpikeRow);
    art::registerPainter("sprIcecones1", paintFallenSpike);
    art::registerPainter("sprUpSpikes3", paintFallenSpike);
    for (const char* n : {"sprRainDrop", "sprSnowDrop", "sprAcidDrop"}) art::registerPainter(n, paintDrop);
    for (const char* n : {"sprMushroom1", "sprSuperShroom1", "sprMushroom2", "sprMushroom3"})
        art::registerPainter(n, paintMushroom);
    art::registerPainter("sprCloud2", paintCloud);
    art::registerPainter("sprCactus1Western", paintCactus);
    art::registerPainter("sprSnail2", paintSnail);
    art::registerPainter("sprCyclopEye", paintEye);
}
