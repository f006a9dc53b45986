#pragma once
// The editor's toolbar over the level: the HUD strip along the bottom of the screen (also the switch that shows
// or hides the whole GUI), the SETTINGS, HELP, GRID and SAVE LEVEL buttons, the grid overlay, and the palette's
// five category tabs. The PLAYTEST button, which also runs the room, is in playtest_button.hpp.
#include "editor/gui_control.hpp"

struct ObjLE_HUD : EditorControl {
    static constexpr int object = objLE_HUD;
    using EditorControl::EditorControl;
    void create();
    void alarm0(); // every 30 frames: a surplus HUD removes itself
    void step();
    void draw();
};

// SETTINGS (and its key S) opens the level settings panel; HELP (and F1) the help window.
struct ObjBtnLE_Settings : EditorControl {
    static constexpr int object = objBtnLE_Settings;
    using EditorControl::EditorControl;
    void create();
    void step();
    void leftPressed();
    void draw();
    void open();
};

struct ObjBtnLE_Help : EditorControl {
    static constexpr int object = objBtnLE_Help;
    using EditorControl::EditorControl;
    void create();
    void step();
    void leftPressed();
    void draw();
    void open();
};

struct ObjBtnLE_Grid : EditorControl {
    static constexpr int object = objBtnLE_Grid;
    using EditorControl::EditorControl;
    std::string myname = "grid";
    void create();
    void step();
    void leftPressed();
    void draw();
    void toggle();
};

struct ObjBtnLE_SaveLevel : EditorControl {
    static constexpr int object = objBtnLE_SaveLevel;
    using EditorControl::EditorControl;
    void create();
    void step();
    void leftPressed(); // opens the save dialog
    void draw();
};

struct ObjLE_GridDraw : GameObject {
    static constexpr int object = objLE_GridDraw;
    using GameObject::GameObject;
    void create();
    void step();
    void draw();
};

// A category tab: lit while its category is open; a press opens its category, emptying the palette and filling
// it with the category's items. Its alarm 0 rebuilds the palette of the open category once the toolbar is back.
struct ObjBtnLE_Tab : EditorControl {
    using EditorControl::EditorControl;
    double myCategory = 1;
    double myDivisor = 12; // its place: view left + view width / this
    std::string myLabel;
    void setUp(double category, double divisor, const char* label, const char* tip);
    void alarm0(); // the rebuild
    void step();
    void leftPressed();
    void draw();
    // Empties the palette and builds this tab's category; the Backgrounds tab may keep the selected layer.
    void openCategory(bool keepLayer);
};
struct ObjBtnLE_Platforms : ObjBtnLE_Tab {
    static constexpr int object = objBtnLE_Platforms;
    using ObjBtnLE_Tab::ObjBtnLE_Tab;
    void create();
    void alarm1(); // a loaded level's background layers, put on the room, and its platform palette
};
struct ObjBtnLE_Enemies : ObjBtnLE_Tab {
    static constexpr int object = objBtnLE_Enemies;
    using ObjBtnLE_Tab::ObjBtnLE_Tab;
    void create();
};
struct ObjBtnLE_Misc : ObjBtnLE_Tab {
    static constexpr int object = objBtnLE_Misc;
    using ObjBtnLE_Tab::ObjBtnLE_Tab;
    void create();
};
struct ObjBtnLE_Decal : ObjBtnLE_Tab {
    static constexpr int object = objBtnLE_Decal;
    using ObjBtnLE_Tab::ObjBtnLE_Tab;
    void create();
};
struct ObjBtnLE_Backgrounds : ObjBtnLE_Tab {
    static constexpr int object = objBtnLE_Backgrounds;
    using ObjBtnLE_Tab::ObjBtnLE_Tab;
    void create();
};

// The GUI teardown: the toolbar, tabs, pager, palette, HUD, layer controls, settings panel and save dialog go;
// the play button, pointer, grid overlay, marker, dummies and pieces stay.
void scrLE_GUI_Destroy(eng::World& w);
// Brings the toolbar back after a playtest, a save or a load: the play button and the HUD if missing, and the
// grid, save level, the five tabs, settings and help buttons, in that order.
void scrLE_GUI_Create(eng::World& w);

void registerToolbarObjects(eng::Registry& registry);
