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
// A panel filling its whole picture, for the pictures whose origin is not their middle.
void paintWholePanel(Canvas& c, int, const eng::SpriteInfo& s) {
    art::paintPanel(c, 4, 4, s.width - 8, s.height - 8, kPanelBody, kPanelBorder);
}
void paintPanelGrow(Canvas& c, int frame, const eng::SpriteInfo& s) { panelAt(c, s, growScale(frame)); }

// The new-world panel wears a band of small stars on its top border, clear of the texts laid inside it (the
// achievements screen writes its descriptions into the same panel).
void paintNewWorldPanel(Canvas& c, int frame, const eng::SpriteInfo& s) {
    paintPanel(c, frame, s);
    for (int i = 0; i < 5; ++i)
        art::paintStar(c, s.width * (0.2 + 0.15 * i), 6, 7, Color::hex(0xffe63c), i * 12.0);
}

// Letters of the help picture: left-aligned at (x, y) as the top of their box, shrunk to fit `room`.
void helpWords(Canvas& c, const char* text, double x, double y, double height, double room, Color fill) {
    art::LetterStyle st;
    st.height = height;
    st.stroke = std::max(2.0, height * 0.16);
    st.spacing = height * 0.18;
    st.fill = fill;
    st.outlineWidth = 0;
    const double width = art::lettersWidth(text, st);
    if (width > room) {
        st.height *= room / width;
        st.stroke *= room / width;
        st.spacing *= room / width;
    }
    art::paintLetters(c, text, x, y, st);
}

// A key cap with its letter or an arrow on it.
void helpKey(Canvas& c, double x, double y, double w, const char* letter) {
    c.roundRect(x, y, w, 34, 6, kWhite);
    c.roundRect(x, y + 28, w, 6, 3, Color::hex(0xc8c4d8));
    if (letter[0] == '^') {
        art::paintArrow(c, x + w / 2, y + 26, x + w / 2, y + 6, 8, Color::hex(0x2a2248));
        return;
    }
    art::LetterStyle key;
    key.height = 16;
    key.stroke = 3;
    key.fill = Color::hex(0x2a2248);
    key.outlineWidth = 0;
    art::paintLettersCentred(c, letter, x + w / 2, y + 15, key);
}

// The help pictures, in the game's own words: what jumps, what catches and rolls, and what the hero does by
// himself, over the line that sums the game up. The bottom left corner is left for the version text.
void paintHelp(Canvas& c, const eng::SpriteInfo& s, bool desktop) {
    // The whole picture: it reaches further below its origin than above, so that the version line keeps its
    // margin while the top stays clear of the title above it.
    paintWholePanel(c, 0, s);
    const Color gold = kPanelBorder, ink = kWhite;
    helpWords(c, "HOW TO PLAY", s.width / 2.0 - 84, 26, 22, 180, gold);
    const double words = 228, room = s.width - words - 30;
    if (desktop) {
        helpKey(c, 60, 72, 40, "^");
        helpWords(c, "OR", 110, 82, 12, 30, gold);
        c.roundRect(146, 64, 34, 50, 15, kWhite); // the mouse, its left button marked
        c.roundRect(148, 66, 14, 20, 6, gold);
        c.line(163, 64, 163, 86, 2, Color::hex(0x2a2248));
        helpWords(c, "JUMP", words, 80, 18, room, ink);
        helpKey(c, 60, 136, 40, "Z");
        helpWords(c, "CATCH OR ROLL", words, 144, 18, room, ink);
    } else {
        c.circle(120, 100, 30, kWhite.withAlpha(0.35));
        c.roundRect(110, 74, 20, 60, 10, kWhite);
        helpWords(c, "TAP: JUMP", words, 80, 18, room, ink);
        helpKey(c, 60, 136, 40, "Z");
        helpWords(c, "CATCH OR ROLL", words, 144, 18, room, ink); // the on-screen Z key
    }
    art::paintArrow(c, 170, 212, 64, 212, 16, gold); // the hero runs left by himself
    helpWords(c, "HE RUNS LEFT BY HIMSELF", words, 204, 18, room, ink);
    helpWords(c, "UNDO WHAT HIS FIRST RUN DID:#ANYTHING NEW IS A TIME PARADOX", 60, 250, 12, s.width - 120.0, gold);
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

// The plate leaves the picture's lower rows empty, so that a dialog opened under the title stays clear of it.
void paintTitle(Canvas& c, const eng::SpriteInfo& s, const char* text, Color fill) {
    art::paintPanel(c, 8, 10, s.width - 16, s.height - 30, Color::hex(0x1c1830, 200), kPanelBorder);
    art::LetterStyle style;
    style.height = s.height * 0.42;
    style.stroke = s.height * 0.06;
    style.spacing = 6;
    style.fill = fill;
    style.outlineWidth = 3;
    art::paintLettersCentred(c, text, s.width / 2.0, (s.height - 10) / 2.0, style);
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
    art::registerPainter("sprScreenWarningEraseData", paintWholePanel);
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
