// The custom-level browser's pictures: the list panel's top with its gold rim (the light middle and rounded bottom
// are the leaderboard's), the title plates, a red delete button with a cross for each row, Play and Edit, the round
// scroll and close buttons, and the start menu's LOAD LEVEL button with a folder.
#include <string>

#include "editor/browser.hpp"
#include "platform/art/letters.hpp"
#include "platform/art/painter.hpp"
#include "platform/art/shapes.hpp"
#include "results/list_panel.hpp"

namespace {

using art::Canvas;
using art::Color;
using eng::SpriteInfo;

const Color kInk = Color::hex(0x1a1028);

void paintTop(Canvas& c, int, const SpriteInfo& s) {
    c.roundRect(0, 0, s.width, s.height + 14, 14, art::ui().gold);
    c.roundRect(5, 5, s.width - 10, s.height + 10, 10, Color::hex(0xf6f1e6));
}

void paintTitle(Canvas& c, int frame, const SpriteInfo& s) {
    art::paintPanel(c, 4, 2, s.width - 8, s.height - 4, art::ui().panel, art::ui().face);
    paintListCaption(c, frame == 0 ? "CUSTOM LEVELS" : "LOAD LEVEL", s.width / 2.0, s.height / 2.0, 18);
}

void paintRow(Canvas& c, int, const SpriteInfo&) { c.setPixel(0, 0, Color::hex(0xffffff, 0)); }

void paintDelete(Canvas& c, int, const SpriteInfo& s) {
    const double cx = s.width / 2.0, cy = s.height / 2.0;
    art::paintRoundButton(c, cx, cy, s.width / 2.0 - 2, art::ButtonState::Normal, Color::hex(0xd9503f));
    c.line(cx - 5, cy - 5, cx + 5, cy + 5, 3, art::kWhite);
    c.line(cx - 5, cy + 5, cx + 5, cy - 5, 3, art::kWhite);
    c.outline(kInk, 1.5);
}

void paintWide(Canvas& c, const SpriteInfo& s, const char* text, Color face) {
    art::paintButton(c, 4, 4, s.width - 8, s.height - 10, art::ButtonState::Normal, face);
    paintListCaption(c, text, s.width / 2.0, s.height / 2.0 - 3, 22);
    c.outline(kInk, 2);
}

void paintPlay(Canvas& c, int, const SpriteInfo& s) { paintWide(c, s, "PLAY", Color::hex(0x4cbb4a)); }
void paintEdit(Canvas& c, int, const SpriteInfo& s) { paintWide(c, s, "EDIT", Color::hex(0xe8a23a)); }

// LOAD LEVEL: an open folder beside the words.
void paintLoadLevel(Canvas& c, int, const SpriteInfo& s) {
    art::paintButton(c, 4, 4, s.width - 8, s.height - 10, art::ButtonState::Normal, art::ui().face);
    const double fx = 22, fy = 18;
    c.roundRect(fx, fy, 16, 8, 3, Color::hex(0x3b3158));
    c.roundRect(fx, fy + 5, 34, 22, 3, Color::hex(0x5b4f88));
    paintListCaption(c, "LOAD LEVEL", s.width / 2.0 + 20, s.height / 2.0 - 3, 20);
    c.outline(kInk, 2);
}

void paintScrollUp(Canvas& c, int, const SpriteInfo& s) { paintListButton(c, s, ListButtonMark::Up); }
void paintScrollDown(Canvas& c, int, const SpriteInfo& s) { paintListButton(c, s, ListButtonMark::Down); }
void paintClose(Canvas& c, int, const SpriteInfo& s) { paintListButton(c, s, ListButtonMark::Close); }

} // namespace

void registerBrowserArt() {
    art::registerPainter("sprCustomLevelsTop", paintTop);
    art::registerPainter("sprCustomLevelsTitle", paintTitle);
    art::registerPainter("sprCustomLevelsRow", paintRow);
    art::registerPainter("sprCustomLevelsDelete", paintDelete);
    art::registerPainter("sprBtnPlayCustomLevels", paintPlay);
    art::registerPainter("sprBtnEditCustomLevels", paintEdit);
    art::registerPainter("sprCustomLevelsScrollUp", paintScrollUp);
    art::registerPainter("sprCustomLevelsScrollDown", paintScrollDown);
    art::registerPainter("sprCustomLevelsClose", paintClose);
    art::registerPainter("sprBtnLE_LoadLevelEditor", paintLoadLevel);
}
