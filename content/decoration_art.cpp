// The pictures of the level editor's decorations: each in the colours of the world it comes from (the meadow's
// logs and bushes, the buried finds, winter's trees, canes, snowmen and frozen fish, the aliens' wrecks, the
// west's cactus), standing on the bottom edge of its picture. The grumpy ones frown in frame 1.
#include <string>

#include "content/art.hpp"
#include "platform/art/painter.hpp"
#include "platform/art/shapes.hpp"

namespace {

using art::Canvas;
using art::Color;
using art::Paint;
using art::Path;
using eng::SpriteInfo;

const art::Palette& grass() {
    return art::palette(art::Theme::Grass);
}
const art::Palette& snow() {
    return art::palette(art::Theme::Snow);
}
const art::Palette& alien() {
    return art::palette(art::Theme::Alien);
}
const art::Palette& western() {
    return art::palette(art::Theme::Western);
}

// The gradient runs straight down, from 20% lighter at `top` to 25% darker at `bottom`. Both are
// heights in the picture, not in the shape, so shapes given the same pair are lit as one body.
Paint shaded(Color c, double top, double bottom) {
    return Paint::linear({0, top}, art::lighten(c, 0.2), {0, bottom}, art::darken(c, 0.25));
}

// ---- the meadow ----

void paintLog(Canvas& c, int, const SpriteInfo& s) {
    const art::Palette& p = grass();
    const double w = s.width, h = s.height;
    c.roundRect(4, 6, w - 16, h - 8, (h - 8) / 2, shaded(p.wood, 6, h));
    c.ellipse(w - 14, h / 2 + 1, 10, (h - 8) / 2, art::lighten(p.wood, 0.35));
    c.ellipse(w - 14, h / 2 + 1, 5, (h - 8) / 4, p.woodDark);
    // The bark marks sit at fixed places, x 14 to 26, 34 to 46 and 54 to 66; they don't spread
    // with the width.
    for (int k = 0; k < 3; ++k)
        c.line(14 + k * 20, 12, 26 + k * 20, 12, 2, p.woodDark);
    // This comes last in each painter here, because it outlines what has been painted so far; a
    // shape added after it would have no outline.
    art::finish(c, p);
}

void paintTreestump(Canvas& c, int, const SpriteInfo& s) {
    const art::Palette& p = grass();
    const double w = s.width, h = s.height;
    c.fill(Path().polygon({{10, 14}, {w - 10, 14}, {w - 4, h - 1}, {4, h - 1}}), shaded(p.wood, 14, h));
    // The cut face is as wide as the trunk's top edge, from 10 to w - 10, so it hides the straight
    // edge beneath it.
    c.ellipse(w / 2, 14, w / 2 - 10, 8, art::lighten(p.wood, 0.35));
    c.ellipse(w / 2, 14, w / 4 - 4, 4, p.woodDark);
    c.line(w / 2 - 6, 24, w / 2 - 8, h - 6, 2, p.woodDark);
    art::finish(c, p);
}

void paintBush(Canvas& c, int, const SpriteInfo& s) {
    const art::Palette& p = grass();
    const double w = s.width, h = s.height;
    // The four centres are spread evenly from 16 to w - 16, and the odd ones sit 10 higher for an
    // uneven crown. One gradient over the full height keeps the overlapping circles from looking
    // like separate balls.
    for (int k = 0; k < 4; ++k)
        c.circle(16 + k * (w - 32) / 3, h - 18 - (k % 2) * 10, 18, shaded(p.foliage, 0, h));
    // Laid over the lower halves of the circles, it closes the gaps between them into a flat base.
    c.rect(8, h - 18, w - 16, 17, p.foliageDark);
    for (int k = 0; k < 3; ++k)
        c.circle(24 + k * 24, h - 28 + (k % 2) * 8, 3, p.accent);
    art::finish(c, p);
}

void paintBeaver(Canvas& c, int, const SpriteInfo& s) {
    const art::Palette& p = grass();
    const double w = s.width, h = s.height;
    Color fur = Color::hex(0x8a5a32);
    // Painted before the body, which then covers the tail's root.
    c.ellipse(w - 14, h - 10, 12, 8, Color::hex(0x5a3a22)); // the flat tail
    c.ellipse(w / 2 - 2, h - 28, 24, 26, shaded(fur, h - 54, h));
    // The head is placed from the top edge and the body from the bottom edge. The head ends at y
    // 38 and the body starts at h - 54, so in a picture much taller than 90 the two would come
    // apart.
    c.circle(w / 2 - 8, 22, 16, shaded(fur, 6, 38));
    c.circle(w / 2 - 16, 16, 3, art::kBlack);
    c.rect(w / 2 - 20, 30, 8, 7, art::kWhite); // the big teeth
    c.line(w / 2 - 16, 30, w / 2 - 16, 37, 1, p.outline);
    art::finish(c, p);
}

// ---- buried finds ----

void paintBone(Canvas& c, int, const SpriteInfo& s) {
    const double w = s.width, h = s.height;
    Color bone = Color::hex(0xf1e8d0);
    c.rect(10, h / 2 - 4, w - 20, 8, bone);
    // Written 8.0 because a braced list in a range-for needs a single element type, and w - 8 is a
    // double.
    for (double x : {8.0, w - 8})
        for (double y : {h / 2 - 5, h / 2 + 5})
            c.circle(x, y, 5.5, bone);
    art::finish(c, grass());
}

void paintDinoskull(Canvas& c, int, const SpriteInfo& s) {
    const double w = s.width, h = s.height;
    Color bone = Color::hex(0xe8dcbc);
    c.fill(Path().polygon({{4, h - 14}, {20, 10}, {60, 4}, {w - 6, 22}, {w - 4, h - 20}, {w / 2, h - 8}}),
           shaded(bone, 4, h));
    c.circle(58, 24, 9, Color::hex(0x3a2a22));
    c.circle(28, 26, 5, Color::hex(0x3a2a22));
    // Six teeth, 5 wide and 10 apart, hang from h - 14 to h - 4; the last spans x 64 to 69. The
    // 14.0 makes each x a double, as an int computed at run time may not be narrowed inside
    // braces.
    for (int k = 0; k < 6; ++k)
        c.fill(Path().polygon({{14.0 + k * 10, h - 14}, {19.0 + k * 10, h - 14}, {16.5 + k * 10, h - 4}}), bone);
    art::finish(c, grass());
}

void paintGrail(Canvas& c, int, const SpriteInfo& s) {
    const double w = s.width, h = s.height;
    const Color gold = art::ui().gold;
    // Heights grow downward, so 0 to 180 degrees is the lower half: a bowl with its rim at y 8 and
    // its bottom at 26. The stem starts at 24 and ends at h - 8, one pixel into the foot, so no
    // gap shows at either joint.
    c.fill(Path().pie(w / 2, 8, w / 2 - 4, 18, 0, 180), shaded(gold, 8, 26));
    c.rect(w / 2 - 3, 24, 6, h - 32, gold);
    c.roundRect(6, h - 9, w - 12, 8, 3, shaded(gold, h - 9, h));
    c.circle(w / 2, 14, 3, art::palette(art::Theme::Western).accent);
    art::finish(c, grass());
}

void paintStones(Canvas& c, int, const SpriteInfo& s) {
    const art::Palette& p = grass();
    const double w = s.width, h = s.height;
    // Two to four stones, chosen by the sprite's number and not by its name: a number of 4 gives 4
    // % 3 + 2 = 3.
    const int n = static_cast<int>(s.number % 3) + 2;
    for (int k = 0; k < n; ++k) {
        // The offsets keep equal margins on both sides: with three stones the centres lie at about
        // 0.21, 0.5 and 0.79 of the width. Each stone is 2 smaller in r than the one before, and
        // its centre is raised by its own half height, so all rest on the bottom edge.
        const double r = h / 2.4 - k * 2, cx = w * (k + 0.7) / (n + 0.4);
        c.ellipse(cx, h - r * 0.9, r * 1.2, r * 0.9, shaded(k % 2 ? p.stone : p.stoneDark, h - 2 * r, h));
    }
    art::finish(c, p);
}

// ---- winter ----

void paintChristmasTree(Canvas& c, int, const SpriteInfo& s) {
    const art::Palette& p = snow();
    const double w = s.width, h = s.height;
    c.rect(w / 2 - 9, h - 24, 18, 23, p.wood);
    // The tiers start at y 6, 42, 78 and 114 and are 60 high, so each overlaps the one above by 24
    // and its tip covers the middle of that tier's snow. The sizes are fixed: the lowest tier is
    // 112 wide and ends at 174, while the trunk starts at h - 24, so a picture higher than 198
    // would leave a gap between them.
    for (int k = 0; k < 4; ++k) {
        const double top = 6 + k * 36, half = 26 + k * 10;
        c.fill(Path().polygon({{w / 2, top}, {w / 2 + half, top + 60}, {w / 2 - half, top + 60}}),
               shaded(p.foliage, top, top + 60));
        c.fill(Path().polygon({{w / 2 - half + 6, top + 58}, {w / 2 + half - 6, top + 58}, {w / 2, top + 50}}),
               art::kWhite);
    }
    art::finish(c, p);
}

void paintCandyCane(Canvas& c, int, const SpriteInfo& s) {
    const double w = s.width, h = s.height;
    const double r = w / 2 - 6, stroke = 8;
    // The crook, then the stem down to the ground, white with red stripes.
    c.fill(Path().pie(w / 2, r + 5, r + stroke / 2, r + stroke / 2, 180, 360), art::kWhite);
    // Cutting a smaller half disc out of the white one leaves a band 8 wide: at width 40, r is 14
    // and the band runs from 10 to 18. The stem is painted afterwards, so the cut cannot touch it.
    c.fill(Path().pie(w / 2, r + 5, r - stroke / 2, r - stroke / 2, 180, 360), art::kBlack, art::Blend::Erase);
    c.rect(w / 2 + r - stroke / 2, r + 4, stroke, h - r - 5, art::kWhite);
    // The stripes are 12 apart and climb 6 from the left edge of the stem to the right. The crook
    // gets its own single stripe below, since these follow only the straight part.
    for (double y = r + 10; y < h - 4; y += 12)
        c.fill(Path().polygon({{w / 2 + r - stroke / 2, y},
                               {w / 2 + r + stroke / 2, y - 6},
                               {w / 2 + r + stroke / 2, y - 1},
                               {w / 2 + r - stroke / 2, y + 5}}),
               Color::hex(0xe0303a));
    c.line(w / 2 - r, r + 5, w / 2 - r + 5, 8, 4, Color::hex(0xe0303a));
    art::finish(c, snow());
}

void paintSnowman(Canvas& c, int, const SpriteInfo& s) {
    const art::Palette& p = snow();
    const double w = s.width, h = s.height;
    // Looks for a 2 anywhere in the name, not only at its end, so a 2 elsewhere in a new sprite
    // name would also bring the hat.
    const bool cool = s.name.find('2') != std::string::npos; // the one with shades and a hat
    const Paint body = shaded(art::kWhite, 0, h);
    // The balls overlap: the lowest spans h - 51 to h - 1, the middle one h - 81 to h - 43 and the
    // head h - 102 to h - 74. They share one gradient, so the head is the lightest.
    c.circle(w / 2, h - 26, 25, body);
    c.circle(w / 2, h - 62, 19, body);
    c.circle(w / 2, h - 88, 14, body);
    c.fill(Path().polygon({{w / 2, h - 88}, {w / 2 + 16, h - 85}, {w / 2, h - 83}}), Color::hex(0xf08a2a));
    if (cool) {
        c.rect(w / 2 - 12, h - 96, 24, 5, art::kBlack);
        // The hat fills the space from y 2 down to the head's top at h - 102, so its height h -
        // 104 is positive only in a picture higher than 104.
        c.rect(w / 2 - 14, 2, 28, h - 104, Color::hex(0x2a2a34));
        c.rect(w / 2 - 20, h - 104, 40, 4, Color::hex(0x2a2a34));
    } else {
        c.circle(w / 2 - 5, h - 93, 2, art::kBlack);
        c.circle(w / 2 + 5, h - 93, 2, art::kBlack);
    }
    c.line(w / 2 - 16, h - 70, 4, h - 84, 2, p.woodDark);
    c.line(w / 2 + 16, h - 70, w - 4, h - 84, 2, p.woodDark);
    art::finish(c, p);
}

// A fish frozen in a block of ice; the three differ in colour and in how ugly they are.
void paintFrozenFish(Canvas& c, int, const SpriteInfo& s) {
    const art::Palette& p = snow();
    const double w = s.width, h = s.height;
    // Takes the last character as a digit, so the name must not be empty. The value also sets
    // sizes: kinds 1, 2 and 3 get an eye radius of 4, 5 and 6 and a body 2, 4 and 6 beyond a
    // quarter of the height. A name ending in anything but 1 or 2 gets the third colour.
    const int kind = s.name.back() - '0';
    const Color fish = kind == 1 ? Color::hex(0xf09a3a) : kind == 2 ? Color::hex(0x6ab04c) : Color::hex(0x8a5aa0);
    c.roundRect(2, 2, w - 4, h - 3, 6, Color::hex(0xbfe8ff, 200));
    c.ellipse(w / 2 - 4, h / 2, w / 3, h / 4 + kind * 2, shaded(fish, h / 4, h * 3 / 4));
    // The tail begins 4 inside the body's right end, so the two join without a gap.
    c.fill(Path().polygon({{w / 2 + w / 3 - 8, h / 2}, {w - 10, h / 2 - 12}, {w - 10, h / 2 + 12}}), fish);
    c.circle(w / 2 - w / 3 + 8, h / 2 - 3, 3 + kind, art::kWhite);
    c.circle(w / 2 - w / 3 + 8, h / 2 - 3, 1.5, art::kBlack);
    if (kind == 3)
        for (int k = 0; k < 3; ++k)
            c.line(14 + k * 4, h / 2 + 6, 15 + k * 4, h / 2 + 10, 1.5, art::kWhite);
    c.line(8, 8, 20, 6, 2, art::kWhite.withAlpha(0.7));
    art::finish(c, p, 1);
}

// ---- the aliens' wrecks ----

void paintMothership(Canvas& c, int, const SpriteInfo& s) {
    const art::Palette& p = alien();
    const double w = s.width, h = s.height;
    // Half sunk into the ground, tilted, one light still blinking.
    c.transform = art::Affine::rotate(-12).then(art::Affine::translate(0, 22));
    // From here to the reset, shapes are given in upright coordinates and the transform tilts and
    // lowers them together, so hull, dome and lights stay aligned.
    c.ellipse(w / 2, h / 2 + 10, w / 2 - 10, 24, shaded(p.stone, h / 2 - 14, h / 2 + 34));
    c.fill(Path().pie(w / 2, h / 2, w / 5, 34, 180, 360), Color::hex(0x9fe8ff, 200));
    for (int k = 0; k < 5; ++k)
        c.circle(30 + k * (w - 60) / 4, h / 2 + 14, 5, k == 2 ? p.glow : p.accentDark);
    // Reset before the erasing, so that the ground line is cut level and not tilted with the ship.
    c.transform = {};
    c.fill(Path().rect(0, h - 12, w, 12), art::kBlack, art::Blend::Erase); // sunk into the ground
    art::finish(c, p);
}

void paintPlane(Canvas& c, int, const SpriteInfo& s) {
    const art::Palette& p = alien();
    const double w = s.width, h = s.height;
    const Color body = Color::hex(0xc0c4cc);
    c.fill(Path().polygon({{10, h - 20}, {w - 30, h - 34}, {w - 8, h - 22}, {w - 30, h - 8}, {16, h - 6}}),
           shaded(body, h - 34, h));
    // Wing and tail are placed from the left edge, nose and windows from the right, so a wider
    // picture stretches only the fuselage between them.
    c.fill(Path().polygon({{60, h - 26}, {110, h - 70}, {124, h - 66}, {92, h - 24}}), art::darken(body, 0.15));
    c.fill(Path().polygon({{14, h - 22}, {4, h - 52}, {22, h - 50}, {30, h - 22}}), art::darken(body, 0.1));
    for (int k = 0; k < 4; ++k)
        c.circle(w - 60 - k * 18, h - 22, 3.5, Color::hex(0x3a4a6a));
    art::paintPuff(c, w - 24, h - 52, 14, Color::hex(0x505058, 200), 3);
    art::finish(c, p);
}

void paintGiant(Canvas& c, int, const SpriteInfo& s) {
    const art::Palette& p = alien();
    const double w = s.width, h = s.height;
    const Color metal = p.stone;
    // A robot slumped on the ground, its eye gone dark.
    c.roundRect(w / 2 - 36, h - 96, 72, 80, 10, shaded(metal, h - 96, h - 16));
    c.roundRect(w / 2 - 26, h - 150, 52, 48, 8, shaded(metal, h - 150, h - 102));
    c.circle(w / 2, h - 128, 10, Color::hex(0x2a2430));
    c.line(w / 2, h - 150, w / 2 + 8, h - 172, 3, p.stoneDark);
    // The arms hang at the picture's edges, not at the body: the left one is 62 long and the right
    // one 52, and both end at h - 8.
    c.roundRect(4, h - 70, 20, 62, 8, p.stoneDark);
    c.roundRect(w - 24, h - 60, 20, 52, 8, p.stoneDark);
    c.roundRect(w / 2 - 40, h - 22, 32, 21, 6, p.stoneDark);
    c.roundRect(w / 2 + 8, h - 22, 32, 21, 6, p.stoneDark);
    for (int k = 0; k < 3; ++k)
        c.circle(w / 2 - 16 + k * 16, h - 60, 4, p.accent);
    art::finish(c, p);
}

// ---- the grumpy ones ----

void paintGrumpySnail(Canvas& c, int frame, const SpriteInfo& s) {
    // The last character picks the home world's colours: 1 the meadow, 3 the aliens, anything else
    // the west, which is how sprSnail5 gets there. The name must not be empty.
    const art::Palette& p = s.name.back() == '1' ? grass() : s.name.back() == '3' ? alien() : western();
    const double w = s.width, h = s.height;
    const Color skin = Color::hex(0xc9b48a);
    c.roundRect(2, h - 10, w - 4, 8, 4, skin);
    c.line(8, h - 10, 4, 6, 2, skin);
    c.circle(4, 5, 2.5, skin);
    // Any frame other than 0 darkens the shell; the coil in its middle is the same in all frames.
    c.circle(w / 2 + 4, h / 2 + 1, 11, shaded(frame ? p.accentDark : p.accent, h / 2 - 10, h / 2 + 12));
    c.circle(w / 2 + 4, h / 2 + 1, 5, art::darken(p.accent, 0.3));
    // The face: content before, a frown and angry brows once history has gone wrong.
    c.circle(8, h - 14, 1.5, art::kBlack);
    if (frame) c.line(5, h - 18, 11, h - 16, 1.5, art::kBlack);
    art::finish(c, p);
}

void paintSmallCactus(Canvas& c, int frame, const SpriteInfo& s) {
    const art::Palette& p = western();
    const Color body = frame ? art::darken(p.foliage, 0.35) : p.foliage;
    const double w = s.width, h = s.height;
    // The trunk reaches from y 6 to the bottom edge, while the arm and face are placed from the
    // top, so a higher picture only lengthens the trunk below them.
    c.roundRect(w / 2 - 10, 6, 20, h - 6, 10, body);
    c.roundRect(4, 26, 12, 24, 6, body);
    // Bridges the arm, which ends at x 16, and the trunk, which starts at w / 2 - 10.
    c.rect(10, 42, w / 2 - 10, 9, body);
    c.circle(w / 2, 4, 5, p.accent); // a flower on top
    c.circle(w / 2 - 4, 22, 1.5, art::kBlack);
    c.circle(w / 2 + 4, 22, 1.5, art::kBlack);
    if (frame) c.line(w / 2 - 5, 30, w / 2 + 5, 27, 2, p.outline);
    art::finish(c, p);
}

} // namespace

// Ties sprite names to painters. Several painters read the name again to choose colours or
// features, so renaming a sprite can change its look as well as its link.
void registerDecorationArt() {
    art::registerPainter("sprLog1", paintLog);
    art::registerPainter("sprTreestump1", paintTreestump);
    art::registerPainter("sprBush1", paintBush);
    art::registerPainter("sprBeaver1", paintBeaver);
    art::registerPainter("sprLE_Bone", paintBone);
    art::registerPainter("sprLE_Dinoskull", paintDinoskull);
    art::registerPainter("sprLE_Grail", paintGrail);
    for (const char* n : {"sprLE_Stone1", "sprLE_Stone2", "sprLE_Stone3"})
        art::registerPainter(n, paintStones);
    art::registerPainter("sprTree2Large", paintChristmasTree);
    // The painter uses neither name nor frame, so these three differ only through the width and
    // height of their sprites.
    for (const char* n : {"sprCandyCane1", "sprCandyCane2", "sprCandyCane3"})
        art::registerPainter(n, paintCandyCane);
    art::registerPainter("sprSnowman1", paintSnowman);
    art::registerPainter("sprSnowman2", paintSnowman);
    for (const char* n : {"sprLE_Fish1", "sprLE_Fish2", "sprLE_Fish3"})
        art::registerPainter(n, paintFrozenFish);
    art::registerPainter("sprLE_Mothership1", paintMothership);
    art::registerPainter("sprLE_Plane1", paintPlane);
    art::registerPainter("sprLE_Giant", paintGiant);
    for (const char* n : {"sprSnail1", "sprSnail3", "sprSnail5"})
        art::registerPainter(n, paintGrumpySnail);
    art::registerPainter("sprCactus2Western", paintSmallCactus);
}
