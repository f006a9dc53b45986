// The achievement pictures (frame 0 still to earn: greyed with a padlock; frame 1 earned: in colour, as the toast
// shows it) and the touch hint drawn over the power-up tips on touch systems.
#include <algorithm>
#include <cmath>
#include <vector>

#include "platform/art/painter.hpp"
#include "platform/art/shapes.hpp"
#include "state/state_art.hpp"

namespace {

using art::Canvas;
using art::Color;
using art::Paint;
using art::Path;
using art::Point;

const Color kInk = Color::hex(0x1a1028);

// A ring of `width` pixels around a circle, as a closed thick line.
Path ring(double cx, double cy, double r, double width) {
    std::vector<Point> points;
    // 49 points, 7.5 degrees apart: k = 48 repeats the angle of k = 0, and without that last point
    // the line would stay open by one step.
    for (int k = 0; k <= 48; ++k) {
        const double a = k * 2 * 3.14159265358979 / 48;
        points.push_back({cx + std::cos(a) * r, cy + std::sin(a) * r});
    }
    return Path().polyline(points, width);
}

// The round badge every achievement stands on, in the achievement's own colour, with a gold rim.
void paintBadge(Canvas& c, Color colour) {
    // The gold disc goes down first; the coloured one, 5 pixels smaller in radius, covers all but
    // its rim.
    c.circle(48, 48, 45, art::ui().gold);
    c.fill(Path().circle(48, 48, 40),
           Paint::radial({36, 32}, 62, art::lighten(colour, 0.3), art::darken(colour, 0.35)));
}

// Frame 0 of a picture: the earned picture in greys, darker, with a padlock.
void lockedLook(Canvas& c) {
    for (Color& p : c.pixels()) {
        // Gold with r 255, g 210 and b 58 has a luminance of 206.78, and 0.8 of it cut to a whole
        // number gives grey 165. The alpha is kept, so the outline of the picture does not change.
        const double luminance = 0.3 * p.r + 0.59 * p.g + 0.11 * p.b;
        const auto grey = static_cast<std::uint8_t>(std::clamp(0.8 * luminance, 0.0, 255.0));
        p = Color(grey, grey, grey, p.a);
    }
    // Drawn after the loop, or the padlock would be greyed and darkened with the rest.
    art::paintPadlock(c, 72, 72, 26, art::ui().locked);
}

// Last step of each achievement painter. art::finish works on the coloured picture, so that frame
// 0 greys the finished result; a frame other than 0 stays in colour.
void finishPicture(Canvas& c, int frame) {
    art::finish(c, art::palette(art::Theme::Menu), 2);
    if (frame == 0) lockedLook(c);
}

// This and the other achievement painters ignore the sprite info and draw in fixed coordinates
// around (48, 48). Later shapes cover earlier ones, so the badge has to come first and
// finishPicture last.
void paintBSoD(Canvas& c, int frame, const eng::SpriteInfo&) {
    paintBadge(c, Color::hex(0x3a6ad8));
    c.roundRect(20, 24, 56, 40, 5, Color::hex(0x2a2a3a));
    c.rect(25, 29, 46, 30, Color::hex(0x1c3cd0));
    c.circle(40, 40, 3, art::kWhite);
    c.circle(56, 40, 3, art::kWhite);
    // y grows downwards: the middle point at 47 lies above the ends at 53, which bends the mouth
    // down.
    c.fill(Path().polyline({{38, 53}, {48, 47}, {58, 53}}, 3.5), art::kWhite);
    c.rect(42, 64, 12, 6, Color::hex(0x2a2a3a));
    c.roundRect(32, 69, 32, 5, 2, Color::hex(0x2a2a3a));
    finishPicture(c, frame);
}

void paintCaramba(Canvas& c, int frame, const eng::SpriteInfo&) {
    paintBadge(c, Color::hex(0xe8542a));
    c.fill(Path().star(48, 50, 32, 18, 10, -90), Color::hex(0xffd23a));
    art::paintArrow(c, 48, 72, 48, 22, 12, Color::hex(0xfff6dc));
    finishPicture(c, frame);
}

void paintMariachiChamp(Canvas& c, int frame, const eng::SpriteInfo&) {
    paintBadge(c, Color::hex(0x2fb5a8));
    const Color gold = Color::hex(0xffd23a);
    // The cup's handles; the bowl is painted after them and covers their inner sides.
    c.fill(ring(30, 36, 9, 5), gold);
    c.fill(ring(66, 36, 9, 5), gold);
    c.fill(Path().pie(48, 28, 22, 30, 0, 180), Paint::linear({26, 0}, art::lighten(gold, 0.3), {70, 0}, gold));
    c.rect(44, 56, 8, 10, gold);
    c.roundRect(34, 66, 28, 8, 3, art::darken(gold, 0.2));
    art::paintStar(c, 48, 38, 8, art::kWhite);
    finishPicture(c, frame);
}

void paintChiliColumbus(Canvas& c, int frame, const eng::SpriteInfo&) {
    paintBadge(c, Color::hex(0x3a8c4a));
    c.fill(ring(48, 48, 30, 3), Color::hex(0xe8f0ff, 140));
    c.fill(Path().taper({{34, 30}, {42, 44}, {52, 58}, {68, 68}}, 18, 4),
           Paint::linear({34, 30}, Color::hex(0xff5a3a), {68, 68}, Color::hex(0xb8141a)));
    c.fill(Path().taper({{36, 30}, {30, 22}, {34, 16}}, 6, 3), Color::hex(0x5ac83a));
    finishPicture(c, frame);
}

void paintGoldDigger(Canvas& c, int frame, const eng::SpriteInfo&) {
    paintBadge(c, Color::hex(0x8a5a2f));
    c.fill(Path().line(28, 28, 58, 58, 6), Color::hex(0xc8a27a));
    c.fill(Path().polygon({{56, 52}, {72, 62}, {70, 74}, {60, 72}, {52, 58}}), Color::hex(0xb8c4d0));
    art::paintStar(c, 40, 62, 16, Color::hex(0xffd23a), -90);
    finishPicture(c, frame);
}

void paintLeapOfFaith(Canvas& c, int frame, const eng::SpriteInfo&) {
    paintBadge(c, Color::hex(0x7a4ab8));
    c.fill(Path().rect(14, 60, 24, 24).rect(58, 60, 24, 24), Color::hex(0x5c4a3a));
    // The grass starts 2 pixels above the soil and overlaps its top 3, so it must be drawn after
    // it.
    c.fill(Path().rect(14, 58, 24, 5).rect(58, 58, 24, 5), Color::hex(0x5ac83a));
    // Seven dots from platform to platform along half a sine wave: x runs from 28 to 68, y from 54
    // up to 20 at k = 3 and back to 54. The 6.0 keeps the division from being done in whole
    // numbers.
    for (int k = 0; k <= 6; ++k) {
        const double t = k / 6.0;
        c.circle(28 + 40 * t, 54 - 34 * std::sin(t * 3.14159265358979), 2.6, art::kWhite);
    }
    finishPicture(c, frame);
}

void paintTarnivo(Canvas& c, int frame, const eng::SpriteInfo&) {
    paintBadge(c, Color::hex(0xd8403a));
    const Color fill = Color::hex(0xfff6dc);
    c.fill(Path().polygon({{22, 48}, {46, 32}, {46, 64}}).polygon({{46, 48}, {70, 32}, {70, 64}}), fill);
    c.rect(70, 32, 6, 32, fill);
    finishPicture(c, frame);
}

void paintThanksTo(Canvas& c, int frame, const eng::SpriteInfo&) {
    paintBadge(c, Color::hex(0xd84a8a));
    // Two circles and a triangle in one path, so that a single gradient runs through the whole
    // heart.
    c.fill(Path().circle(38, 40, 12).circle(58, 40, 12).polygon({{27, 45}, {69, 45}, {48, 70}}),
           Paint::linear({0, 28}, Color::hex(0xff8a9a), {0, 70}, Color::hex(0xe82a3a)));
    finishPicture(c, frame);
}

void paintTortilla(Canvas& c, int frame, const eng::SpriteInfo&) {
    paintBadge(c, Color::hex(0xe89a3a));
    c.ellipse(48, 56, 32, 12, Color::hex(0xf8dea6));
    for (int k = 0; k < 7; ++k)
        c.circle(26 + art::noise(k, 1, 5) * 44, 51 + art::noise(k, 2, 5) * 10, 2.5, Color::hex(0xa0602a));
    for (double x : {30.0, 48.0, 66.0})
        c.fill(Path().line(x, 24, x, 36, 3.5), art::kWhite);
    finishPicture(c, frame);
}

void paintTreasurehunter(Canvas& c, int frame, const eng::SpriteInfo&) {
    paintBadge(c, Color::hex(0x1c50b8));
    const Color wood = Color::hex(0x8a5a2f), band = Color::hex(0xffd23a);
    c.roundRect(22, 30, 52, 18, 8, art::lighten(wood, 0.1));
    c.rect(22, 46, 52, 24, wood);
    c.fill(Path().rect(30, 30, 5, 40).rect(61, 30, 5, 40), band);
    c.roundRect(43, 42, 10, 12, 2, band);
    finishPicture(c, frame);
}

// A finger tapping the screen, with the ripples of the touch.
void paintTouchHint(Canvas& c, int /*frame*/, const eng::SpriteInfo& s) {
    const double cx = s.xorigin, cy = s.yorigin - 18;
    // Radii 18, 31 and 44 with alpha 220, 160 and 100: the ripples fade outwards. A fourth ring
    // would have alpha 40, a fifth would fall below zero.
    for (int k = 0; k < 3; ++k)
        c.fill(ring(cx, cy, 18 + 13 * k, 4), Color::hex(0xffffff, 220 - 60 * k));
    const Color skin = Color::hex(0xf2c08a);
    c.roundRect(cx - 12, cy - 4, 24, 70, 12, skin);
    c.roundRect(cx - 30, cy + 34, 60, 60, 20, skin);
    c.fill(Path().line(cx - 4, cy + 4, cx + 4, cy + 4, 6), Color::hex(0xffe4d0));
    art::finish(c, art::palette(art::Theme::Menu), 3);
}

} // namespace

// The painters are local to this file, so this call is what makes them reachable, each under the
// sprite name in the string. The names must match the sprites: the Columbus row of
// achievementTable() shows sprAchPicChiliColumbus, for instance.
void registerAchievementArt() {
    art::registerPainter("sprAchPicBSoD", paintBSoD);
    art::registerPainter("sprAchPicCaramba", paintCaramba);
    art::registerPainter("sprAchPicMariachiChamp", paintMariachiChamp);
    art::registerPainter("sprAchPicChiliColumbus", paintChiliColumbus);
    art::registerPainter("sprAchPicGoldDigger", paintGoldDigger);
    art::registerPainter("sprAchPicLeapOfFaith", paintLeapOfFaith);
    art::registerPainter("sprAchPicTarnivo", paintTarnivo);
    art::registerPainter("sprAchPicThanksTo", paintThanksTo);
    art::registerPainter("sprAchPicTortilla", paintTortilla);
    art::registerPainter("sprAchPicTreasurehunter", paintTreasurehunter);
    art::registerPainter("sprTouchHint", paintTouchHint);
}
