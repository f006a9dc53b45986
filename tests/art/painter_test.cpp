// The painter pipeline on the game's own manifest: every sprite paints at its manifest size and frame count,
// sprites without a painter are drawn as the visible placeholder (and are listed), and the shared pieces (the
// digit font, the empty picture, the character rig) hold what the game needs of them.
#include <gtest/gtest.h>

#include <iostream>

#include "platform/art/letters.hpp"
#include "platform/art/painter.hpp"
#include "platform/art/rig.hpp"
#include "tests/support/game_fixture.hpp"

namespace {

// One fully opaque pixel in the magenta range is enough; a magenta edge softened by partial
// opacity does not count.
bool hasMagenta(const art::Canvas& c) {
    for (const art::Color& p : c.pixels())
        if (p.r > 200 && p.g < 40 && p.b > 160 && p.a == 255) return true;
    return false;
}

TEST(ArtPainters, EverySpritePaintsAtItsManifestSize) {
    gametest::GameFixture game;
    const eng::Registry& reg = game.game->registry;
    art::PaintedArt painted = art::paintAll(reg);
    int sprites = 0;
    for (int n = 0; n < reg.spriteCapacity(); ++n) {
        // Sprite numbers may have gaps, which give null here. The painted list is indexed by the
        // same number, so it needs no separate counter.
        const eng::SpriteInfo* s = reg.sprite(n);
        if (!s) continue;
        ++sprites;
        // A sprite with a frame count of 0 must still get one canvas.
        ASSERT_EQ(static_cast<int>(painted.sprites[n].size()), std::max(1, s->frames)) << s->name;
        for (const art::Canvas& f : painted.sprites[n]) {
            EXPECT_EQ(f.width(), s->width) << s->name;
            EXPECT_EQ(f.height(), s->height) << s->name;
        }
    }
    // Without this, a registry with no sprites would pass, since the loop would check nothing.
    EXPECT_GT(sprites, 0);
}

// A missing painter does not fail this test: the names are printed, and what is checked is that
// each such sprite shows the placeholder.
TEST(ArtPainters, ListsSpritesWithoutPainter) {
    gametest::GameFixture game;
    const eng::Registry& reg = game.game->registry;
    std::vector<std::string> missing = art::spritesWithoutPainter(reg);
    std::vector<std::string> missingBackgrounds = art::backgroundsWithoutPainter(reg);
    if (!missing.empty() || !missingBackgrounds.empty()) {
        std::cout << "Sprites drawn as placeholders (" << missing.size() << "):";
        for (const auto& n : missing) std::cout << " " << n;
        std::cout << "\nBackgrounds drawn as placeholders (" << missingBackgrounds.size() << "):";
        for (const auto& n : missingBackgrounds) std::cout << " " << n;
        std::cout << "\n";
    }
    // A sprite without a painter is never invisible or a plain box: it is the magenta checker.
    for (const std::string& name : missing) {
        const eng::SpriteInfo* s = reg.sprite(reg.spriteNumber(name));
        ASSERT_NE(s, nullptr);
        // Sprites under 4 pixels in either direction are left out of the colour check.
        if (s->width >= 4 && s->height >= 4) {
            EXPECT_TRUE(hasMagenta(art::paintFrame(*s, 0))) << name;
        }
    }
    EXPECT_EQ(art::painterFor("sprSomethingNobodyPaints"), nullptr);
}

TEST(ArtPainters, PlaceholderShowsItsNameAndItsFrame) {
    // Built by hand rather than taken from the registry, so the test needs no game: 4 frames of 48
    // x 48, of which 0 and 3 are the first and the last.
    eng::SpriteInfo s{1, "sprJumpingBean", 4, 48, 48, 0, 0, 0, 0, 47, 47};
    art::Canvas f0 = art::paintFrame(s, 0);
    art::Canvas f3 = art::paintFrame(s, 3);
    EXPECT_TRUE(hasMagenta(f0));
    EXPECT_NE(f0.pixels(), f3.pixels()) << "the frames differ, so a running animation shows";
    int white = 0;
    // Each comparison result adds 0 or 1, so this counts the nearly white pixels, out of 2304 in
    // the frame.
    for (const art::Color& p : f0.pixels()) white += p.r > 240 && p.g > 240 && p.b > 240;
    EXPECT_GT(white, 40) << "the initials are painted";
}

TEST(ArtPainters, DigitFontFitsTheLayoutsThatUseIt) {
    gametest::GameFixture game;
    const eng::SpriteInfo* font = game.game->registry.sprite(477);
    ASSERT_NE(font, nullptr);
    // The sprite is fetched by number, so the name check catches a manifest whose numbering has
    // moved.
    EXPECT_EQ(font->name, "sprFontNumbers1");
    // Stops the test here if frames are lacking, because the loop below reads glyphs up to index
    // 10.
    ASSERT_GE(font->frames, 11); // "0" to "9" and ":"
    // The widths are measured from the painted frames. The two-digit check below, with its
    // tolerance of 3, accepts a 0 that is 14 to 17 pixels wide: 2 * 14 + 1 = 29 and 2 * 17 + 1 =
    // 35.
    std::vector<art::GlyphMetrics> glyphs = art::glyphMetrics(*font);
    for (int d = 0; d <= 10; ++d) {
        EXPECT_GT(glyphs[d].width, 4) << "frame " << d << " is painted";
        EXPECT_LE(glyphs[d].left + glyphs[d].width, font->width) << "frame " << d << " stays in the frame";
    }
    // Level numbers of two digits start 16 pixels left of the button's centre: two digits and their 1-pixel
    // gap take about 32 pixels.
    EXPECT_NEAR(glyphs[0].width * 2 + 1, 32, 3);
    EXPECT_LT(glyphs[1].width, glyphs[0].width) << "proportional: a 1 is narrower than a 0";
    EXPECT_LT(glyphs[10].width, glyphs[0].width) << "the colon is narrow";
    // 3 and 8 have similar shapes, so this also shows that the frame number reaches the painter.
    EXPECT_NE(art::paintFrame(*font, 3).pixels(), art::paintFrame(*font, 8).pixels());
}

TEST(ArtPainters, EmptyPictureStaysEmpty) {
    gametest::GameFixture game;
    const eng::SpriteInfo* nothing = game.game->registry.sprite(574);
    ASSERT_NE(nothing, nullptr);
    // A painter must exist even for an empty picture; without one the frame would be drawn as the
    // magenta placeholder.
    ASSERT_NE(art::painterFor("sprNothing"), nullptr);
    art::Canvas c = art::paintFrame(*nothing, 0);
    // A right edge of -1 is how the box reports that nothing is painted.
    EXPECT_EQ(c.opaqueBox().right, -1);
}

// Each look is painted twice with its soles at y = 104, at the start and at a quarter of the walk
// cycle. The canvas is 112 high, so feet that sink too low still land on it and are caught by the
// upper limit of 105.
TEST(ArtRig, FiguresStandOnTheirSolesAndMoveThroughTheCycle) {
    for (art::Look look : {art::heroLook(), art::gnomeLook(), art::penguinLook(), art::squidLook()}) {
        art::Canvas a(96, 112), b(96, 112);
        art::paintCharacter(a, look, art::walkPose(0), 48, 104);
        art::paintCharacter(b, look, art::walkPose(0.25), 48, 104);
        art::Canvas::Box box = a.opaqueBox();
        EXPECT_GE(box.bottom, 99) << "feet reach the ground";
        EXPECT_LE(box.bottom, 105) << "and not below it";
        // The least height grows with the look's own size, so small and large figures are held to
        // the same proportion.
        EXPECT_GT(box.bottom - box.top, 40 * look.size) << "a figure of some height";
        EXPECT_NE(a.pixels(), b.pixels()) << "the walk moves";
    }
    // The phases 0.25 and 0.75 lie half a cycle apart, where the front hand should be at clearly
    // different places.
    art::Point h0 = art::frontHand(art::heroLook(), art::walkPose(0.25), 0, 0);
    art::Point h1 = art::frontHand(art::heroLook(), art::walkPose(0.75), 0, 0);
    EXPECT_GT(std::fabs(h0.x - h1.x), 4) << "the arms swing";
    // With the figure at x = 0, facing the other way must simply negate the hand's x; the tiny
    // tolerance only covers rounding.
    art::Point mirrored = art::frontHand(art::heroLook(), art::walkPose(0.25), 0, 0, -1);
    EXPECT_NEAR(mirrored.x, -h0.x, 1e-9);
}

TEST(ArtLetters, TextMeasuresAsItPaints) {
    art::LetterStyle st;
    // No outline, since it would widen the painted box beyond the letters that are measured.
    st.height = 20, st.stroke = 4, st.outlineWidth = 0;
    art::Canvas c(300, 60);
    double w = art::paintLetters(c, "TOTAL TIME", 10, 10, st);
    // Exact equality: layouts may measure a text first and rely on the painted width being the
    // same.
    EXPECT_DOUBLE_EQ(w, art::lettersWidth("TOTAL TIME", st));
    art::Canvas::Box box = c.opaqueBox();
    // Both edges of the box are pixels that belong to it, hence the + 1. The tolerance of 2 leaves
    // room for soft edges.
    EXPECT_NEAR(box.right - box.left + 1, w, 2);
    EXPECT_GT(art::lettersWidth("LOCKED#LONGER LINE", st), art::lettersWidth("LOCKED", st));
    EXPECT_TRUE(art::hasLetter('q')); // small letters are drawn as capitals
    EXPECT_FALSE(art::hasLetter('~'));
}

} // namespace
