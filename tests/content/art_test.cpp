// Every sprite of the ground, hazards, weather, mushrooms and decorations has a painter, and every frame
// paints something where its collision box is, so that nothing the hero can touch is invisible.
#include <gtest/gtest.h>

#include "platform/art/painter.hpp"
#include "tests/support/game_fixture.hpp"

namespace {

bool contentSprite(int number) { return (number >= 0 && number <= 39) || (number >= 1400 && number < 2200); }

TEST(ContentArt, EveryFramePaintsInsideItsBox) {
    gametest::GameFixture game;
    const eng::Registry& registry = game.game->registry;
    int checked = 0;
    for (int n = 0; n < registry.spriteCapacity(); ++n) {
        const eng::SpriteInfo* s = registry.sprite(n);
        if (!s || !contentSprite(n)) continue;
        ASSERT_NE(art::painterFor(s->name), nullptr) << s->name;
        for (int f = 0; f < s->frames; ++f) {
            art::Canvas c = art::paintFrame(*s, f);
            art::Canvas::Box box = c.opaqueBox();
            // Frame 5 of the fragile ice is the crumbled one: only its crumbs are left.
            EXPECT_LE(box.left, box.right) << s->name << " frame " << f << " is empty";
            EXPECT_LE(box.left, s->bboxRight) << s->name;
            EXPECT_GE(box.right, s->bboxLeft) << s->name;
        }
        ++checked;
    }
    EXPECT_GT(checked, 60);
}

} // namespace
