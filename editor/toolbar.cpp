/*
 * Builds, places and runs the editor's toolbar as objects that share their state through Global:
 * leCurrentGUI holds the open category, customGridOn ties the grid button to the overlay, and
 * itemHolding and playTesting hold actions back. Controls follow the HUD's visibility and the
 * view's size in their step events, and a shortcut key ends in the same method as a press. A tab
 * press goes through openCategory, which empties the palette before filling it. scrLE_GUI_Destroy
 * and scrLE_GUI_Create remove and remake the controls, so a choice that must outlive them has to
 * be in Global.
 */
#include "editor/toolbar.hpp"

#include <algorithm>

#include "editor/background_panel.hpp"
#include "editor/editor_state.hpp"
#include "editor/palette.hpp"
#include "editor/save_dialog.hpp"
#include "editor/settings_panel.hpp"
#include "play/room_kinds.hpp"
#include "state/registration.hpp"

namespace {

// The HUD divides the view by this size to get its scale: a view of 1890 by 680 gives 2 across and
// 1 down, before the small divisors of each picture.
constexpr double kBaseW = 945, kBaseH = 680; // the toolbar's and the HUD's base size
constexpr double kTabBaseW = 1080, kTabBaseH = 705;
// The tab's hover flash, in tab pixels.
constexpr double kTabFlashW = 109, kTabFlashH = 85;

bool nothingHeld(const Global& g) {
    return g.itemHolding == 6;
}

// The depth of a toolbar button: in front of all the GUI while its tooltip shows.
void takeDepth(EditorControl& c) {
    c.depth = c.tooltipShown() ? -100002 : -95;
}

} // namespace

// ---- HUD ----

void ObjLE_HUD::create() {
    if (!rooms::isEditorRoom(world().room())) {
        instanceDestroy();
        return;
    }
    alarm[0] = 30;
}

void ObjLE_HUD::alarm0() {
    if (world().count(objLE_HUD) > 1) {
        instanceDestroy();
        return;
    }
    // An alarm fires once, so it is set again here to keep the check going.
    alarm[0] = 30;
}

void ObjLE_HUD::step() {
    placeOnView(1.411, 1.345, kBaseW, kBaseH);
}

void ObjLE_HUD::draw() {
    // The HUD instance can exist during a playtest; it just draws nothing then.
    if (global.playTesting != 0) return;
    eng::World& w = world();
    const eng::ViewInfo& v = w.views[0];
    const double sx = v.wview / kBaseW, sy = v.hview / kBaseH;
    // Both pictures are placed from the view, not from the x and y of this instance, so moving the
    // instance does not move the strip.
    w.draw.spriteExt(sprLE_HUD, 0, v.xview + v.wview / 2500, editor::hudTop(v), sx / 1.084, sy, 0, 0xFFFFFF, 1);
    w.draw.spriteExt(sprLE_HUDInside, 0, v.xview + v.wview / 34, v.yview + v.hview / 1.22, sx / 1.08, sy / 1.08, 0,
                     0xFFFFFF, 1);
}

// ---- SETTINGS and HELP: each opens its panel off-screen, where the panel places itself ----

void ObjBtnLE_Settings::create() {
    myTip = "SETTINGS (S)##Set up the level: its weather, music,#start power-up and victory message.";
}

void ObjBtnLE_Settings::step() {
    takeHudVisibility();
    placeOnView(1.263, 1.33, kBaseW, kBaseH);
    scrHoverTooltip();
    scrTooltipBounds();
    takeDepth(*this);
    if (world().input.keyPressed(global.leShortcutKeySettings)) open();
}

void ObjBtnLE_Settings::leftPressed() {
    open();
}

// The key and the press both end here, so one test covers the two ways in. A refused call changes
// nothing.
void ObjBtnLE_Settings::open() {
    eng::World& w = world();
    if (settings_panel::mayOpen(w, global)) w.instanceCreate(-10000, -10000, objLE_S_Bg);
}

void ObjBtnLE_Settings::draw() {
    world().draw.self(*this);
    if (tooltipShown()) scrDrawToolTipExt();
}

void ObjBtnLE_Help::create() {
    myTip = "HELP (F1)##How to use the level editor.";
}

void ObjBtnLE_Help::step() {
    takeHudVisibility();
    placeOnView(1.1615, 1.31, kBaseW, kBaseH);
    scrHoverTooltip();
    scrTooltipBounds();
    takeDepth(*this);
    if (world().input.keyPressed(global.leShortcutKeyHelp)) open();
}

void ObjBtnLE_Help::leftPressed() {
    open();
}

// Help asks the settings panel's own test, so a change to mayOpen there also changes when the help
// window opens.
void ObjBtnLE_Help::open() {
    eng::World& w = world();
    if (settings_panel::mayOpen(w, global)) w.instanceCreate(-10000, -10000, objLE_Help_Bg);
}

void ObjBtnLE_Help::draw() {
    world().draw.self(*this);
    if (tooltipShown()) scrDrawToolTipExt();
}

// ---- GRID ----

void ObjBtnLE_Grid::create() {
    image_speed = 0;
    // The setting is in Global and outlives the button, so a button made again by scrLE_GUI_Create
    // shows the right frame from the start.
    image_index = global.customGridOn;
    myTip = "GRID (Shift)##Switches the snapping of objects to the grid.";
    // The teardown leaves the overlay in the room, so it may already be there when the button
    // comes back.
    if (!world().exists(objLE_GridDraw)) world().instanceCreate(x, y, objLE_GridDraw);
}

void ObjBtnLE_Grid::toggle() {
    const eng::World& w = world();
    if (!nothingHeld(global) || global.playTesting != 0 || w.exists(objDiagFail) || w.exists(objDiagInfo) ||
        editor::blockingOverlayOpen(w))
        return;
    // Any value other than 1 turns the grid on, so the setting is 0 or 1 after a toggle, matching
    // the button's two frames.
    global.customGridOn = global.customGridOn == 1 ? 0 : 1;
    image_index = global.customGridOn;
}

void ObjBtnLE_Grid::step() {
    takeHudVisibility();
    placeOnView(1.092, 1.2975, kBaseW, kBaseH);
    scrHoverTooltip();
    scrTooltipBounds();
    takeDepth(*this);
    if (world().input.keyPressed(global.leShortcutKeyGrid)) toggle();
}

void ObjBtnLE_Grid::leftPressed() {
    toggle();
}

void ObjBtnLE_Grid::draw() {
    eng::World& w = world();
    w.draw.self(*this);
    const eng::ViewInfo& v = w.views[0];
    w.draw.setFont(fntBtnGUI1);
    w.draw.setHalign(eng::HAlign::Center);
    w.draw.textTransformed(v.xview + v.wview / 1.06, v.yview + v.hview / 1.3235, myname, image_xscale / 2.5,
                           image_yscale / 1.75, 0);
    // Alignment and font are put back before the tooltip is drawn, so that it does not inherit the
    // centred label's settings.
    w.draw.setHalign(eng::HAlign::Left);
    w.draw.setFont(fntDefault);
    if (tooltipShown()) scrDrawToolTip();
}

// ---- SAVE LEVEL: no key, no tooltip; a press opens the save dialog at once ----

void ObjBtnLE_SaveLevel::create() {}

void ObjBtnLE_SaveLevel::leftPressed() {
    eng::World& w = world();
    if (!save_dialog::mayOpen(w, global)) return;
    // The click sounds after the test, so a refused press is silent.
    if (global.soundsOn == 1) w.sound.play(sndBtnClick);
    w.instanceCreate(0, 0, objLE_Save_Bg);
}

void ObjBtnLE_SaveLevel::step() {
    takeHudVisibility();
    scaleOnView(kBaseW, kBaseH);
}

void ObjBtnLE_SaveLevel::draw() {
    const eng::ViewInfo& v = world().views[0];
    // The position is set here, as step sets the scale alone. With a view of 945 by 680 at 0, 0
    // the button stands at about 805, 608.
    x = v.xview + v.wview / 1.1736;
    y = v.yview + v.hview / 1.118;
    world().draw.self(*this);
}

// ---- the grid overlay ----

void ObjLE_GridDraw::create() {
    const eng::World& w = world();
    // The count includes the instance being created, so more than 1 means that an overlay was
    // there first and the newcomer goes.
    if (!rooms::isEditorRoom(w.room()) || w.count(objLE_GridDraw) > 1) instanceDestroy();
}

void ObjLE_GridDraw::step() {
    // With no HUD in the room, as after the teardown, the overlay keeps its last visibility.
    if (const eng::Instance* hud = world().first(objLE_HUD)) visible = hud->visible;
}

void ObjLE_GridDraw::draw() {
    eng::World& w = world();
    if (global.customGridOn == 1 && global.playTesting == 0)
        scrDrawGrid(w, 32, 32, 0, 0, w.room_width, w.room_height, 0.3);
}

// ---- the category tabs ----

void ObjBtnLE_Tab::setUp(double category, double divisor, const char* label, const char* tip) {
    myCategory = category;
    myDivisor = divisor;
    myLabel = label;
    myTip = tip;
    // The animation is stopped because step uses the frame as a state: 1 for the open category, 0
    // for the others.
    image_speed = 0;
}

void ObjBtnLE_Tab::step() {
    takeHudVisibility();
    scaleOnView(kTabBaseW, kTabBaseH);
    scrHoverTooltip();
    const bool current = global.leCurrentGUI == myCategory;
    image_index = current ? 1 : 0;
    // A lower depth is drawn in front, so the open tab covers its neighbours. The tooltip's depth
    // is set last and overrides both values.
    depth = current ? -502 : -499;
    scrTooltipBounds();
    if (tooltipShown()) depth = -100002;
}

void ObjBtnLE_Tab::leftPressed() {
    if (!nothingHeld(global) || global.playTesting != 0 || editor::blockingOverlayOpen(world())) return;
    // The background pictures already shown are not built again.
    if (myCategory == 6 && global.leCurrentGUI == 6) return;
    openCategory(false);
}

// The brush is left as it is. The background layer panel's own buttons come with the background pictures.
void ObjBtnLE_Tab::openCategory(bool keepLayer) {
    eng::World& w = world();
    palette::clear(w);
    // The layer arrows belong to Backgrounds alone, so opening any other category removes them.
    if (myCategory != 6) {
        w.destroyAll(objBtnLE_BgUp);
        w.destroyAll(objBtnLE_BgDown);
    }
    global.leCurrentGUI = myCategory;
    // A press returns to layer 1. The rebuild in alarm0 keeps the selected layer for Backgrounds,
    // where the player may be working on another one.
    if (!keepLayer) global.customBgLayerCurrent = 1;
    palette::fill(w, myCategory);
    if (myCategory != 6) return;
    for (int arrow : {objBtnLE_BgUp, objBtnLE_BgDown})
        if (!w.exists(arrow)) w.instanceCreate(0, 0, arrow);
    background_panel::createLayerButtons(w);
}

// The rebuild acts for the open category only, and not while something is dragged or a playtest runs; the
// Backgrounds tab also rebuilds the skies (no panel is asked about there, nor anything else).
void ObjBtnLE_Tab::alarm0() {
    const bool free = nothingHeld(global) && global.playTesting == 0;
    // Category 8, the skies, has no tab of its own: the Backgrounds tab rebuilds it, and no tab is
    // lit while it is open.
    if (myCategory == 6 && global.leCurrentGUI == 8) {
        eng::World& w = world();
        palette::clear(w);
        background_panel::createLayerButtons(w);
        background_panel::createSkies(w);
        global.leCurrentGUI = 8;
        global.customBgLayerCurrent = background_panel::kNoLayer; // until the sky's button selects layer 0
        if (eng::Instance* sky = w.first(objBtnLE_B_Layer1)) {
            sky->image_index = 1;
            sky->alarm[0] = 2;
        }
        return;
    }
    // If the alarm runs on all five tabs while category 2 is open, just the Enemies tab passes
    // this test, so the palette is filled once.
    if (global.leCurrentGUI == myCategory && free) openCategory(myCategory == 6);
}

void ObjBtnLE_Tab::draw() {
    eng::World& w = world();
    const eng::ViewInfo& v = w.views[0];
    x = v.xview + v.wview / myDivisor;
    y = v.yview + v.hview / 1.335;
    w.draw.self(*this);
    // Without sprite data the flash is left out, but the label is still drawn. The flash grows
    // with the tab, and hoverAlpha sets its strength.
    if (const eng::SpriteInfo* s = w.registry().sprite(sprite_index))
        w.draw.spriteStretchedExt(sprFlash, 0, x - s->width * image_xscale / 2.12, y - s->height * image_yscale / 2.15,
                                  kTabFlashW * image_xscale, kTabFlashH * image_yscale, 0xFFFFFF, hoverAlpha);
    w.draw.setFont(fntDefault);
    w.draw.setHalign(eng::HAlign::Center);
    w.draw.setValign(eng::VAlign::Middle);
    // The label fits inside the tab, the longest names a little condensed.
    const double room = (112 - 12) * image_xscale, width = w.draw.textWidth(myLabel);
    // At scale 1 the room is 100: a label 100 wide keeps 0.8, while one 160 wide is condensed to
    // 100 / 160 = 0.625. An empty label has width 0 and must not reach the division.
    const double kx = std::min(image_xscale * 0.8, width > 0 ? room / width : 1);
    w.draw.textTransformed(x, y, myLabel, kx, image_yscale * 0.8, 0);
    w.draw.setHalign(eng::HAlign::Left);
    w.draw.setValign(eng::VAlign::Top);
    if (tooltipShown()) scrDrawToolTip();
}

void ObjBtnLE_Platforms::create() {
    setUp(1, 12, "PLATFORMS", "PLATFORMS##Things to walk on.");
    // Creating this tab opens its category, so a toolbar that is built again starts on Platforms.
    // The other tabs leave leCurrentGUI alone.
    global.leCurrentGUI = 1;
    if (global.leLoadedBackToEditor == 1) alarm[1] = 30;
}

// The one place where a loaded level's layers reach the room: every value the Edit button read (not -1).
void ObjBtnLE_Platforms::alarm1() {
    eng::World& w = world();
    // The flag is cleared so that the next Platforms tab to be created does not apply the loaded
    // layers again.
    global.leLoadedBackToEditor = 0;
    for (int k = 0; k < 6; ++k) {
        eng::BackgroundLayer& layer = w.backgrounds[k];
        // The three values are tested one by one: with a picture of -1 and an x of 64, the layer
        // keeps its picture and moves to 64.
        if (global.bgLayerT(k) != -1) layer.background = static_cast<int>(global.bgLayerT(k));
        if (global.bgLayerX(k) != -1) layer.x = global.bgLayerX(k);
        if (global.bgLayerY(k) != -1) layer.y = global.bgLayerY(k);
    }
    // The platform palette, unless another tab was pressed meanwhile; the layer and its arrows stay as they are.
    if (global.leCurrentGUI == 1 && nothingHeld(global) && global.playTesting == 0) {
        // openCategory is not used here, since for category 1 it would destroy the arrows and set
        // the layer back to 1.
        palette::clear(w);
        global.leCurrentGUI = 1;
        palette::fill(w, 1);
    }
}

void ObjBtnLE_Enemies::create() {
    setUp(2, 4.92, "ENEMIES", "ENEMIES##Make the player's life harder.");
}
void ObjBtnLE_Misc::create() {
    setUp(3, 3.086, "MISC", "MISC##Spikes, coins, mushrooms and the like.");
}
void ObjBtnLE_Decal::create() {
    setUp(4, 2.25, "DECORATIONS", "DECORATIONS##Dress the world up with treasure,#bones and snails.");
}
void ObjBtnLE_Backgrounds::create() {
    setUp(6, 1.77, "BACKGROUNDS", "BACKGROUNDS##A nice view behind the level.");
}

// ---- teardown and return ----

void scrLE_GUI_Destroy(eng::World& w) {
    // The grid overlay and the play button are not in this list. A new toolbar object has to be
    // added both here and in scrLE_GUI_Create, or it will stay behind or fail to return.
    for (int object : {objBtnLE_Grid, objBtnLE_SaveLevel, objBtnLE_Settings, objBtnLE_Help, objBtnLE_Platforms,
                       objBtnLE_Enemies, objBtnLE_Misc, objBtnLE_Decal, objBtnLE_Backgrounds, objBtnLE_Arrow1Right,
                       objBtnLE_Arrow1Left, objLE_HUD, objBtnLE_E_BlockReverseEnemy1, objBtnLE_BgUp, objBtnLE_BgDown})
        w.destroyAll(object);
    settings_panel::close(w);
    save_dialog::close(w);
}

void scrLE_GUI_Create(eng::World& w) {
    if (!w.exists(objBtnLE_Playtest)) w.instanceCreate(0, 0, objBtnLE_Playtest);
    // The grid button stands for the whole group: while it exists none of the nine is made, even
    // if another one is missing. Remove and create them together.
    if (!w.exists(objBtnLE_Grid))
        for (int object : {objBtnLE_Grid, objBtnLE_SaveLevel, objBtnLE_Platforms, objBtnLE_Enemies, objBtnLE_Misc,
                           objBtnLE_Decal, objBtnLE_Backgrounds, objBtnLE_Settings, objBtnLE_Help})
            w.instanceCreate(0, 0, object);
    if (!w.exists(objLE_HUD)) w.instanceCreate(0, 0, objLE_HUD);
}

void registerToolbarObjects(eng::Registry& registry) {
    eng::bindObject<ObjLE_HUD>(registry, objLE_HUD, "objLE_HUD");
    eng::bindObject<ObjBtnLE_Settings>(registry, objBtnLE_Settings, "objBtnLE_Settings");
    eng::bindObject<ObjBtnLE_Help>(registry, objBtnLE_Help, "objBtnLE_Help");
    eng::bindObject<ObjBtnLE_Grid>(registry, objBtnLE_Grid, "objBtnLE_Grid");
    eng::bindObject<ObjBtnLE_SaveLevel>(registry, objBtnLE_SaveLevel, "objBtnLE_SaveLevel");
    eng::bindObject<ObjLE_GridDraw>(registry, objLE_GridDraw, "objLE_GridDraw");
    // ObjBtnLE_Tab has no object number and is not bound itself. Its five children are, and each
    // calls setUp in its create event.
    eng::bindObject<ObjBtnLE_Platforms>(registry, objBtnLE_Platforms, "objBtnLE_Platforms");
    eng::bindObject<ObjBtnLE_Enemies>(registry, objBtnLE_Enemies, "objBtnLE_Enemies");
    eng::bindObject<ObjBtnLE_Misc>(registry, objBtnLE_Misc, "objBtnLE_Misc");
    eng::bindObject<ObjBtnLE_Decal>(registry, objBtnLE_Decal, "objBtnLE_Decal");
    eng::bindObject<ObjBtnLE_Backgrounds>(registry, objBtnLE_Backgrounds, "objBtnLE_Backgrounds");
}
