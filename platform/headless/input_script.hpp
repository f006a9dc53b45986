#pragma once
// A script of input events by frame, for the headless runner and for tests. One event a line:
//
//   FRAME press|release|tap KEY                 KEY: a key code, or a name: up down left right z x m r ...
//   FRAME press|release|tap mouse BUTTON X Y    BUTTON: left right middle; X Y in room coordinates
//   FRAME move mouse X Y
//   FRAME press|release|tap pad BUTTON          BUTTON: face1..face4 shoulderl shoulderr triggerl triggerr
//                                               select start stickl stickr up down left right, or a code
//   FRAME connect pad | disconnect pad
//   FRAME axis pad lh|lv|rh|rv VALUE
//   FRAME type TEXT                             TEXT: the rest of the line, as typed on the keyboard
//
// An event of frame F is seen in frame F's input snapshot; a tap is a press in F and a release in F + 1.
// '#' starts a comment. Gamepad events go to slot 0.
#include <string>
#include <string_view>
#include <vector>

namespace eng {

class World;

struct ScriptEvent {
    long frame = 0;
    enum class Kind { KeyDown, KeyUp, MouseDown, MouseUp, MouseMove, PadDown, PadUp, PadConnect, PadDisconnect, PadAxis, Text };
    Kind kind = Kind::KeyDown;
    int code = 0;      // key code, mouse button (0 left, 1 right, 2 middle), pad button or axis
    double x = 0, y = 0; // room position, or the axis value in x
    std::string text;    // typed text
};

struct InputScript {
    std::vector<ScriptEvent> events; // sorted by frame, stable
    std::vector<std::string> errors; // "line 3: unknown key foo"

    static InputScript parse(std::string_view text);
    // Feeds the events of `frame` to the world's input (call before the world runs that frame).
    void feed(long frame, World& world) const;
    long lastFrame() const { return events.empty() ? 0 : events.back().frame; }
};

int keyCodeByName(std::string_view name); // -1 if unknown
int padButtonByName(std::string_view name); // -1 if unknown

} // namespace eng
