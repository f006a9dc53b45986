#pragma once
// The level settings panel: a blocking overlay in which the user sets up the level as a whole (weather, music,
// the start power-up, the message and icon of the win screen, and the game's mute switch). It has no OK and no
// Cancel: every control writes its global at once, and those globals are what the level file stores. The
// backdrop grows in for 17 frames and then makes every piece; the close button removes them all 8 frames after
// its press. The controls themselves are in settings_controls.hpp; the help window (help_window.hpp) is a kind of
// the backdrop, so while it is open the editor counts the settings panel as open too.
#include "editor/gui_control.hpp"

// The backdrop: the white veil over the view and the panel picture. While one exists the settings panel is open.
struct ObjLE_S_Bg : GameObject {
    static constexpr int object = objLE_S_Bg;
    using GameObject::GameObject;

    double grown = 0;       // growth, 0 to 2 in steps of 0.25
    double fadeBgAlpha = 0; // the veil, 0 to 0.5

    void create();
    void alarm0(); // a growth step: 0.25 every 3 frames from frame 5 on, until 2
    void step();
    void draw();

    // What the help window shares: the veil rises by 0.1 a step to 0.5, and the picture stands at the view's
    // centre at the growth scale; true once it is at full size (frame 17), when the controls appear.
    bool fadeAndGrow();
};

// The close button: its picture is drawn by the backdrop; it draws only its tooltip. A press acts 8 frames later.
struct ObjBtnLE_S_Close : EditorControl {
    static constexpr int object = objBtnLE_S_Close;
    using EditorControl::EditorControl;
    void create();
    void step();
    void leftPressed();
    void alarm0();
    void draw();
};

// A headline or a separator: a picture at its fraction of the view, scaled with the panel.
struct SettingsPanelPicture : EditorControl {
    using EditorControl::EditorControl;
    double myXDiv = 2, myYDiv = 2;
    void create();
    void step();
};

namespace settings_panel {

inline constexpr double kFullSize = 1.25;
inline constexpr int kActDelay = 8;
// Scale bases: the panel picture, headlines and separators; the buttons and the field.
inline constexpr double kPanelBaseW = 1000, kPanelBaseH = 735;
inline constexpr double kButtonBaseW = 945, kButtonBaseH = 680;
// Where the close button stands, as the view's size divided by these.
inline constexpr double kCloseXDiv = 1.23, kCloseYDiv = 18.25;

// The settings panel (or the help window) is open.
bool isOpen(const eng::World& w);
// The settings button and key may open it: nothing held, no exit question, settings panel, help window or save
// dialog, an empty brush and no playtest. The help button asks the same.
bool mayOpen(const eng::World& w, const Global& global);
// Removes every piece of the panel, all music previews, and an open help window.
void close(eng::World& w);
// Draws the veil: the white picture over the whole view at this opacity.
void drawVeil(eng::World& w, double alpha);

} // namespace settings_panel

void registerSettingsPanel(eng::Registry& registry);
