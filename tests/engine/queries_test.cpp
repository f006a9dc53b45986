// Queries: families, deactivation, first-instance reads, and collision tests that stay exact while
// instances move (the spatial grid must never miss or invent a touch).
#include <gtest/gtest.h>

#include <algorithm>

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

// What moved, was made or came back is found by the next query of its family, however many queries of other
// objects ran in between.
TEST(EngineQueries, AQueryFindsWhatChangedInItsFamilyAfterQueriesOfOthers) {
    Fixture f = familyWorld();
    f.begin(0);
    eng::World& w = *f.world;
    auto* probe = w.first(1);
    eng::Instance* ice = w.first(11);
    eng::Instance* block = w.instancesOf(10)[1];
    auto othersAsked = [&] {
        EXPECT_FALSE(w.placeMeeting(*probe, 0, 0, 1));
        EXPECT_EQ(w.collisionPoint(501, 501, 1), probe);
    };
    ice->x = 3000; // a child moves
    othersAsked();
    EXPECT_EQ(w.instancePlace(*probe, 2990, 0, 10), ice);
    EXPECT_EQ(w.collisionPoint(5, 5, 10), nullptr);
    eng::Instance* made = w.instanceCreate(300, 300, 12); // a grandchild is made
    othersAsked();
    EXPECT_EQ(w.collisionPoint(310, 310, 10), made);
    w.deactivate(*block); // one comes back elsewhere
    othersAsked();
    block->y = 2000;
    w.activate(*block);
    othersAsked();
    EXPECT_EQ(w.collisionPoint(70, 2010, 10), block);
    EXPECT_EQ(w.collisionPoint(70, 10, 10), nullptr);
    probe->x = 3000; // the asker itself moves onto what it asks for
    EXPECT_EQ(w.collisionPoint(3010, 10, 10), ice);
    EXPECT_EQ(w.collisionPoint(3010, 510, 1), probe);
    EXPECT_FALSE(w.placeFree(*probe, 3000, 0)) << "the ice is solid";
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

// ---------------------------------------------------------------- crowds, piles and large boxes

struct Crowd : eng::Instance {};
std::vector<std::pair<eng::InstanceId, eng::InstanceId>> touches; // (self, other) in event order
struct Toucher : eng::Instance {
    void touch(eng::Instance& other) { touches.emplace_back(id, other.id); }
    static void collisions(eng::CollisionList& c) {
        c.on(20, &Toucher::touch);
        c.on(10, &Toucher::touch);
    }
};

// A room whose cells hold more than a handful of instances: a pile of one object on one spot, a pile beyond
// the room's edges (where every position falls into the border cells), blocks of a family among them, boxes
// scaled, turned and larger than many cells, solid and not in one pile, and instances destroyed or deactivated.
Fixture crowdedWorld() {
    Fixture f;
    enginetest::addSquareSprite(f.reg, 0, 32);
    enginetest::addSquareSprite(f.reg, 1, 1500); // over more cells than any cell list holds
    f.object<Block>(10, "objBlock", -1, 0, true);
    f.object<Ice>(11, "objIce", 10, 0, true);
    f.plainObject(12, "objUnbound", 11, 0);
    f.object<Probe>(1, "objProbe", -1, 0);
    f.object<Crowd>(20, "objCrowd", -1, 0);
    f.object<Toucher>(21, "objToucher", -1, 0);
    f.room(0, {{1, 0, 0}}, 2000, 1000);
    f.begin(0);
    eng::World& w = *f.world;
    eng::Random rng(11);
    for (int i = 0; i < 60; ++i)
        w.instanceCreate(300 + rng.random(40), 300 + rng.random(40), 20)->solid = i % 4 == 0;
    for (int i = 0; i < 40; ++i)
        w.instanceCreate(-900 + rng.random(300), 1500 + rng.random(300), 20);
    for (int i = 0; i < 50; ++i) {
        const bool inPile = i % 3 == 0;
        const double x = inPile ? 290 + rng.random(60) : rng.random(2000),
                     y = inPile ? 290 + rng.random(60) : rng.random(1000);
        w.instanceCreate(x, y, 10 + i % 3);
    }
    for (int i = 0; i < 12; ++i)
        w.instanceCreate(280 + rng.random(80), 280 + rng.random(80), 21);
    w.instanceCreate(-600, 1600, 21);
    std::vector<eng::Instance*> all = w.instancesOf(eng::kAllObjects);
    all[5]->image_xscale = 3;
    all[70]->image_angle = 45;
    all[130]->sprite_index = 1;
    all[9]->instanceDestroy();
    w.deactivate(*all[12]);
    w.deactivate(*all[140]);
    return f;
}

// The plain answer: the first instance in creation order of the family, other than `notMe`, that `hits`.
template <class Hit> eng::Instance* plainFirst(eng::World& w, int object, const eng::Instance* notMe, Hit hits) {
    for (eng::Instance* i : w.instancesOf(object))
        if (i != notMe && hits(i->bbox())) return i;
    return nullptr;
}

TEST(EngineQueries, CrowdedCellsAndPilesGiveThePlainFirstInstance) {
    Fixture f = crowdedWorld();
    eng::World& w = *f.world;
    eng::Random rng(5);
    std::vector<eng::Instance*> all = w.instancesOf(eng::kAllObjects);
    auto* probe = w.first(1);
    auto plainFree = [&](const eng::BBox& pb) {
        return std::none_of(all.begin(), all.end(),
                            [&](eng::Instance* i) { return i != probe && i->solid && i->bbox().overlaps(pb); });
    };
    const int objects[] = {10, 11, 12, 20, 21, eng::kAllObjects};
    for (int round = 0; round < 300; ++round) {
        // now and then an instance walks into (or out of) a pile, or becomes solid or stops being solid
        eng::Instance* mover = all[static_cast<std::size_t>(rng.irandom(static_cast<int>(all.size()) - 1))];
        if (round % 5 == 0) mover->solid = !mover->solid;
        if (round % 4 == 0 && mover->alive()) {
            mover->x = round % 8 == 0 ? 310 : -700;
            mover->y = round % 8 == 0 ? 310 : 1700;
        }
        const bool nearPile = round % 3 != 0;
        const double px = nearPile ? 280 + rng.random(80) : rng.random(2400) - 1000;
        const double py = nearPile ? 280 + rng.random(80) : rng.random(2400) - 500;
        const eng::BBox pb = probe->bboxAt(px, py);
        for (int object : objects) {
            SCOPED_TRACE("round " + std::to_string(round) + " object " + std::to_string(object));
            EXPECT_EQ(w.instancePlace(*probe, px, py, object),
                      plainFirst(w, object, probe, [&](const eng::BBox& b) { return b.overlaps(pb); }));
            EXPECT_EQ(w.collisionPoint(px, py, object),
                      plainFirst(w, object, nullptr, [&](const eng::BBox& b) { return b.contains(px, py); }));
            const eng::BBox rect{px - 40, py - 10, px + 41, py + 71, false};
            EXPECT_EQ(w.collisionRectangle(px - 40, py - 10, px + 40, py + 70, object, probe),
                      plainFirst(w, object, probe, [&](const eng::BBox& b) { return b.overlaps(rect); }));
        }
        EXPECT_EQ(w.placeFree(*probe, px, py), plainFree(pb)) << "round " << round;
    }
    // each instance of the pile becomes solid, or stops being solid, and back again
    for (eng::Instance* i : w.instancesOf(20))
        for (bool solid : {!i->solid, i->solid.get()}) {
            i->solid = solid;
            EXPECT_EQ(w.placeFree(*probe, i->x, i->y), plainFree(probe->bboxAt(i->x, i->y))) << i->id;
        }
}

TEST(EngineQueries, CollisionEventsInACrowdComeInThePlainOrder) {
    Fixture f = crowdedWorld();
    eng::World& w = *f.world;
    // Nothing moves, so the touches of the frame are those of the boxes as they stand: per toucher in creation
    // order, per declared target in declaration order, the others by creation order.
    std::vector<std::pair<eng::InstanceId, eng::InstanceId>> expected;
    for (eng::Instance* self : w.instancesOf(21))
        for (int target : {20, 10})
            for (eng::Instance* other : w.instancesOf(target))
                if (other != self && other->bbox().overlaps(self->bbox())) expected.emplace_back(self->id, other->id);
    ASSERT_GT(expected.size(), 40u);
    touches.clear();
    w.step();
    EXPECT_EQ(touches, expected);
}

// One cell fills an instance at a time past what it keeps in itself, then empties in another order, while some
// change their solidity or step out and back: every entry of every object and solidity stays found, whichever
// moves between the cell and its overflow.
TEST(EngineQueries, ACellThatFillsAndEmptiesKeepsFindingEachEntry) {
    Fixture f;
    enginetest::addSquareSprite(f.reg, 0, 8);
    f.object<Block>(10, "objBlock", -1, 0, true);
    f.object<Ice>(11, "objIce", 10, 0, true);
    f.plainObject(12, "objUnbound", 11, 0);
    f.object<Crowd>(20, "objCrowd", -1, 0);
    f.object<Probe>(1, "objProbe", -1, 0);
    f.room(0, {{1, 900, 600}});
    f.begin(0);
    eng::World& w = *f.world;
    eng::Instance* probe = w.first(1);
    eng::Random rng(7);
    std::vector<eng::Instance*> here; // those in the cell of (128, 128) to (256, 256)
    auto check = [&](const std::string& when) {
        SCOPED_TRACE(when);
        for (eng::Instance* i : here) {
            const double px = i->x + 0.5, py = i->y + 0.5;
            for (int object : {i->object_index, 10, 20}) {
                EXPECT_EQ(w.collisionPoint(px, py, object),
                          plainFirst(w, object, nullptr, [&](const eng::BBox& b) { return b.contains(px, py); }));
            }
            const eng::BBox pb = probe->bboxAt(i->x, i->y);
            const bool plainFree = std::none_of(here.begin(), here.end(), [&](eng::Instance* o) {
                return o->solid && o->bbox().overlaps(pb);
            });
            EXPECT_EQ(w.placeFree(*probe, i->x, i->y), plainFree);
        }
        const eng::BBox cell{128, 128, 256, 256, false};
        for (int object : {10, 11, 12, 20, eng::kAllObjects})
            EXPECT_EQ(w.collisionRectangle(128, 128, 255, 255, object),
                      plainFirst(w, object, nullptr, [&](const eng::BBox& b) { return b.overlaps(cell); }));
    };
    const int objects[] = {10, 11, 12, 20};
    for (int k = 0; k < 22; ++k) {
        eng::Instance* i = w.instanceCreate(130 + rng.random(110), 130 + rng.random(110), objects[rng.irandom(3)]);
        i->solid = rng.irandom(1) == 0;
        here.push_back(i);
        check("filled to " + std::to_string(k + 1));
    }
    for (int k = 0; k < 10; ++k) {
        eng::Instance* i = here[static_cast<std::size_t>(rng.irandom(static_cast<int>(here.size()) - 1))];
        if (k % 2 == 0) {
            i->solid = !i->solid;
        } else {
            const double x = i->x;
            i->x = 700;
            w.placeMeeting(*probe, 0, 0, eng::kAllObjects); // a query files it where it went
            i->x = x;
        }
        check("change " + std::to_string(k));
    }
    while (!here.empty()) {
        auto at = here.begin() + rng.irandom(static_cast<int>(here.size()) - 1);
        (*at)->instanceDestroy();
        here.erase(at);
        check("emptied to " + std::to_string(here.size()));
    }
}

// Objects 10 and 74 (64 apart) and a solid and a plain one of a kind share a cell; whichever leaves, the
// others are still found, and what is gone is not.
TEST(EngineQueries, ACellStillFindsWhatStaysWhenItsNeighbourLeaves) {
    Fixture f;
    enginetest::addSquareSprite(f.reg, 0, 16);
    f.object<Block>(10, "objBlock", -1, 0, true);
    f.plainObject(74, "objFar", -1, 0);
    f.object<Probe>(1, "objProbe", -1, 0);
    f.room(0, {{10, 40, 40}, {74, 44, 44}, {1, 600, 600}});
    f.begin(0);
    eng::World& w = *f.world;
    eng::Instance* block = w.first(10);
    eng::Instance* far = w.first(74);
    eng::Instance* probe = w.first(1);
    far->x = 400;
    EXPECT_EQ(w.instancePlace(*probe, 42, 42, 10), block);
    EXPECT_EQ(w.instancePlace(*probe, 42, 42, 74), nullptr);
    far->x = 44;
    far->solid = true;
    block->x = 400;
    EXPECT_EQ(w.instancePlace(*probe, 42, 42, 74), far);
    EXPECT_FALSE(w.placeFree(*probe, 42, 42));
    far->solid = false;
    EXPECT_TRUE(w.placeFree(*probe, 42, 42));
    EXPECT_EQ(w.instancePlace(*probe, 42, 42, 74), far);
    EXPECT_EQ(w.instancePlace(*probe, 42, 42, 10), nullptr);
}

} // namespace
