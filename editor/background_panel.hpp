#pragma once
// The background layers panel, shown with the Backgrounds tab: a column of six layer buttons at the left edge of
// the view (layer 0, the sky, at the top), a remove button beside each of layers 1 to 5, and two arrows at the
// right edge that move the selected layer's picture up and down. The palette shows the four skies while layer 0
// is selected and the 22 pictures otherwise; the layer-0 button keeps the two in step. A level's six layers are
// the editor room's own background layers 0 to 5: nothing else holds a copy.
#include <string>

#include "editor/palette.hpp"

namespace background_panel {

// The selected layer: 0 to 5, or 519 (no layer) for the two frames of a sky rebuild.
constexpr double kNoLayer = 519;
constexpr int kEmptyLayer = 97;
bool isLayer(double layer);
// The six layer buttons, layer 0 first; each of layers 1 to 5 brings its remove button.
void createLayerButtons(eng::World& w);
// Moves a picture layer into the free part of the view when it would lie out of sight there.
void bringIntoView(eng::World& w, eng::BackgroundLayer& layer);
// The four skies in their order, unless a sky is there already.
void createSkies(eng::World& w);

} // namespace background_panel

// A layer button: a palette item by kind only (a palette clear takes it); it has its own press, action and poll.
struct ObjBtnLE_B_Layer : ObjBtnLE_E_BlockReverseEnemy1 {
    static constexpr int object = objBtnLE_B_Layer1;
    using ObjBtnLE_E_BlockReverseEnemy1::ObjBtnLE_E_BlockReverseEnemy1;

    int myLayer = 0;
    std::string myname;
    eng::InstanceId myRemover = 6;

    void create();
    void alarm0(); // the action, 8 frames after a taken press
    void alarm1() {}
    void alarm2(); // the poll, every 3 frames
    void step();
    void leftPressed();
    void draw();

  private:
    void selectSky();
};

// The remove button of a picture layer: empties its own layer 8 frames after a press; drawn by its layer button.
struct ObjBtnLE_B_RemoveBG : ObjBtnLE_E_BlockReverseEnemy1 {
    static constexpr int object = objBtnLE_B_RemoveBG;
    using ObjBtnLE_E_BlockReverseEnemy1::ObjBtnLE_E_BlockReverseEnemy1;

    int myLayer = 1;

    void create();
    void alarm0();
    void alarm1() {}
    void step();
    void leftPressed();
    void draw() {}
};

// The up and down arrows: while held, they move the selected picture layer 8 pixels a frame.
struct ObjBtnLE_BgArrow : EditorControl {
    static constexpr int object = objBtnLE_BgUp;
    using EditorControl::EditorControl;

    double myValue = 8;

    void create();
    void step();
    void leftHeld();
    void draw();
};

// A background picture or sky in the palette: a press puts its picture on the selected layer 8 frames later;
// the brush is never touched.
struct ObjBtnLE_B_Item : ObjBtnLE_E_BlockReverseEnemy1 {
    static constexpr int object = objBtnLE_B_Stars1;
    using ObjBtnLE_E_BlockReverseEnemy1::ObjBtnLE_E_BlockReverseEnemy1;

    void create();
    void alarm0(); // scrLE_Btn_B_Clicked
    void alarm2(); // the grey poll, every 10 frames
};

void registerBackgroundPanel(eng::Registry& registry);
