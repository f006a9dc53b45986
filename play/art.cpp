// The pictures of level play: the hero's walk, jump, fall and carrying, his hit points, the player reverser,
// the fade overlay and the speedrunner stopwatch.
#include "play/art.hpp"

#include <cmath>

#include "platform/art/painter.hpp"
#include "platform/art/rig.hpp"
#include "platform/art/shapes.hpp"

namespace {

using art::Canvas;
using art::Color;

const art::Palette& menuPalette() { return art::palette(art::Theme::Menu); }

// The hero walks left unless turned, so his pictures face left; a horizontal scale of -1 turns them.
constexpr double kFacing = -1;

void paintHero(Canvas& c, const eng::SpriteInfo& s, const art::Pose& pose) {
    art::paintCharacter(c, art::heroLook(), pose, s.xorigin, s.bboxBottom + 1, kFacing);
    art::finish(c, menuPalette());
}

void paintPlayerWalk(Canvas& c, int frame, const eng::SpriteInfo& s) {
    paintHero(c, s, art::walkPose(art::cycle(frame, s.frames)));
}
void paintPlayerJump(Canvas& c, int frame, const eng::SpriteInfo& s) {
    paintHero(c, s, art::jumpPose(1 - art::cycle(frame, s.frames)));
}
void paintPlayerFall(Canvas& c, int frame, const eng::SpriteInfo& s) {
    paintHero(c, s, art::fallPose(art::cycle(frame, s.frames)));
}
void paintPlayerLifting(Canvas& c, int frame, const eng::SpriteInfo& s) {
    art::Pose pose = art::walkPose(art::cycle(frame, s.frames));
    pose.shoulderFront = pose.shoulderBack = 170; // both arms up, holding the princess overhead
    pose.elbowFront = pose.elbowBack = 10;
    paintHero(c, s, pose);
}
// The collision mask is never drawn; a faint box shows it in the debugging views.
void paintPlayerMask(Canvas& c, int, const eng::SpriteInfo& s) {
    c.rect(s.bboxLeft, s.bboxTop, s.bboxRight - s.bboxLeft + 1, s.bboxBottom - s.bboxTop + 1,
           Color::hex(0x40c0ff, 90));
}

// One heart for each hit point left, frame n showing n of 3.
void paintPlayerHealth(Canvas& c, int frame, const eng::SpriteInfo& s) {
    const double size = s.height * 0.8;
    for (int i = 0; i < 3; ++i) {
        const double cx = 8 + size / 2 + i * (size + 8), cy = s.height / 2.0;
        const bool full = i < frame;
        Color fill = full ? Color::hex(0xe8303a) : Color::hex(0x4a3a48, 160);
        art::Path heart;
        heart.moveTo(cx, cy + size * 0.42)
            .quadTo(cx - size * 0.62, cy - size * 0.02, cx - size * 0.28, cy - size * 0.34)
            .quadTo(cx, cy - size * 0.46, cx, cy - size * 0.16)
            .quadTo(cx, cy - size * 0.46, cx + size * 0.28, cy - size * 0.34)
            .quadTo(cx + size * 0.62, cy - size * 0.02, cx, cy + size * 0.42)
            .close();
        c.fill(heart, fill);
        if (full) c.circle(cx - size * 0.16, cy - size * 0.18, size * 0.08, Color::hex(0xffffff, 170));
    }
    art::finish(c, menuPalette());
}

// The reverser is invisible in play; in the editor it shows as a pair of turning arrows.
void paintReversePlayer(Canvas& c, int, const eng::SpriteInfo& s) {
    const double w = s.width, h = s.height;
    c.roundRect(1, 1, w - 2, h - 2, 5, Color::hex(0x3a8ee8, 150));
    art::paintArrow(c, w * 0.8, h * 0.35, w * 0.2, h * 0.35, 4, Color::hex(0xffffff));
    art::paintArrow(c, w * 0.2, h * 0.68, w * 0.8, h * 0.68, 4, Color::hex(0xffffff));
}

// White, so that the fade's colour tints it.
void paintFade(Canvas& c, int, const eng::SpriteInfo& s) { c.rect(0, 0, s.width, s.height, Color::hex(0xffffff)); }

void paintStopwatchBg(Canvas& c, int, const eng::SpriteInfo& s) {
    art::paintPanel(c, 2, 2, s.width - 4, s.height - 4, Color::hex(0x1c1830, 200), Color::hex(0xf2c75a));
}

void paintStopwatch(Canvas& c, int, const eng::SpriteInfo& s) {
    const double cx = s.width / 2.0, cy = s.height / 2.0 + 3, r = s.width * 0.38;
    c.roundRect(cx - 5, cy - r - 9, 10, 8, 2, Color::hex(0xb8b8c8));
    c.circle(cx, cy, r, Color::hex(0xd8d8e8));
    c.circle(cx, cy, r * 0.82, Color::hex(0xfffdf2));
    for (int tick = 0; tick < 12; ++tick) {
        const double a = tick * 30 * 3.14159265358979 / 180;
        c.line(cx + std::sin(a) * r * 0.66, cy - std::cos(a) * r * 0.66, cx + std::sin(a) * r * 0.78,
               cy - std::cos(a) * r * 0.78, 2, Color::hex(0x3a3448));
    }
    c.line(cx, cy, cx, cy - r * 0.6, 3, Color::hex(0xd8403a));
    c.line(cx, cy, cx + r * 0.4, cy, 3, Color::hex(0x3a3448));
    art::finish(c, menuPalette());
}

// No best run yet: "--:--" in the place of the best time, centred on its anchor, at the digits' middle.
void paintDashes(Canvas& c, int, const eng::SpriteInfo& s) {
    const Color ink = Color::hex(0xffffff, 190), edge = Color::hex(0x1a1028, 190);
    const double dash = 14, gap = 6, mid = s.width / 2.0, cy = 6;
    for (double x : {mid - 8 - 2 * dash - gap, mid - 8 - dash, mid + 8, mid + 8 + dash + gap}) {
        c.roundRect(x - 1, cy - 4, dash + 2, 8, 4, edge);
        c.roundRect(x, cy - 3, dash, 6, 3, ink);
    }
    for (double y : {cy - 5.0, cy + 5.0}) {
        c.circle(mid, y, 3.4, edge);
        c.circle(mid, y, 2.4, ink);
    }
}

// The colon between the digit font's minutes and seconds: two dots either side of the digits' middle, which
// lies a few pixels below the picture's anchor, outlined like the digits.
void paintColon(Canvas& c, int, const eng::SpriteInfo& s) {
    for (double y : {s.yorigin - 3.0, s.yorigin + 7.0}) {
        c.circle(s.width / 2.0, y, 3.9, Color::hex(0x1a1028));
        c.circle(s.width / 2.0, y, 2.8, Color::hex(0xffffff));
    }
}

} // namespace

void registerPlayArt() {
    art::registerPainter("sprPlayerWalk", paintPlayerWalk);
    art::registerPainter("sprPlayerJump", paintPlayerJump);
    art::registerPainter("sprPlayerFall", paintPlayerFall);
    art::registerPainter("sprPlayerLifting1", paintPlayerLifting);
    art::registerPainter("sprPlayerMask", paintPlayerMask);
    art::registerPainter("sprGUIPlayerHealth", paintPlayerHealth);
    art::registerPainter("sprBlockReversePlayer", paintReversePlayer);
    art::registerPainter("sprFade", paintFade);
    art::registerPainter("sprUI_StopwatchBg", paintStopwatchBg);
    art::registerPainter("sprUI_Stopwatch", paintStopwatch);
    art::registerPainter("sprUI_Dashes", paintDashes);
    art::registerPainter("sprWorldTextColon1", paintColon);
}
