// Collision events when a handler changes the instances that the same query found: the next other may be
// destroyed, deactivated (and activated again), moved, turned solid, or given another mask before its turn,
// and its event must follow what it is at that moment, not what it was when the query ran.
#include <gtest/gtest.h>

#include <functional>

#include "tests/support/engine_fixture.hpp"

using enginetest::Fixture;

namespace {

// The instances of the scene, by role: the toucher, the first and the second other it overlaps.
struct Scene {
    eng::World* world = nullptr;
    eng::Instance *toucher = nullptr, *first = nullptr, *second = nullptr;
};

struct Hit {
    eng::InstanceId other;
    double y; // the toucher's y in the event
    bool operator==(const Hit&) const = default;
};

Scene scene;
std::vector<Hit> hits;
std::function<void(eng::Instance& other)> onFirstHit; // what the handler does when it touches `first`

struct Toucher : eng::Instance {
    void create() { vspeed = 4; }
    void touch(eng::Instance& other) {
        hits.push_back({other.id, y});
        if (&other == scene.first && onFirstHit) onFirstHit(other);
    }
    static void collisions(eng::CollisionList& c) { c.on(10, &Toucher::touch); }
};
struct Target : eng::Instance {};

struct Case {
    const char* name;
    bool firstSolid, secondSolid;
    std::function<void(eng::Instance& first)> action;
    std::vector<int> touched; // 1 for first, 2 for second; in event order
    std::vector<double> ys;   // the toucher's y in each event
    double finalY;
};

TEST(EngineCollisionEvents, AHandlerThatChangesTheNextOtherDecidesItsEvent) {
    auto world = []() -> eng::World& { return *scene.world; };
    auto second = [] { return scene.second; };
    const std::vector<Case> cases = {
        {"nothing changes", false, false, nullptr, {1, 2}, {4, 4}, 4},
        {"a solid first puts the toucher back", true, false, nullptr, {1, 2}, {0, 0}, 0},
        {"the next is destroyed", false, false, [&](eng::Instance&) { second()->instanceDestroy(); }, {1}, {4}, 4},
        {"the next is destroyed and a newcomer takes its place", false, false,
         [&](eng::Instance&) {
             eng::Instance* s = second();
             s->instanceDestroy();
             world().instanceCreate(s->x, s->y, 10);
             world().placeMeeting(*scene.toucher, 0, 0, 10); // a query files the newcomer at once
         },
         {1}, {4}, 4},
        {"the next is deactivated", false, false, [&](eng::Instance&) { world().deactivate(*second()); }, {1}, {4}, 4},
        {"the next is deactivated and activated again", false, true,
         [&](eng::Instance&) {
             world().deactivate(*second());
             world().activate(*second());
         },
         {1, 2}, {4, 0}, 0},
        {"the next is deactivated, moved away and activated again", false, false,
         [&](eng::Instance&) {
             world().deactivate(*second());
             second()->x = 400;
             world().activate(*second());
         },
         {1}, {4}, 4},
        {"the next moves away", false, false, [&](eng::Instance&) { second()->x = 400; }, {1}, {4}, 4},
        {"the next moves away and back", false, true,
         [&](eng::Instance&) {
             second()->x = 400;
             second()->x = 16;
         },
         {1, 2}, {4, 0}, 0},
        {"the next becomes solid", false, false, [&](eng::Instance&) { second()->solid = true; }, {1, 2}, {4, 0}, 0},
        {"the next stops being solid", false, true, [&](eng::Instance&) { second()->solid = false; }, {1, 2}, {4, 4},
         4},
        {"the next loses its mask", false, false, [&](eng::Instance&) { second()->sprite_index = -1; }, {1}, {4}, 4},
        {"the next grows into reach after moving out of it", false, false,
         [&](eng::Instance&) {
             second()->x = 40;
             second()->image_xscale = -3; // its box reaches back over the toucher
         },
         {1, 2}, {4, 4}, 4},
        {"the solid first moves away: the toucher moves on", true, false,
         [&](eng::Instance& first) { first.x = 400; }, {1, 2}, {0, 4}, 4},
        {"the solid first is destroyed: the toucher moves on", true, false,
         [&](eng::Instance& first) { first.instanceDestroy(); }, {1, 2}, {0, 4}, 4},
        {"the solid first stays: the toucher is put back again", true, true, nullptr, {1, 2}, {0, 0}, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Fixture f;
        enginetest::addSquareSprite(f.reg, 0, 32);
        f.object<Toucher>(1, "objToucher", -1, 0);
        f.object<Target>(10, "objTarget", -1, 0);
        // both others overlap the toucher where it stands and where it moves to
        f.room(0, {{1, 0, 0}, {10, 0, 20}, {10, 16, 20}});
        f.begin(0);
        std::vector<eng::Instance*> targets = f.world->instancesOf(10);
        scene = {f.world.get(), f.world->first(1), targets[0], targets[1]};
        scene.first->solid = c.firstSolid;
        scene.second->solid = c.secondSolid;
        const eng::InstanceId ids[] = {0, scene.first->id, scene.second->id};
        hits.clear();
        onFirstHit = c.action;
        f.run(1);
        onFirstHit = nullptr;
        std::vector<Hit> expected;
        for (std::size_t k = 0; k < c.touched.size(); ++k) expected.push_back({ids[c.touched[k]], c.ys[k]});
        EXPECT_EQ(hits, expected);
        EXPECT_DOUBLE_EQ(scene.toucher->y, c.finalY);
    }
}

// One toucher's handler moves the targets that a later toucher would touch: the later one's events follow the
// targets where they went.
struct Mover : eng::Instance {
    void touch(eng::Instance&) {
        for (eng::Instance* t : world().instancesOf(10)) t->x = t->x < 100 ? 500 : 0;
    }
    static void collisions(eng::CollisionList& c) { c.on(11, &Mover::touch); }
};
struct Counter : eng::Instance {
    std::vector<eng::InstanceId> touched;
    void touch(eng::Instance& other) { touched.push_back(other.id); }
    static void collisions(eng::CollisionList& c) { c.on(10, &Counter::touch); }
};

TEST(EngineCollisionEvents, ALaterInstanceTouchesWhatAnEarlierHandlerMoved) {
    Fixture f;
    enginetest::addSquareSprite(f.reg, 0, 32);
    f.object<Mover>(1, "objMover", -1, 0);
    f.object<Counter>(2, "objCounter", -1, 0);
    f.object<Target>(10, "objTarget", -1, 0);
    f.plainObject(11, "objTrigger", -1, 0);
    // the trigger sets the mover off; one target starts on the counter, the other far from it
    f.room(0, {{1, 0, 200}, {11, 0, 200}, {2, 0, 0}, {10, 0, 0}, {10, 500, 0}});
    f.begin(0);
    std::vector<eng::Instance*> targets = f.world->instancesOf(10);
    f.run(1);
    auto* counter = f.world->first<Counter>(2);
    EXPECT_EQ(counter->touched, (std::vector<eng::InstanceId>{targets[1]->id}));
    EXPECT_DOUBLE_EQ(targets[0]->x, 500);
}

} // namespace
