#pragma once
// Where the game's picture sits in the window: as large as fits with its shape kept, centred, with bars on
// the sides or above and below. A scale within 1 % of a whole number is rounded to it, so that a window of
// nearly twice the size is sharp rather than a blur of almost-doubled pixels. Plain arithmetic, tested alone.
#include <algorithm>
#include <cmath>

namespace desktop {

struct Letterbox {
    int x = 0, y = 0, w = 1, h = 1; // the picture's rectangle in window pixels
    double scale = 1;
    bool integral = true;            // drawn with sharp pixels

    // A window position in the picture's pixels (the port of the view); may lie outside the picture.
    double toPictureX(double wx) const { return (wx - x) / scale; }
    double toPictureY(double wy) const { return (wy - y) / scale; }
    double toWindowX(double px) const { return x + px * scale; }
    double toWindowY(double py) const { return y + py * scale; }
};

inline Letterbox fitPicture(int windowW, int windowH, int pictureW, int pictureH) {
    Letterbox box;
    if (windowW <= 0 || windowH <= 0 || pictureW <= 0 || pictureH <= 0) return box;
    double s = std::min(static_cast<double>(windowW) / pictureW, static_cast<double>(windowH) / pictureH);
    double whole = std::round(s);
    if (whole >= 1 && std::fabs(s - whole) <= 0.01 * whole && whole * pictureW <= windowW + 1 &&
        whole * pictureH <= windowH + 1)
        s = whole;
    box.scale = s;
    box.integral = std::fabs(s - std::round(s)) < 1e-9 && s >= 1;
    box.w = static_cast<int>(std::lround(pictureW * s));
    box.h = static_cast<int>(std::lround(pictureH * s));
    box.x = (windowW - box.w) / 2;
    box.y = (windowH - box.h) / 2;
    return box;
}

} // namespace desktop
