// The background layers panel in the small editor room, frame by frame: the layer buttons switch the palette
// between the 22 pictures and the 4 skies, a picked picture lands on the selected layer 8 frames after its
// press, the remove buttons empty their own layer, and the arrows move the selected layer's picture.
#include <filesystem>

#include "editor/background_panel.hpp"
#include "editor/level_rooms.hpp"
#include "editor/toolbar.hpp"
#include "tests/editor/palette_fixture.hpp"

namespace {

using Item = editortest::Item;

constexpr int kLayerButtons[6] = {objBtnLE_B_Layer1, objBtnLE_B_Layer2, objBtnLE_B_Layer3,
                                  objBtnLE_B_Layer4, objBtnLE_B_Layer5, objBtnLE_B_Layer6};

struct Backgrounds : editortest::PaletteTest {
    void SetUp() override {
        PaletteTest::SetUp();
        opened = pressOn(objBtnLE_Backgrounds);
    }
    long opened = 0;

    ObjBtnLE_B_Layer* layerButton(int k) { return world().first<ObjBtnLE_B_Layer>(kLayerButtons[k]); }
    ObjBtnLE_B_RemoveBG* remover(int k) {
        for (eng::Instance* i : world().instancesOf(objBtnLE_B_RemoveBG))
            if (static_cast<ObjBtnLE_B_RemoveBG*>(i)->myLayer == k) return static_cast<ObjBtnLE_B_RemoveBG*>(i);
        return nullptr;
    }
    // The palette's pictures and skies, without the panel's buttons.
    std::vector<Item*> pictures() {
        std::vector<Item*> out;
        for (Item* i : items())
            if (palette::isBackgroundCategory(i->myCategory)) out.push_back(i);
        return out;
    }
    int litLayer() {
        int lit = -1;
        for (int k = 0; k < 6; ++k)
            if (layerButton(k) && layerButton(k)->image_index == 1) lit = lit == -1 ? k : 99;
        return lit;
    }
    eng::BackgroundLayer& layer(int k) { return world().backgrounds[k]; }
    // Selects a layer by its button and waits for the palette to follow.
    void select(int k) {
        pressOn(layerButton(k));
        runFrames(12);
        ASSERT_EQ(global().customBgLayerCurrent, k);
    }
    // Presses the item of this object, turning pages until it shows.
    long pick(int object) {
        Item* i = item(object);
        global().leGuiItemsPageCurrent = i->myPage;
        runFrames(1);
        return pressOn(i);
    }
    void holdOn(const eng::Instance* i, long frames) {
        const eng::BBox b = i->bbox();
        hover((b.left + b.right) / 2, (b.top + b.bottom) / 2);
        down();
        runFrames(frames);
        up();
        runFrames(1);
    }
};

} // namespace

TEST_F(Backgrounds, TheTabShowsThePicturesOnPage1WithLayer1LitAndBothArrows) {
    EXPECT_EQ(global().leCurrentGUI, 6);
    EXPECT_EQ(global().customBgLayerCurrent, 1);
    const std::vector<Item*> shown = pictures();
    ASSERT_EQ(shown.size(), 22u);
    EXPECT_EQ(global().leGuiItemsPageTotal, 5);
    EXPECT_EQ(global().leGuiItemsPageCurrent, 1);
    EXPECT_EQ(shown.front()->object_index, objBtnLE_B_Stars1);
    EXPECT_EQ(item(objBtnLE_B_Cliffs1)->myPage, 5);
    EXPECT_EQ(item(objBtnLE_B_Cliffs1)->myCoordSlot, 1);
    EXPECT_EQ(item(objBtnLE_B_Tipis1)->myCoordSlot, 2);
    EXPECT_EQ(item(objBtnLE_B_BigTree1)->myPage, 4);
    EXPECT_EQ(litLayer(), 1);
    EXPECT_EQ(world().count(objBtnLE_B_RemoveBG), 5) << "every picture layer has one; the sky has none";
    EXPECT_EQ(layerButton(0)->myname, "background color");
    EXPECT_EQ(layerButton(3)->myname, "layer 3");
    for (int arrow : {objBtnLE_BgUp, objBtnLE_BgDown}) {
        ASSERT_EQ(world().count(arrow), 1);
        EXPECT_TRUE(world().first(arrow)->visible);
        EXPECT_GT(world().first(arrow)->image_xscale, 0);
    }
    // A second press on the tab builds nothing again; a press on the lit button does nothing.
    const eng::InstanceId first = item(objBtnLE_B_Stars1)->id;
    pressOn(objBtnLE_Backgrounds);
    EXPECT_EQ(item(objBtnLE_B_Stars1)->id, first);
    pressOn(layerButton(1));
    EXPECT_EQ(layerButton(1)->alarm[0], -1);
}

TEST_F(Backgrounds, TheSkysButtonShowsTheFourSkies8FramesLaterAndALayerBringsThePicturesBack) {
    const long pressed = pressOn(layerButton(0));
    runToRoomFrame(pressed + 7);
    EXPECT_EQ(pictures().size(), 22u);
    runToRoomFrame(pressed + 8);
    const std::vector<Item*> skies = pictures();
    ASSERT_EQ(skies.size(), 4u);
    EXPECT_EQ(skies[0]->object_index, objBtnLE_B_Plain1);
    EXPECT_EQ(skies[3]->object_index, objBtnLE_B_Plain4);
    EXPECT_EQ(global().leCurrentGUI, 8);
    EXPECT_EQ(global().customBgLayerCurrent, 0);
    EXPECT_EQ(litLayer(), 0);
    EXPECT_EQ(world().count(objBtnLE_B_Layer1), 1) << "the buttons were made anew";
    runFrames(1);
    for (int arrow : {objBtnLE_BgUp, objBtnLE_BgDown}) {
        EXPECT_EQ(world().first(arrow)->image_xscale, 0) << "hidden on layer 0";
        EXPECT_FALSE(world().first(arrow)->visible);
    }
    EXPECT_EQ(world().first<ObjBtnLE_Tab>(objBtnLE_Backgrounds)->image_index, 0) << "no tab is lit on the skies";

    const long layer3 = pressOn(layerButton(3));
    runToRoomFrame(layer3 + 8);
    EXPECT_EQ(layerButton(3)->image_index, 1);
    EXPECT_EQ(global().customBgLayerCurrent, 3);
    runToRoomFrame(layer3 + 8 + 5);
    EXPECT_EQ(pictures().size(), 22u);
    EXPECT_EQ(global().leCurrentGUI, 6);
    EXPECT_EQ(litLayer(), 3) << "the new buttons light the chosen layer";
    EXPECT_EQ(global().leGuiItemsPageCurrent, 1);
}

TEST_F(Backgrounds, APictureLandsOnTheLayerSelectedWhenItsActionRunsAndLeavesTheBrushAndPlace) {
    select(4);
    const double inView = view().yview + 40;
    layer(4).x = 33, layer(4).y = inView;
    pointer()->myItemSprite = 265; // a log on the brush stays there
    const long pressed = pick(objBtnLE_B_Moon1);
    runToRoomFrame(pressed + 7);
    EXPECT_NE(layer(4).background, 17);
    runToRoomFrame(pressed + 8);
    EXPECT_EQ(layer(4).background, 17);
    EXPECT_EQ(layer(4).x, 33);
    EXPECT_EQ(layer(4).y, inView) << "a picture in sight keeps its place";
    for (int k : {1, 2, 3, 5})
        EXPECT_NE(layer(k).background, 17) << k;
    EXPECT_EQ(brushCode(), 265);

    // The selected layer changes between the press and the action: the new one gets the picture.
    const long again = pick(objBtnLE_B_Tipis1);
    global().customBgLayerCurrent = 2;
    runToRoomFrame(again + 8);
    EXPECT_EQ(layer(2).background, 27);
    EXPECT_EQ(layer(4).background, 17);
}

// A picture chosen for a layer that lies out of sight, above or below the view, comes to the middle of the part of
// the view the HUD leaves free; the sky is never moved.
TEST_F(Backgrounds, AChosenPictureOutOfSightComesIntoTheView) {
    const double top = view().yview, free = view().hview / 1.24;
    for (double y : {0.0, top + view().hview + 50}) {
        SCOPED_TRACE(y);
        select(2);
        layer(2).y = y;
        const long pressed = pick(objBtnLE_B_Moon1);
        runToRoomFrame(pressed + 8);
        ASSERT_EQ(layer(2).background, 17);
        const eng::BackgroundInfo* moon = world().registry().background(17);
        ASSERT_NE(moon, nullptr);
        EXPECT_GE(layer(2).y, top);
        EXPECT_LE(layer(2).y + std::min<double>(moon->height, free), top + free + 1);
    }
    select(0);
    layer(0).y = 0;
    const long sky = pick(objBtnLE_B_Plain2);
    runToRoomFrame(sky + 8);
    EXPECT_EQ(layer(0).y, 0);
}

TEST_F(Backgrounds, GreyRulesPicturesOffLayer0SkiesOnlyOnLayer0AndAGreyItemRefusesPresses) {
    // Layer 0 selected by hand: the pictures stay (the sky's button only keeps the category) and grey at their
    // first poll, 5 frames after the tab made them.
    global().customBgLayerCurrent = 0;
    const Item* stars = item(objBtnLE_B_Stars1);
    ASSERT_NE(stars, nullptr);
    runToRoomFrame(opened + 4);
    EXPECT_EQ(stars->image_index, 0);
    EXPECT_TRUE(stars->myTipGray.empty());
    runToRoomFrame(opened + 5);
    EXPECT_EQ(stars->image_index, 1);
    EXPECT_EQ(stars->myTipGray.rfind("grayed out because this background can only be placed on#layers higher", 0), 0u);
    const int sky = layer(0).background;
    const long pressed = pick(objBtnLE_B_Stars1);
    runToRoomFrame(pressed + 9);
    EXPECT_EQ(layer(0).background, sky) << "a grey picture does nothing";

    // The skies grey on any other layer, the no-layer value included.
    pressOn(objBtnLE_Platforms);
    pressOn(objBtnLE_Backgrounds);
    select(0);
    ObjBtnLE_B_Item* night = world().first<ObjBtnLE_B_Item>(objBtnLE_B_Plain2);
    ASSERT_NE(night, nullptr);
    EXPECT_EQ(night->image_index, 0);
    for (double other : {1.0, 5.0, 519.0}) {
        global().customBgLayerCurrent = other;
        night->alarm2();
        EXPECT_EQ(night->image_index, 1) << other;
        EXPECT_EQ(night->myTipGray, "grayed out because this background can only be placed on layer 0.#please select "
                                    "layer 0 to enable this background.");
    }
    global().customBgLayerCurrent = 0;
    night->alarm2();
    EXPECT_EQ(night->image_index, 0);
    EXPECT_TRUE(night->myTipGray.empty());
}

TEST_F(Backgrounds, TheRemoveButtonEmptiesItsOwnLayerWhicheverIsSelected) {
    layer(2).background = 5;
    select(4);
    const int four = layer(4).background;
    runFrames(1);
    EXPECT_EQ(remover(2)->image_index, 0);
    const long pressed = pressOn(remover(2));
    runToRoomFrame(pressed + 8);
    EXPECT_EQ(layer(2).background, 97);
    EXPECT_EQ(layer(4).background, four) << "the selected layer is left alone";
    runFrames(1);
    EXPECT_EQ(remover(2)->image_index, 1);
    pressOn(remover(2));
    runFrames(9);
    EXPECT_EQ(layer(2).background, 97) << "a grey remove button is taken; the layer stays empty";
    global().customBgLayerCurrent = 2;
    const long picked = pick(objBtnLE_B_Village1);
    runToRoomFrame(picked + 9);
    EXPECT_EQ(layer(2).background, 20);
    EXPECT_EQ(remover(2)->image_index, 0);
}

TEST_F(Backgrounds, AHeldArrowMovesTheLayer8PixelsAFrameWithinItsBounds) {
    select(3);
    layer(3).y = 104;
    holdOn(world().first(objBtnLE_BgUp), 5);
    EXPECT_EQ(layer(3).y, 96) << "one step passes the bound, then nothing";
    const double bottom = world().room_height - 100;
    layer(3).y = bottom;
    holdOn(world().first(objBtnLE_BgDown), 5);
    EXPECT_EQ(layer(3).y, bottom);
    layer(3).y = 400;
    holdOn(world().first(objBtnLE_BgDown), 3);
    EXPECT_EQ(layer(3).y, 400 + 3 * 8);

    // With an item on the brush as well, and the item stays on the brush; not while something is dragged.
    pointer()->myItemSprite = 55;
    holdOn(world().first(objBtnLE_BgUp), 3);
    EXPECT_EQ(layer(3).y, 400);
    EXPECT_EQ(brushCode(), 55);
    pointer()->myItemSprite = sprNothing;
    global().itemHolding = marker()->id;
    world().input.mouseDown(eng::MouseButton::Left);
    world().first<ObjBtnLE_BgArrow>(objBtnLE_BgUp)->leftHeld();
    world().input.mouseUp(eng::MouseButton::Left);
    EXPECT_EQ(layer(3).y, 400);
    global().itemHolding = 6;
    // On layer 0 the arrows are gone from the screen, and a direct hold changes nothing.
    select(0);
    world().first<ObjBtnLE_BgArrow>(objBtnLE_BgUp)->leftHeld();
    EXPECT_EQ(layer(0).y, 0);
}

// The toolbar comes back after a playtest begun on the skies: the sky view again, layer 0 two frames after the
// tab's rebuild. Begun on a picture layer, that layer stays selected.
TEST_F(Backgrounds, AfterAPlaytestTheSkiesComeBackWithLayer0AndAPictureLayerStays) {
    select(0);
    long started = pressPlay();
    runToRoomFrame(started + 12);
    EXPECT_EQ(world().count(objBtnLE_B_Layer1), 0) << "the teardown took the panel";
    const long stopped = pressPlay();
    runToRoomFrame(stopped + 3);
    EXPECT_EQ(global().customBgLayerCurrent, 519) << "the tab's sky rebuild";
    EXPECT_EQ(pictures().size(), 4u);
    runToRoomFrame(stopped + 5);
    EXPECT_EQ(global().customBgLayerCurrent, 0);
    EXPECT_EQ(global().leCurrentGUI, 8);
    EXPECT_EQ(pictures().size(), 4u);
    EXPECT_EQ(litLayer(), 0);

    select(3);
    started = pressPlay();
    runToRoomFrame(started + 12);
    pressPlay();
    runFrames(12);
    EXPECT_EQ(global().customBgLayerCurrent, 3);
    EXPECT_EQ(pictures().size(), 22u);
    EXPECT_EQ(litLayer(), 3);
}

// Every layer set through the panel is what a save writes and what the level reads back.
TEST_F(Backgrounds, LayersSetThroughThePanelAreSavedAndReadBack) {
    const int wanted[6] = {30, 24, 14, 97, 8, 26};
    select(0);
    pick(objBtnLE_B_Plain4);
    runFrames(9);
    const int items[6] = {0, objBtnLE_B_BigTree1, objBtnLE_B_Stars1, 0, objBtnLE_B_Clouds1, objBtnLE_B_Cliffs1};
    for (int k = 1; k < 6; ++k) {
        select(k);
        if (items[k]) {
            pick(items[k]);
            runFrames(9);
        } else {
            pressOn(remover(k));
            runFrames(9);
        }
    }
    layer(4).y = 312;
    for (int k = 0; k < 6; ++k)
        ASSERT_EQ(layer(k).background, wanted[k]) << k;
    const std::filesystem::path file = game.data.path / "tarnivocustomlevellayers.ini";
    ASSERT_TRUE(level_rooms::writeRoom(world(), global(), level_rooms::Writer::Save, file));
    const level_file::ReadResult read =
        level_rooms::read(file, game.game->registry, level_rooms::Reader::PlayRoom, global());
    ASSERT_TRUE(read.ok);
    for (int k = 0; k < 6; ++k)
        EXPECT_EQ(read.level.bgT[k], wanted[k]) << k;
    EXPECT_EQ(read.level.bgY[4], 312);
}

// The help window and the level settings panel lie over the layer panel while they are open: every layer button
// and remove button goes behind the panel's backdrop and the help window's topic list, and a press there reaches
// the panel only. Closed again, the layer panel is in front of the palette once more.
TEST_F(Backgrounds, AnOpenPanelHidesTheLayerPanelAndTakesItsPresses) {
    for (int panel : {objBtnLE_Help, objBtnLE_Settings}) {
        SCOPED_TRACE(world().registry().object(panel)->name);
        pressOn(panel);
        runFrames(60); // grown to its full size, the help window's topics made
        ASSERT_TRUE(world().exists(objLE_S_Bg));
        const eng::Instance* top = world().first(panel == objBtnLE_Help ? objLE_Help_Page_Start : objLE_S_Bg);
        ASSERT_NE(top, nullptr);
        const double front = top->depth;
        for (int k = 0; k < 6; ++k)
            EXPECT_GT(layerButton(k)->depth, front) << "layer " << k;
        for (eng::Instance* r : world().instancesOf(objBtnLE_B_RemoveBG))
            EXPECT_GT(r->depth, front);
        pressOn(layerButton(3));
        runFrames(10);
        EXPECT_EQ(global().customBgLayerCurrent, 1) << "the layer under the panel is not chosen";
        global().itemHolding = 6;
        world().destroyAll(panel == objBtnLE_Help ? objLE_Help_Bg : objLE_S_Bg);
        runFrames(2);
        ASSERT_NE(item(objBtnLE_B_Stars1), nullptr);
        EXPECT_LT(layerButton(1)->depth, item(objBtnLE_B_Stars1)->depth);
    }
}
