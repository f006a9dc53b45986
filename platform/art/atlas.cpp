/*
 * Sorts picture sizes onto shelves of pages, then paints the pictures into the places found.
 * layoutAtlas() fixes the rects from the sizes; blankRows() and placePicture() then fill a page,
 * whole or band by band, and packAtlas() runs the entire path in memory. A cell of the layout is
 * the picture plus its border and gap, and copyWithBorder() relies on that room, since it does not
 * clip sideways. Bleeding comes before placing, so that the border repeats the bled colours too.
 */
#include "platform/art/atlas.hpp"

#include <algorithm>
#include <numeric>

namespace art {

namespace {

constexpr int kBorder = 1; // repeated edge pixels around each picture
constexpr int kGap = 1;    // empty pixels between neighbours
constexpr int kWhiteSide = 4;  // the white square's side

// A row of cells: its height is set by the cell that opens it, and `used` is the width already
// taken from the left.
struct Shelf {
    int y, height, used;
};

struct PageBuilder {
    int width, height;
    std::vector<Shelf> shelves;
    int bottom = 0;

    // Finds a place for a cell of w x h; false if the page is full.
    bool place(int w, int h, int& x, int& y) {
        // The first shelf with room takes the cell. As layoutAtlas() brings tall pictures first,
        // shelves opened by earlier pictures are high enough for later ones, and just the width
        // left decides.
        for (Shelf& s : shelves)
            if (h <= s.height && s.used + w <= width) {
                x = s.used, y = s.y;
                s.used += w;
                return true;
            }
        if (bottom + h > height || w > width) return false;
        shelves.push_back({bottom, h, w});
        x = 0, y = bottom;
        bottom += h;
        return true;
    }
};

// Only the rows from `top` on that fall on `page` (a band of a whole page) are copied.
void copyWithBorder(Canvas& page, const Canvas& pic, int x, int y, int top) {
    auto& dst = page.pixels();
    const auto& src = pic.pixels();
    const int pw = pic.width(), ph = pic.height();
    // Starts at the band's first row: with y = 10 and top = 12 the copy begins at picture row 2,
    // which lands on band row 0. Row -1 and row ph are the border; the clamp below turns them into
    // the first and last picture rows.
    for (int yy = std::max(-kBorder, top - y); yy < ph + kBorder && y + yy - top < page.height(); ++yy) {
        const Color* row = src.data() + static_cast<std::size_t>(std::clamp(yy, 0, ph - 1)) * pw;
        Color* out = dst.data() + static_cast<std::size_t>(y + yy - top) * page.width() + x;
        std::fill(out - kBorder, out, row[0]);
        std::copy(row, row + pw, out);
        std::fill(out + pw, out + pw + kBorder, row[pw - 1]);
    }
}

} // namespace

void bleedColors(Canvas& c, int passes) {
    auto& px = c.pixels();
    int w = c.width(), h = c.height();
    std::vector<bool> known(px.size());
    for (std::size_t i = 0; i < px.size(); ++i) known[i] = px[i].a > 0;
    // A pass reaches one pixel further out. Pixels filled in it count as known after it ends, so
    // the result does not depend on the scan order.
    for (int pass = 0; pass < passes; ++pass) {
        std::vector<std::size_t> filled;
        for (int y = 0; y < h; ++y)
            for (int x = 0; x < w; ++x) {
                std::size_t i = static_cast<std::size_t>(y) * w + x;
                if (known[i]) continue;
                int r = 0, g = 0, b = 0, n = 0;
                for (int dy = -1; dy <= 1; ++dy)
                    for (int dx = -1; dx <= 1; ++dx) {
                        int nx = x + dx, ny = y + dy;
                        if (nx < 0 || ny < 0 || nx >= w || ny >= h) continue;
                        std::size_t j = static_cast<std::size_t>(ny) * w + nx;
                        if (!known[j]) continue;
                        r += px[j].r, g += px[j].g, b += px[j].b, ++n;
                    }
                if (n == 0) continue;
                // Alpha stays 0: the pixel remains invisible and lends its colour to filtering
                // alone.
                px[i] = {static_cast<std::uint8_t>(r / n), static_cast<std::uint8_t>(g / n), static_cast<std::uint8_t>(b / n), 0};
                filled.push_back(i);
            }
        if (filled.empty()) break;
        for (std::size_t i : filled) known[i] = true;
    }
}

AtlasLayout layoutAtlas(const std::vector<PictureSize>& sizes, int pageSize) {
    AtlasLayout layout;
    layout.rects.resize(sizes.size());
    layout.white = {0, kBorder, kBorder, kWhiteSide, kWhiteSide};
    std::vector<std::size_t> order(sizes.size());
    std::iota(order.begin(), order.end(), 0);
    // Indices are sorted, not sizes, so rects keep the caller's order. The stable sort leaves
    // equal sizes in the order given.
    std::stable_sort(order.begin(), order.end(), [&](std::size_t a, std::size_t b) {
        return sizes[a].h != sizes[b].h ? sizes[a].h > sizes[b].h : sizes[a].w > sizes[b].w;
    });

    std::vector<PageBuilder> builders;
    // The white square's cell is placed while the page is still empty, so it lands at 0, 0 and
    // layout.white holds for the new page as well.
    auto newPage = [&](int w, int h) {
        builders.push_back({w, h, {}, 0});
        int x = 0, y = 0;
        builders.back().place(kWhiteSide + 2 * kBorder + kGap, kWhiteSide + 2 * kBorder + kGap, x, y);
        return static_cast<int>(builders.size()) - 1;
    };
    for (std::size_t i : order) {
        const PictureSize& pic = sizes[i];
        if (pic.w <= 0 || pic.h <= 0) continue;
        // A 16 x 16 picture takes a 19 x 19 cell: border in columns 0 and 17, picture from column
        // 1, column 18 empty.
        int cw = pic.w + 2 * kBorder + kGap, ch = pic.h + 2 * kBorder + kGap;
        int page = -1, x = 0, y = 0;
        if (cw > pageSize || ch > pageSize) {
            // The extra height holds the white square's shelf, with the large picture on a shelf
            // below it.
            page = newPage(std::max(cw, kWhiteSide * 4), ch + kWhiteSide + 2 * kBorder + kGap);
            builders[page].place(cw, ch, x, y);
        } else {
            for (int p = 0; p < static_cast<int>(builders.size()) && page < 0; ++p)
                if (builders[p].width == pageSize && builders[p].place(cw, ch, x, y)) page = p;
            if (page < 0) {
                page = newPage(pageSize, pageSize);
                builders[page].place(cw, ch, x, y);
            }
        }
        layout.rects[i] = {page, x + kBorder, y + kBorder, pic.w, pic.h};
    }
    // A page is only as tall as its shelves need.
    for (const PageBuilder& b : builders)
        layout.pages.push_back({b.width, std::max(b.bottom, kWhiteSide + 2 * kBorder)});
    return layout;
}

Canvas blankRows(const AtlasLayout& layout, int page, int top, int rows) {
    Canvas c(layout.pages[page].w, rows);
    // The white area includes its border, 6 x 6 pixels. A band with top = 4 gets page rows 4 and 5
    // as its rows 0 and 1; one from row 6 on gets none.
    for (int y = top; y < std::min(top + rows, kWhiteSide + 2 * kBorder); ++y)
        for (int x = 0; x < kWhiteSide + 2 * kBorder; ++x)
            c.setPixel(x, y - top, {255, 255, 255, 255});
    return c;
}

Canvas blankPage(const AtlasLayout& layout, int page) { return blankRows(layout, page, 0, layout.pages[page].h); }

void placePicture(Canvas& rows, const Canvas& picture, const AtlasRect& rect, int top) {
    copyWithBorder(rows, picture, rect.x, rect.y, top);
}

Atlas packAtlas(const std::vector<const Canvas*>& pictures, int pageSize) {
    std::vector<PictureSize> sizes;
    for (const Canvas* c : pictures)
        sizes.push_back({c->width(), c->height()});
    AtlasLayout layout = layoutAtlas(sizes, pageSize);
    Atlas atlas;
    atlas.rects = layout.rects;
    atlas.white = layout.white;
    for (int p = 0; p < static_cast<int>(layout.pages.size()); ++p)
        atlas.pages.push_back(blankPage(layout, p));
    for (std::size_t i = 0; i < pictures.size(); ++i) {
        if (layout.rects[i].page < 0) continue;
        // Bleeding writes to the picture, so it works on a copy and the caller's canvas stays
        // unchanged.
        Canvas pic = *pictures[i];
        bleedColors(pic);
        placePicture(atlas.pages[layout.rects[i].page], pic, layout.rects[i]);
    }
    return atlas;
}

} // namespace art
