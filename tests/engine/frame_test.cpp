// The frame's contracts: the order of its phases, alarms, creation and destruction inside events, motion,
// collisions, animation and room changes, each checked at exact frames.
#include <gtest/gtest.h>

#include "tests/support/engine_fixture.hpp"

using enginetest::Fixture;

namespace {

// Logs every kind of event it gets, so a trace shows the frame's order.
struct Everything : eng::Instance {
    void create() { alarm[0] = 2; }
    void beginStep() {}
    void alarm0() {}
    void step() {}
    void endStep() {}
    void draw() {}
    void drawGui() {}
    void roomStart() {}
    void gameStart() {}
    void keyPressed(int) {}
    void globalLeftPressed() {}
    void hit(eng::Instance&) {}
    static void collisions(eng::CollisionList& c) { c.on(2, &Everything::hit); }
};

TEST(EngineFrame, PhasesRunInTheDocumentedOrder) {
    Fixture f;
    enginetest::addSquareSprite(f.reg, 0, 32);
    f.object<Everything>(1, "objA", -1, 0);
    f.plainObject(2, "objB", -1, 0);
    f.room(0, {{1, 0, 0}, {2, 10, 10}});
    f.begin(0, true);
    EXPECT_EQ(f.log, (std::vector<std::string>{"0:objA:create", "0:objA:gameStart", "0:objA:roomStart"}));
    f.log.clear();
    f.world->input.keyDown(38);
    f.world->input.mouseDown(eng::MouseButton::Left);
    f.run(2);
    EXPECT_EQ(f.log, (std::vector<std::string>{
                         "1:objA:beginStep", "1:objA:keyPressed/38", "1:objA:globalLeftPressed", "1:objA:step",
                         "1:objA:collision/2", "1:objA:endStep", "1:objA:draw", "1:objA:drawGui",
                         "2:objA:beginStep", "2:objA:alarm0/0", "2:objA:step", "2:objA:collision/2",
                         "2:objA:endStep", "2:objA:draw", "2:objA:drawGui"}));
}

// Records the frame at which each of its alarms fired.
struct AlarmClock : eng::Instance {
    std::vector<std::string> fired;
    void create() {
        alarm[3] = 4;
        alarm[1] = 4;
        alarm[7] = 1;
    }
    void note(int n) { fired.push_back(std::to_string(world().frame()) + "/" + std::to_string(n)); }
    void alarm1() { note(1); }
    void alarm3() {
        note(3);
        alarm[3] = 2; // re-armed by its own handler
    }
    void alarm7() { note(7); }
    void step() {
        if (world().frame() == 2) alarm[7] = 0; // zero never fires
    }
};

TEST(EngineFrame, AlarmsFireAtFramePlusNLowestFirstAndCanRearm) {
    Fixture f;
    f.object<AlarmClock>(1, "objClock");
    f.room(0, {{1, 0, 0}});
    f.begin(0);
    f.run(8);
    auto* c = f.world->first<AlarmClock>(1);
    EXPECT_EQ(c->fired, (std::vector<std::string>{"1/7", "4/1", "4/3", "6/3", "8/3"}));
    EXPECT_EQ(c->alarm[1], -1);
}

// The alarm phase visits only instances with an alarm running, but in the order of a walk of every instance:
// an alarm set during the phase on an instance further on still counts down that frame, one on an instance
// already passed from the next, one on an instance made during the phase from the next.
struct Relay;
Relay* relays[3];
struct Relay : eng::Instance {
    Relay() { alarm[2] = 1; } // set before the instance knows its world
    void alarm0() {}
    void alarm1() {
        if (this != relays[1]) return;
        relays[0]->alarm[0] = 1;                      // passed already
        relays[2]->alarm[0] = 1;                      // further on
        world().create<Relay>(0, 0, 1)->alarm[0] = 1; // made now
        relays[2]->alarm[1] = 3;
    }
    void alarm2() {}
};

TEST(EngineFrame, AlarmsSetDuringTheAlarmPhaseCountInCreationOrder) {
    Fixture f;
    f.object<Relay>(1, "objRelay");
    f.room(0, {{1, 0, 0}, {1, 0, 0}, {1, 0, 0}});
    f.begin(0, true);
    auto all = f.world->instancesOf(1);
    for (int k = 0; k < 3; ++k)
        relays[k] = static_cast<Relay*>(all[k]);
    relays[1]->alarm[1] = 1;
    f.world->deactivate(*relays[0]);
    f.log.clear();
    f.run(1);
    f.world->activate(*relays[0]);
    f.run(3);
    std::vector<std::string> alarms;
    for (const std::string& line : f.log)
        if (line.find(":alarm") != std::string::npos) alarms.push_back(line);
    EXPECT_EQ(alarms, (std::vector<std::string>{// the first relay is deactivated: its alarm 2 waits
                                                "1:objRelay:alarm1/1",
                                                "1:objRelay:alarm2/2", // the second, which sets the others'
                                                "1:objRelay:alarm0/0", "1:objRelay:alarm2/2", // the third, further on
                                                "2:objRelay:alarm0/0", "2:objRelay:alarm2/2", // the first, active again
                                                "2:objRelay:alarm0/0", "2:objRelay:alarm2/2", // the one made in frame 1
                                                "3:objRelay:alarm1/1"})); // the third's, set to 3 in frame 1
}

struct Spawner;
struct Child : eng::Instance {
    int steps = 0;
    bool created = false;
    void create() { created = true; }
    void step() { ++steps; }
};
// What the spawner saw; kept outside it because it destroys itself and is freed after that frame.
struct SpawnerNotes {
    Child* child = nullptr;
    bool sawChildAfterCreate = false;
    bool childGoneAfterDestroy = false;
    int stepAfterDestroy = 0;
} spawnerNotes;
struct Spawner : eng::Instance {
    Child*& child = spawnerNotes.child;
    bool& sawChildAfterCreate = spawnerNotes.sawChildAfterCreate;
    bool& childGoneAfterDestroy = spawnerNotes.childGoneAfterDestroy;
    int& stepAfterDestroy = spawnerNotes.stepAfterDestroy;
    void step() {
        if (world().frame() == 1) {
            child = world().create<Child>(0, 0, 2);
            sawChildAfterCreate = child->created && world().exists(2);
        }
        if (world().frame() == 3) {
            child->instanceDestroy();
            childGoneAfterDestroy = !world().exists(2) && world().count(2) == 0 && !world().findById(child->id);
            instanceDestroy();
            stepAfterDestroy = 1; // it finishes the event it is running
        }
    }
};

TEST(EngineFrame, CreateRunsAtOnceNewInstancesWaitForTheNextPhaseAndDestroyHidesAtOnce) {
    Fixture f;
    f.object<Spawner>(1, "objSpawner");
    f.object<Child>(2, "objChild");
    f.room(0, {{1, 0, 0}});
    spawnerNotes = {};
    f.begin(0);
    f.run(1);
    SpawnerNotes& s = spawnerNotes;
    ASSERT_TRUE(s.sawChildAfterCreate);
    EXPECT_EQ(s.child->steps, 0) << "an instance made in the step is not stepped in that frame";
    f.run(1);
    EXPECT_EQ(s.child->steps, 1);
    f.run(1);
    EXPECT_TRUE(s.childGoneAfterDestroy);
    EXPECT_EQ(s.stepAfterDestroy, 1);
    EXPECT_FALSE(f.world->exists(1));
    f.run(1);
    EXPECT_EQ(f.world->instanceCount(), 0);
}

struct Breeder : eng::Instance {
    void destroy() { world().instanceCreate(0, 0, 1); } // each destroyed one leaves a new one behind
};

TEST(EngineFrame, DestroyAllWorksOnASnapshot) {
    Fixture f;
    f.object<Breeder>(1, "objBreeder");
    f.room(0, {{1, 0, 0}, {1, 0, 0}, {1, 0, 0}});
    f.begin(0);
    f.world->destroyAll(1);
    EXPECT_EQ(f.world->count(1), 3); // the three made by the destroy events survive
}

struct Mover : eng::Instance {
    std::vector<double> xsInStep;
    void create() { hspeed = 3; }
    void step() { xsInStep.push_back(x); }
};

TEST(EngineFrame, MotionFollowsTheStepAndSpeedPersists) {
    Fixture f;
    f.object<Mover>(1, "objMover");
    f.room(0, {{1, 100, 0}});
    f.begin(0);
    f.run(3);
    auto* m = f.world->first<Mover>(1);
    EXPECT_EQ(m->xsInStep, (std::vector<double>{100, 103, 106}));
    EXPECT_DOUBLE_EQ(m->x, 109);
    EXPECT_DOUBLE_EQ(m->xprevious, 106);
    EXPECT_DOUBLE_EQ(m->speed, 3);
    EXPECT_DOUBLE_EQ(m->direction, 0);
    m->vspeed = -4; // coupled views of one motion
    EXPECT_DOUBLE_EQ(m->speed, 5);
    m->speed = 10;
    EXPECT_NEAR(m->hspeed, 6, 1e-9);
    EXPECT_NEAR(m->vspeed, -8, 1e-9);
}

struct Faller : eng::Instance {
    void create() {
        gravity = 0.5;
        vspeed = -13;
    }
};

TEST(EngineFrame, GravityIsAddedBeforeTheMove) {
    Fixture f;
    f.object<Faller>(1, "objFaller");
    f.room(0, {{1, 0, 500}});
    f.begin(0);
    f.run(1);
    auto* i = f.world->first(1);
    EXPECT_DOUBLE_EQ(i->vspeed, -12.5);
    EXPECT_DOUBLE_EQ(i->y, 487.5);
    EXPECT_DOUBLE_EQ(i->hspeed, 0) << "downward gravity never drifts sideways";
}

struct Toucher : eng::Instance {
    std::vector<long> touched;
    void hit(eng::Instance&) { touched.push_back(world().frame()); }
    static void collisions(eng::CollisionList& c) { c.on(10, &Toucher::hit); }
};

TEST(EngineFrame, CollisionEventsFireEveryFrameWhileOverlappingAndReachDescendants) {
    Fixture f;
    enginetest::addSquareSprite(f.reg, 0, 32);
    f.object<Toucher>(1, "objToucher", -1, 0);
    f.plainObject(10, "objParent", -1, 0);
    f.plainObject(11, "objChildOfParent", 10, 0);
    f.room(0, {{1, 0, 0}, {11, 16, 0}});
    f.begin(0);
    f.run(3);
    auto* t = f.world->first<Toucher>(1);
    EXPECT_EQ(t->touched, (std::vector<long>{1, 2, 3}));
    f.world->first(11)->x = 32; // touching edges do not overlap
    f.run(1);
    EXPECT_EQ(t->touched.size(), 3u);
}

struct Lander : eng::Instance {
    double yInEvent = 0;
    void create() { vspeed = 10; }
    void land(eng::Instance&) {
        yInEvent = y;
        vspeed = 0;
        world().moveContactSolid(*this, 270, 20);
    }
    static void collisions(eng::CollisionList& c) { c.on(2, &Lander::land); }
};

TEST(EngineFrame, ASolidOtherPutsTheInstanceBackBeforeTheEvent) {
    Fixture f;
    enginetest::addSquareSprite(f.reg, 0, 32);
    f.object<Lander>(1, "objLander", -1, 0);
    f.plainObject(2, "objGround", -1, 0, true);
    f.room(0, {{1, 0, 0}, {2, 0, 40}});
    f.begin(0);
    f.run(1); // falls to y 10, where its box overlaps the ground
    auto* l = f.world->first<Lander>(1);
    EXPECT_DOUBLE_EQ(l->yInEvent, 0) << "put back where it was before the motion";
    EXPECT_DOUBLE_EQ(l->y, 8) << "then moved into contact";
}

struct Animated : eng::Instance {
    std::vector<long> ends;
    std::vector<int> shown;
    void create() { image_speed = 0.25; }
    void step() { shown.push_back(eng::frameOf(image_index)); }
    void animationEnd() { ends.push_back(world().frame()); }
};

TEST(EngineFrame, AnimationAdvancesAfterEndStepAndWraps) {
    Fixture f;
    enginetest::addSquareSprite(f.reg, 0, 8, 4);
    f.object<Animated>(1, "objAnim", -1, 0);
    f.room(0, {{1, 0, 0}});
    f.begin(0);
    f.run(17);
    auto* a = f.world->first<Animated>(1);
    // speed 0.25 from the start: frame 3 is shown from the step of frame 13 (12 frames of motion later)
    EXPECT_EQ(a->shown[12], 3);
    EXPECT_EQ(a->shown[11], 2);
    EXPECT_EQ(a->ends, (std::vector<long>{16}));
    EXPECT_EQ(eng::frameOf(a->image_index), 0);
}

// The motion and animation phases pass over instances that stand still or show one frame, until one of their
// fields is set; then they move and animate exactly as if every instance had been visited all along.
struct Statue : eng::Instance {
    std::vector<long> ends;
    void create() { image_speed = 0; }
    void animationEnd() { ends.push_back(world().frame()); }
};
struct Poker : eng::Instance {
    Statue* statue = nullptr;
    Statue* later = nullptr;
    void step() {
        Statue& s = *statue;
        switch (world().frame()) {
        case 3: s.xprevious = 5, s.image_speed = 1; break;
        case 4: s.hspeed = 2; break;
        case 6: s.hspeed = 0; break;
        case 7: s.gravity = 1; break;
        }
    }
    // a sprite of one frame at speed 1: it wraps, and so ends its animation, every frame
    void animationEnd() {
        if (world().frame() != 9) return;
        later->image_index = 3; // set on one further on during the phase: it wraps in this frame's phase
        later->image_speed = 1;
    }
};

TEST(EngineFrame, InstancesStandingStillOrShowingOneFrameWakeWhenTheirFieldsAreSet) {
    Fixture f;
    enginetest::addSquareSprite(f.reg, 0, 8, 4);
    enginetest::addSquareSprite(f.reg, 1, 8, 1);
    f.object<Poker>(1, "objPoker", -1, 1);
    f.object<Statue>(2, "objStatue", -1, 0);
    f.room(0, {{1, 0, 0}, {2, 100, 0}, {2, 300, 0}});
    f.begin(0);
    auto statues = f.world->instancesOf(2);
    auto* poker = f.world->first<Poker>(1);
    poker->statue = static_cast<Statue*>(statues[0]);
    poker->later = static_cast<Statue*>(statues[1]);
    Statue& s = *poker->statue;
    struct Seen {
        double x, xprevious, y, image_index;
    };
    std::vector<Seen> seen;
    for (int k = 0; k < 8; ++k) {
        f.run(1);
        seen.push_back({s.x, s.xprevious, s.y, s.image_index});
    }
    const std::vector<Seen> expected{{100, 100, 0, 0}, {100, 100, 0, 0}, {100, 100, 0, 1}, {102, 100, 0, 2},
                                     {104, 102, 0, 3}, {104, 104, 0, 0}, {104, 104, 1, 1}, {104, 104, 3, 2}};
    for (std::size_t k = 0; k < expected.size(); ++k) {
        SCOPED_TRACE("frame " + std::to_string(k + 1));
        EXPECT_EQ(seen[k].x, expected[k].x);
        EXPECT_EQ(seen[k].xprevious, expected[k].xprevious);
        EXPECT_EQ(seen[k].y, expected[k].y);
        EXPECT_EQ(seen[k].image_index, expected[k].image_index);
    }
    EXPECT_EQ(s.ends, (std::vector<long>{6}));
    f.run(1);
    EXPECT_EQ(poker->later->ends, (std::vector<long>{9}));
    EXPECT_EQ(poker->later->image_index, 0);
}

TEST(EngineFrame, RealsReachTheirTargetWithinTheTolerance) {
    double v = 0;
    for (int i = 0; i < 10; ++i) v += 0.1;
    EXPECT_TRUE(eng::realGe(v, 1));
    EXPECT_TRUE(eng::realEq(v, 1));
    double idx = 0;
    for (int i = 0; i < 40; ++i) idx += 0.1;
    EXPECT_EQ(eng::frameOf(idx), 4);
    EXPECT_FALSE(eng::realLt(v, 1));
}

struct Keeper : eng::Instance {
    int roomEnds = 0, roomStarts = 0, destroys = 0;
    void roomEnd() { ++roomEnds; }
    void roomStart() { ++roomStarts; }
    void destroy() { ++destroys; }
};
int keeperDestroys = 0;
struct Leaver : eng::Instance {
    void roomEnd() { ++keeperDestroys; } // counts room ends
    void destroy() { keeperDestroys += 100; }
};
struct Goer : eng::Instance {
    void step() {
        if (world().frame() == 2) world().roomGoto(1);
        if (world().frame() == 2) world().roomGoto(1); // asking twice changes once
    }
};

TEST(EngineFrame, RoomChangeAfterTheFrameWithoutDestroyEventsKeepsPersistentOnes) {
    Fixture f;
    f.object<Keeper>(1, "objKeeper", -1, -1, false, true);
    f.object<Leaver>(2, "objLeaver");
    f.object<Goer>(3, "objGoer");
    f.room(0, {{1, 0, 0}, {2, 0, 0}, {3, 0, 0}});
    f.room(1, {{2, 0, 0}});
    std::vector<std::pair<long, int>> starts;
    f.begin(0);
    f.world->onRoomStart = [&](long fr, int r) { starts.push_back({fr, r}); };
    keeperDestroys = 0;
    f.run(3);
    EXPECT_EQ(starts, (std::vector<std::pair<long, int>>{{2, 1}}));
    EXPECT_EQ(f.world->room(), 1);
    EXPECT_EQ(f.world->roomFrame(), 1);
    EXPECT_EQ(keeperDestroys, 1) << "room end ran, no destroy event";
    auto* k = f.world->first<Keeper>(1);
    ASSERT_NE(k, nullptr);
    EXPECT_EQ(k->roomEnds, 1);
    EXPECT_EQ(k->roomStarts, 2);
    EXPECT_EQ(k->destroys, 0);
    EXPECT_EQ(f.world->count(eng::kAllObjects), 2);
}

// Draws by depth, higher first and equal depths in creation order; the order follows every change of depth,
// creation, destruction and deactivation from one frame to the next.
struct Layer : eng::Instance {
    void draw() {}
};

TEST(EngineFrame, DrawOrderFollowsDepthChangesCreationAndDestruction) {
    Fixture f;
    f.object<Layer>(1, "objA");
    f.object<Layer>(2, "objB");
    f.object<Layer>(3, "objC");
    f.room(0, {{1, 0, 0}, {2, 0, 0}, {3, 0, 0}});
    f.begin(0, true);
    auto draws = [&] {
        f.log.clear();
        f.run(1);
        std::vector<std::string> names;
        for (const std::string& line : f.log)
            if (line.ends_with(":draw")) names.push_back(line.substr(line.find(':') + 1, 4));
        return names;
    };
    using Names = std::vector<std::string>;
    eng::Instance* a = f.world->first(1);
    eng::Instance* b = f.world->first(2);
    eng::Instance* c = f.world->first(3);
    EXPECT_EQ(draws(), (Names{"objA", "objB", "objC"})) << "equal depths in creation order";
    c->depth = 10;
    EXPECT_EQ(draws(), (Names{"objC", "objA", "objB"}));
    EXPECT_EQ(draws(), (Names{"objC", "objA", "objB"})) << "and stays so";
    a->depth = -5;
    EXPECT_EQ(draws(), (Names{"objC", "objB", "objA"}));
    f.world->instanceCreate(0, 0, 2)->depth = 10;
    EXPECT_EQ(draws(), (Names{"objC", "objB", "objB", "objA"}));
    f.world->deactivate(*c);
    EXPECT_EQ(draws(), (Names{"objB", "objB", "objA"}));
    f.world->activate(*c);
    b->instanceDestroy();
    EXPECT_EQ(draws(), (Names{"objC", "objB", "objA"}));
}

// Drawing that changes nothing is left out for a renderer that keeps no pictures, and only there; a draw event
// that may hold logic always runs, in the draw order.
struct Painter : eng::Instance {
    using DrawOnly = Painter;
    void draw() {}
};
struct PainterWithLogic : Painter {
    int drawn = 0;
    void draw() { ++drawn; }
};
struct PictureCounter : eng::Renderer {
    int sprites = 0;
    void drawSprite(int, int, double, double, double, double, double, int, double) override { ++sprites; }
};

TEST(EngineFrame, DrawOnlyEventsAndPlainSpritesAreLeftOutWhereNoPictureIsKept) {
    Fixture f;
    enginetest::addSquareSprite(f.reg, 0, 32);
    f.object<Painter>(1, "objPainter");
    f.object<PainterWithLogic>(2, "objLogic", 1);
    f.plainObject(3, "objPlain", -1, 0);
    f.room(0, {{2, 0, 0}, {1, 0, 0}, {3, 0, 0}, {2, 64, 0}});
    f.begin(0, true);
    f.world->first(2)->depth = -1;
    auto draws = [&] {
        f.log.clear();
        f.run(1);
        std::vector<std::string> names;
        for (const std::string& line : f.log)
            if (line.ends_with(":draw"))
                names.push_back(line.substr(line.find(':') + 1, line.rfind(':') - line.find(':') - 1));
        return names;
    };
    using Names = std::vector<std::string>;
    EXPECT_FALSE(f.world->renderer().keepsPictures());
    EXPECT_EQ(draws(), (Names{"objLogic", "objLogic"})) << "a child that draws in its own way is not drawing-only";
    EXPECT_EQ(f.world->first<PainterWithLogic>(2)->drawn, 1);

    PictureCounter pictures;
    f.world->setRenderer(&pictures);
    EXPECT_EQ(draws(), (Names{"objPainter", "objLogic", "objLogic"})) << "all of it, by depth";
    EXPECT_EQ(pictures.sprites, 1) << "the plain object draws its sprite";
    f.world->setRenderer(nullptr);
    EXPECT_EQ(draws(), (Names{"objLogic", "objLogic"}));
}

// Key events visit the keys in use in ascending order, each as the snapshot stands when its turn comes: a key
// that an earlier key's handler presses is visited in the same frame.
struct KeyWatcher : eng::Instance {
    void keyPressed(int code) {
        if (code == 38) world().input.simulateKeyPress(90);
    }
};

TEST(EngineFrame, KeyEventsVisitTheKeysInUseAscending) {
    Fixture f;
    f.object<KeyWatcher>(1, "objKeys");
    f.room(0, {{1, 0, 0}});
    f.begin(0, true);
    f.world->input.keyDown(200);
    f.world->input.keyDown(38);
    f.log.clear();
    f.run(1);
    EXPECT_EQ(f.log, (std::vector<std::string>{"1:objKeys:keyPressed/38", "1:objKeys:keyPressed/90",
                                               "1:objKeys:keyPressed/200"}));
    f.world->input.keyUp(38);
    f.log.clear();
    f.run(1);
    EXPECT_EQ(f.log, std::vector<std::string>{}) << "held and released keys have no handler here";
}

} // namespace
