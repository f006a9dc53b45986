// The pictures of the coins, put-back pickups, switch, gates, lasers, splashes, hidden treasures and signs.
#include <cmath>
#include <string_view>

#include "content/art.hpp"
#include "platform/art/letters.hpp"
#include "platform/art/painter.hpp"
#include "platform/art/shapes.hpp"
#include "platform/art/synth.hpp"

namespace {

using art::Canvas;
using eng::SpriteInfo;

// Lets one painter serve several sprites by looking for a piece of the sprite's name. The piece
// may stand anywhere in the name, so a short one such as "1" matches easily.
bool named(const SpriteInfo& s, std::string_view part) { return s.name.find(part) != std::string::npos; }

// The coin turns once over its frames; the faint look of a collected coin is its alpha, not its picture.
void paintCoinSprite(Canvas& c, int frame, const SpriteInfo& s) {
    const art::Palette& p = art::palette(art::Theme::Grass);
    // The radius comes from the width alone and leaves a 4 px margin: a sprite 32 px wide gets a
    // coin of radius 12.
    art::paintCoin(c, p, s.width / 2.0, s.height / 2.0, s.width / 2.0 - 4, art::cycle(frame, s.frames));
}

// The faint coin: the ghost coin over a pale halo, ringed in dark blue, so that it shows on snow and on night.
void paintFaintCoin(Canvas& c, int frame, const SpriteInfo& s) {
    const art::Palette& p = art::palette(art::Theme::Grass);
    const double cx = s.width / 2.0, cy = s.height / 2.0, r = s.width / 2.0 - 4;
    art::paintCoin(c, p, cx, cy, r, art::cycle(frame, s.frames), true);
    // The ring has to come before the halo, so that it follows the coin's edge and not the halo's.
    // The halo is then slipped in behind both; its radius of r + 3.5 just fits the 4 px margin.
    c.outline(art::Color::hex(0x1c2e5e, 230), 1.6);
    c.fill(art::Path().circle(cx, cy, r + 3.5),
           art::Paint::radial({cx, cy}, r + 3.5, art::kWhite.withAlpha(0.55), art::kWhite.withAlpha(0)),
           art::Blend::Behind);
}

// The masks and helmets float in a soft glow, each in its power's colour.
void paintMask(Canvas& c, int, const SpriteInfo& s) {
    const art::Palette& p = art::palette(art::Theme::Grass);
    const double cx = s.width / 2.0, cy = s.height / 2.0;
    // The helmet and the dragon are picked by name; whatever matches neither, such as the hammer
    // power-up, becomes the brown mauler mask.
    const bool dragon = named(s, "Powerup1"), roller = named(s, "Crouch");
    art::Color body = dragon   ? art::Color::hex(0xe0482a)
                      : roller ? art::Color::hex(0x3a8bff)
                               : art::Color::hex(0x8a5a3a);
    // The glow is painted first so that the mask lies over it.
    art::paintGlow(c, cx, cy, s.width / 2.0 - 1, p.glow.withAlpha(0.5));
    if (roller) {
        // A round helmet with a visor.
        c.fill(art::Path().pie(cx, cy + 6, 15, 16, 180, 360),
               art::Paint::linear({0, cy - 10}, art::lighten(body, 0.3), {0, cy + 6}, art::darken(body, 0.2)));
        // The rim covers the flat cut of the half ellipse at cy + 6 and stands out 1 px on both
        // sides of the dome, which is 15 px in half width.
        c.rect(cx - 16, cy + 4, 32, 5, art::darken(body, 0.35));
        c.line(cx - 4, cy - 6, cx + 6, cy - 6, 3, art::lighten(body, 0.5));
    } else {
        // A face mask with two eye holes; the dragon's has horns, the mauler's a brow band.
        c.fill(art::Path().ellipse(cx, cy + 2, 15, 13),
               art::Paint::linear({0, cy - 12}, art::lighten(body, 0.25), {0, cy + 14}, art::darken(body, 0.25)));
        // The eye holes are dark ellipses painted on the face, not openings in it.
        c.ellipse(cx - 6, cy, 4, 3, p.outline);
        c.ellipse(cx + 6, cy, 4, 3, p.outline);
        if (dragon) {
            const art::Color horn = art::Color::hex(0xf2d26b);
            // Both base points of a horn lie almost on the rim of the face: for 12 across and 8
            // up, (12/15)² + (8/13)² is about 1.02. If the face changes size, the horns have to
            // move with it.
            c.fill(art::Path().polygon({{cx - 12, cy - 6}, {cx - 17, cy - 17}, {cx - 6, cy - 10}}), horn);
            c.fill(art::Path().polygon({{cx + 12, cy - 6}, {cx + 17, cy - 17}, {cx + 6, cy - 10}}), horn);
        } else {
            // The band is a straight 30 px bar, wider than the face at this height, so its ends
            // stick out at the sides like a strap.
            c.rect(cx - 15, cy - 8, 30, 4, art::Color::hex(0x5a5f6a));
        }
    }
    art::finish(c, p);
}

void paintExtraLife(Canvas& c, int, const SpriteInfo& s) {
    const art::Palette& p = art::palette(art::Theme::Grass);
    const double cx = s.width / 2.0, cy = s.height / 2.0;
    art::Color red = art::Color::hex(0xe8324a);
    // The heart is drawn from its lower tip up the left lobe to the notch at cy - 5 and down the
    // right lobe. The x offsets mirror each other, so a change on one side needs the same on the
    // other.
    c.fill(art::Path().moveTo(cx, cy + 13).quadTo(cx - 18, cy, cx - 12, cy - 9).quadTo(cx - 4, cy - 14, cx, cy - 5)
               .quadTo(cx + 4, cy - 14, cx + 12, cy - 9).quadTo(cx + 18, cy, cx, cy + 13).close(),
           art::Paint::linear({0, cy - 14}, art::lighten(red, 0.3), {0, cy + 13}, art::darken(red, 0.25)));
    c.circle(cx - 7, cy - 5, 2.5, art::kWhite.withAlpha(0.8));
    art::finish(c, p);
}

// Frame 1: the lever leans right (flipped); frame 0: it stands back left.
void paintSwitch(Canvas& c, int frame, const SpriteInfo& s) {
    const art::Palette& p = art::palette(art::Theme::Alien);
    const double w = s.width, h = s.height;
    art::Color lamp = frame == 1 ? art::Color::hex(0xff4a3a) : art::Color::hex(0x4aff7a);
    // The lever goes down before the base, whose top at h - 12 then hides the lever's foot at h -
    // 8. The knob sits 14 px off centre with radius 5, so the sprite needs at least 38 px of
    // width.
    c.line(w / 2, h - 8, frame == 1 ? w / 2 + 14 : w / 2 - 14, 8, 4, p.stoneDark);
    c.circle(frame == 1 ? w / 2 + 14 : w / 2 - 14, 8, 5, lamp);
    c.roundRect(6, h - 12, w - 12, 12, 4,
                art::Paint::linear({0, h - 12}, art::lighten(p.stone, 0.2), {0, h}, art::darken(p.stone, 0.2)));
    c.circle(w - 14, h - 6, 2.5, lamp);
    art::finish(c, p);
}

void paintGate(Canvas& c, int, const SpriteInfo& s) {
    const art::Palette& p = art::palette(art::Theme::Alien);
    art::paintBlock(c, p, art::BlockStyle::Metal, 0, 0, s.width, s.height);
    // Three warning bands centred on the quarter heights: on a gate 64 px high they start at 14,
    // 30 and 46. Dividing by 4.0 keeps the fraction when the height is not a multiple of 4.
    for (int k = 1; k < 4; ++k) c.rect(4, k * s.height / 4.0 - 2, s.width - 8, 4, p.hazard.withAlpha(0.7));
    art::finish(c, p, 1);
}

void paintEmitter(Canvas& c, int, const SpriteInfo& s) {
    const art::Palette& p = art::palette(art::Theme::Alien);
    // The lens sits 6 px from the right edge for a name with "Right" in it and 6 px from the left
    // edge for any other name.
    const bool right = named(s, "Right");
    const double w = s.width, h = s.height;
    c.roundRect(4, 4, w - 8, h - 8, 6,
                art::Paint::linear({0, 0}, art::lighten(p.stone, 0.2), {w, 0}, art::darken(p.stone, 0.3)));
    // The lens faces the other emitter.
    c.circle(right ? w - 6 : 6, h / 2, 6, p.hazard);
    // The glow comes after the lens and lies over it and the housing. With radius 8 it reaches 2
    // px past the sprite's edge.
    art::paintGlow(c, right ? w - 6 : 6, h / 2, 8, p.hazard.withAlpha(0.6));
    art::finish(c, p);
}

void paintBeam(Canvas& c, int, const SpriteInfo& s) {
    const art::Palette& p = art::palette(art::Theme::Alien);
    const double h = s.height;
    // Both bands run the full width without caps or pattern, because the beam object stretches
    // this picture sideways: a reach of 160 over a picture length of 150 gives a scale of about
    // 1.07. Any detail along the beam would be stretched with it.
    c.rect(0, h / 2 - 5, s.width, 10, p.hazard.withAlpha(0.45));
    c.rect(0, h / 2 - 2, s.width, 4, art::lighten(p.hazard, 0.6));
}

// The splash rises and falls apart over its four frames.
void paintSplash(Canvas& c, int frame, const SpriteInfo& s) {
    const bool oil = named(s, "Oil");
    art::Color body = oil ? art::Color::hex(0x1c1a24) : art::Color::hex(0x6b4a2b);
    const double w = s.width, h = s.height, t = art::cycle(frame, s.frames);
    for (int k = 0; k < 5; ++k) {
        // The drops move apart with t: the outer two are 12 px from the middle at t = 0 and 26 px
        // at t = 0.5.
        const double spread = (k - 2) * (6 + 14 * t);
        // Odd drops run through the sine more slowly, so they peak later. At t = 0 the even ones
        // are about 21 px up and the odd ones 14; at t = 0.5 it is about 15 and 26.
        const double rise = h - 6 - std::sin((k % 2 ? 0.6 : 1.0) * 3.14159 * (0.3 + t)) * 26;
        // The radius shrinks with the frame number itself, from 4.5 to 2.1 on frame 3. It would
        // fall below zero on frame 6, so the splash cannot have more than six frames.
        c.circle(w / 2 + spread, rise, 4.5 - frame * 0.8, body);
    }
    c.ellipse(w / 2, h - 3, 12 + 8 * t, 3, body.withAlpha(0.8));
    art::finish(c, art::palette(art::Theme::Grass), 1);
}

// The treasures: a crown, a jewel and a golden cup.
void paintTreasure(Canvas& c, int, const SpriteInfo& s) {
    const art::Palette& p = art::palette(art::Theme::Grass);
    const double w = s.width, h = s.height, cx = w / 2;
    art::Color gold = art::Color::hex(0xf5c542);
    art::paintGlow(c, cx, h / 2, w / 2 - 1, p.glow.withAlpha(0.45));
    if (named(s, "1")) {
        // The outer points follow the sprite's size, but the heights of the spikes and dips are
        // fixed at 6, 10 and 18 px from the top.
        c.fill(art::Path().polygon({{4, h - 6}, {4, 10}, {10, 18}, {cx, 6}, {w - 10, 18}, {w - 4, 10}, {w - 4, h - 6}}),
               art::Paint::linear({0, 6}, art::lighten(gold, 0.3), {0, h}, art::darken(gold, 0.2)));
        c.circle(cx, 18, 3, art::Color::hex(0xe23a2e));
    } else if (named(s, "2")) {
        art::Color jewel = art::Color::hex(0x3ad0a0);
        c.fill(art::Path().polygon({{cx, h - 3}, {4, 12}, {10, 4}, {w - 10, 4}, {w - 4, 12}}),
               art::Paint::linear({0, 4}, art::lighten(jewel, 0.4), {0, h}, art::darken(jewel, 0.3)));
        // The facet line lies at y = 12, the level where the jewel is widest.
        c.line(10, 12, w - 10, 12, 1.5, art::lighten(jewel, 0.6));
    } else {
        // Angles 0 to 180 give the lower half of the ellipse, a bowl from y = 8 to 20. The stem
        // overlaps it by 2 px and ends at 26, while the foot hangs from the bottom at h - 6, so
        // the parts meet only up to a height of 32 px.
        c.fill(art::Path().pie(cx, 8, 11, 12, 0, 180),
               art::Paint::linear({0, 8}, art::lighten(gold, 0.3), {0, 20}, art::darken(gold, 0.2)));
        c.rect(cx - 2, 18, 4, 8, gold);
        c.roundRect(cx - 9, h - 6, 18, 5, 2, art::darken(gold, 0.15));
    }
    art::paintStar(c, w - 7, 7, 4, art::kWhite);
    art::finish(c, p);
}

void paintSecretLabel(Canvas& c, int, const SpriteInfo& s) {
    // The panel is inset by 1 px on all sides.
    art::paintPanel(c, 1, 1, s.width - 2, s.height - 2, art::Color::hex(0x2a1f4a, 220), art::Color::hex(0xf5c542));
    art::LetterStyle style;
    style.height = 13, style.stroke = 2.5, style.aspect = 0.8, style.fill = art::Color::hex(0xf5c542);
    art::paintLettersCentred(c, "SECRET FOUND", s.width / 2.0, s.height / 2.0, style);
}

// A wooden post with a board; the arrow points right (the left sign is drawn mirrored).
void paintSign(Canvas& c, int, const SpriteInfo& s) {
    const art::Palette& p = art::palette(art::Theme::Grass);
    const double w = s.width, h = s.height;
    // The post starts at y = 30, behind the board that ends at 40, so the board painted next
    // covers the joint.
    c.rect(w / 2 - 4, 30, 8, h - 30, p.woodDark);
    c.roundRect(8, 8, w - 16, 32, 5, art::Paint::linear({0, 8}, art::lighten(p.wood, 0.2), {0, 40}, p.wood));
    // y = 24 is the middle of the board, which runs from 8 to 40.
    art::paintArrow(c, 16, 24, w - 16, 24, 8, art::Color::hex(0xf4f0e0));
    art::finish(c, p);
}

void paintChest(Canvas& c, int, const SpriteInfo& s) {
    const art::Palette& p = art::palette(art::Theme::Grass);
    const double w = s.width, h = s.height;
    c.roundRect(4, 14, w - 8, h - 16, 4, art::Paint::linear({0, 14}, p.wood, {0, h}, p.woodDark));
    c.fill(art::Path().pie(w / 2, 16, w / 2 - 4, 12, 180, 360), art::lighten(p.wood, 0.15));
    // The metal band covers the seam between body and lid, and the lock is painted over the band;
    // the order of these calls keeps both visible.
    c.rect(4, 16, w - 8, 4, art::Color::hex(0xc9a23a));
    c.roundRect(w / 2 - 5, 18, 10, 10, 2, art::Color::hex(0xf5c542));
    art::finish(c, p);
}

} // namespace

// The names matter beyond the lookup: the mask, emitter, splash and treasure painters read them to
// choose what to draw, so renaming a sprite can change its picture.
void registerPickupArt() {
    art::registerPainter("sprCoin", paintCoinSprite);
    art::registerPainter("sprCoinFaint", paintFaintCoin);
    for (const char* n : {"sprPowerup1", "sprPowerupCrouch", "sprPowerupHammer"})
        art::registerPainter(n, paintMask);
    art::registerPainter("sprPlayer1Up", paintExtraLife);
    art::registerPainter("sprSwitch1Down", paintSwitch);
    art::registerPainter("sprGate1", paintGate);
    art::registerPainter("sprLaserDispencerRight", paintEmitter);
    art::registerPainter("sprLaserDispencerLeft", paintEmitter);
    art::registerPainter("sprLaserBeam1", paintBeam);
    art::registerPainter("sprOilSplat", paintSplash);
    // The same painter as for the oil; without "Oil" in the name the splash comes out brown.
    art::registerPainter("sprMudSplat", paintSplash);
    for (const char* n : {"sprHidden1", "sprHidden2", "sprHidden3"}) art::registerPainter(n, paintTreasure);
    art::registerPainter("sprSecretFound", paintSecretLabel);
    art::registerPainter("sprTurnAroundSign", paintSign);
    art::registerPainter("sprChest1", paintChest);
}
