// The leaderboard's pictures: a button with a podium, the panel's top with its gold rim, the list's light middle
// and rounded bottom, the title plate, and round arrow and close buttons in the menus' button colours.
#include "platform/art/letters.hpp"
#include "platform/art/painter.hpp"
#include "platform/art/shapes.hpp"
#include "results/leaderboard.hpp"
#include "results/list_panel.hpp"

namespace {

using art::Canvas;
using art::Color;
using eng::SpriteInfo;

const Color kInk = Color::hex(0x1a1028);

// A podium of three steps with a star over the first place, and the word under it.
void paintButton(Canvas& c, int, const SpriteInfo& s) {
    art::paintButton(c, 4, 4, s.width - 8, s.height - 10, art::ButtonState::Normal, art::ui().face);
    const double base = s.height - 20;
    c.rect(18, base - 16, 15, 16, art::ui().silver);
    c.rect(33, base - 28, 15, 28, art::ui().gold);
    c.rect(48, base - 10, 15, 10, art::ui().bronze);
    art::paintStar(c, 40.5, base - 38, 7, art::ui().gold);
    paintListCaption(c, "BEST RUNS", 130, s.height / 2.0 - 2, 14);
    c.outline(kInk, 2);
}

void paintTop(Canvas& c, int, const SpriteInfo& s) {
    c.roundRect(0, 0, s.width, s.height + 12, 14, art::ui().gold);
    c.roundRect(5, 5, s.width - 10, s.height + 8, 10, art::ui().panel);
}

void paintMiddle(Canvas& c, int, const SpriteInfo& s) {
    c.rect(0, 0, s.width, s.height, art::ui().gold);
    c.rect(5, 0, s.width - 10, s.height, Color::hex(0xf6f1e6));
}

void paintBottom(Canvas& c, int, const SpriteInfo& s) {
    c.roundRect(0, -14, s.width, s.height + 14, 14, art::ui().gold);
    c.roundRect(5, -14, s.width - 10, s.height + 9, 10, Color::hex(0xf6f1e6));
}

void paintTitle(Canvas& c, int, const SpriteInfo& s) {
    art::paintPanel(c, 4, 2, s.width - 8, s.height - 4, art::ui().panel, art::ui().face);
    paintListCaption(c, "SPEEDRUN LEADERBOARD", s.width / 2.0, s.height / 2.0, 16, s.width - 32.0);
}

void paintRow(Canvas& c, int, const SpriteInfo&) { c.setPixel(0, 0, Color::hex(0xffffff, 0)); }

void paintScrollUp(Canvas& c, int, const SpriteInfo& s) { paintListButton(c, s, ListButtonMark::Up); }
void paintScrollDown(Canvas& c, int, const SpriteInfo& s) { paintListButton(c, s, ListButtonMark::Down); }
void paintClose(Canvas& c, int, const SpriteInfo& s) { paintListButton(c, s, ListButtonMark::Close); }

} // namespace

void registerLeaderboardArt() {
    art::registerPainter("sprBtnLeaderboard1", paintButton);
    art::registerPainter("sprLeaderboardSpeedrunnerTop", paintTop);
    art::registerPainter("sprLoadLevelBgMid", paintMiddle);
    art::registerPainter("sprLoadLevelBgBottom", paintBottom);
    art::registerPainter("sprTextLeaderboardSpeedrunner", paintTitle);
    art::registerPainter("sprLeaderboardRow", paintRow);
    art::registerPainter("sprLeaderboardScrollUp", paintScrollUp);
    art::registerPainter("sprLeaderboardScrollDown", paintScrollDown);
    art::registerPainter("sprLeaderboardClose", paintClose);
}
