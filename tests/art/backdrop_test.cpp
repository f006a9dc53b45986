// The world-1 backdrop is tiled sideways: each layer must run on through the edge where it repeats. The step from
// its last column to its first may be no larger than the steps between the columns beside the edge, so that the
// hills' crest, rim and trees show no notch or cut there.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>

#include "platform/art/painter.hpp"
#include "tests/support/game_fixture.hpp"

namespace {

// How far column a differs from column b: the sum over the rows of the largest difference of a channel, with
// colours weighted by their opacity (a nearly clear pixel counts as nearly nothing, whatever its colour).
int columnStep(const art::Canvas& c, int a, int b) {
    int step = 0;
    for (int y = 0; y < c.height(); ++y) {
        const art::Color p = c.pixel(a, y), q = c.pixel(b, y);
        auto channel = [](int value, int alpha) { return value * alpha / 255; };
        step +=
            std::max({std::abs(channel(p.r, p.a) - channel(q.r, q.a)), std::abs(channel(p.g, p.a) - channel(q.g, q.a)),
                      std::abs(channel(p.b, p.a) - channel(q.b, q.a)), std::abs(p.a - q.a)});
    }
    return step;
}

TEST(ArtBackdrop, WorldOneAndTheWesternLayersRunOnWhereTheyRepeat) {
    gametest::GameFixture game;
    const eng::Registry& reg = game.game->registry;
    for (const char* name : {"bgW1Sky", "bgW1Clouds", "bgW1HillsFar", "bgW1HillsMid", "bgW1HillsNear", "bgW5Wisps",
                             "bgW5MesasFar", "bgW5Buttes", "bgW5Dunes", "bgW5DunesNear"}) {
        SCOPED_TRACE(name);
        const eng::BackgroundInfo* info = reg.background(reg.backgroundNumber(name));
        ASSERT_NE(info, nullptr);
        const art::Canvas c = art::paintBackground(*info);
        const int w = c.width();
        const int beside = std::max(columnStep(c, w - 2, w - 1), columnStep(c, 0, 1));
        // Allowance: about one partly covered pixel of the crest's smoothing.
        EXPECT_LE(columnStep(c, w - 1, 0), beside + 32);
    }
}

} // namespace
