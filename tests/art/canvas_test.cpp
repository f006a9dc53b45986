// The painter's canvas: shapes cover exactly their area with soft edges, gradients move with the canvas's
// transform, the outline and blend modes touch only what they should, and the atlas keeps every picture intact.
#include <gtest/gtest.h>

#include <cmath>
#include <numbers>

#include "platform/art/atlas.hpp"
#include "platform/art/canvas.hpp"

namespace {

using art::Canvas;
using art::Color;
using art::Paint;
using art::Path;

double totalAlpha(const Canvas& c) {
    double sum = 0;
    for (const Color& p : c.pixels()) sum += p.a / 255.0;
    return sum;
}

TEST(ArtCanvas, ShapesCoverTheirAreaWithSoftEdges) {
    Canvas c(64, 64);
    c.rect(10, 10, 20, 8, Color::hex(0xff0000));
    EXPECT_NEAR(totalAlpha(c), 160, 1);
    EXPECT_EQ(c.pixel(10, 10), Color::hex(0xff0000));
    EXPECT_EQ(c.pixel(29, 17).a, 255);
    EXPECT_EQ(c.pixel(30, 10).a, 0);
    EXPECT_EQ(c.pixel(9, 10).a, 0);

    Canvas half(8, 8);
    half.rect(2.5, 0, 2, 8, art::kWhite); // half of pixel 2, all of 3, half of 4
    EXPECT_NEAR(half.pixel(2, 4).a, 128, 3);
    EXPECT_EQ(half.pixel(3, 4).a, 255);
    EXPECT_NEAR(half.pixel(4, 4).a, 128, 3);

    Canvas disc(64, 64);
    disc.circle(32, 32, 20, art::kWhite);
    EXPECT_NEAR(totalAlpha(disc), std::numbers::pi * 400, 6);
}

TEST(ArtCanvas, OverlappingPiecesOfOnePathMergeWithoutSeams) {
    // A thick polyline is capsules and circles on top of each other; filled as one path, the overlaps are not
    // painted twice, so a half-transparent stroke stays even.
    Canvas c(64, 16);
    c.fill(Path().polyline({{4, 8}, {30, 8}, {60, 8}}, 6), Color::hex(0xffffff, 128));
    EXPECT_NEAR(c.pixel(30, 8).a, 128, 2);
    EXPECT_NEAR(c.pixel(15, 8).a, 128, 2);
}

TEST(ArtCanvas, GradientsAndShapesGoThroughTheTransformTogether) {
    Canvas a(40, 40), b(40, 40);
    Paint grad = Paint::linear({0, 0}, Color::hex(0x000000), {0, 10}, Color::hex(0xffffff));
    a.fill(Path().rect(0, 0, 10, 10), grad);
    b.transform = art::Affine::translate(20, 20);
    b.fill(Path().rect(0, 0, 10, 10), grad);
    for (int y = 0; y < 10; ++y) EXPECT_EQ(a.pixel(5, y), b.pixel(25, 20 + y)) << "row " << y;
}

TEST(ArtCanvas, OutlineRingsTheSilhouetteAndLeavesItsInside) {
    Canvas c(32, 32);
    c.rect(10, 10, 12, 12, Color::hex(0x20c020));
    c.outline(Color::hex(0x101010), 2);
    EXPECT_EQ(c.pixel(15, 15), Color::hex(0x20c020));
    EXPECT_EQ(c.pixel(9, 15), Color::hex(0x101010)); // one pixel out
    EXPECT_EQ(c.pixel(8, 15).a, 255);                // two pixels out
    EXPECT_EQ(c.pixel(5, 15).a, 0);
    Canvas::Box box = c.opaqueBox();
    EXPECT_EQ(box.left, 8);
    EXPECT_EQ(box.right, 23);
}

TEST(ArtCanvas, BlendModesKeepToWhatIsPainted) {
    Canvas c(16, 16);
    c.rect(0, 0, 8, 16, Color::hex(0x0000ff));
    c.fill(Path().rect(4, 4, 8, 8), Color::hex(0xff0000), art::Blend::Atop);
    EXPECT_EQ(c.pixel(5, 5), Color::hex(0xff0000));
    EXPECT_EQ(c.pixel(10, 5).a, 0); // outside the blue: nothing
    c.fill(Path().rect(0, 0, 16, 2), Color::hex(0x00ff00), art::Blend::Behind);
    EXPECT_EQ(c.pixel(2, 0), Color::hex(0x0000ff)); // the blue stays in front
    EXPECT_EQ(c.pixel(12, 0), Color::hex(0x00ff00));
    c.fill(Path().rect(0, 8, 16, 8), art::kBlack, art::Blend::Erase);
    EXPECT_EQ(c.pixel(2, 12).a, 0);
}

TEST(ArtAtlas, EveryPictureLandsWholeWithAnEdgeBorderAndNoOverlap) {
    std::vector<Canvas> pics;
    for (int i = 0; i < 60; ++i) {
        Canvas c(8 + i % 13 * 5, 6 + i % 7 * 9);
        for (int y = 0; y < c.height(); ++y)
            for (int x = 0; x < c.width(); ++x)
                c.setPixel(x, y, Color(static_cast<std::uint8_t>(i), static_cast<std::uint8_t>(x), static_cast<std::uint8_t>(y)));
        pics.push_back(std::move(c));
    }
    pics.emplace_back(300, 20); // larger than a page: a page of its own
    pics.back().clear(art::kWhite);
    std::vector<const Canvas*> ptrs;
    for (const Canvas& c : pics) ptrs.push_back(&c);
    art::Atlas atlas = art::packAtlas(ptrs, 256);
    ASSERT_EQ(atlas.rects.size(), pics.size());
    for (std::size_t i = 0; i < pics.size(); ++i) {
        const art::AtlasRect& r = atlas.rects[i];
        ASSERT_GE(r.page, 0);
        const Canvas& page = atlas.pages[r.page];
        EXPECT_EQ(page.pixel(r.x, r.y), pics[i].pixel(0, 0));
        EXPECT_EQ(page.pixel(r.x + r.w - 1, r.y + r.h - 1), pics[i].pixel(r.w - 1, r.h - 1));
        EXPECT_EQ(page.pixel(r.x - 1, r.y - 1), pics[i].pixel(0, 0)) << "the border repeats the edge";
        for (std::size_t j = 0; j < i; ++j) {
            const art::AtlasRect& o = atlas.rects[j];
            bool apart = o.page != r.page || o.x >= r.x + r.w + 1 || r.x >= o.x + o.w + 1 || o.y >= r.y + r.h + 1 ||
                         r.y >= o.y + o.h + 1;
            EXPECT_TRUE(apart) << i << " overlaps " << j;
        }
    }
    EXPECT_GT(atlas.pages[atlas.rects.back().page].width(), 256);
    for (const Canvas& page : atlas.pages) EXPECT_EQ(page.pixel(atlas.white.x + 1, atlas.white.y + 1), art::kWhite);
}

TEST(ArtAtlas, TransparentPixelsTakeTheirNeighboursColour) {
    Canvas c(4, 1);
    c.setPixel(0, 0, Color::hex(0x336699));
    art::bleedColors(c, 2);
    EXPECT_EQ(c.pixel(1, 0), Color(0x33, 0x66, 0x99, 0));
    EXPECT_EQ(c.pixel(2, 0), Color(0x33, 0x66, 0x99, 0));
    EXPECT_EQ(c.pixel(3, 0), Color(0, 0, 0, 0)); // beyond two passes
}

} // namespace
