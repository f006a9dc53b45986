// The popups' panels and their grow, the help pictures, the rate prompt's chili, the Yes, No and OK buttons,
// the settings' check-boxes and erase button, and the three menu titles. All in the menus' palette: deep violet
// panels with a warm gold border, orange buttons with white lettering.
#include "menus/popup_art.hpp"

#include <algorithm>

#include "platform/art/letters.hpp"
#include "platform/art/painter.hpp"
#include "platform/art/shapes.hpp"

namespace {

using art::Canvas;
using art::Color;

const Color kPanelBody = Color::hex(0x2a2248, 235);
const Color kPanelBorder = Color::hex(0xf2c75a);
const Color kButtonFace = Color::hex(0xf2a23a);
const Color kYesFace = Color::hex(0x5cbf4a);
const Color kNoFace = Color::hex(0xd9483b);
const Color kWhite = Color::hex(0xffffff);

// The grow of a panel: from a small slab to a little past full size, settling on the last frame.
double growScale(int frame) {
    static const double kScale[] = {0.12, 0.3, 0.55, 0.8, 1.05, 1.0};
    return kScale[std::clamp(frame, 0, 5)];
}

void panelAt(Canvas& c, const eng::SpriteInfo& s, double scale) {
    const double w = (s.width - 8) * scale, h = (s.height - 8) * scale;
    art::paintPanel(c, s.xorigin - w / 2, s.yorigin - h / 2, w, h, kPanelBody, kPanelBorder);
}

void paintPanel(Canvas& c, int, const eng::SpriteInfo& s) { panelAt(c, s, 1); }
void paintPanelGrow(Canvas& c, int frame, const eng::SpriteInfo& s) { panelAt(c, s, growScale(frame)); }

// The new-world panel wears a band of stars along its top.
void paintNewWorldPanel(Canvas& c, int frame, const eng::SpriteInfo& s) {
    paintPanel(c, frame, s);
    for (int i = 0; i < 5; ++i)
        art::paintStar(c, s.width * (0.2 + 0.15 * i), 26, 10, Color::hex(0xffe63c), i * 12.0);
}

// The help pictures: the mouse and keys (desktop) or a tapping hand (touch) beside a running hero's arrow.
void paintHelp(Canvas& c, const eng::SpriteInfo& s, bool desktop) {
    paintPanel(c, 0, s);
    const double cx = s.width * 0.5, cy = s.height * 0.45;
    art::paintArrow(c, cx + 120, cy, cx + 40, cy, 18, kPanelBorder); // the hero runs left by himself
    if (desktop) {
        c.roundRect(cx - 150, cy - 40, 56, 84, 24, kWhite);
        c.line(cx - 122, cy - 40, cx - 122, cy - 6, 3, Color::hex(0x2a2248));
        c.roundRect(cx - 70, cy - 14, 80, 36, 6, kWhite);
        art::LetterStyle key;
        key.height = 16;
        key.stroke = 3;
        key.fill = Color::hex(0x2a2248);
        key.outlineWidth = 0;
        art::paintLettersCentred(c, "Z", cx - 30, cy + 4, key);
    } else {
        c.circle(cx - 100, cy, 34, kWhite.withAlpha(0.35));
        c.roundRect(cx - 112, cy - 30, 24, 70, 12, kWhite);
    }
}
void paintHelpDesktop(Canvas& c, int, const eng::SpriteInfo& s) { paintHelp(c, s, true); }
void paintHelpTouch(Canvas& c, int, const eng::SpriteInfo& s) { paintHelp(c, s, false); }

// A red chili; frame 1, after Yes, grins.
void paintRateChili(Canvas& c, int frame, const eng::SpriteInfo& s) {
    const double cx = s.xorigin, cy = s.yorigin;
    art::Path body;
    body.moveTo(cx - 10, cy - 34).quadTo(cx + 40, cy - 20, cx + 18, cy + 44).quadTo(cx - 30, cy + 10, cx - 10, cy - 34);
    c.fill(body, Color::hex(0xd9282e));
    c.line(cx - 8, cy - 34, cx - 2, cy - 50, 6, Color::hex(0x3c9a3a));
    c.circle(cx + 2, cy - 10, 4, kWhite);
    c.circle(cx + 16, cy - 8, 4, kWhite);
    if (frame == 1) c.line(cx - 2, cy + 6, cx + 18, cy + 8, 3, kWhite);
    else c.line(cx + 2, cy + 8, cx + 14, cy + 8, 3, kWhite);
    art::finish(c, art::palette(art::Theme::Menu));
}

void paintWordButton(Canvas& c, const eng::SpriteInfo& s, const char* word, Color face) {
    art::paintButton(c, 4, 4, s.width - 8, s.height - 8, art::ButtonState::Normal, face);
    art::LetterStyle style;
    style.height = s.height * 0.4;
    style.stroke = 5;
    style.spacing = 4;
    style.fill = kWhite;
    art::paintLettersCentred(c, word, s.width / 2.0, s.height / 2.0, style);
}
void paintYes(Canvas& c, int, const eng::SpriteInfo& s) { paintWordButton(c, s, "YES", kYesFace); }
void paintNo(Canvas& c, int, const eng::SpriteInfo& s) { paintWordButton(c, s, "NO", kNoFace); }
void paintOk(Canvas& c, int, const eng::SpriteInfo& s) { paintWordButton(c, s, "OK", kButtonFace); }

void paintCheckBox(Canvas& c, int frame, const eng::SpriteInfo& s) {
    art::paintCheckBox(c, 2, 2, std::min(s.width, s.height) - 4, frame == 1);
}
void paintCheckBoxGrow(Canvas& c, int frame, const eng::SpriteInfo& s) {
    const double full = std::min(s.width, s.height) - 4, size = full * growScale(frame);
    art::paintCheckBox(c, 2 + (full - size) / 2, 2 + (full - size) / 2, size, false);
}

// A round button with a bin: erasing all saved data.
void paintEraseData(Canvas& c, int, const eng::SpriteInfo& s) {
    const double cx = s.xorigin, cy = s.yorigin, r = std::min(s.width, s.height) * 0.44;
    art::paintRoundButton(c, cx, cy, r, art::ButtonState::Normal, kNoFace);
    c.roundRect(cx - r * 0.32, cy - r * 0.22, r * 0.64, r * 0.7, 3, kWhite);
    c.rect(cx - r * 0.44, cy - r * 0.38, r * 0.88, r * 0.1, kWhite);
    c.rect(cx - r * 0.12, cy - r * 0.5, r * 0.24, r * 0.12, kWhite);
}

void paintTitle(Canvas& c, const eng::SpriteInfo& s, const char* text, Color fill) {
    art::paintPanel(c, 8, 10, s.width - 16, s.height - 20, Color::hex(0x1c1830, 200), kPanelBorder);
    art::LetterStyle style;
    style.height = s.height * 0.42;
    style.stroke = s.height * 0.06;
    style.spacing = 6;
    style.fill = fill;
    style.outlineWidth = 3;
    art::paintLettersCentred(c, text, s.width / 2.0, s.height / 2.0, style);
}
void paintHeadline1(Canvas& c, int, const eng::SpriteInfo& s) { paintTitle(c, s, "TARNIVO", Color::hex(0xffe63c)); }
void paintHeadlineOptions(Canvas& c, int, const eng::SpriteInfo& s) {
    paintTitle(c, s, "SETTINGS", Color::hex(0xf2c75a));
}
void paintHeadlineAchievements(Canvas& c, int, const eng::SpriteInfo& s) {
    paintTitle(c, s, "ACHIEVEMENTS", Color::hex(0xf2c75a));
}

} // namespace

void registerPopupArt() {
    art::registerPainter("sprScreenNewWorld", paintNewWorldPanel);
    art::registerPainter("sprScreenNewWorldGrow", paintPanelGrow);
    art::registerPainter("sprScreenHelpGrow", paintPanelGrow);
    art::registerPainter("sprScreenHelpDesktop", paintHelpDesktop);
    art::registerPainter("sprScreenHelpTouch", paintHelpTouch);
    art::registerPainter("sprScreenWarningEraseData", paintPanel);
    art::registerPainter("sprScreenWarningEraseDataGrow", paintPanelGrow);
    art::registerPainter("sprScreenEraseAnswer", paintPanel);
    art::registerPainter("sprRateChili", paintRateChili);
    art::registerPainter("sprBtnYes", paintYes);
    art::registerPainter("sprBtnNo", paintNo);
    art::registerPainter("sprBtnOk", paintOk);
    art::registerPainter("sprChkBox1", paintCheckBox);
    art::registerPainter("sprChkBox1Grow", paintCheckBoxGrow);
    art::registerPainter("sprBtnChkAlternative", paintCheckBox);
    art::registerPainter("sprBtnEraseData", paintEraseData);
    art::registerPainter("sprHeadline1", paintHeadline1);
    art::registerPainter("sprHeadlineOptions", paintHeadlineOptions);
    art::registerPainter("sprHeadlineAchievements", paintHeadlineAchievements);
}
