// The level editor's toolbar, HUD and start-menu buttons, in the menus' rounded button style.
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

art::LetterStyle letters(double height, Color fill = art::kWhite) {
    art::LetterStyle s;
    s.height = height;
    s.stroke = height / 5;
    s.fill = fill;
    s.outlineWidth = height > 14 ? 2 : 1;
    return s;
}

void caption(Canvas& c, const std::string& text, double cx, double cy, double height, double maxWidth) {
    art::LetterStyle style = letters(height);
    const double w = art::lettersWidth(text, style);
    if (w > maxWidth) style = letters(height * maxWidth / w);
    art::paintLettersCentred(c, text, cx, cy, style);
}

// PLAYTEST: a green round button with a play triangle; frame 1 is the red stop button of a running playtest.
void paintPlaytest(Canvas& c, int frame, const eng::SpriteInfo& s) {
    const double r = s.width / 2.0 - 4;
    const double cx = s.width / 2.0, cy = s.height / 2.0;
    art::paintRoundButton(c, cx, cy, r, art::ButtonState::Normal,
                          frame == 0 ? Color::hex(0x4cbb4a) : Color::hex(0xd9503f));
    if (frame == 0)
        c.fill(Path().polygon({{cx - r * 0.3, cy - r * 0.45}, {cx + r * 0.5, cy}, {cx - r * 0.3, cy + r * 0.45}}),
               art::kWhite);
    else
        c.roundRect(cx - r * 0.35, cy - r * 0.35, r * 0.7, r * 0.7, 4, art::kWhite);
}

// SETTINGS: a cog.
void paintSettings(Canvas& c, int, const eng::SpriteInfo& s) {
    const double cx = s.width / 2.0, cy = s.height / 2.0, r = s.width / 2.0 - 3;
    art::paintRoundButton(c, cx, cy, r, art::ButtonState::Normal, art::ui().face);
    c.fill(Path().star(cx, cy, r * 0.62, r * 0.44, 8), art::kWhite);
    c.circle(cx, cy, r * 0.2, art::ui().faceDark);
}

// HELP: a question mark.
void paintHelp(Canvas& c, int, const eng::SpriteInfo& s) {
    const double cx = s.width / 2.0, cy = s.height / 2.0, r = s.width / 2.0 - 3;
    art::paintRoundButton(c, cx, cy, r, art::ButtonState::Normal, Color::hex(0x3f8fd9));
    caption(c, "?", cx, cy, r, r * 1.4);
}

// GRID: a small grid of cells, pale while off (frame 0), bright on a green face while on (frame 1).
void paintGrid(Canvas& c, int frame, const eng::SpriteInfo& s) {
    const bool on = frame == 1;
    art::paintButton(c, 2, 2, s.width - 4, s.height - 6, on ? art::ButtonState::Normal : art::ButtonState::Disabled,
                     on ? Color::hex(0x4cbb4a) : art::ui().face);
    const double x0 = s.width * 0.25, y0 = s.height * 0.22, size = s.width * 0.5;
    const Color line = on ? art::kWhite : art::kWhite.fade(0.5);
    for (int k = 0; k <= 3; ++k) {
        c.line(x0 + k * size / 3, y0, x0 + k * size / 3, y0 + size, 2, line);
        c.line(x0, y0 + k * size / 3, x0 + size, y0 + k * size / 3, 2, line);
    }
}

void paintSaveLevel(Canvas& c, int, const eng::SpriteInfo& s) {
    art::paintButton(c, 2, 2, s.width - 4, s.height - 6, art::ButtonState::Normal, Color::hex(0xe8a23a));
    caption(c, "SAVE LEVEL", s.width / 2.0, s.height / 2.0 - 2, 18, s.width - 20.0);
}

// A palette tab: frame 0 idle, frame 1 the open category (brighter and a little taller).
void paintTab(Canvas& c, int frame, const eng::SpriteInfo& s) {
    const double lift = frame == 1 ? 0 : 4;
    c.roundRect(2, 2 + lift, s.width - 4, s.height - 2 - lift + 8, 10,
                frame == 1 ? art::ui().faceLight : art::ui().face);
    c.outline(art::ui().faceDark, 2);
}

// A pager arrow pointing right (the left arrow is drawn mirrored); frame 1 is lit (a page that way), frame 0 grey.
void paintArrow(Canvas& c, int frame, const eng::SpriteInfo& s) {
    const double cx = s.width / 2.0, cy = s.height / 2.0, r = s.width / 2.0 - 2;
    art::paintRoundButton(c, cx, cy, r, frame == 1 ? art::ButtonState::Normal : art::ButtonState::Disabled,
                          art::ui().face);
    c.fill(Path().polygon({{cx - r * 0.3, cy - r * 0.45}, {cx + r * 0.45, cy}, {cx - r * 0.3, cy + r * 0.45}}),
           art::kWhite);
}

// A palette slot: a pale rounded well that the item's picture sits in; frame 1 (greyed) is dimmer and flat.
void paintPaletteItem(Canvas& c, int frame, const eng::SpriteInfo& s) {
    const bool grayed = frame == 1;
    const double w = s.width - 4.0, h = s.height - 4.0;
    c.roundRect(2, 2, w, h, 8,
                grayed ? Paint(Color::hex(0x4a4458).fade(0.9))
                       : Paint::linear({0, 2}, Color::hex(0xf4f1fb), {0, 2 + h}, Color::hex(0xc9c1dd)));
    c.outline(grayed ? Color::hex(0x2b2340) : art::ui().faceDark, 2);
}

// A background layer's button: a round radio button, lit with a bright centre while its layer is selected; the
// sky's button shows a little sky with a sun in it.
void paintLayerButton(Canvas& c, int frame, const eng::SpriteInfo& s) {
    const double cx = s.width / 2.0, cy = s.height / 2.0, r = s.width / 2.0 - 2;
    art::paintRoundButton(c, cx, cy, r, art::ButtonState::Normal, frame == 1 ? art::ui().good : art::ui().face);
    if (s.name.find("BgColor") != std::string::npos) {
        c.circle(cx, cy, r * 0.62, Paint::linear({0, cy - r}, Color::hex(0x5fb4f0), {0, cy + r}, Color::hex(0xbfe6ff)));
        c.circle(cx + r * 0.2, cy - r * 0.15, r * 0.25, Color::hex(0xffe066));
    } else {
        c.circle(cx, cy, r * 0.45, frame == 1 ? art::kWhite : Color::hex(0x2b2340).fade(0.6));
    }
}

// The remove button beside a picture layer: a red round button with a white cross, grey while the layer is empty.
void paintRemoveLayer(Canvas& c, int frame, const eng::SpriteInfo& s) {
    const double cx = s.width / 2.0, cy = s.height / 2.0, r = s.width / 2.0 - 2;
    art::paintRoundButton(c, cx, cy, r, frame == 1 ? art::ButtonState::Disabled : art::ButtonState::Normal,
                          art::ui().bad);
    const double k = r * 0.4;
    c.line(cx - k, cy - k, cx + k, cy + k, 3, art::kWhite);
    c.line(cx - k, cy + k, cx + k, cy - k, 3, art::kWhite);
}

// The HUD strip along the bottom of the screen: a dark translucent band with a bright top edge.
void paintHud(Canvas& c, int, const eng::SpriteInfo& s) {
    c.rect(
        0, 8, s.width, s.height - 8,
        Paint::linear({0, 8}, Color::hex(0x2b2340).fade(0.88), {0, 1.0 * s.height}, Color::hex(0x16121f).fade(0.92)));
    c.rect(0, 4, s.width, 5, art::ui().faceLight);
}

// The HUD's inner panel, behind the palette.
void paintHudInside(Canvas& c, int, const eng::SpriteInfo& s) {
    art::paintPanel(c, 2, 2, s.width - 4, s.height - 4, Color::hex(0x3b3158).fade(0.9), art::ui().face);
}

// A new-level button: a landscape card of the level's size, wider for a larger level, with its name.
void paintSizeButton(Canvas& c, const eng::SpriteInfo& s, const char* name, double share) {
    art::paintButton(c, 8, 8, s.width - 16, s.height - 20, art::ButtonState::Normal, art::ui().face);
    const double w = (s.width - 48) * share, x = (s.width - w) / 2, y = 26, h = 88;
    c.roundRect(x, y, w, h, 8, Paint::linear({0, y}, Color::hex(0x9ad8f6), {0, y + h}, Color::hex(0xd8f0fb)));
    c.rect(x, y + h - 18, w, 18, Color::hex(0x6fbf4a));
    c.rect(x, y + h - 8, w, 8, Color::hex(0x7a4f2a));
    caption(c, name, s.width / 2.0, s.height - 48.0, 26, s.width - 40.0);
}
void paintSmall(Canvas& c, int, const eng::SpriteInfo& s) {
    paintSizeButton(c, s, "SMALL", 0.4);
}
void paintMedium(Canvas& c, int, const eng::SpriteInfo& s) {
    paintSizeButton(c, s, "MEDIUM", 0.7);
}
void paintLarge(Canvas& c, int, const eng::SpriteInfo& s) {
    paintSizeButton(c, s, "LARGE", 1);
}

} // namespace

void paintEditorCaption(art::Canvas& c, const std::string& text, double cx, double cy, double height, double maxWidth) {
    art::LetterStyle style;
    style.height = height;
    style.stroke = height / 5;
    style.fill = art::kWhite;
    style.outlineWidth = 2;
    const double w = art::lettersWidth(text, style);
    if (w > maxWidth) {
        style.height = height * maxWidth / w;
        style.stroke = style.height / 5;
    }
    art::paintLettersCentred(c, text, cx, cy, style);
}

void registerEditorArt() {
    art::registerPainter("sprBtnLE_Playtest", paintPlaytest);
    art::registerPainter("sprBtnLE_Settings", paintSettings);
    art::registerPainter("sprBtnLE_Help", paintHelp);
    art::registerPainter("sprBtnLE_Grid", paintGrid);
    art::registerPainter("sprBtnLE_SaveLevel", paintSaveLevel);
    art::registerPainter("sprBtnLE_Tab", paintTab);
    art::registerPainter("sprBtnLE_Arrow", paintArrow);
    art::registerPainter("sprBtnLE_PaletteItem", paintPaletteItem);
    art::registerPainter("sprBtnLE_B_Item", paintPaletteItem);
    art::registerPainter("sprBtnLE_B_BgColor", paintLayerButton);
    art::registerPainter("sprBtnLE_B_Layer", paintLayerButton);
    art::registerPainter("sprBtnLE_B_RemoveBG", paintRemoveLayer);
    art::registerPainter("sprLE_HUD", paintHud);
    art::registerPainter("sprLE_HUDInside", paintHudInside);
    art::registerPainter("sprBtnLE_Small", paintSmall);
    art::registerPainter("sprBtnLE_Medium", paintMedium);
    art::registerPainter("sprBtnLE_Large", paintLarge);
    registerEditorBackgroundArt();
}
