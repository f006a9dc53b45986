// The decorations palette in the small editor room: its 29 items, their dummies and real decorations through a
// playtest, and the grumpy ones' faces.
#include <set>
#include <string>

#include "editor/dummies.hpp"
#include "editor/toolbar.hpp"
#include "tests/editor/palette_fixture.hpp"

namespace {

using Item = editortest::Item;

// Each test starts with the decorations tab already open: the base SetUp runs first, then the
// press on the tab's button switches the palette.
struct Decorations : editortest::PaletteTest {
    void SetUp() override {
        PaletteTest::SetUp();
        pressOn(objBtnLE_Decal);
    }
};

// title is the part of the tooltip before "##", code the brush code, and dummy an object number.
// real is an object name, which the tests turn into a number through the registry.
struct DecorationRow {
    const char* title;
    int code;
    int dummy;
    const char* real;
};

// Row order is part of the test: row n is compared with the nth item shown, so a new decoration
// must be inserted at its place in the palette, not just appended.
const DecorationRow kDecorations[] = {
    {"WOODEN LOG", 265, objLE_DummyLog1, "objLog1"},
    {"TREESTUMP", 266, objLE_DummyTreestump1, "objTreestump1"},
    {"BUSH", 268, objLE_DummyBush1, "objBush1"},
    {"GIANT BEAVER", 267, objLE_DummyBeaver1, "objBeaver1"},
    {"CHEST", 559, objLE_DummyChest1, "objChest1"},
    {"BONE", 55, objLE_DummyBone, "objLE_Bone"},
    {"DINO SKULL", 56, objLE_DummyDinoskull, "objLE_Dinoskull"},
    {"GRAIL", 57, objLE_DummyGrail, "objLE_Grail"},
    {"ROCKS 1", 58, objLE_DummyStone1, "objLE_Stone1"},
    {"ROCKS 2", 59, objLE_DummyStone2, "objLE_Stone2"},
    {"ROCKS 3", 60, objLE_DummyStone3, "objLE_Stone3"},
    {"CHRISTMAS TREE", 303, objLE_DummyTree2Large, "objTree2Large"},
    {"CANDY CANE 1", 304, objLE_DummyCandyCane1, "objCandyCane1"},
    {"CANDY CANE 2", 305, objLE_DummyCandyCane2, "objCandyCane2"},
    {"CANDY CANE 3", 306, objLE_DummyCandyCane3, "objCandyCane3"},
    {"SNOWMAN 1", 301, objLE_DummySnowman1, "objSnowman1"},
    {"SNOWMAN 2", 302, objLE_DummySnowman2, "objSnowman2"},
    {"FISH 1", 61, objLE_DummyFish1, "objLE_Fish1"},
    {"FISH 2", 62, objLE_DummyFish2, "objLE_Fish2"},
    {"FISH 3", 63, objLE_DummyFish3, "objLE_Fish3"},
    {"MOTHERSHIP", 64, objLE_DummyMothership1, "objLE_Mothership1"},
    {"CRASHED PLANE", 65, objLE_DummyPlane1, "objLE_Plane1"},
    {"GIANT", 66, objLE_DummyGiant, "objLE_Giant"},
    {"SNAIL TYPE 1", 264, objLE_DummySnail1, "objSnail1"},
    {"SNAIL TYPE 2", 300, objLE_DummySnail2, "objSnail2"},
    {"SNAIL TYPE 3", 326, objLE_DummySnail3, "objSnail3"},
    {"SNAIL TYPE 4", 343, objLE_DummySnail5, "objSnail5"},
    {"CACTUS TYPE 1", 341, objLE_DummyCactus1, "objCactus1Western"},
    {"CACTUS TYPE 2", 342, objLE_DummyCactus2, "objCactus2Western"},
};

} // namespace

TEST_F(Decorations, TheTabOffersThe29ItemsInOrderAndEachCodePlacesItsDummyAndKeepsTheBrush) {
    const std::vector<Item*> shown = items();
    ASSERT_EQ(shown.size(), 29u);
    EXPECT_EQ(global().leCurrentGUI, 4);
    // The size assertion above stops the test on a mismatch, so n stays within the 29 rows of the
    // table.
    for (std::size_t n = 0; n < shown.size(); ++n) {
        const DecorationRow& row = kDecorations[n];
        // rfind with position 0 only matches at the start of the string, and the "##" makes the
        // whole title match, not just a beginning of it.
        EXPECT_EQ(shown[n]->myTip.rfind(std::string(row.title) + "##", 0), 0u) << shown[n]->myTip;
        EXPECT_EQ(shown[n]->myParentSprite, row.code) << row.title;
        // A page holds 20 items: n = 19 (FISH 3) is page 1, slot 20; n = 20 is page 2, slot 1; the
        // last, n = 28, is page 2, slot 9.
        EXPECT_EQ(shown[n]->myPage, n < 20 ? 1 : 2) << row.title;
        EXPECT_EQ(shown[n]->myCoordSlot, n % 20 + 1) << row.title;
    }
    EXPECT_EQ(shown[20]->myTip.rfind("MOTHERSHIP##", 0), 0u) << "the mothership opens page 2";

    // No two items of the whole palette share a code.
    std::set<int> codes;
    for (const PaletteItemRow& r : palette::rows())
        if (r.category <= 4) {
            // insert reports false in second when the code is already in the set, so the message
            // names the later of the two rows.
            EXPECT_TRUE(codes.insert(r.brushCode).second) << r.tip;
        }

    for (const DecorationRow& row : kDecorations) {
        // The code is put on the pointer directly, so this loop checks placing by code and not the
        // click on a palette item.
        pointer()->myItemSprite = row.code;
        clickAt(skyX(), skyY());
        ASSERT_EQ(world().count(row.dummy), 1) << row.title;
        const eng::Instance* d = world().first(row.dummy);
        // A count or lookup by object also takes in descendants, so the exact object is checked
        // separately.
        EXPECT_EQ(d->object_index, row.dummy) << row.title;
        // The cast is unchecked and relies on every dummy in the table deriving from
        // ObjLE_DummyJabbaBasic.
        EXPECT_EQ(static_cast<const ObjLE_DummyJabbaBasic*>(d)->myParent, world().registry().objectNumber(row.real))
            << row.title;
        EXPECT_EQ(d->sprite_index, world().registry().object(world().registry().objectNumber(row.real))->sprite);
        EXPECT_EQ(d->image_xscale, 1);
        EXPECT_EQ(d->image_alpha, 1);
        EXPECT_EQ(brushCode(), row.code) << "a decoration stays on the brush";
    }
}

TEST_F(Decorations, APlaytestHidesEveryDummyBehindItsRealDecorationAndTheStopTakesThemAway) {
    struct Placed {
        int dummy, real;
        double x;
    };
    std::vector<Placed> placed;
    // Steps of 30 give each decoration its own x, from 40 to 880 right of the view's left edge, so
    // a position identifies one row.
    double x = view().xview + 40;
    const double y = skyY(); // the view follows the hero once the test runs
    for (const DecorationRow& row : kDecorations) {
        world().instanceCreate(x, y, row.dummy);
        placed.push_back({row.dummy, world().registry().objectNumber(row.real), x});
        x += 30;
    }
    const long started = pressPlay();
    runToRoomFrame(started + 12);
    for (const Placed& p : placed) {
        // The dummy is hidden, not destroyed, which lets the same instance show again after the
        // stop.
        EXPECT_FALSE(world().first(p.dummy)->visible) << world().registry().object(p.dummy)->name;
        int standing = 0;
        for (const eng::Instance* r : world().instancesOf(p.real))
            standing += r->object_index == p.real && r->x == p.x && r->y == y;
        EXPECT_EQ(standing, 1) << world().registry().object(p.real)->name;
    }
    // The same button ends the running playtest.
    const long stopped = pressPlay();
    runToRoomFrame(stopped + 6);
    for (const Placed& p : placed) {
        EXPECT_TRUE(world().first(p.dummy)->visible);
        // Position is ignored here, so a real decoration left anywhere in the room counts.
        int left = 0;
        for (const eng::Instance* r : world().instancesOf(p.real))
            left += r->object_index == p.real;
        EXPECT_EQ(left, 0) << world().registry().object(p.real)->name;
    }
}

// The grumpy ones look 30 frames after their creation and then every 10: frame 1 while a failure is raised.
TEST_F(Decorations, AGrumpySnailFrownsWithin10FramesOfAFailure) {
    for (int grumpy : {objSnail1, objSnail3, objSnail5, objCactus2Western}) {
        global().fail = 0;
        eng::Instance* s = world().instanceCreate(skyX(), skyY(), grumpy);
        runFrames(30);
        EXPECT_EQ(s->image_index, 0) << world().registry().object(grumpy)->name;
        global().fail = 1;
        // With a look every 10 frames, a run of 10 contains one whatever the phase, both for the
        // frown and for the return to frame 0.
        runFrames(10);
        EXPECT_EQ(s->image_index, 1) << world().registry().object(grumpy)->name;
        global().fail = 0;
        runFrames(10);
        EXPECT_EQ(s->image_index, 0);
        // Removed so that the next one is created alone at the same spot.
        s->instanceDestroy();
    }
}
