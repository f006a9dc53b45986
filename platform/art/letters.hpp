#pragma once
// Letters painted into pictures: captions such as "LOCKED" or "TOTAL TIME", the digit font, signs and labels.
// The letters are strokes on a grid four units wide and six high (capitals, digits and common punctuation;
// small letters are drawn as capitals), drawn as thick round lines, so they scale to any size and match the
// rounded style of the rest of the art.
#include <string_view>

#include "platform/art/canvas.hpp"

namespace art {

struct LetterStyle {
    double height = 24;      // cap height in pixels
    double stroke = 4;       // line thickness
    Paint fill = kWhite;     // a gradient is laid over the whole text
    Color outline = Color::hex(0x1a1028);
    double outlineWidth = 2; // 0: none
    double spacing = 2;      // pixels between letters
    double aspect = 1;       // width of the letters against their height: below 1 condensed
};

// Paints text with the top left corner of its first letter's box at (x, y). "#" starts a new line.
// Returns the width of the widest line in pixels.
double paintLetters(Canvas& canvas, std::string_view text, double x, double y, const LetterStyle& style);
// Centred on (cx, cy).
double paintLettersCentred(Canvas& canvas, std::string_view text, double cx, double cy, const LetterStyle& style);
// The width paintLetters would take, without painting.
double lettersWidth(std::string_view text, const LetterStyle& style);
// Whether the letter set has a shape for a character (the others paint as a small box).
bool hasLetter(char c);

// The lettering of running text (dialogs, lists, labels) in a font of `size` pixels: a line of it is
// size * 1.25 high, and both the window and the headless engine measure text with it.
LetterStyle textStyle(double size, bool bold);
double textLineHeight(double size);

} // namespace art
