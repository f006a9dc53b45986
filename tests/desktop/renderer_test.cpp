// The SDL renderer, drawing into its picture under a real (virtual) display: sprites through the view with
// their origin, tint, turn and scale; shapes; text in a system font and in a sprite font; the layer over the
// screen; the drawing between two logic frames; the PNG of the picture.
#include <atomic>
#include <chrono>
#include <filesystem>
#include <thread>

#include "platform/art/painter.hpp"
#include "platform/engine/registry.hpp"
#include "platform/sdl/art_builder.hpp"
#include "tests/desktop/desktop_support.hpp"

namespace {

void paintWhite(art::Canvas& c, int, const eng::SpriteInfo&) {
    c.clear(art::kWhite);
}
// Holds up the thread that paints it until the test lets it go, so that the atlas cannot be made before then.
std::atomic<bool> letGo{true};
void paintWhenLetGo(art::Canvas& c, int, const eng::SpriteInfo&) {
    while (!letGo)
        std::this_thread::sleep_for(std::chrono::milliseconds(1));
    c.clear(art::kWhite);
}
// One-pixel squares of white and black: sampled sharp only the two show, filtered the greys between them.
void paintChecker(art::Canvas& c, int, const eng::SpriteInfo&) {
    for (int y = 0; y < c.height(); ++y)
        for (int x = 0; x < c.width(); ++x) c.setPixel(x, y, (x + y) % 2 ? art::kWhite : art::kBlack);
}

class DesktopRenderer : public desktoptest::SdlTest {
protected:
    void SetUp() override {
        SdlTest::SetUp();
        if (IsSkipped()) return;
        art::registerPainter("sprTestWhenLetGo", paintWhenLetGo);
        art::registerPainter("sprTestWhiteSquare", paintWhite);
        art::registerPainter("sprTestWhiteBar", paintWhite);
        art::registerPainter("sprTestChecker", paintChecker);
        reg.addSprite({0, "sprTestWhiteSquare", 1, 16, 16, 8, 8, 0, 0, 15, 15});
        reg.addSprite({1, "sprTestWhiteBar", 1, 32, 8, 0, 4, 0, 0, 31, 7});
        reg.addSprite({2, "sprTestChecker", 1, 16, 16, 0, 0, 0, 0, 15, 15});
        reg.addSprite({477, "sprFontNumbers1", 11, 24, 32, 0, 0, 0, 0, 23, 31});
        makeWindow();
        if (HasFatalFailure()) return;
        renderer->setRegistry(&reg);
        renderer->loadArt(art::paintAll(reg));
    }
    // A frame through a view that starts at x = 100.
    void begin() {
        renderer->beginFrame(0x000000, true);
        renderer->setView(100, 0, 1024, 768, 0, 0, 1024, 768);
    }

    eng::Registry reg;
};

TEST_F(DesktopRenderer, SpritesLandThroughTheViewWithTheirOriginTintAndTurn) {
    begin();
    renderer->setCurrentInstance(100001);
    renderer->drawSprite(0, 0, 300, 200, 1, 1, 0, 0x0000FF, 1); // red: red is the lowest byte
    renderer->setCurrentInstance(100002);
    renderer->drawSprite(1, 0, 600, 400, 1, 1, 90, 0x00FF00, 1); // turned a quarter counter-clockwise: up
    renderer->setCurrentInstance(100003);
    renderer->drawSprite(0, 0, 800, 600, 2, 2, 0, 0xFF0000, 0.5); // blue, twice the size, half seen
    renderer->setCurrentInstance(0);
    renderer->endFrame();
    renderer->renderPicture(1);
    desktoptest::Pixels p = picture();
    ASSERT_EQ(p.w, 1024);
    ASSERT_EQ(p.h, 768);
    EXPECT_TRUE(p.near(200, 200, 255, 0, 0)) << "x 300 through a view at 100";
    EXPECT_TRUE(p.near(192, 192, 255, 0, 0)) << "the origin (8, 8) at the position";
    EXPECT_TRUE(p.near(190, 190, 0, 0, 0));
    EXPECT_TRUE(p.near(208, 200, 0, 0, 0));
    EXPECT_TRUE(p.near(500, 380, 0, 255, 0)) << "the bar points up";
    EXPECT_TRUE(p.near(515, 400, 0, 0, 0)) << "not right";
    EXPECT_TRUE(p.near(700 - 14, 600 + 14, 0, 0, 128)) << "scaled: 32 pixels wide, half alpha over black";
    EXPECT_TRUE(p.near(700 + 18, 600, 0, 0, 0));
}

// One page serves sharp and filtered drawing in the same frame: a scaled picture drawn before an unscaled one
// of the same page is still filtered, and the unscaled one stays sharp.
TEST_F(DesktopRenderer, ScaledPicturesAreFilteredAndUnscaledOnesSharpInOneFrame) {
    begin();
    renderer->setCurrentInstance(100001);
    renderer->drawSprite(2, 0, 400, 300, 2.5, 2.5, 0, 0xFFFFFF, 1);
    renderer->setCurrentInstance(100002);
    renderer->drawSprite(2, 0, 700, 300, 1, 1, 0, 0xFFFFFF, 1);
    renderer->setCurrentInstance(0);
    renderer->endFrame();
    renderer->renderPicture(1);
    desktoptest::Pixels p = picture();
    auto greys = [&](int left, int top, int side) {
        int n = 0;
        for (int y = top; y < top + side; ++y)
            for (int x = left; x < left + side; ++x) n += p.at(x, y).r > 40 && p.at(x, y).r < 215 ? 1 : 0;
        return n;
    };
    EXPECT_GT(greys(302, 302, 36), 0) << "scaled: filtered";
    EXPECT_EQ(greys(600, 300, 16), 0) << "unscaled: sharp";
}

TEST_F(DesktopRenderer, ShapesAndTheLayerOverTheScreen) {
    begin();
    renderer->drawRectangle(110, 10, 119, 19, 0x00FFFF, 1, false); // yellow, corners inclusive
    renderer->drawRectangle(300, 300, 340, 340, 0xFFFFFF, 1, true);
    renderer->drawLine(400, 100, 500, 100, 4, 0xFF00FF, 1);
    renderer->drawCircle(700, 300, 20, 0xFFFFFF, 1, false);
    renderer->beginGui(512, 384); // half the port: everything over the screen is twice the size
    renderer->drawRectangle(100, 100, 109, 109, 0xFF0000, 1, false);
    renderer->endFrame();
    renderer->renderPicture(1);
    desktoptest::Pixels p = picture();
    EXPECT_TRUE(p.near(10, 10, 255, 255, 0));
    EXPECT_TRUE(p.near(19, 19, 255, 255, 0));
    EXPECT_TRUE(p.near(20, 19, 0, 0, 0));
    EXPECT_TRUE(p.near(200, 320, 255, 255, 255)) << "the outline";
    EXPECT_TRUE(p.near(220, 320, 0, 0, 0)) << "and not its inside";
    EXPECT_TRUE(p.near(350, 100, 255, 0, 255));
    EXPECT_TRUE(p.near(600, 300, 255, 255, 255));
    EXPECT_TRUE(p.near(600, 325, 0, 0, 0));
    EXPECT_TRUE(p.near(201, 201, 0, 0, 255)) << "the layer over the screen, scaled to the port";
    EXPECT_TRUE(p.near(219, 219, 0, 0, 255));
    EXPECT_TRUE(p.near(221, 221, 0, 0, 0));
}

TEST_F(DesktopRenderer, TextInAFontAndInTheDigitFont) {
    int sans = reg.addFont({-1, "fntTest", 24, false, -1, 32, true, 0});
    int digits = reg.addFont({-1, "fntDigits", 16, false, 477, '0', true, 1});
    EXPECT_GT(renderer->lineWidth(sans, "Hello there"), renderer->lineWidth(sans, "Hello"));
    EXPECT_GT(renderer->lineHeight(sans), 20);
    double one = renderer->lineWidth(digits, "1"), zero = renderer->lineWidth(digits, "0");
    EXPECT_LT(one, zero) << "proportional";
    EXPECT_DOUBLE_EQ(renderer->lineWidth(digits, "10"), one + 1 + zero) << "one pixel apart";

    begin();
    eng::TextStyle st;
    st.font = sans;
    st.color = 0xFFFFFF;
    renderer->drawText(100, 100, {"Tarnivo", "second line"}, st);
    st.font = digits;
    st.halign = eng::HAlign::Center;
    renderer->drawText(700, 500, {"12:34"}, st);
    renderer->endFrame();
    renderer->renderPicture(1);
    desktoptest::Pixels p = picture();
    auto inkIn = [&](int x0, int y0, int x1, int y1) {
        int n = 0;
        for (int y = y0; y < y1; ++y)
            for (int x = x0; x < x1; ++x) n += p.at(x, y).r > 128;
        return n;
    };
    EXPECT_GT(inkIn(0, 100, 120, 130), 50) << "the first line";
    EXPECT_GT(inkIn(0, 128, 160, 160), 50) << "the second line, below it";
    double w = renderer->lineWidth(digits, "12:34");
    EXPECT_GT(inkIn(600 - static_cast<int>(w / 2), 500, 600, 532), 50) << "centred on its anchor";
    EXPECT_GT(inkIn(600, 500, 600 + static_cast<int>(w / 2), 532), 50);
}

// On a first start the art is painted while the game runs: what a frame shows before the atlas is made is painted
// for it, and the picture is the same as from the atlas.
TEST_F(DesktopRenderer, ArtDrawnBeforeTheAtlasIsMadeLooksAsItDoesFromTheAtlas) {
    const int digits = reg.addFont({-1, "fntDigits", 16, false, 477, '0', true, 1});
    const double width = renderer->lineWidth(digits, "12:34");
    auto scene = [&] {
        begin();
        renderer->drawSprite(0, 0, 300, 200, 1, 1, 0, 0x0000FF, 1);
        renderer->drawSprite(2, 0, 500, 300, 2.5, 2.5, 30, 0xFFFFFF, 1); // filtered
        renderer->drawRectangle(110, 10, 119, 19, 0x00FFFF, 1, false);
        eng::TextStyle st;
        st.font = digits;
        st.color = 0xFFFFFF;
        renderer->drawText(700, 500, {"12:34"}, st);
        renderer->endFrame();
        renderer->renderPicture(1);
        return picture();
    };
    const desktoptest::Pixels fromPaintedArt = scene();

    // The thread that paints is held up by a sprite that no frame shows.
    reg.addSprite({3, "sprTestWhenLetGo", 1, 64, 64, 0, 0, 0, 0, 63, 63});
    letGo = false;
    renderer->loadArt(std::make_unique<desktop::ArtBuilder>(reg, renderer->atlasPageSize(), "", "", 1));
    EXPECT_DOUBLE_EQ(renderer->lineWidth(digits, "12:34"), width) << "the digit font measures as painted";
    const desktoptest::Pixels beforeTheAtlas = scene();
    EXPECT_TRUE(renderer->artPending());
    letGo = true;
    renderer->finishArt();
    EXPECT_FALSE(renderer->artPending());
    const desktoptest::Pixels fromTheAtlas = scene();

    ASSERT_EQ(beforeTheAtlas.px.size(), fromPaintedArt.px.size());
    EXPECT_TRUE(beforeTheAtlas.near(200, 200, 255, 0, 0)) << "the sprite is not blank";
    EXPECT_TRUE(beforeTheAtlas.near(10, 10, 255, 255, 0)) << "nor the rectangle";
    // The same texels, at other places on other pages: a filtered edge may round a shade apart, no more.
    auto apart = [](const desktoptest::Pixels& a, const desktoptest::Pixels& b) {
        int most = 0;
        for (std::size_t i = 0; i < a.px.size(); ++i)
            most = std::max({most, std::abs(a.px[i].r - b.px[i].r), std::abs(a.px[i].g - b.px[i].g),
                             std::abs(a.px[i].b - b.px[i].b)});
        return most;
    };
    EXPECT_LE(apart(beforeTheAtlas, fromPaintedArt), 2) << "the same picture before the atlas is made";
    EXPECT_LE(apart(fromTheAtlas, fromPaintedArt), 2) << "and after";
}

TEST_F(DesktopRenderer, DrawsTheMomentBetweenTwoLogicFrames) {
    for (double x : {300.0, 310.0}) {
        begin();
        renderer->setCurrentInstance(100001);
        renderer->drawSprite(0, 0, x, 200, 1, 1, 0, 0xFFFFFF, 1);
        renderer->endFrame();
    }
    renderer->renderPicture(0.5);
    desktoptest::Pixels p = picture();
    EXPECT_TRUE(p.near(197, 200, 255, 255, 255)) << "305 - 8, through the view at 100";
    EXPECT_TRUE(p.near(195, 200, 0, 0, 0));
    EXPECT_TRUE(p.near(212, 200, 255, 255, 255));
    EXPECT_TRUE(p.near(214, 200, 0, 0, 0));
}

TEST_F(DesktopRenderer, SavesThePictureWholeOrNotAtAll) {
    begin();
    renderer->endFrame();
    renderer->present(1);
    std::filesystem::path folder = desktoptest::tempPath("tarnivo-shots");
    std::filesystem::create_directories(folder);
    EXPECT_TRUE(renderer->savePicture(folder / "a.png"));
    EXPECT_EQ(desktoptest::loadPng(folder / "a.png").w, 1024);
    EXPECT_FALSE(renderer->savePicture(folder / "missing" / "b.png"));
    std::size_t files = 0;
    for ([[maybe_unused]] auto& e : std::filesystem::directory_iterator(folder)) ++files;
    EXPECT_EQ(files, 1u) << "no partial file is left behind";
    std::filesystem::remove_all(folder);
}

} // namespace
