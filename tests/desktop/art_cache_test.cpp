// The packed art kept in the data folder: read back exactly as it was written, and never used when it does not
// fit the game's manifest or is damaged.
#include <gtest/gtest.h>

#include <fstream>
#include <iterator>

#include "platform/art/atlas.hpp"
#include "platform/art/painter.hpp"
#include "platform/sdl/art_builder.hpp"
#include "platform/sdl/packed_art.hpp"
#include "tests/support/game_fixture.hpp"

namespace {

// Each call builds a fresh registry, so a test can add rows to one copy while another stays as it
// was. The ids double as indexes into the packed art: the tests read sprites[0] and
// backgrounds[1], so changing an id here moves those entries. The ids need not be consecutive:
// sprites 1 and 2 have no row.
eng::Registry smallRegistry() {
    eng::Registry reg;
    reg.addSprite({0, "sprFontNumbers1", 11, 24, 32, 0, 0, 0, 0, 23, 31});
    reg.addSprite({3, "sprCacheTestNothing", 2, 40, 20, 0, 0, 0, 0, 39, 19}); // the placeholder
    reg.addBackground({1, "bgCacheTest", 64, 48});
    return reg;
}

// The round trip is checked three ways: the stored runs are compared, each page is unpacked and
// packed again to the same runs, and the frames' placement values are compared.
TEST(DesktopArtCache, ReadsBackWhatItWrote) {
    gametest::TempFolder data;
    eng::Registry reg = smallRegistry();
    desktop::PackedArt packed = desktop::packArt(art::paintAll(reg, 2), 512);
    std::string key = desktop::artCacheKey(reg);
    ASSERT_FALSE(key.empty());
    std::filesystem::path folder = data.path / "cache" / "art";
    // A cache lives in a subfolder named by its key, so this sibling stands for one saved under
    // another key. It has to exist before the save, because the save is what must remove it.
    std::filesystem::create_directories(folder / "0000000000000000"); // an older build's cache
    ASSERT_TRUE(desktop::saveArtCache(packed, folder, key));
    EXPECT_FALSE(std::filesystem::exists(folder / "0000000000000000")) << "only the newest build's art is kept";

    std::optional<desktop::PackedArt> back = desktop::loadArtCache(folder, key, reg);
    ASSERT_TRUE(back.has_value());
    // This stops the test on a mismatch, since the loop below indexes the loaded pages by the
    // count of the packed ones.
    ASSERT_EQ(back->pages.size(), packed.pages.size());
    for (std::size_t p = 0; p < packed.pages.size(); ++p) {
        EXPECT_EQ(back->pages[p].runs, packed.pages[p].runs);
        art::Canvas pixels;
        ASSERT_TRUE(desktop::unpackPage(back->pages[p], pixels));
        EXPECT_EQ(pixels.width(), packed.pages[p].width);
        EXPECT_EQ(desktop::packPage(pixels).runs, packed.pages[p].runs) << "unpacking gives the page's pixels back";
    }
    // Sprite 0 was registered with 11 frames, and the loop below indexes all of them, so a shorter
    // list must end the test here.
    ASSERT_EQ(back->sprites[0].size(), 11u);
    for (std::size_t f = 0; f < 11; ++f) {
        EXPECT_EQ(back->sprites[0][f].inkWidth, packed.sprites[0][f].inkWidth);
        EXPECT_EQ(back->sprites[0][f].ax, packed.sprites[0][f].ax);
    }
    EXPECT_EQ(back->backgrounds[1].frameW, 64);
}

// On a first start the art is painted and packed on background threads while the game runs: the same art, and
// the cache they write reads back as it was made.
TEST(DesktopArtCache, TheArtPaintedWhileTheGameRunsIsTheSameAndReadsBack) {
    gametest::TempFolder data;
    eng::Registry reg = smallRegistry();
    std::string key = desktop::artCacheKey(reg);
    std::filesystem::path folder = data.path / "cache" / "art";
    // Nothing in this test calls saveArtCache, so the cache loaded further down can only be the
    // one the builder wrote. The page size of 512 must match the packArt call below, or the two
    // sets of pages could not be compared one by one.
    desktop::ArtBuilder painting(reg, 512, folder, key, 2);
    // The wait comes before both take and loadArtCache, as each needs the finished work of the
    // background threads.
    ASSERT_TRUE(painting.waitUntilFinished());
    EXPECT_EQ(painting.placeholders(), 1);
    desktop::PackedArt built = painting.take();
    desktop::PackedArt whole = desktop::packArt(art::paintAll(reg, 2), 512);
    std::optional<desktop::PackedArt> back = desktop::loadArtCache(folder, key, reg);
    ASSERT_TRUE(back.has_value());
    ASSERT_EQ(built.pages.size(), whole.pages.size());
    ASSERT_EQ(back->pages.size(), whole.pages.size());
    for (std::size_t p = 0; p < whole.pages.size(); ++p) {
        EXPECT_EQ(built.pages[p].runs, whole.pages[p].runs);
        EXPECT_EQ(back->pages[p].runs, whole.pages[p].runs);
    }
    for (std::size_t f = 0; f < 11; ++f) {
        EXPECT_EQ(back->sprites[0][f].ax, whole.sprites[0][f].ax);
        EXPECT_EQ(back->sprites[0][f].inkWidth, whole.sprites[0][f].inkWidth);
    }
    EXPECT_EQ(back->backgrounds[1].ay, whole.backgrounds[1].ay);
}

// A page is made and packed a band of rows at a time: the same pixels as the page made whole, pictures that reach
// across bands included.
TEST(DesktopArtCache, PagesMadeABandAtATimeAreThePagesMadeWhole) {
    eng::Registry reg = smallRegistry();
    reg.addBackground({2, "bgCacheTestTall", 300, 200}); // the placeholder: a checker over several bands
    art::PaintedArt painted = art::paintAll(reg, 2);
    // Both lists keep one slot for each id, including ids with no row, so that an index here still
    // means the same sprite or background as in the painted art.
    std::vector<std::vector<desktop::PaintedPicture>> sprites(painted.sprites.size());
    std::vector<desktop::PaintedPicture> backgrounds(painted.backgrounds.size());
    std::vector<art::Canvas> pictures;
    for (std::size_t n = 0; n < painted.sprites.size(); ++n)
        for (const art::Canvas& frame : painted.sprites[n]) sprites[n].push_back(desktop::trimFrame(frame));
    // Background ids start at 1 in this registry, so slot 0 holds a canvas of no width; it stays
    // an empty picture and is passed over again below.
    for (std::size_t b = 0; b < painted.backgrounds.size(); ++b)
        if (painted.backgrounds[b].width() > 0) backgrounds[b] = desktop::wholePicture(painted.backgrounds[b]);
    // The expected pages are built from the same trimmed pictures that packPictures receives,
    // unpacked again, so only the way the pages are made differs between the two sides.
    for (const auto& frames : sprites)
        for (const desktop::PaintedPicture& f : frames) ASSERT_TRUE(desktop::unpackPage(f.pixels, pictures.emplace_back()));
    for (const desktop::PaintedPicture& b : backgrounds) {
        if (b.pixels.width <= 0) continue;
        ASSERT_TRUE(desktop::unpackPage(b.pixels, pictures.emplace_back()));
    }
    // Pointers are taken only once pictures is complete, because emplace_back can reallocate the
    // vector and leave earlier pointers dangling. The order is sprites by id and frame, then
    // backgrounds by id.
    std::vector<const art::Canvas*> order;
    for (const art::Canvas& c : pictures) order.push_back(&c);

    art::Atlas whole = art::packAtlas(order, 512);
    desktop::PackedArt banded = desktop::packPictures(sprites, backgrounds, 512);
    ASSERT_EQ(banded.pages.size(), whole.pages.size());
    for (std::size_t p = 0; p < whole.pages.size(); ++p) {
        art::Canvas page;
        ASSERT_TRUE(desktop::unpackPage(banded.pages[p], page));
        EXPECT_TRUE(page.pixels() == whole.pages[p].pixels()) << "page " << p;
    }
    // The tall background has 200 rows, so a page higher than that holds more than this picture
    // alone. The page number comes from the banded result but is valid for the whole atlas, as the
    // page counts were found equal.
    EXPECT_GT(whole.pages[banded.backgrounds[2].page].height(), 200);
}

// Returns the first page's bytes unchanged, which is why the file is opened in binary mode. A file
// that cannot be opened gives an empty string.
std::string packed0(const std::filesystem::path& dir) {
    std::ifstream in(dir / "page0.pixels", std::ios::binary);
    return {std::istreambuf_iterator<char>(in), {}};
}

// The steps share one folder and each leaves its damage behind, so their order matters: the
// manifest check runs while the files are still intact.
TEST(DesktopArtCache, RefusesACacheThatDoesNotFit) {
    gametest::TempFolder data;
    eng::Registry reg = smallRegistry();
    std::string key = desktop::artCacheKey(reg);
    std::filesystem::path folder = data.path / "cache" / "art";
    std::filesystem::create_directories(folder);
    ASSERT_TRUE(desktop::saveArtCache(desktop::packArt(art::paintAll(reg, 2), 512), folder, key));

    eng::Registry grown = smallRegistry();
    grown.addSprite({4, "sprCacheTestNew", 1, 8, 8, 0, 0, 0, 0, 7, 7});
    EXPECT_NE(desktop::artCacheKey(grown), key) << "a new row paints afresh";
    // The old key is passed on purpose: its folder exists, so the refusal has to come from
    // comparing the cache with the grown registry.
    EXPECT_FALSE(desktop::loadArtCache(folder, key, grown).has_value()) << "and the old cache does not fit it";
    EXPECT_FALSE(desktop::loadArtCache(folder, "", reg).has_value());

    // The bytes are read first because opening the same file for writing empties it. The temporary
    // stream closes at the end of its statement, so the shortened page is on disk before the load.
    std::string runs = packed0(folder / key);
    std::ofstream(folder / key / "page0.pixels", std::ios::binary) << runs.substr(0, runs.size() - 4);
    EXPECT_FALSE(desktop::loadArtCache(folder, key, reg).has_value()) << "a page cut short, as by a crash";
    std::filesystem::remove(folder / key / "page0.pixels");
    EXPECT_FALSE(desktop::loadArtCache(folder, key, reg).has_value()) << "a missing page";
    std::ofstream(folder / key / "index.txt") << "tarnivo-art 1\npages 1\npage 99999999 1\n";
    EXPECT_FALSE(desktop::loadArtCache(folder, key, reg).has_value()) << "a hand-edited index";
}

} // namespace
