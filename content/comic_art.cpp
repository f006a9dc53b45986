// The four panels of the comic that ends the story. They come in the order 4, 3, 2, 1 and tell the twist:
// the hero has undone his whole adventure and stands proudly at the very start (4); a saucer of the squid
// aliens has watched it all from the clouds and now beams up the princess he set down (3); inside, the squids
// run the rewind that the hero thought his own (2); and their lord, crowned, laughs that everything went to
// plan (1).
#include <cmath>

#include "content/comic.hpp"
#include "content/princess.hpp"
#include "platform/art/letters.hpp"
#include "platform/art/painter.hpp"
#include "platform/art/rig.hpp"
#include "platform/art/shapes.hpp"

namespace {

using art::Canvas;
using art::Color;
using art::Paint;
using art::Path;

const Color kInk = Color::hex(0x1a1028);

// Every panel ends with a white border and the ink line around it, as a printed panel has.
void panelFrame(Canvas& c) {
    const double w = c.width(), h = c.height();
    const Color paper = Color::hex(0xf8f4ea);
    c.rect(0, 0, w, 12, paper);
    c.rect(0, h - 12, w, 12, paper);
    c.rect(0, 0, 12, h, paper);
    c.rect(w - 12, 0, 12, h, paper);
    c.fill(Path().rect(9, 9, w - 18, 4).rect(9, h - 13, w - 18, 4).rect(9, 9, 4, h - 18).rect(w - 13, 9, 4, h - 18),
           kInk);
    c.fill(Path().rect(0, 0, w, 2).rect(0, h - 2, w, 2).rect(0, 0, 2, h).rect(w - 2, 0, 2, h), kInk);
}

// Things with the house outline (characters, the saucer) are painted on a layer of their own, outlined there
// and laid onto the panel, since the panel itself is opaque to its edges.
template <class F> void outlined(Canvas& c, const art::Palette& palette, F&& paint) {
    Canvas layer(c.width(), c.height());
    paint(layer);
    art::finish(layer, palette);
    c.draw(layer, 0, 0);
}

// A speech bubble with its tail pointing at (tx, ty), and its text centred in it.
void speechBubble(Canvas& c, double x, double y, double w, double h, double tx, double ty, const char* text,
                  double letterHeight) {
    Path bubble;
    bubble.roundRect(x, y, w, h, 22);
    bubble.polygon({{x + w * 0.3, y + h - 4}, {x + w * 0.5, y + h - 4}, {tx, ty}});
    c.fill(bubble, kInk);
    Path inner;
    inner.roundRect(x + 3, y + 3, w - 6, h - 6, 20);
    inner.polygon({{x + w * 0.3 + 4, y + h - 7}, {x + w * 0.5 - 3, y + h - 7}, {tx + 2, ty - 6}});
    c.fill(inner, Color::hex(0xffffff));
    art::LetterStyle style;
    style.height = letterHeight;
    style.stroke = letterHeight / 6;
    style.fill = kInk;
    style.outlineWidth = 0;
    art::paintLettersCentred(c, text, x + w / 2, y + h / 2, style);
}

// The squids' flying saucer, centred at (cx, cy), `r` half its width; `pilot` puts a squid in the dome.
void saucer(Canvas& c, double cx, double cy, double r, bool pilot) {
    c.ellipse(cx, cy - r * 0.22, r * 0.45, r * 0.36, Color::hex(0x9adfff, 200));
    if (pilot) {
        art::Look squid = art::squidLook();
        squid.size = r / 110;
        art::paintCharacter(c, squid, art::idlePose(0.3), cx, cy - r * 0.02, -1);
    }
    c.ellipse(cx - r * 0.12, cy - r * 0.36, r * 0.12, r * 0.07, Color::hex(0xffffff, 150));
    c.fill(Path().ellipse(cx, cy, r, r * 0.28),
           Paint::linear({cx, cy - r * 0.28}, Color::hex(0xc8d0e0), {cx, cy + r * 0.28}, Color::hex(0x5a6478)));
    c.fill(Path().ellipse(cx, cy - r * 0.06, r * 0.96, r * 0.08), Color::hex(0xe8eef8, 160));
    for (int k = -3; k <= 3; ++k)
        c.circle(cx + k * r * 0.26, cy + r * 0.1 - std::abs(k) * r * 0.015, r * 0.05,
                 k % 2 == 0 ? Color::hex(0xffd23a) : Color::hex(0x7af0a0));
}

// 4: the start of world 1 by day; the hero, his adventure undone, throws his arms up; far off, a glint.
void paintPanel4(Canvas& c, int, const eng::SpriteInfo&) {
    const double w = c.width(), h = c.height();
    const art::Palette& grass = art::palette(art::Theme::Grass);
    c.fill(Path().rect(0, 0, w, h), Paint::linear({0, 0}, grass.skyTop, {0, h * 0.8}, grass.skyBottom));
    art::paintPuff(c, w * 0.22, h * 0.2, 34, Color::hex(0xffffff), 4);
    art::paintPuff(c, w * 0.3, h * 0.24, 26, Color::hex(0xf2f8ff), 5);
    c.fill(Path().ellipse(w * 0.3, h * 0.86, w * 0.6, h * 0.25), Color::hex(0x7cc06a));
    c.fill(Path().ellipse(w * 0.85, h * 0.9, w * 0.5, h * 0.22), Color::hex(0x5cb545));
    art::paintGround(c, art::Theme::Grass, art::GroundPart::Top, 0, h * 0.78, w, h * 0.22, 4);
    // The sign of the first level, where it all began.
    c.rect(w * 0.16, h * 0.56, 10, h * 0.22, grass.woodDark);
    c.roundRect(w * 0.09, h * 0.5, 90, 46, 8, grass.wood);
    art::LetterStyle sign;
    sign.height = 20;
    sign.stroke = 4;
    sign.outlineWidth = 0;
    sign.fill = Color::hex(0xfff2c8);
    art::paintLettersCentred(c, "1-1", w * 0.09 + 45, h * 0.5 + 23, sign);
    // He jumps for joy over his own shadow, both fists pumped up at his sides; the arms stay below his face so
    // that his grin and moustache show.
    art::Pose cheer = art::jumpPose(0.4);
    cheer.shoulderFront = 45;
    cheer.shoulderBack = -70;
    cheer.elbowFront = 115;
    cheer.elbowBack = -80;
    cheer.mouth = 0.8;
    c.ellipse(w * 0.52, h * 0.8, 46, 9, Color::hex(0x1a1028, 70));
    art::Look hero = art::heroLook();
    hero.size = 2.1;
    outlined(c, grass, [&](Canvas& l) {
        art::paintCharacter(l, hero, cheer, w * 0.52, h * 0.73, 1);
        saucer(l, w * 0.84, h * 0.16, 22, false); // the glint of something far up in the sky
    });
    art::paintStar(c, w * 0.84 + 16, h * 0.16 - 12, 9, Color::hex(0xffffff), 10);
    speechBubble(c, w * 0.52, h * 0.06, w * 0.3, 70, w * 0.56, h * 0.34, "ALL#UNDONE!", 16);
    panelFrame(c);
}

// 3: above the clouds at night the saucer hovers; its beam draws the princess up from the world below while
// its pilot watches from the dome.
void paintPanel3(Canvas& c, int, const eng::SpriteInfo&) {
    const double w = c.width(), h = c.height();
    c.fill(Path().rect(0, 0, w, h), Paint::linear({0, 0}, Color::hex(0x0e1436), {0, h}, Color::hex(0x34406e)));
    for (int k = 0; k < 50; ++k)
        c.circle(art::noise(k, 1, 563) * w, art::noise(k, 2, 563) * h * 0.6, 1.2, Color::hex(0xffffff, 200));
    for (int k = 0; k < 6; ++k)
        art::paintPuff(c, k * w / 5, h * 0.86 + art::noise(k, 3, 563) * 20, 60, Color::hex(0x8a96c0), 30 + k);
    // A pale beam reaches down through the clouds to the world below.
    c.fill(Path().polygon({{w * 0.44, h * 0.5}, {w * 0.56, h * 0.5}, {w * 0.72, h}, {w * 0.28, h}}),
           Paint::linear({0, h * 0.5}, Color::hex(0xb8ffd0, 150), {0, h}, Color::hex(0xb8ffd0, 20)));
    // Up the beam floats the princess, set down where he found her and now taken again, arms up in alarm.
    art::Pose afloat = art::fallPose(0.3);
    afloat.shoulderFront = 165;
    afloat.shoulderBack = 150;
    afloat.elbowFront = afloat.elbowBack = 20;
    afloat.mouth = 0.7;
    art::Look princess = zevoroduLook();
    princess.size = 1.3;
    outlined(c, art::palette(art::Theme::Alien), [&](Canvas& l) {
        saucer(l, w * 0.5, h * 0.42, w * 0.36, true);
        art::paintCharacter(l, princess, afloat, w * 0.57, h * 0.76, -1);
    });
    art::paintGlow(c, w * 0.5, h * 0.52, 60, Color::hex(0xb8ffd0, 90));
    art::paintGlow(c, w * 0.57, h * 0.66, 50, Color::hex(0xb8ffd0, 60));
    speechBubble(c, w * 0.08, h * 0.06, w * 0.5, 64, w * 0.4, h * 0.28, "HE DID IT...", 18);
    panelFrame(c);
}

// 2: inside the saucer, two squid troopers at the controls; the screen shows the hero, and the great lever
// with the rewind sign is pulled all the way.
void paintPanel2(Canvas& c, int, const eng::SpriteInfo&) {
    const double w = c.width(), h = c.height();
    const art::Palette& alien = art::palette(art::Theme::Alien);
    c.fill(Path().rect(0, 0, w, h), Paint::linear({0, 0}, Color::hex(0x2a3048), {0, h}, Color::hex(0x151a2c)));
    for (double x = 40; x < w; x += 90)
        c.rect(x, 0, 6, h, Color::hex(0x363e5c));
    // The screen: the hero at the start of world 1, small and green-lit.
    c.roundRect(w * 0.34, h * 0.12, w * 0.34, h * 0.5, 12, Color::hex(0x0c1a14));
    c.roundRect(w * 0.35, h * 0.14, w * 0.32, h * 0.46, 10, Color::hex(0x1e5a3a));
    art::Look onScreen = art::heroLook();
    onScreen.size = 0.9;
    outlined(c, alien, [&](Canvas& l) { art::paintCharacter(l, onScreen, art::idlePose(0.2), w * 0.51, h * 0.55, 1); });
    for (double y = h * 0.15; y < h * 0.6; y += 6)
        c.rect(w * 0.35, y, w * 0.32, 2, Color::hex(0x000000, 40));
    // The rewind lever, pulled.
    c.rect(w * 0.8, h * 0.62, 60, 40, alien.stone);
    c.line(w * 0.8 + 30, h * 0.66, w * 0.8 - 10, h * 0.3, 8, alien.stoneDark);
    c.circle(w * 0.8 - 10, h * 0.3, 14, Color::hex(0xe8303a));
    c.fill(Path()
               .polygon({{w * 0.84, h * 0.1}, {w * 0.84, h * 0.26}, {w * 0.8, h * 0.18}})
               .polygon({{w * 0.88, h * 0.1}, {w * 0.88, h * 0.26}, {w * 0.84, h * 0.18}}),
           Color::hex(0xffd23a));
    // The troopers at the desk.
    c.roundRect(0, h * 0.7, w, h * 0.3, 10, alien.stoneDark);
    for (int k = 0; k < 8; ++k)
        c.circle(30 + k * 72, h * 0.78, 6, k % 3 ? Color::hex(0x7af0a0) : Color::hex(0xe8303a));
    art::Look trooper = art::squidLook();
    trooper.size = 1.5;
    outlined(c, alien, [&](Canvas& l) {
        art::paintCharacter(l, trooper, art::idlePose(0.1), w * 0.16, h * 0.98, 1);
        trooper.goggles = true;
        art::paintCharacter(l, trooper, art::idlePose(0.6), w * 0.93, h * 0.98, -1);
    });
    panelFrame(c);
}

// 1: their lord, crowned and goggled, laughs; in his tentacle the rewind remote, behind him the planet.
void paintPanel1(Canvas& c, int, const eng::SpriteInfo&) {
    const double w = c.width(), h = c.height();
    c.fill(Path().rect(0, 0, w, h),
           Paint::radial({w * 0.5, h * 0.55}, w * 0.7, Color::hex(0x6a2a7a), Color::hex(0x1a0c2a)));
    // Rays of triumph behind him.
    for (int k = 0; k < 12; ++k) {
        const double a = k * 30 * 3.14159265 / 180, b = a + 0.18;
        c.fill(Path().polygon({{w * 0.5, h * 0.6},
                               {w * 0.5 + std::cos(a) * w, h * 0.6 + std::sin(a) * w},
                               {w * 0.5 + std::cos(b) * w, h * 0.6 + std::sin(b) * w}}),
               Color::hex(0xffffff, 22));
    }
    c.circle(w * 0.82, h * 0.7, 52, Paint::radial({w * 0.8, h * 0.66}, 60, Color::hex(0x7cc06a), Color::hex(0x2a6a8a)));
    art::Look lord = art::squidLook();
    lord.hat = art::Hat::Crown;
    lord.goggles = true;
    lord.angry = true;
    lord.size = 2.4;
    art::Pose laugh = art::idlePose(0.4);
    laugh.mouth = 1;
    laugh.shoulderFront = 120;
    laugh.elbowFront = 40;
    laugh.lean = -6;
    outlined(c, art::palette(art::Theme::Alien), [&](Canvas& l) {
        art::paintCharacter(l, lord, laugh, w * 0.42, h * 1.08, 1);
        // The rewind remote in his tentacle.
        const art::Point hand = art::frontHand(lord, laugh, w * 0.42, h * 1.08, 1);
        l.roundRect(hand.x - 14, hand.y - 26, 28, 40, 6, Color::hex(0x2a2a38));
        l.fill(Path()
                   .polygon({{hand.x + 2, hand.y - 18}, {hand.x + 2, hand.y - 6}, {hand.x - 6, hand.y - 12}})
                   .polygon({{hand.x + 10, hand.y - 18}, {hand.x + 10, hand.y - 6}, {hand.x + 2, hand.y - 12}}),
               Color::hex(0xffd23a));
    });
    speechBubble(c, w * 0.05, h * 0.06, w * 0.62, 80, w * 0.34, h * 0.36, "HA HA HA!#ALL AS WE PLANNED!", 16);
    panelFrame(c);
}

} // namespace

void registerComicArt() {
    art::registerPainter("sprComicRevealPlan1", paintPanel1);
    art::registerPainter("sprComicRevealPlan2", paintPanel2);
    art::registerPainter("sprComicRevealPlan3", paintPanel3);
    art::registerPainter("sprComicRevealPlan4", paintPanel4);
}
