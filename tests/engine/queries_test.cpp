// Queries: families, deactivation, first-instance reads, and collision tests that stay exact while
// instances move (the spatial grid must never miss or invent a touch).
#include <gtest/gtest.h>

#include "tests/support/engine_fixture.hpp"

using enginetest::Fixture;

namespace {

struct Block : eng::Instance {
    static constexpr int object = 10;
};
struct Ice : Block {
    static constexpr int object = 11;
};
struct Probe : eng::Instance {};

Fixture familyWorld() {
    Fixture f;
    enginetest::addSquareSprite(f.reg, 0, 32);
    f.object<Block>(10, "objBlock", -1, 0, true);
    f.object<Ice>(11, "objIce", 10, 0, true);
    f.object<Probe>(1, "objProbe", -1, 0);
    f.plainObject(12, "objUnbound", 11, 0); // behaviour inherited from objIce
    f.room(0, {{11, 0, 0}, {10, 64, 0}, {12, 128, 0}, {1, 500, 500}});
    return f;
}

TEST(EngineQueries, AParentReachesItsWholeFamilyInCreationOrder) {
    Fixture f = familyWorld();
    f.begin(0);
    eng::World& w = *f.world;
    EXPECT_EQ(w.count(10), 3);
    EXPECT_EQ(w.count(11), 2);
    EXPECT_EQ(w.first(10)->object_index, 11) << "the first created, whatever its object";
    std::vector<int> order;
    w.forEach(10, [&](eng::Instance& i) { order.push_back(i.object_index); });
    EXPECT_EQ(order, (std::vector<int>{11, 10, 12}));
    EXPECT_NE(dynamic_cast<Ice*>(w.first(12)), nullptr) << "an unbound child runs its parent's struct";
    EXPECT_FALSE(w.exists(99));
    EXPECT_EQ(w.first(99), nullptr);
}

TEST(EngineQueries, DeactivatedInstancesAreInvisibleToEveryQueryUntilActivated) {
    Fixture f = familyWorld();
    f.begin(0);
    eng::World& w = *f.world;
    eng::Instance* ice = w.first(11);
    ice->alarm[2] = 7;
    auto* probe = w.first(1);
    w.deactivateAll(probe);
    EXPECT_FALSE(w.exists(10));
    EXPECT_EQ(w.count(eng::kAllObjects), 1);
    EXPECT_EQ(w.first(10), nullptr);
    EXPECT_EQ(w.findById(ice->id), nullptr);
    EXPECT_FALSE(w.placeMeeting(*probe, 0, 0, 10));
    EXPECT_EQ(w.collisionPoint(5, 5, 10), nullptr);
    EXPECT_TRUE(w.placeFree(*probe, 0, 0));
    f.run(3);
    w.activateAll();
    EXPECT_EQ(ice->alarm[2], 7) << "a deactivated instance keeps its alarm counters";
    EXPECT_TRUE(w.placeMeeting(*probe, 0, 0, 10));
    EXPECT_EQ(w.count(10), 3);
}

TEST(EngineQueries, CollisionTestsFollowInstancesThatMove) {
    Fixture f = familyWorld();
    f.begin(0);
    eng::World& w = *f.world;
    auto* probe = w.first(1);
    eng::Instance* block = w.first(10);
    EXPECT_TRUE(w.placeMeeting(*probe, 10, 10, 10));
    EXPECT_FALSE(w.placeMeeting(*probe, 32, 32, 10)) << "touching corners do not overlap";
    // moved far away by game code, between two queries of the same phase
    block->x = 5000;
    block->y = 5000;
    EXPECT_FALSE(w.placeMeeting(*probe, 10, 10, 11));
    EXPECT_EQ(w.instancePlace(*probe, 4990, 4990, 10), block);
    // a scale change grows the box
    block->image_xscale = 4;
    EXPECT_TRUE(w.placeMeeting(*probe, 5100, 5000, 10));
    // an empty mask touches nothing
    f.reg.addSprite(eng::SpriteInfo{5, "sprNothing", 1, 1, 1, 0, 0, 0, 0, -1, -1});
    block->mask_index = 5;
    EXPECT_FALSE(w.placeMeeting(*probe, 5100, 5000, 10));
}

TEST(EngineQueries, PointRectangleLineNearestAndMoveOutside) {
    Fixture f = familyWorld();
    f.begin(0);
    eng::World& w = *f.world;
    EXPECT_EQ(w.collisionPoint(70, 5, 10)->object_index, 10);
    EXPECT_EQ(w.collisionPoint(32, 5, 10), nullptr);
    EXPECT_EQ(w.collisionRectangle(33, 0, 63, 31, 10), nullptr);
    EXPECT_NE(w.collisionRectangle(33, 0, 64, 31, 10), nullptr);
    EXPECT_EQ(w.collisionLine(0, 40, 200, 40, 10), nullptr);
    EXPECT_EQ(w.collisionLine(0, 40, 200, 0, 10)->object_index, 10) << "passes under the first, meets the second";
    EXPECT_EQ(w.collisionLine(0, 20, 20, 40, 10)->object_index, 11);
    EXPECT_EQ(w.instanceNearest(120, 0, 10)->object_index, 12);
    auto* probe = w.first(1);
    probe->x = 10;
    probe->y = 10;
    w.moveOutsideSolid(*probe, 270, -1);
    EXPECT_DOUBLE_EQ(probe->y, 32);
}

TEST(EngineQueries, ManyInstancesAgreeWithBruteForce) {
    Fixture f;
    enginetest::addSquareSprite(f.reg, 0, 16);
    enginetest::addSquareSprite(f.reg, 1, 300); // larger than the grid's cells
    f.object<Block>(10, "objBlock", -1, 0, true);
    f.object<Probe>(1, "objProbe", -1, 0);
    f.room(0, {{1, 0, 0}}, 4000, 4000);
    f.begin(0);
    eng::World& w = *f.world;
    eng::Random rng(7);
    std::vector<eng::Instance*> blocks;
    for (int i = 0; i < 400; ++i) blocks.push_back(w.instanceCreate(rng.random(3000), rng.random(3000), 10));
    blocks[3]->sprite_index = 1;
    auto* probe = w.first(1);
    for (int round = 0; round < 200; ++round) {
        eng::Instance* b = blocks[static_cast<std::size_t>(rng.irandom(399))];
        b->x = rng.random(3000);
        b->y = rng.random(3000);
        double px = rng.random(3000), py = rng.random(3000);
        bool brute = false;
        eng::BBox pb = probe->bboxAt(px, py);
        for (auto* o : blocks) brute = brute || o->bbox().overlaps(pb);
        ASSERT_EQ(w.placeMeeting(*probe, px, py, 10), brute) << "round " << round;
    }
}

} // namespace
