/*
 * Holds the measuring, hit testing and painting that list panels share. The row helpers work on
 * values the caller passes in and keep no state, so a row calls startListRow once and then tests
 * and draws itself each frame. The two paint functions at the end serve the art code.
 */
#include "results/list_panel.hpp"

#include "platform/art/letters.hpp"
#include "platform/art/shapes.hpp"
#include "platform/engine/real.hpp"
#include "state/ids.hpp"

namespace {

const art::Color kInk = art::Color::hex(0x1a1028);

} // namespace

double listTextHeight(eng::World& w, const std::string& text) {
    const int font = w.draw.font();
    // Heights depend on the current font, so it is switched for the measurement and then put back.
    w.draw.setFont(fntDefault);
    const double h = w.draw.textHeight(text.empty() ? "M" : text);
    w.draw.setFont(font);
    return h;
}

void startListRow(eng::Instance& row, double& homeY, double scrollY, double width) {
    homeY = row.y;
    row.y = homeY + scrollY;
    // The scales equal pixels only for a row picture one pixel wide and high.
    row.image_xscale = width;
    row.image_yscale = listTextHeight(row.world(), "M");
}

bool inListWindow(double y, double top, double height) {
    // Only the row's top is tested: with top 184 and height 480, a row at 664 still counts as
    // inside.
    return y >= top - eng::kEpsilon && y <= top + height + eng::kEpsilon;
}

void drawListRow(eng::Draw& d, double x, double y, double width, double h, bool selected, int colour, int border) {
    if (selected) {
        // The fill covers all of the border colour but one line at each end: for y 100 and h 20
        // the border runs from 101 to 120, the fill from 102 to 119.
        d.rectangleColor(x, y + 1, x + width - 1, y + h, border, false);
        d.rectangleColor(x, y + 2, x + width - 1, y + h - 1, colour, false);
    } else {
        d.rectangleColor(x, y, x + width - 1, y + h, colour, false);
    }
}

void paintListCaption(art::Canvas& c, const std::string& text, double cx, double cy, double height, double maxWidth) {
    art::LetterStyle style;
    style.height = height;
    style.stroke = height / 5.5;
    // Measured at the asked size first, then scaled by the ratio. A caption 16 high and 560 wide
    // with a limit of 448 becomes 12.8 high, and its stroke is worked out again from that.
    if (maxWidth > 0 && art::lettersWidth(text, style) > maxWidth) height *= maxWidth / art::lettersWidth(text, style);
    style.height = height;
    style.stroke = height / 5.5;
    style.fill = art::ui().faceLight;
    style.outline = kInk;
    style.outlineWidth = 2.5;
    art::paintLettersCentred(c, text, cx, cy, style);
}

void paintListButton(art::Canvas& c, const eng::SpriteInfo& s, ListButtonMark mark) {
    const double cx = s.width / 2.0, cy = s.height / 2.0;
    art::paintRoundButton(c, cx, cy, s.width / 2.0 - 3, art::ButtonState::Normal, art::ui().face);
    const art::Color white = art::kWhite;
    // The marks have fixed pixel sizes while the disc follows the picture, so a much smaller
    // picture would not hold them.
    switch (mark) {
    case ListButtonMark::Up:
        c.fill(art::Path().polygon({{cx - 9, cy + 5}, {cx + 9, cy + 5}, {cx, cy - 7}}), white);
        break;
    case ListButtonMark::Down:
        c.fill(art::Path().polygon({{cx - 9, cy - 5}, {cx + 9, cy - 5}, {cx, cy + 7}}), white);
        break;
    case ListButtonMark::Close:
        c.line(cx - 7, cy - 7, cx + 7, cy + 7, 4, white);
        c.line(cx - 7, cy + 7, cx + 7, cy - 7, 4, white);
        break;
    }
    c.outline(kInk, 2);
}
