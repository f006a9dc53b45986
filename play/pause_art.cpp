// The pictures of the pause menu: the pause button (pause bars while playing, the play arrow while paused),
// the Menu and Mute buttons of the pause bar and their grow picture, the rocking "PAUSED" headline, the
// dimming picture under the bar; and the forward hero's walk, who faces right.
#include "play/pause_art.hpp"

#include <algorithm>

#include "platform/art/letters.hpp"
#include "platform/art/painter.hpp"
#include "platform/art/rig.hpp"
#include "platform/art/shapes.hpp"

namespace {

using art::Canvas;
using art::Color;

const Color kFace = Color::hex(0xf2a23a); // the warm orange of the game's round buttons
const Color kIcon = Color::hex(0xffffff);

double radiusOf(const eng::SpriteInfo& s) { return std::min(s.width, s.height) * 0.44; }

void paintPauseButton(Canvas& c, int frame, const eng::SpriteInfo& s) {
    const double cx = s.xorigin, cy = s.yorigin, r = radiusOf(s);
    art::paintRoundButton(c, cx, cy, r, art::ButtonState::Normal, kFace);
    if (frame == 0) {
        c.roundRect(cx - r * 0.36, cy - r * 0.42, r * 0.24, r * 0.84, 3, kIcon);
        c.roundRect(cx + r * 0.12, cy - r * 0.42, r * 0.24, r * 0.84, 3, kIcon);
    } else {
        art::Path play;
        play.moveTo(cx - r * 0.3, cy - r * 0.46).lineTo(cx + r * 0.46, cy).lineTo(cx - r * 0.3, cy + r * 0.46).close();
        c.fill(play, kIcon);
    }
}

// Three lines: the list of levels.
void paintMenuButton(Canvas& c, int, const eng::SpriteInfo& s) {
    const double cx = s.xorigin, cy = s.yorigin, r = radiusOf(s);
    art::paintRoundButton(c, cx, cy, r, art::ButtonState::Normal, kFace);
    for (int i = -1; i <= 1; ++i)
        c.line(cx - r * 0.42, cy + i * r * 0.32, cx + r * 0.42, cy + i * r * 0.32, r * 0.16, kIcon);
}

// A loudspeaker with sound waves (frame 0) or crossed out (frame 1, muted).
void paintMuteButton(Canvas& c, int frame, const eng::SpriteInfo& s) {
    const double cx = s.xorigin, cy = s.yorigin, r = radiusOf(s);
    art::paintRoundButton(c, cx, cy, r, art::ButtonState::Normal, frame == 0 ? kFace : Color::hex(0x9a8e9e));
    art::Path speaker;
    speaker.moveTo(cx - r * 0.5, cy - r * 0.18)
        .lineTo(cx - r * 0.28, cy - r * 0.18)
        .lineTo(cx - r * 0.02, cy - r * 0.44)
        .lineTo(cx - r * 0.02, cy + r * 0.44)
        .lineTo(cx - r * 0.28, cy + r * 0.18)
        .lineTo(cx - r * 0.5, cy + r * 0.18)
        .close();
    c.fill(speaker, kIcon);
    if (frame == 0) {
        c.line(cx + r * 0.16, cy - r * 0.16, cx + r * 0.24, cy, r * 0.1, kIcon);
        c.line(cx + r * 0.24, cy, cx + r * 0.16, cy + r * 0.16, r * 0.1, kIcon);
        c.line(cx + r * 0.32, cy - r * 0.32, cx + r * 0.46, cy, r * 0.1, kIcon);
        c.line(cx + r * 0.46, cy, cx + r * 0.32, cy + r * 0.32, r * 0.1, kIcon);
    } else {
        c.line(cx + r * 0.14, cy - r * 0.24, cx + r * 0.5, cy + r * 0.24, r * 0.12, Color::hex(0xe8303a));
        c.line(cx + r * 0.14, cy + r * 0.24, cx + r * 0.5, cy - r * 0.24, r * 0.12, Color::hex(0xe8303a));
    }
}

// A blank round button growing from a dot to its full size, a little past it on the last frame but one.
void paintGrow(Canvas& c, int frame, const eng::SpriteInfo& s) {
    static const double kScale[] = {0.15, 0.35, 0.6, 0.85, 1.08, 1.0};
    const double scale = kScale[std::clamp(frame, 0, 5)];
    art::paintRoundButton(c, s.xorigin, s.yorigin, radiusOf(s) * scale, art::ButtonState::Normal, kFace);
}

void paintHeadline(Canvas& c, int, const eng::SpriteInfo& s) {
    art::paintPanel(c, 8, 10, s.width - 16, s.height - 20, Color::hex(0x1c1830, 210), Color::hex(0xf2c75a));
    art::LetterStyle style;
    style.height = s.height * 0.42;
    style.stroke = 7;
    style.spacing = 6;
    style.fill = Color::hex(0xf2c75a);
    style.outlineWidth = 3;
    art::paintLettersCentred(c, "PAUSED", s.width / 2.0, s.height / 2.0, style);
}

// A dark veil over the frozen level, a little darker towards the edges.
void paintPauseVeil(Canvas& c, int, const eng::SpriteInfo& s) {
    c.rect(0, 0, s.width, s.height, Color::hex(0x0c0a18, 130));
    const double band = s.height * 0.12;
    c.rect(0, 0, s.width, band, Color::hex(0x0c0a18, 60));
    c.rect(0, s.height - band, s.width, band, Color::hex(0x0c0a18, 60));
}

// The forward hero walks right: his pictures face right.
void paintPlayerWalkPre(Canvas& c, int frame, const eng::SpriteInfo& s) {
    art::paintCharacter(c, art::heroLook(), art::walkPose(art::cycle(frame, s.frames)), s.xorigin, s.bboxBottom + 1,
                        1);
    art::finish(c, art::palette(art::Theme::Menu));
}

} // namespace

void registerPauseArt() {
    art::registerPainter("sprBtnPause", paintPauseButton);
    art::registerPainter("sprBtnMenu", paintMenuButton);
    art::registerPainter("sprBtnMute", paintMuteButton);
    art::registerPainter("sprBtnGrow", paintGrow);
    art::registerPainter("sprHeadlinePause", paintHeadline);
    art::registerPainter("bgPause", paintPauseVeil);
    art::registerPainter("sprPlayerWalkPre", paintPlayerWalkPre);
}
