/*
 * Turns script text into a list of input events and plays them into a world's input, frame by
 * frame. Parsing cuts each line into words, picks a branch by the verb, and appends either events
 * or an error text, so a bad line does not end the parse. Key and pad names become codes here,
 * while mouse positions stay in room coordinates until they are fed. The closing sort is what lets
 * the feeding step find a frame's events by binary search.
 */
#include "platform/headless/input_script.hpp"

#include <algorithm>
#include <cctype>
#include <charconv>
#include <map>

#include "platform/engine/world.hpp"

namespace eng {

namespace {

// The words are views into `line`, not copies: they live only as long as its text, and the "type"
// branch relies on their addresses. A blank line gives an empty list.
std::vector<std::string_view> split(std::string_view line) {
    std::vector<std::string_view> out;
    std::size_t i = 0;
    while (i < line.size()) {
        while (i < line.size() && std::isspace(static_cast<unsigned char>(line[i])))
            ++i;
        std::size_t j = i;
        while (j < line.size() && !std::isspace(static_cast<unsigned char>(line[j])))
            ++j;
        if (j > i) out.push_back(line.substr(i, j - i));
        i = j;
    }
    return out;
}

// Succeeds only when the whole word is a number. For "12x" the conversion stops at the x, so the
// end pointer check fails.
template <class T> bool num(std::string_view s, T& out) {
    auto r = std::from_chars(s.data(), s.data() + s.size(), out);
    return r.ec == std::errc() && r.ptr == s.data() + s.size();
}

} // namespace

// The order of the tries matters: names first, then a single letter or digit, then a number. So
// "5" means the digit key through key::letter, not key code 5, while "13" is taken as code 13 if
// that is below key::kCount.
int keyCodeByName(std::string_view name) {
    // std::less<> lets find take the string_view without building a string.
    static const std::map<std::string, int, std::less<>> names = {
        {"up", key::Up},         {"down", key::Down},       {"left", key::Left},     {"right", key::Right},
        {"escape", key::Escape}, {"space", key::Space},     {"enter", key::Enter},   {"backspace", key::Backspace},
        {"shift", key::Shift},   {"control", key::Control}, {"alt", key::Alt},       {"tab", key::Tab},
        {"delete", key::Delete}, {"f1", key::F1},           {"f11", key::F11},       {"f12", key::F12},
        {"equals", key::Equals}, {"minus", key::Minus},     {"pageup", key::PageUp}, {"pagedown", key::PageDown}};
    if (auto it = names.find(name); it != names.end()) return it->second;
    if (name.size() == 1 && std::isalnum(static_cast<unsigned char>(name[0]))) return key::letter(name[0]);
    int code;
    if (num(name, code) && code >= 0 && code < key::kCount) return code;
    return -1;
}

// A number is accepted only inside the button range, from gp::kFirstButton on for gp::kButtonCount
// codes.
int padButtonByName(std::string_view name) {
    static const std::map<std::string, int, std::less<>> names = {
        {"face1", gp::Face1},       {"face2", gp::Face2},         {"face3", gp::Face3},
        {"face4", gp::Face4},       {"shoulderl", gp::ShoulderL}, {"shoulderr", gp::ShoulderR},
        {"triggerl", gp::TriggerL}, {"triggerr", gp::TriggerR},   {"select", gp::Select},
        {"start", gp::Start},       {"stickl", gp::StickL},       {"stickr", gp::StickR},
        {"up", gp::PadUp},          {"down", gp::PadDown},        {"left", gp::PadLeft},
        {"right", gp::PadRight}};
    if (auto it = names.find(name); it != names.end()) return it->second;
    int code;
    if (num(name, code) && code >= gp::kFirstButton && code < gp::kFirstButton + gp::kButtonCount) return code;
    return -1;
}

InputScript InputScript::parse(std::string_view text) {
    InputScript s;
    int lineNo = 0;
    std::size_t pos = 0;
    while (pos < text.size()) {
        std::size_t end = text.find('\n', pos);
        // A last line without a newline runs to the end of the text; `pos` then passes the size
        // and ends the loop.
        if (end == std::string_view::npos) end = text.size();
        std::string_view line = text.substr(pos, end - pos);
        pos = end + 1;
        // Counted before blank and comment lines are skipped, so the number in an error matches
        // the line in the file.
        ++lineNo;
        // The comment is cut before the verb is known, so a '#' ends the text of a "type" line
        // too.
        if (auto h = line.find('#'); h != std::string_view::npos) line = line.substr(0, h);
        auto w = split(line);
        if (w.empty()) continue;
        auto fail = [&](const std::string& why) { s.errors.push_back("line " + std::to_string(lineNo) + ": " + why); };
        ScriptEvent e;
        if (w.size() < 2 || !num(w[0], e.frame) || e.frame < 0) {
            fail("expected a frame number and an event");
            continue;
        }
        std::string_view verb = w[1];
        bool tap = verb == "tap";
        // Takes the event by value so that the copy can become the release. "5 tap z" stores a
        // KeyDown at frame 5 and a KeyUp at frame 6; press and release store one event.
        auto pushPair = [&](ScriptEvent down, ScriptEvent::Kind upKind) {
            s.events.push_back(down);
            if (tap) {
                down.kind = upKind;
                down.frame += 1;
                s.events.push_back(down);
            }
        };
        if (verb == "type" && w.size() >= 3) {
            // The text is the rest of the line after "type ", spaces inside it kept.
            const auto from = static_cast<std::size_t>(w[2].data() - line.data());
            e.kind = ScriptEvent::Kind::Text;
            e.text = std::string(line.substr(from));
            // Blanks at the end are dropped, and so is the '\r' that a file with Windows line ends
            // leaves there.
            while (!e.text.empty() && (e.text.back() == ' ' || e.text.back() == '\t' || e.text.back() == '\r'))
                e.text.pop_back();
            s.events.push_back(e);
        } else if (verb == "move" && w.size() == 5 && w[2] == "mouse") {
            e.kind = ScriptEvent::Kind::MouseMove;
            if (!num(w[3], e.x) || !num(w[4], e.y))
                fail("expected X Y");
            else
                s.events.push_back(e);
        } else if ((verb == "connect" || verb == "disconnect") && w.size() == 3 && w[2] == "pad") {
            e.kind = verb == "connect" ? ScriptEvent::Kind::PadConnect : ScriptEvent::Kind::PadDisconnect;
            s.events.push_back(e);
        } else if (verb == "axis" && w.size() == 5 && w[2] == "pad") {
            static const std::map<std::string, int, std::less<>> axes = {
                {"lh", gp::AxisLH}, {"lv", gp::AxisLV}, {"rh", gp::AxisRH}, {"rv", gp::AxisRV}};
            auto it = axes.find(w[3]);
            e.kind = ScriptEvent::Kind::PadAxis;
            // The axis value travels in e.x, the field that otherwise holds a room position.
            if (it == axes.end() || !num(w[4], e.x))
                fail("expected an axis and a value");
            else {
                e.code = it->second;
                s.events.push_back(e);
            }
        } else if (verb == "press" || verb == "release" || tap) {
            // A tap counts as down here; pushPair adds its release.
            bool down = verb != "release";
            if (w.size() >= 3 && w[2] == "mouse") {
                static const std::map<std::string, int, std::less<>> buttons = {
                    {"left", 0}, {"right", 1}, {"middle", 2}};
                // The word count is checked first: with any other count `it` is end, and the ||
                // below stops before w[4] and w[5] are read.
                auto it = w.size() == 6 ? buttons.find(w[3]) : buttons.end();
                if (it == buttons.end() || !num(w[4], e.x) || !num(w[5], e.y)) {
                    fail("expected mouse BUTTON X Y");
                    continue;
                }
                e.code = it->second;
                e.kind = down ? ScriptEvent::Kind::MouseDown : ScriptEvent::Kind::MouseUp;
                pushPair(e, ScriptEvent::Kind::MouseUp);
            } else if (w.size() == 4 && w[2] == "pad") {
                e.code = padButtonByName(w[3]);
                if (e.code < 0) {
                    fail("unknown pad button " + std::string(w[3]));
                    continue;
                }
                e.kind = down ? ScriptEvent::Kind::PadDown : ScriptEvent::Kind::PadUp;
                pushPair(e, ScriptEvent::Kind::PadUp);
            } else if (w.size() == 3) {
                e.code = keyCodeByName(w[2]);
                // Leaving the line here keeps the code -1 out of the event list.
                if (e.code < 0) {
                    fail("unknown key " + std::string(w[2]));
                    continue;
                }
                e.kind = down ? ScriptEvent::Kind::KeyDown : ScriptEvent::Kind::KeyUp;
                pushPair(e, ScriptEvent::Kind::KeyUp);
            } else {
                fail("malformed event");
            }
        } else {
            fail("unknown event " + std::string(verb));
        }
    }
    // Needed even when the lines are in frame order, because a tap stores its release right after
    // its press: "5 tap z" then "5 press x" gives frames 5, 6, 5. Being stable, the sort keeps
    // events of one frame in script order, so a press and a release written for the same frame are
    // not swapped.
    std::stable_sort(s.events.begin(), s.events.end(),
                     [](const ScriptEvent& a, const ScriptEvent& b) { return a.frame < b.frame; });
    return s;
}

// Keeps no position between calls: each call searches for the first event of `frame`, so frames
// can be skipped or asked for again. It needs `events` sorted by frame, as parse leaves it. A
// frame without events feeds nothing.
void InputScript::feed(long frame, World& world) const {
    auto it =
        std::lower_bound(events.begin(), events.end(), frame, [](const ScriptEvent& e, long f) { return e.frame < f; });
    for (; it != events.end() && it->frame == frame; ++it) {
        const ScriptEvent& e = *it;
        Input& in = world.input;
        switch (e.kind) {
        case ScriptEvent::Kind::KeyDown:
            in.keyDown(e.code);
            break;
        case ScriptEvent::Kind::KeyUp:
            in.keyUp(e.code);
            break;
        case ScriptEvent::Kind::MouseMove:
        case ScriptEvent::Kind::MouseDown:
        case ScriptEvent::Kind::MouseUp:
            // The pointer moves before the button changes, so a press or release happens at its
            // own position. The conversion to port coordinates is made now, not while parsing,
            // because it depends on view 0 at this frame.
            in.mouseMoveTo(world.roomToPortX(e.x), world.roomToPortY(e.y));
            if (e.kind == ScriptEvent::Kind::MouseDown) in.mouseDown(static_cast<MouseButton>(e.code));
            if (e.kind == ScriptEvent::Kind::MouseUp) in.mouseUp(static_cast<MouseButton>(e.code));
            break;
        case ScriptEvent::Kind::PadDown:
            in.gamepadDown(0, e.code);
            break;
        case ScriptEvent::Kind::PadUp:
            in.gamepadUp(0, e.code);
            break;
        case ScriptEvent::Kind::PadConnect:
            in.gamepadConnect(0, true);
            break;
        case ScriptEvent::Kind::PadDisconnect:
            in.gamepadConnect(0, false);
            break;
        case ScriptEvent::Kind::PadAxis:
            in.gamepadAxis(0, e.code, e.x);
            break;
        case ScriptEvent::Kind::Text:
            in.textTyped(e.text);
            break;
        }
    }
}

} // namespace eng
