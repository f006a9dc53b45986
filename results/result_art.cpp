// The pictures of the result screens and their buttons, in the house style: rounded panels with a gold rim,
// round buttons with a lip, medals with a star.
#include <algorithm>
#include <cmath>

#include "platform/art/letters.hpp"
#include "platform/art/painter.hpp"
#include "platform/art/shapes.hpp"
#include "results/result_art.hpp"

namespace {

using art::Canvas;
using art::Color;

double radiusOf(const eng::SpriteInfo& s) { return std::min(s.width, s.height) / 2.0 - 4; }

// The panel at a given size (1 full): a dark slab with a gold rim and a band under the title.
void paintPanelAt(Canvas& c, const eng::SpriteInfo& s, double scale) {
    const art::UiColors& ui = art::ui();
    const double w = s.width * scale, h = s.height * scale;
    const double left = s.xorigin - w / 2, top = s.yorigin - h / 2;
    art::paintPanel(c, left + 4, top + 4, w - 8, h - 8, art::darken(ui.panel, 0.45), ui.gold);
    if (scale < 0.6) return;
    // The headline band with its stars, above the medal.
    c.roundRect(left + 40, top + 22, w - 80, 34, 14, art::darken(ui.panel, 0.7).withAlpha(0.8));
    for (double sx : {left + 60, left + w - 60})
        c.fill(art::Path().star(sx, top + 39, 12, 5, 5, -90), art::lighten(ui.gold, 0.2));
    art::LetterStyle style;
    style.height = 18 * scale;
    style.stroke = 4;
    style.fill = ui.gold;
    art::paintLettersCentred(c, "LEVEL COMPLETE", s.xorigin, top + 39, style);
    // The text area under the medal.
    c.roundRect(left + 60, s.yorigin - 14, w - 120, 96 * scale, 12, art::darken(ui.panel, 0.65).withAlpha(0.7));
}

void paintScreenWin(Canvas& c, int, const eng::SpriteInfo& s) { paintPanelAt(c, s, 1); }

// The panel grows from the centre, a little past its size on the last frame but one.
void paintScreenWinAppear(Canvas& c, int frame, const eng::SpriteInfo& s) {
    static const double kScale[] = {0.1, 0.25, 0.45, 0.65, 0.85, 1.04, 1.0};
    paintPanelAt(c, s, kScale[std::clamp(frame, 0, 6)]);
}

// Bronze, silver and gold: a round medal on a ribbon, with one, two or three stars.
void paintTrophies(Canvas& c, int frame, const eng::SpriteInfo& s) {
    const art::UiColors& ui = art::ui();
    const Color metals[] = {ui.bronze, ui.silver, ui.gold};
    const int medal = std::clamp(frame, 0, 2);
    const Color metal = metals[medal];
    const double cx = s.width / 2.0, cy = s.height * 0.6, r = s.height * 0.3;
    c.fill(art::Path().polygon({{cx - 30, 4}, {cx - 10, 4}, {cx + 4, cy - r}, {cx - 14, cy - r}}),
           Color::hex(0xc8303a));
    c.fill(art::Path().polygon({{cx + 10, 4}, {cx + 30, 4}, {cx + 14, cy - r}, {cx - 4, cy - r}}),
           Color::hex(0x2f5fb8));
    c.circle(cx, cy, r, art::darken(metal, 0.3));
    c.fill(art::Path().circle(cx, cy, r - 5),
           art::Paint::linear({0, cy - r}, art::lighten(metal, 0.35), {0, cy + r}, art::darken(metal, 0.15)));
    const int stars = medal + 1;
    for (int i = 0; i < stars; ++i) {
        const double sx = cx + (i - (stars - 1) / 2.0) * r * 0.55;
        art::paintStar(c, sx, cy, r * (stars == 1 ? 0.5 : 0.3), art::lighten(metal, 0.55));
    }
    art::finish(c, art::palette(art::Theme::Menu));
}

// The custom levels' victory icons: a cup, a star, a heart.
void paintWinIconsCustom(Canvas& c, int frame, const eng::SpriteInfo& s) {
    const art::UiColors& ui = art::ui();
    const double cx = s.width / 2.0, cy = s.height / 2.0, r = s.height * 0.38;
    switch (((frame % 3) + 3) % 3) {
    case 0:
        c.fill(art::Path().polygon({{cx - r, cy - r}, {cx + r, cy - r}, {cx + r * 0.6, cy + r * 0.2},
                                    {cx - r * 0.6, cy + r * 0.2}}),
               art::Paint::linear({0, cy - r}, art::lighten(ui.gold, 0.3), {0, cy}, ui.gold));
        c.rect(cx - 6, cy + r * 0.2, 12, r * 0.5, ui.gold);
        c.roundRect(cx - r * 0.6, cy + r * 0.7, r * 1.2, 12, 4, art::darken(ui.gold, 0.3));
        break;
    case 1: art::paintStar(c, cx, cy, r, ui.gold); break;
    default:
        c.circle(cx - r * 0.45, cy - r * 0.25, r * 0.5, Color::hex(0xe0404e));
        c.circle(cx + r * 0.45, cy - r * 0.25, r * 0.5, Color::hex(0xe0404e));
        c.fill(art::Path().polygon({{cx - r * 0.93, cy - r * 0.1}, {cx + r * 0.93, cy - r * 0.1}, {cx, cy + r}}),
               Color::hex(0xe0404e));
        break;
    }
    art::finish(c, art::palette(art::Theme::Menu));
}

// Retry: a round button with a curved arrow running back round.
void paintBtnRetry(Canvas& c, int, const eng::SpriteInfo& s) {
    const double r = radiusOf(s), cx = s.xorigin, cy = s.yorigin;
    art::paintRoundButton(c, cx, cy, r, art::ButtonState::Normal, art::ui().face);
    const Color icon = art::ui().text;
    for (int i = 0; i < 10; ++i) {
        const double a0 = (-40 + i * 27) * M_PI / 180, a1 = (-40 + (i + 1) * 27) * M_PI / 180;
        c.line(cx + std::cos(a0) * r * 0.45, cy + std::sin(a0) * r * 0.45, cx + std::cos(a1) * r * 0.45,
               cy + std::sin(a1) * r * 0.45, r * 0.14, icon);
    }
    const double tipX = cx + std::cos(-40 * M_PI / 180) * r * 0.45, tipY = cy + std::sin(-40 * M_PI / 180) * r * 0.45;
    c.fill(art::Path().polygon({{tipX - r * 0.25, tipY - r * 0.05}, {tipX + r * 0.2, tipY - r * 0.2},
                                {tipX + r * 0.05, tipY + r * 0.25}}),
           icon);
}

// Next: a round button with a double arrow.
void paintBtnNextLevel(Canvas& c, int, const eng::SpriteInfo& s) {
    const double r = radiusOf(s), cx = s.xorigin, cy = s.yorigin;
    art::paintRoundButton(c, cx, cy, r, art::ButtonState::Normal, art::ui().good);
    const Color icon = art::ui().text;
    for (double dx : {-r * 0.3, r * 0.12})
        c.fill(art::Path().polygon({{cx + dx - r * 0.12, cy - r * 0.4}, {cx + dx + r * 0.3, cy},
                                    {cx + dx - r * 0.12, cy + r * 0.4}}),
               icon);
}

// The badge under a key hint's letter: a small light round button.
void paintBtnPlain(Canvas& c, int, const eng::SpriteInfo& s) {
    art::paintRoundButton(c, s.xorigin, s.yorigin, radiusOf(s), art::ButtonState::Normal, art::kWhite);
}

} // namespace

void registerResultArt() {
    art::registerPainter("sprScreenWin", paintScreenWin);
    art::registerPainter("sprScreenWinAppear", paintScreenWinAppear);
    art::registerPainter("sprTrophies1", paintTrophies);
    art::registerPainter("sprWinIconsCustom", paintWinIconsCustom);
    art::registerPainter("sprBtnRetry", paintBtnRetry);
    art::registerPainter("sprBtnNextLevel", paintBtnNextLevel);
    art::registerPainter("sprBtnPlain", paintBtnPlain);
}
