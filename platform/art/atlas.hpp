#pragma once
// Packs painted pictures into a few large pages, so that a frame's thousands of sprites are drawn from a
// handful of textures. Each picture gets a border that repeats its edge pixels (tiles scaled or placed at
// fractions of a pixel show no seams) and the colour of its transparent pixels is bled from their painted
// neighbours (no dark fringes when it is filtered). Every page holds a small white square, so that plain
// shapes can be drawn from the same texture as the sprites.
#include <vector>

#include "platform/art/canvas.hpp"

namespace art {

struct AtlasRect {
    int page = -1;
    int x = 0, y = 0, w = 0, h = 0;
};

struct Atlas {
    std::vector<Canvas> pages;
    std::vector<AtlasRect> rects; // one per packed picture, in the order given
    AtlasRect white;              // the white square on each page (same place on every page)
};

// Where pictures of the given sizes go on pages of pageSize x pageSize; a picture larger than a page gets a page
// of its own size. Empty pictures (0 x 0) get a rect with page -1. The layout depends on the sizes only, so the
// pages can be made one at a time, each from the pictures that lie on it.
struct PictureSize {
    int w = 0, h = 0;
};
struct AtlasLayout {
    std::vector<PictureSize> pages;
    std::vector<AtlasRect> rects; // one per picture, in the order given
    AtlasRect white;
};
AtlasLayout layoutAtlas(const std::vector<PictureSize>& sizes, int pageSize = 2048);
// A page of the layout with nothing on it but the white square; or a band of its rows from `top`.
Canvas blankPage(const AtlasLayout& layout, int page);
Canvas blankRows(const AtlasLayout& layout, int page, int top, int rows);
// Copies a picture into its rect on a page with the border that repeats its edge pixels; into a band of the page's
// rows from `top`, only what falls on the band.
void placePicture(Canvas& rows, const Canvas& picture, const AtlasRect& rect, int top = 0);

// Packs the pictures into pages (see layoutAtlas), their transparent pixels bled.
Atlas packAtlas(const std::vector<const Canvas*>& pictures, int pageSize = 2048);

// Sets the colour of fully transparent pixels to the average of their painted neighbours, a few pixels deep.
void bleedColors(Canvas& c, int passes = 2);

} // namespace art
