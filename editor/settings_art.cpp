// The level settings panel's pictures, in the save dialog's look: a violet panel with a gold rim, headlines as
// lettering on red ribbons, thin gold separators, round radio buttons that light up green when chosen, a play
// sign for the music previews, a pale field for the win message and gold arrows for the win icon.
#include "editor/editor_art.hpp"

#include <string>

#include "platform/art/letters.hpp"
#include "platform/art/painter.hpp"
#include "platform/art/shapes.hpp"

namespace {

using art::Canvas;
using art::Color;
using art::Paint;
using art::Path;

const Color kPanel = Color::hex(0x3b3158);
const Color kGold = Color::hex(0xe8b84a);
const Color kRibbon = Color::hex(0xd9503f);
const Color kRibbonDark = Color::hex(0x8a2a20);

void paintPanel(Canvas& c, int, const eng::SpriteInfo& s) {
    art::paintPanel(c, 6, 6, s.width - 12, s.height - 12, kPanel.fade(0.96), kGold);
    c.roundRect(20, 20, s.width - 40, s.height * 0.2, 14,
                Paint::linear({0, 20}, Color::hex(0x6a5a9a).fade(0.5), {0, s.height * 0.22}, kPanel.fade(0)));
}

void paintClose(Canvas& c, int, const eng::SpriteInfo& s) {
    const double cx = s.width / 2.0, cy = s.height / 2.0, r = s.width / 2.0 - 3;
    art::paintRoundButton(c, cx, cy, r, art::ButtonState::Normal, kRibbon);
    const double k = r * 0.38;
    c.line(cx - k, cy - k, cx + k, cy + k, r * 0.22, art::kWhite);
    c.line(cx - k, cy + k, cx + k, cy - k, r * 0.22, art::kWhite);
}

void ribbon(Canvas& c, const eng::SpriteInfo& s, const char* text, double letters) {
    c.roundRect(2, 2, s.width - 4, s.height - 4, (s.height - 4) / 2.0, kRibbon);
    c.outline(kRibbonDark, 2);
    paintEditorCaption(c, text, s.width / 2.0, s.height / 2.0, letters, s.width - 24.0);
}
void paintHeadlineSettings(Canvas& c, int, const eng::SpriteInfo& s) {
    ribbon(c, s, "LEVEL SETTINGS", 24);
}
void paintHeadlineWeather(Canvas& c, int, const eng::SpriteInfo& s) {
    ribbon(c, s, "WEATHER", 16);
}
void paintHeadlinePlayer(Canvas& c, int, const eng::SpriteInfo& s) {
    ribbon(c, s, "PLAYER", 16);
}
void paintHeadlineWin(Canvas& c, int, const eng::SpriteInfo& s) {
    ribbon(c, s, "LEVEL COMPLETE", 16);
}
void paintHeadlineMusic(Canvas& c, int, const eng::SpriteInfo& s) {
    ribbon(c, s, "MUSIC", 16);
}

void paintSeparator(Canvas& c, int, const eng::SpriteInfo& s) {
    c.roundRect(1, 1, s.width - 2, s.height - 2, 2, kGold.fade(0.85));
}

// A radio button: an empty ring (frame 0) or a ring with a green dot (frame 1, the chosen value).
void paintRadio(Canvas& c, int frame, const eng::SpriteInfo& s) {
    const double cx = s.width / 2.0, cy = s.height / 2.0, r = s.width / 2.0 - 2;
    c.circle(cx, cy, r, Color::hex(0xf4f1fb));
    c.outline(Color::hex(0x1a1028), 2);
    if (frame == 1)
        c.circle(cx, cy, r * 0.55, Color::hex(0x4cbb4a));
    else
        c.circle(cx, cy, r * 0.55, Color::hex(0xd8d2e8));
}

// A music preview: a play sign (frame 0) or the bars of a playing track (frame 1).
void paintMusicPlay(Canvas& c, int frame, const eng::SpriteInfo& s) {
    const double cx = s.width / 2.0, cy = s.height / 2.0, r = s.width / 2.0 - 1;
    art::paintRoundButton(c, cx, cy, r, art::ButtonState::Normal, frame == 1 ? Color::hex(0x4cbb4a) : kGold);
    if (frame == 0) {
        c.fill(Path().polygon({{cx - r * 0.3, cy - r * 0.45}, {cx + r * 0.5, cy}, {cx - r * 0.3, cy + r * 0.45}}),
               art::kWhite);
    } else {
        for (int k = 0; k < 3; ++k) {
            const double h = r * (0.5 + 0.25 * ((k + 1) % 3));
            c.rect(cx - r * 0.5 + k * r * 0.38, cy + r * 0.4 - h, r * 0.24, h, art::kWhite);
        }
    }
}

void paintTextbox(Canvas& c, int frame, const eng::SpriteInfo& s) {
    c.roundRect(3, 3, s.width - 6, s.height - 6, 8, Color::hex(0xf4f1fb));
    c.outline(frame == 1 ? kGold : Color::hex(0x8c84a8), frame == 1 ? 4 : 2);
}

// The win-icon arrow, pointing right (the left arrow is drawn mirrored); frame 1 is lit.
void paintIconArrow(Canvas& c, int frame, const eng::SpriteInfo& s) {
    const double cx = s.width / 2.0, cy = s.height / 2.0, r = s.width / 2.0 - 2;
    art::paintRoundButton(c, cx, cy, r, frame == 1 ? art::ButtonState::Normal : art::ButtonState::Disabled, kGold);
    c.fill(Path().polygon({{cx - r * 0.3, cy - r * 0.45}, {cx + r * 0.45, cy}, {cx - r * 0.3, cy + r * 0.45}}),
           art::kWhite);
}

} // namespace

void registerSettingsArt() {
    art::registerPainter("sprLE_S_Bg", paintPanel);
    art::registerPainter("sprBtnLE_S_Close", paintClose);
    art::registerPainter("sprLE_S_HeadlineSettings", paintHeadlineSettings);
    art::registerPainter("sprLE_S_HeadlineWeather", paintHeadlineWeather);
    art::registerPainter("sprLE_S_HeadlinePlayer", paintHeadlinePlayer);
    art::registerPainter("sprLE_S_HeadlineWin", paintHeadlineWin);
    art::registerPainter("sprLE_S_HeadlineMusic", paintHeadlineMusic);
    art::registerPainter("sprLE_S_SepH", paintSeparator);
    art::registerPainter("sprLE_S_SepHLong", paintSeparator);
    art::registerPainter("sprLE_S_SepV", paintSeparator);
    art::registerPainter("sprBtnLE_SettingsRadio", paintRadio);
    art::registerPainter("sprBtnLE_S_MusicPlay", paintMusicPlay);
    art::registerPainter("sprLE_S_Textbox", paintTextbox);
    art::registerPainter("sprBtnLE_S_Arrow", paintIconArrow);
}
