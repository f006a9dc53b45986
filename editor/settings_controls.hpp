#pragma once
// The controls of the level settings panel. Each writes its global at once, and the level file stores those
// globals when the level is saved: the weather, music and start power-up choices (customWeather, customMusic,
// customPlayerPowerup), the win message (customLevelWinMsg) and win icon (customLevelWinIcon). Beside them the
// music previews, which play a track in the editor, and the game's own mute switch.
#include <string>
#include <string_view>

#include "editor/gui_control.hpp"

// A choice button: one value of the weather, the music or the start power-up. It shows frame 1 while its group's
// global holds its value and reads the global again every 3 frames; a press on an unchosen button writes its
// value 8 frames later. The thirteen buttons differ only in their row of the table in settings_controls.cpp.
struct SettingsChoiceButton : EditorControl {
    using EditorControl::EditorControl;
    int myRow = 0;                // the button's row of the choice table
    std::string myname;           // its caption
    double myValue = 0;           // the value it writes
    eng::InstanceId myPlayer = 6; // a track button's preview button; 6 for none
    void create();
    void alarm0(); // the press takes effect
    void alarm1(); // the poll of the group's global
    void step();
    void leftPressed();
    void draw();
    bool chosen() const;
};

// A music preview beside a track button: a press plays the track in the editor, looped, 8 frames later, or
// stops every sound when it plays already. Placed and drawn by its track button.
struct ObjBtnLE_S_MusicPlay : EditorControl {
    static constexpr int object = objBtnLE_S_MusicPlay;
    using EditorControl::EditorControl;
    int myTrack = -100;
    void create();
    void alarm0();
    void leftPressed();
    void draw() {}
};

// The mute switch: the game's mute button in the panel, acting at once.
struct ObjBtnLE_S_Mute : EditorControl {
    static constexpr int object = objBtnLE_S_Mute;
    using EditorControl::EditorControl;
    void create();
    void step();
    void leftPressed();
};

// The win-message field. It reads the keyboard's text buffer: a click switches it between idle and typing 8
// frames later, and any left press outside it takes the buffer as the message, in lower case.
struct ObjLE_S_Textbox1 : EditorControl {
    static constexpr int object = objLE_S_Textbox1;
    using EditorControl::EditorControl;
    double activated = 0; // 0 idle, 1 typing; also the picture's frame
    std::string myvalue;  // the message as last taken
    void create();
    void alarm0();
    void step();
    void leftPressed();
    void globalLeftPressed();
    void draw();
    void takeMessage();
};

// The win-icon arrows: each press steps customLevelWinIcon round the three icons at once.
struct SettingsIconArrow : EditorControl {
    using EditorControl::EditorControl;
    double myStep = 1; // +1 the right arrow, -1 the left
    void create();
    void step();
    void leftPressed();
};

// The win icon as the win screen shows it, with its title.
struct ObjLE_S_DisplayWinIcon : EditorControl {
    static constexpr int object = objLE_S_DisplayWinIcon;
    using EditorControl::EditorControl;
    void create();
    void step();
    void draw();
};

namespace win_message {

// The longest message a level file keeps (its reader refuses a longer one), in bytes.
inline constexpr std::size_t kMaxBytes = 1000;
// The widest line the field lets the user type, in the field's font at scale 1.
inline constexpr double kMaxWidth = 2600;

// What the field may hold: no control characters (a "#" breaks a line), at most kMaxBytes bytes, cut at a
// character's start.
std::string cleaned(std::string_view typed);
// The message as the field takes it: cleaned, A to Z made small.
std::string taken(std::string_view typed);
// The text without its last character (all the bytes of it).
std::string withoutLastChar(std::string_view text);

} // namespace win_message

void registerSettingsControls(eng::Registry& registry);
