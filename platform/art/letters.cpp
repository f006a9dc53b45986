/*
 * Stroke text is parsed once, on first use, into polylines on a small grid, and everything else
 * looks its shapes up there. Measuring and painting share the same advance and line split, so a
 * measured width matches what gets painted. A call to paint gathers the strokes of its whole text
 * into one path and fills that once, either straight on the canvas or on a cropped layer when an
 * outline is wanted. Centring is done by measuring each line and painting it separately.
 */
#include "platform/art/letters.hpp"

#include <algorithm>
#include <array>
#include <cmath>
#include <sstream>
#include <string>
#include <vector>

namespace art {

namespace {

// Strokes per character: "|" separates strokes, points are "x,y" on the 4 x 6 grid (y down). A stroke of one
// short step is a dot.
struct GlyphSource {
    // Index into the parsed table, so it must stay below 128. Letters are listed as capitals
    // because glyphFor folds small ones before the lookup.
    char c;
    const char* strokes;
};

constexpr GlyphSource kGlyphs[] = {
    {'0', "2,0 3.4,0.5 4,2 4,4 3.4,5.5 2,6 0.6,5.5 0,4 0,2 0.6,0.5 2,0"},
    {'1', "0.8,1.2 2,0 2,6|0.8,6 3.2,6"},
    {'2', "0,1.2 1,0.1 3,0.1 4,1.2 4,2.4 0,6 4,6"},
    {'3', "0,0.6 1,0 3,0 4,1 4,2 3,2.9 1.6,2.9|3,2.9 4,3.9 4,5 3,6 1,6 0,5.4"},
    {'4', "3,6 3,0 0,4.2 4,4.2"},
    {'5', "4,0 0.6,0 0.2,2.8 2.6,2.6 4,3.6 4,5 3,6 1,6 0,5.4"},
    {'6', "3.6,0.4 2.4,0 1.2,0.4 0,2 0,4.6 1,6 3,6 4,5 4,3.8 3,3 1,3 0,3.9"},
    {'7', "0,0 4,0 1.4,6"},
    {'8', "2,2.9 0.8,2.5 0.3,1.5 1,0.1 3,0.1 3.7,1.5 3.2,2.5 2,2.9 0.6,3.5 0,4.6 1,5.9 3,5.9 4,4.6 3.4,3.5 2,2.9"},
    {'9', "0.4,5.6 1.6,6 2.8,5.6 4,4 4,1.4 3,0 1,0 0,1 0,2.2 1,3 3,3 4,2.1"},
    {':', "2,1.5 2,1.6|2,4.6 2,4.7"},
    {'A', "0,6 2,0 4,6|0.7,4 3.3,4"},
    {'B', "0,6 0,0 2.8,0 3.8,0.8 3.8,2.2 2.8,3 0,3|2.8,3 4,3.8 4,5.2 3,6 0,6"},
    {'C', "4,1 3,0 1,0 0,1.5 0,4.5 1,6 3,6 4,5"},
    {'D', "0,0 0,6 2.4,6 4,4.5 4,1.5 2.4,0 0,0"},
    {'E', "4,0 0,0 0,6 4,6|0,3 3,3"},
    {'F', "4,0 0,0 0,6|0,3 3,3"},
    {'G', "4,1 3,0 1,0 0,1.5 0,4.5 1,6 3,6 4,5 4,3.4 2.3,3.4"},
    {'H', "0,0 0,6|4,0 4,6|0,3 4,3"},
    {'I', "1,0 3,0|2,0 2,6|1,6 3,6"},
    {'J', "4,0 4,4.8 3,6 1,6 0,4.8"},
    {'K', "0,0 0,6|4,0 0,3.6|1.3,2.6 4,6"},
    {'L', "0,0 0,6 4,6"},
    {'M', "0,6 0,0 2,3.4 4,0 4,6"},
    {'N', "0,6 0,0 4,6 4,0"},
    {'O', "2,0 3.4,0.5 4,2 4,4 3.4,5.5 2,6 0.6,5.5 0,4 0,2 0.6,0.5 2,0"},
    {'P', "0,6 0,0 3,0 4,1 4,2 3,3 0,3"},
    {'Q', "2,0 3.4,0.5 4,2 4,4 3.4,5.5 2,6 0.6,5.5 0,4 0,2 0.6,0.5 2,0|2.6,4.4 4,6.2"},
    {'R', "0,6 0,0 3,0 4,1 4,2 3,3 0,3|2,3 4,6"},
    {'S', "4,1 3,0 1,0 0,1 0,2 1,3 3,3 4,4 4,5 3,6 1,6 0,5"},
    {'T', "0,0 4,0|2,0 2,6"},
    {'U', "0,0 0,4.8 1,6 3,6 4,4.8 4,0"},
    {'V', "0,0 2,6 4,0"},
    {'W', "0,0 1,6 2,2.4 3,6 4,0"},
    {'X', "0,0 4,6|4,0 0,6"},
    {'Y', "0,0 2,3 4,0|2,3 2,6"},
    {'Z', "0,0 4,0 0,6 4,6"},
    {'!', "2,0 2,4|2,5.8 2,5.9"},
    {'?', "0,1 1,0 3,0 4,1 4,2 2,3.3 2,4.2|2,5.8 2,5.9"},
    {'.', "2,5.8 2,5.9"},
    {',', "2.2,5.5 1.6,6.8"},
    {'-', "1,3.4 3,3.4"},
    {'+', "0.5,3.4 3.5,3.4|2,1.9 2,4.9"},
    {'/', "3.6,0 0.4,6"},
    {'\'', "2,0 2,1.6"},
    {'"', "1.3,0 1.3,1.6|2.7,0 2.7,1.6"},
    {'(', "2.8,0 1.6,1.5 1.2,3 1.6,4.5 2.8,6"},
    {')', "1.2,0 2.4,1.5 2.8,3 2.4,4.5 1.2,6"},
    {'%', "0.5,0.5 0.5,1|3.5,0 0.5,6|3.5,5 3.5,5.5"},
    {'=', "0.6,2.4 3.4,2.4|0.6,4.4 3.4,4.4"},
    {'*', "2,1 2,5|0.4,2 3.6,4|0.4,4 3.6,2"},
    {'&', "4,6 1,2 1,0.8 2,0 3,0.8 3,1.8 0,4 0,5.2 1,6 2.4,6 4,3.8"},
    {'<', "3.4,1.4 0.6,3.4 3.4,5.4"},
    {'>', "0.6,1.4 3.4,3.4 0.6,5.4"},
    {';', "2,1.5 2,1.6|2.2,4.6 1.6,5.9"},
    {'_', "0,6 4,6"},
    {'[', "2.8,0 1.4,0 1.4,6 2.8,6"},
    {']', "1.2,0 2.6,0 2.6,6 1.2,6"},
};

// Parsed form of one character, in grid units. An empty stroke list marks a character without a
// shape; minX and maxX bound its points and give its proportional width.
struct Glyph {
    std::vector<std::vector<Point>> strokes;
    double minX = 0, maxX = 0;
};

const std::array<Glyph, 128>& glyphs() {
    // A function-local static, so parsing runs on the first call and the pointers glyphFor hands
    // out stay valid afterwards.
    static const std::array<Glyph, 128> table = [] {
        std::array<Glyph, 128> t{};
        for (const GlyphSource& src : kGlyphs) {
            Glyph g;
            std::string all = src.strokes;
            std::stringstream strokes(all);
            std::string stroke;
            // The bounds start inside out, so the first point sets both. The digit 1 ends up with
            // 0.8 and 3.2.
            g.minX = 1e9, g.maxX = -1e9;
            while (std::getline(strokes, stroke, '|')) {
                std::vector<Point> pts;
                std::stringstream ps(stroke);
                std::string pair;
                while (ps >> pair) {
                    auto comma = pair.find(',');
                    Point p{std::stod(pair.substr(0, comma)), std::stod(pair.substr(comma + 1))};
                    g.minX = std::min(g.minX, p.x), g.maxX = std::max(g.maxX, p.x);
                    pts.push_back(p);
                }
                g.strokes.push_back(std::move(pts));
            }
            t[static_cast<unsigned char>(src.c)] = std::move(g);
        }
        return t;
    }();
    return table;
}

// Null means no shape, and that includes the space, which callers must test for themselves. The
// cast to unsigned comes before the range check because a plain char may be negative, as the bytes
// of accented text often are.
const Glyph* glyphFor(char c) {
    if (c >= 'a' && c <= 'z') c = static_cast<char>(c - 'a' + 'A');
    unsigned char u = static_cast<unsigned char>(c);
    if (u >= 128) return nullptr;
    const Glyph& g = glyphs()[u];
    return g.strokes.empty() ? nullptr : &g;
}

// Pixels per grid unit downwards; unitWidth is the same across, narrowed by aspect. Height 24
// gives 4 pixels per unit.
double unitScale(const LetterStyle& s) { return s.height / 6.0; }
double unitWidth(const LetterStyle& s) { return s.height / 6.0 * s.aspect; }

// Width of one letter's ink in pixels, strokes' round ends included.
double advanceOf(char c, const LetterStyle& s) {
    double u = unitWidth(s);
    // A space has no ink, so no stroke thickness is added to it.
    if (c == ' ') return 2.2 * u;
    const Glyph* g = glyphFor(c);
    if (!g) return 3 * u + s.stroke;
    // With the default style the digit 1 spans 2.4 units of 4 pixels plus a stroke of 4, 13.6 in
    // all. A full stop has no span and takes just the stroke.
    return (g->maxX - g->minX) * u + s.stroke;
}

double lineWidth(std::string_view line, const LetterStyle& s) {
    double w = 0;
    // Spacing goes between letters and not after the last one, so centred lines are not pushed to
    // the left. "AB" in the default style is 20 + 2 + 20 = 42.
    for (std::size_t i = 0; i < line.size(); ++i) w += advanceOf(line[i], s) + (i + 1 < line.size() ? s.spacing : 0);
    return w;
}

// The views point into the caller's text, which must outlive them. Empty lines are kept: "A##B"
// gives three lines, and empty text gives one.
std::vector<std::string_view> splitLines(std::string_view text) {
    std::vector<std::string_view> lines;
    std::size_t start = 0;
    // Runs one past the end so that the last line, which has no "#" after it, is stored too.
    for (std::size_t i = 0; i <= text.size(); ++i)
        if (i == text.size() || text[i] == '#') {
            lines.push_back(text.substr(start, i - start));
            start = i + 1;
        }
    return lines;
}

// Distance from the top of one line to the top of the next: 24 * 1.45 + 4 = 38.8 in the default
// style.
double lineStep(const LetterStyle& s) { return s.height * 1.45 + s.stroke; }

} // namespace

bool hasLetter(char c) { return c == ' ' || glyphFor(c) != nullptr; }

LetterStyle textStyle(double size, bool bold) {
    LetterStyle st;
    st.height = size * 0.62;
    // The floor of 1.5 pixels takes over for regular text below size 15, where a tenth of the size
    // would get too thin.
    st.stroke = std::max(1.5, size * (bold ? 0.13 : 0.1));
    st.spacing = size * 0.08;
    st.aspect = 0.85; // a little condensed, so that a line of running text is about as long as its count of
                      // letters times 0.55 of the size, which the game's panels are laid out for
    st.outlineWidth = 0;
    st.fill = kWhite;
    return st;
}

// Not the step that "#" takes inside paintLetters: at size 20 this is 25 pixels, while lineStep
// for the regular style is about 20.
double textLineHeight(double size) { return size * 1.25; }

double lettersWidth(std::string_view text, const LetterStyle& style) {
    double w = 0;
    for (std::string_view line : splitLines(text)) w = std::max(w, lineWidth(line, style));
    return w;
}

double paintLetters(Canvas& canvas, std::string_view text, double x, double y, const LetterStyle& style) {
    double u = unitScale(style), ux = unitWidth(style), half = style.stroke / 2;
    Path ink;
    double widest = 0, ly = y;
    for (std::string_view line : splitLines(text)) {
        double pen = x;
        for (char c : line) {
            const Glyph* g = glyphFor(c);
            if (g) {
                for (const auto& stroke : g->strokes) {
                    std::vector<Point> pts;
                    // Subtracting minX drops the empty grid columns left of the letter, and half a
                    // stroke is added because the points are the middle of a thick line. The ink's
                    // left edge thus falls on the pen.
                    for (Point p : stroke) pts.push_back({pen + half + (p.x - g->minX) * ux, ly + half + p.y * u});
                    ink.polyline(pts, style.stroke);
                }
            } else if (c != ' ') {
                ink.roundRect(pen, ly + half + 2 * u, 3 * ux + style.stroke, 4 * u, style.stroke / 2);
            }
            pen += advanceOf(c, style) + style.spacing;
        }
        // Measured anew instead of taken from the pen, which has the spacing after the last letter
        // in it.
        widest = std::max(widest, lineWidth(line, style));
        ly += lineStep(style);
    }
    if (style.outlineWidth <= 0) {
        canvas.fill(ink, style.fill);
        return widest;
    }
    // The letters get their outline on a layer of their own, so that the outline never runs around what the
    // canvas held before. The layer covers only the letters (and their outline), not the whole canvas.
    double l = 1e30, t = 1e30, r = -1e30, b = -1e30;
    for (const auto& contour : ink.contours())
        for (Point p : contour) {
            // Bounds are taken after the canvas's transform, in its pixels, since the layer is cut
            // out in those pixels.
            Point q = canvas.transform.apply(p);
            l = std::min(l, q.x), t = std::min(t, q.y), r = std::max(r, q.x), b = std::max(b, q.y);
        }
    int margin = static_cast<int>(std::ceil(style.outlineWidth)) + 2;
    int lx = std::max(0, static_cast<int>(std::floor(l)) - margin), ty = std::max(0, static_cast<int>(std::floor(t)) - margin);
    int rx = std::min(canvas.width(), static_cast<int>(std::ceil(r)) + margin);
    int by = std::min(canvas.height(), static_cast<int>(std::ceil(b)) + margin);
    // Text lying wholly off the canvas needs no layer, but its width is still reported.
    if (rx <= lx || by <= ty) return widest;
    Canvas layer(rx - lx, by - ty);
    // Shifts the ink by the layer's corner; drawing the layer at (lx, ty) undoes the shift.
    layer.transform = canvas.transform.then(Affine::translate(-lx, -ty));
    layer.fill(ink, style.fill);
    layer.outline(style.outline, style.outlineWidth);
    canvas.draw(layer, lx, ty);
    return widest;
}

double paintLettersCentred(Canvas& canvas, std::string_view text, double cx, double cy, const LetterStyle& style) {
    auto lines = splitLines(text);
    // One letter height plus the steps between lines. Two lines in the default style make 28 +
    // 38.8 = 66.8, so painting starts 33.4 above cy.
    double h = style.height + style.stroke + (static_cast<double>(lines.size()) - 1) * lineStep(style);
    double total = 0;
    double ly = cy - h / 2;
    for (std::string_view line : lines) {
        double w = lineWidth(line, style);
        total = std::max(total, w);
        std::string one(line);
        paintLetters(canvas, one, cx - w / 2, ly, style);
        ly += lineStep(style);
    }
    return total;
}

} // namespace art
