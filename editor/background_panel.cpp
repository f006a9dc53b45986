#include "editor/background_panel.hpp"

#include <algorithm>
#include <cmath>

#include "editor/editor_state.hpp"
#include "state/registration.hpp"

namespace {

constexpr int kActionFrames = 8;
constexpr int kLayerPollFrames = 3;
constexpr int kSkyHandOverFrames = 2;
constexpr int kItemFirstPoll = 5;
constexpr int kItemPollFrames = 10;
// In front of the palette and the toolbar; while a panel or the help window is open, behind it and its veil
// (they lie at -998 to -1000, their controls further in front).
constexpr double kDepth = -11001, kDepthUnderPanel = -900;
constexpr double kOffView = -100000;

// The column: x and the six y positions as view size / divisor; the remove buttons and labels beside it.
constexpr double kColumnXDiv = 15.5;
constexpr double kRowYDiv[6] = {11.0, 6.6, 4.7, 3.66, 3.0, 2.54};
constexpr double kRemoverOffset = 34, kLabelOffset = 24; // in button pixels, scaled with it
constexpr double kBaseW = 945, kBaseH = 680;
constexpr double kArrowXDiv = 1.045, kUpYDiv = 10, kDownYDiv = 2;

constexpr int kLayerButtons[6] = {objBtnLE_B_Layer1, objBtnLE_B_Layer2, objBtnLE_B_Layer3,
                                  objBtnLE_B_Layer4, objBtnLE_B_Layer5, objBtnLE_B_Layer6};

constexpr const char* kPictureGrey = "grayed out because this background can only be placed on#layers higher than "
                                     "layer 1, which is currently selected.#select any other layer to enable this "
                                     "background.";
constexpr const char* kSkyGrey =
    "grayed out because this background can only be placed on layer 0.#please select layer 0 to enable this "
    "background.";

int layerOfButton(int object) {
    for (int k = 0; k < 6; ++k)
        if (kLayerButtons[k] == object) return k;
    return 0;
}

bool panelsClosed(const eng::World& w) {
    return !w.exists(objScreenWarningEraseData) && !w.exists(objLE_S_Bg) && !w.exists(objLE_Save_Bg);
}

// The help window is a kind of the settings panel, so the panel test covers it.
bool pressTaken(const Global& g, const eng::World& w) {
    return g.itemHolding == 6 && g.playTesting == 0 && panelsClosed(w);
}

double panelDepth(const eng::World& w) {
    return panelsClosed(w) ? kDepth : kDepthUnderPanel;
}

} // namespace

namespace background_panel {

bool isLayer(double layer) {
    return layer >= 0 && layer <= 5 && layer == static_cast<int>(layer);
}

void createLayerButtons(eng::World& w) {
    for (int object : kLayerButtons)
        w.instanceCreate(-10000, -10000, object);
}

// A picture strip that would lie wholly above or below the part of the view the HUD leaves free is moved to its
// middle, so that the player sees what was chosen; one already in sight keeps its place.
void bringIntoView(eng::World& w, eng::BackgroundLayer& layer) {
    const eng::BackgroundInfo* picture = w.registry().background(layer.background);
    if (!picture) return;
    const eng::ViewInfo& v = w.views[0];
    const double top = v.yview, bottom = editor::hudTop(v);
    if (layer.y + picture->height > top && layer.y < bottom) return;
    layer.y = std::round(top + std::max(0.0, (bottom - top - picture->height) / 2));
}

void createSkies(eng::World& w) {
    for (const PaletteItemRow& r : palette::rows())
        if (r.category == 8 && w.exists(r.object)) return;
    palette::fill(w, 8);
}

} // namespace background_panel

// ---- layer buttons ----

void ObjBtnLE_B_Layer::create() {
    myLayer = layerOfButton(object_index);
    myname = myLayer == 0 ? "background color" : "layer " + std::to_string(myLayer);
    image_speed = 0;
    image_index = global.customBgLayerCurrent == myLayer ? 1 : 0;
    alarm[2] = kLayerPollFrames;
    if (myLayer > 0)
        if (auto* remover = static_cast<ObjBtnLE_B_RemoveBG*>(world().instanceCreate(x, y, objBtnLE_B_RemoveBG))) {
            remover->myLayer = myLayer;
            myRemover = remover->id;
        }
}

void ObjBtnLE_B_Layer::leftPressed() {
    if (image_index != 0 || !pressTaken(global, world())) return;
    alarm[0] = kActionFrames;
}

void ObjBtnLE_B_Layer::alarm0() {
    if (myLayer == 0) {
        selectSky();
        return;
    }
    global.customBgLayerCurrent = myLayer;
    image_index = 1;
}

// The sky view: the palette anew with the skies, layer 0 selected. The arrows stay (hidden on layer 0).
void ObjBtnLE_B_Layer::selectSky() {
    eng::World& w = world();
    if (!pressTaken(global, w)) return;
    palette::clear(w); // this button goes too
    global.leCurrentGUI = 8;
    global.customBgLayerCurrent = 0;
    background_panel::createLayerButtons(w);
    background_panel::createSkies(w);
}

// The lit button follows the selected layer; the sky's button also keeps the palette on the layer's kind.
void ObjBtnLE_B_Layer::alarm2() {
    alarm[2] = kLayerPollFrames;
    image_index = global.customBgLayerCurrent == myLayer ? 1 : 0;
    if (myLayer != 0) return;
    if (global.customBgLayerCurrent == 0) {
        global.leCurrentGUI = 8;
        return;
    }
    if (global.leCurrentGUI != 6)
        if (eng::Instance* tab = world().first(objBtnLE_Backgrounds)) tab->alarm[0] = kSkyHandOverFrames;
    global.leCurrentGUI = 6;
}

void ObjBtnLE_B_Layer::step() {
    eng::World& w = world();
    placeOnView(kColumnXDiv, kRowYDiv[myLayer], kBaseW, kBaseH);
    depth = panelDepth(w);
    if (eng::Instance* remover = myRemover != 6 ? w.findById(myRemover) : nullptr) {
        remover->x = x - kRemoverOffset * image_xscale;
        remover->y = y;
        remover->image_xscale = image_xscale;
        remover->image_yscale = image_yscale;
        remover->depth = depth;
    }
}

void ObjBtnLE_B_Layer::draw() {
    eng::World& w = world();
    if (const eng::Instance* remover = myRemover != 6 ? w.findById(myRemover) : nullptr)
        w.draw.spriteExt(remover->sprite_index, remover->image_index, remover->x, remover->y, image_xscale,
                         image_yscale, 0, 0xFFFFFF, 1);
    w.draw.self(*this);
    w.draw.setFont(fntBtnGUI1);
    w.draw.setHalign(eng::HAlign::Left);
    w.draw.setValign(eng::VAlign::Middle);
    w.draw.textTransformed(x + kLabelOffset * image_xscale, y, myname, image_xscale * 0.4, image_yscale * 0.4, 0);
    w.draw.setValign(eng::VAlign::Top);
}

// ---- remove buttons ----

void ObjBtnLE_B_RemoveBG::create() {
    image_speed = 0;
    image_index = 0;
}

void ObjBtnLE_B_RemoveBG::step() {
    const eng::BackgroundLayer& layer = world().backgrounds[myLayer];
    image_index = layer.background == background_panel::kEmptyLayer ? 1 : 0;
}

// Taken while grey as well: an empty layer stays empty.
void ObjBtnLE_B_RemoveBG::leftPressed() {
    if (!pressTaken(global, world())) return;
    alarm[0] = kActionFrames;
}

void ObjBtnLE_B_RemoveBG::alarm0() {
    world().backgrounds[myLayer].background = background_panel::kEmptyLayer;
}

// ---- arrows ----

void ObjBtnLE_BgArrow::create() {
    image_speed = 0;
    image_index = 1;
    myValue = 8;
}

void ObjBtnLE_BgArrow::step() {
    if (global.customBgLayerCurrent == 0) {
        x = y = kOffView;
        image_xscale = image_yscale = 0;
        visible = false;
        return;
    }
    placeOnView(kArrowXDiv, object_index == objBtnLE_BgUp ? kUpYDiv : kDownYDiv, kBaseW, kBaseH);
    visible = true;
    takeHudVisibility();
    image_angle = object_index == objBtnLE_BgUp ? 90 : -90;
}

// Each frame the button is held; the bound is tested before the step, so the last step may pass it a little.
// An item on the brush does not stop it: a press here never places the item.
void ObjBtnLE_BgArrow::leftHeld() {
    eng::World& w = world();
    const double k = global.customBgLayerCurrent;
    if (global.itemHolding != 6 || !panelsClosed(w) || k == 0 || !background_panel::isLayer(k)) return;
    eng::BackgroundLayer& layer = w.backgrounds[static_cast<int>(k)];
    if (object_index == objBtnLE_BgUp) {
        if (layer.y > 100) layer.y -= myValue;
    } else if (layer.y < w.room_height - 100) {
        layer.y += myValue;
    }
}

void ObjBtnLE_BgArrow::draw() {
    if (image_xscale == 0) return;
    world().draw.self(*this);
}

// ---- pictures and skies ----

void ObjBtnLE_B_Item::create() {
    ObjBtnLE_E_BlockReverseEnemy1::create();
    sprite_index = sprBtnLE_B_Item;
    alarm[2] = kItemFirstPoll;
}

void ObjBtnLE_B_Item::alarm0() {
    const double k = global.customBgLayerCurrent;
    if (!background_panel::isLayer(k)) return;
    eng::World& w = world();
    eng::BackgroundLayer& layer = w.backgrounds[static_cast<int>(k)];
    layer.background = myParentSprite;
    if (k > 0) background_panel::bringIntoView(w, layer);
}

void ObjBtnLE_B_Item::alarm2() {
    alarm[2] = kItemPollFrames;
    const bool sky = myCategory == 8;
    const bool grey = sky ? global.customBgLayerCurrent > 0 : global.customBgLayerCurrent == 0;
    image_index = grey ? 1 : 0;
    myTipGray = grey ? (sky ? kSkyGrey : kPictureGrey) : "";
}

void registerBackgroundPanel(eng::Registry& registry) {
    for (int object : kLayerButtons)
        eng::bindObject<ObjBtnLE_B_Layer>(registry, object, "ObjBtnLE_B_Layer");
    eng::bindObject<ObjBtnLE_B_RemoveBG>(registry, objBtnLE_B_RemoveBG, "ObjBtnLE_B_RemoveBG");
    eng::bindObject<ObjBtnLE_BgArrow>(registry, objBtnLE_BgUp, "ObjBtnLE_BgArrow");
    eng::bindObject<ObjBtnLE_BgArrow>(registry, objBtnLE_BgDown, "ObjBtnLE_BgArrow");
    for (const PaletteItemRow& r : palette::rows())
        if (palette::isBackgroundCategory(r.category))
            eng::bindObject<ObjBtnLE_B_Item>(registry, r.object, "ObjBtnLE_B_Item");
}
