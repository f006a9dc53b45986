// Every picture of the penguins, squids, rolling giants and western twins has a painter, and every frame paints
// something where its collision box is, so that nothing the hero can touch is invisible.
#include <gtest/gtest.h>

#include <initializer_list>
#include <string>

#include "platform/art/painter.hpp"
#include "tests/support/game_fixture.hpp"

namespace {

// Looks each sprite up by name in a fresh game's registry, requires a painter for it, then paints
// every frame and compares the extent of the opaque pixels with the sprite's collision box. The
// tests below differ only in the names they pass. A missing sprite or painter ends the call at
// once, so later names in that list go unchecked.
void expectPaintedInsideTheirBoxes(std::initializer_list<const char*> names) {
    gametest::GameFixture game;
    const eng::Registry& registry = game.game->registry;
    for (const char* name : names) {
        const eng::SpriteInfo* sprite = nullptr;
        // Sprite numbers can have gaps, hence the null test before the name is read.
        for (int n = 0; n < registry.spriteCapacity(); ++n)
            if (registry.sprite(n) && registry.sprite(n)->name == name) sprite = registry.sprite(n);
        ASSERT_NE(sprite, nullptr) << name;
        ASSERT_NE(art::painterFor(name), nullptr) << name;
        for (int f = 0; f < sprite->frames; ++f) {
            const art::Canvas::Box box = art::paintFrame(*sprite, f).opaqueBox();
            // An empty painting shows as a left edge beyond the right one.
            EXPECT_LE(box.left, box.right) << name << " frame " << f << " is empty";
            // These four tests ask for overlap, not containment: paint may stick out of the box.
            // With a box over columns 10 to 20, paint over 20 to 30 passes and paint over 21 to 30
            // fails.
            EXPECT_LE(box.left, sprite->bboxRight) << name;
            EXPECT_GE(box.right, sprite->bboxLeft) << name;
            EXPECT_LE(box.top, sprite->bboxBottom) << name;
            EXPECT_GE(box.bottom, sprite->bboxTop) << name;
        }
    }
}

TEST(ContentPenguinArt, EveryFramePaintsInsideItsBox) {
    expectPaintedInsideTheirBoxes({"sprEnemy1Walk", "sprEnemy1Die", "sprEnemy1Die2", "sprEnemy1Ashes",
                                   "sprPenguinCyborgFly", "sprExplosion1", "sprExplosion1Reverse"});
}

TEST(ContentSquidArt, EveryFramePaintsInsideItsBox) {
    expectPaintedInsideTheirBoxes({"sprSquidBasicFly", "sprSquidBasicDie1", "sprSquidBasicDie2",
                                   "sprSquidCyborgFly", "sprSquidCyborgShoot", "sprSquidCyborgDie1",
                                   "sprSquidCyborgDie2", "sprSquidCyborgMask", "sprSquidBall1"});
}

TEST(ContentGiantArt, EveryFramePaintsInsideItsBox) {
    expectPaintedInsideTheirBoxes({"sprJabbaBossRollLeft", "sprJabbaBossRollLeftWestern"});
}

TEST(ContentWesternArt, EveryFramePaintsInsideItsBox) {
    // The western pictures are sprites with names of their own, so each needs its own painter
    // entry.
    expectPaintedInsideTheirBoxes(
        {"sprJabbaBasicWalkWestern", "sprJabbaBasicDie1Western", "sprJabbaBasicDie2Western", "sprEnemy1WalkWestern",
         "sprEnemy1DieWestern", "sprEnemy1Die2Western", "sprPenguinCyborgFlyWestern", "sprExplosion1Western",
         "sprExplosion1ReverseWestern", "sprSquidBasicFlyWestern", "sprSquidBasicDie1Western",
         "sprSquidBasicDie2Western", "sprSquidCyborgFlyWestern", "sprSquidCyborgShootWestern",
         "sprSquidCyborgDie1Western", "sprSquidCyborgDie2Western", "sprSquidCyborgMaskWestern",
         "sprSquidBall1Western"});
}

} // namespace
