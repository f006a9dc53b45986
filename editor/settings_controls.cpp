/*
 * Runs the controls inside the open settings panel: radio-style choice buttons, track previews, a
 * mute switch, a text field and an icon picker. The settings live in Global, so the buttons of one
 * group learn of each other's presses by polling the shared global. A press on a choice button, a
 * preview or the text field only arms alarm[0], and the change is made when that alarm fires; the
 * mute switch and the arrows act in the press itself. Step handlers place the controls from the
 * current view, while a preview is placed and drawn by the track button that created it. The text
 * field works directly on the world's keyboard buffer and filters it on each step.
 */
#include "editor/settings_controls.hpp"

#include "editor/level_names.hpp"
#include "editor/settings_panel.hpp"
#include "menus/menu_scripts.hpp"
#include "state/music.hpp"
#include "state/registration.hpp"
#include "state/save_notice.hpp"

namespace {

using settings_panel::kActDelay;
using settings_panel::kButtonBaseH;
using settings_panel::kButtonBaseW;

// Frames between two looks at the group's global; a button that has just lost the choice can keep
// showing frame 1 for this long.
constexpr int kPollEvery = 3;
constexpr double kControlDepth = -11001;
// A control whose tooltip shows is drawn in front of everything: the tooltip's own depth, lowered once more.
constexpr double kTooltipDepth = -100002 - 11002;

enum class Group { Weather, Music, Powerup };

// Positions are divisors: a point stands at the view's origin plus the view's size divided by the
// number, so a larger divisor lies further left or up. In a view 1340 wide, 3.35 gives 400 from
// the left edge.
struct Choice {
    int object;
    Group group;
    double value;
    const char* caption;
    const char* tip;
    double xDiv, yDiv;               // the button
    double captionXDiv, captionYDiv; // its caption
    double captionScaleDiv;
    double previewXDiv; // a track's preview button, left of it; 0 for none
};

// Registration loops over this table, and a button finds its row by its object. A new row also
// needs its object in the creation list of ObjLE_S_Bg::step and in kAllPieces, or the button is
// not made or stays behind on closing. Values within a group must differ, since two equal ones
// would both show as chosen.
const Choice kChoices[] = {
    {objBtnLE_S_WeatherNone, Group::Weather, 0, "no weather", "NO WEATHER##No rain or snow falls in this level.", 3.35,
     4.8, 3.14, 5.25, 2.5, 0},
    {objBtnLE_S_WeatherRain, Group::Weather, 1, "rain", "MAKE IT RAIN##Rain falls all through this level.", 3.35, 3.8,
     3.14, 4.055, 2.5, 0},
    {objBtnLE_S_WeatherSnow, Group::Weather, 2, "snow", "LET IT SNOW##Snow drifts down all through this level.", 3.35,
     3.15, 3.14, 3.35, 2.5, 0},
    {objBtnLE_S_WeatherAcid, Group::Weather, 3, "acid rain", "RAINING ACID##Green acid rain falls in this level.", 3.35,
     2.688, 3.14, 2.78, 2.5, 0},
    {objBtnLE_S_MusicNone, Group::Music, -100, "no music", "NO MUSIC##This level plays without music.", 3.35, 1.34, 3.1,
     1.36, 3, 0},
    {objBtnLE_S_MusicWorld1, Group::Music, sndTrackWorld1, "gnome forest", "GNOME FOREST##This level plays this track.",
     3.35, 1.236, 3.1, 1.245, 3, 3.85},
    {objBtnLE_S_MusicWorld2, Group::Music, sndTrackWorld2, "march of the purple penguins",
     "MARCH OF THE PURPLE PENGUINS##This level plays this track.", 3.35, 1.148, 3.1, 1.159, 3, 3.85},
    {objBtnLE_S_MusicWorld3, Group::Music, sndTrackWorld3, "invasion of the blue squids",
     "INVASION OF THE BLUE SQUIDS##This level plays this track.", 1.856, 1.34, 1.79, 1.355, 3, 2},
    {objBtnLE_S_MusicWorld5, Group::Music, sndTrackWorld5, "mariachi party",
     "MARIACHI PARTY##This level plays this track.", 1.856, 1.236, 1.79, 1.245, 3, 2},
    {objBtnLE_S_PlayerPowerNone, Group::Powerup, -100, "no powerup",
     "NO POWERUP##The player starts without a power-up.", 1.737, 4.8, 1.68, 5.25, 2.5, 0},
    {objBtnLE_S_PlayerPowerFireball, Group::Powerup, 1, "dragon mask",
     "DRAGON MASK POWERUP##The player starts wearing the dragon mask.", 1.737, 3.8, 1.68, 4.055, 2.5, 0},
    {objBtnLE_S_PlayerPowerRoll, Group::Powerup, 2, "roller helmet",
     "ROLLER HELMET POWERUP##The player starts wearing the roller helmet.", 1.737, 3.15, 1.68, 3.35, 2.5, 0},
    {objBtnLE_S_PlayerPowerHammer, Group::Powerup, 3, "hammerhead",
     "HAMMERHEAD POWERUP##The player starts with the hammerhead.", 1.737, 2.688, 1.68, 2.78, 2.5, 0},
};

const Choice& choiceOf(int row) {
    return kChoices[row];
}

// The first match wins, so objects must be unique in the table. An object without a row falls back
// to row 0, the "no weather" button, which keeps the result in range for choiceOf.
int rowOf(int object) {
    for (int k = 0; k < static_cast<int>(std::size(kChoices)); ++k)
        if (kChoices[k].object == object) return k;
    return 0;
}

double groupValue(const Global& g, Group group) {
    switch (group) {
    case Group::Weather:
        return g.customWeather;
    case Group::Music:
        return g.customMusic;
    case Group::Powerup:
        return g.customPlayerPowerup;
    }
    return 0;
}

// Must pair each group with the same global as groupValue does, or a button would write one
// setting and light up for another. Music values have to be whole: the cast would cut a fraction
// and chosen() would then not match.
void setGroupValue(Global& g, Group group, double value) {
    switch (group) {
    case Group::Weather:
        g.customWeather = value;
        break;
    case Group::Music:
        g.customMusic = static_cast<int>(value);
        break;
    case Group::Powerup:
        g.customPlayerPowerup = value;
        break;
    }
}

void drawCaption(eng::World& w, const std::string& text, double xDiv, double yDiv, double xscale, double yscale) {
    const eng::ViewInfo& v = w.views[0];
    w.draw.setFont(fntBtnGUI1);
    w.draw.setColor(0xFFFFFF);
    w.draw.textTransformed(v.xview + v.wview / xDiv, v.yview + v.hview / yDiv, text, xscale, yscale, 0);
    w.draw.setFont(fntDefault);
}

// The tooltip takes the front-most depth, and the panel's control goes in front of that again.
void drawTooltipInFront(EditorControl& c) {
    c.scrDrawToolTipExt();
    c.depth = kTooltipDepth;
}

bool editingFree(const Global& g) {
    return g.itemHolding == 6 && g.playTesting == 0;
}

// A byte that continues a UTF-8 character rather than starting one.
bool continuation(unsigned char c) {
    // Continuation bytes run from 0x80 to 0xBF. In "é", stored as C3 A9, C3 masks to 0xC0 and
    // starts the character, while A9 masks to 0x80 and continues it.
    return (c & 0xC0) == 0x80;
}

} // namespace

namespace win_message {

std::string cleaned(std::string_view typed) {
    std::string out;
    for (char c : typed) {
        // Where char is signed, bytes from 0x80 up are negative and would fail the test against
        // 0x20, so accented letters would be lost without this conversion.
        const auto u = static_cast<unsigned char>(c);
        if (u >= 0x20 && u != 0x7f) out.push_back(c);
    }
    if (out.size() > kMaxBytes) {
        // Steps back from the limit to the start of a character, so that the cut does not split
        // one. If a three-byte character fills bytes 999 to 1001, out[1000] is a continuation, end
        // drops to 999 and the whole character goes.
        std::size_t end = kMaxBytes;
        while (end > 0 && continuation(static_cast<unsigned char>(out[end])))
            --end;
        out.resize(end);
    }
    return out;
}

std::string taken(std::string_view typed) {
    return level_names::lowerCase(cleaned(typed));
}

// For "aé", 3 bytes long, end starts at 2 on a continuation byte, moves to 1, and "a" remains.
// Text that is not empty loses at least one byte, which is what lets the trimming loop in the
// field's step end.
std::string withoutLastChar(std::string_view text) {
    if (text.empty()) return {};
    std::size_t end = text.size() - 1;
    while (end > 0 && continuation(static_cast<unsigned char>(text[end])))
        --end;
    return std::string(text.substr(0, end));
}

} // namespace win_message

// ---- the choice buttons -----------------------------------------------------------------------------------------

bool SettingsChoiceButton::chosen() const {
    return groupValue(global, choiceOf(myRow).group) == myValue;
}

void SettingsChoiceButton::create() {
    myRow = rowOf(object_index);
    const Choice& c = choiceOf(myRow);
    myname = c.caption;
    myValue = c.value;
    myTip = c.tip;
    image_speed = 0;
    // chosen() reads myRow and myValue, so this has to follow their assignment.
    image_index = chosen() ? 1 : 0;
    depth = kControlDepth;
    alarm[1] = kPollEvery;
    placeOnView(c.xDiv, c.yDiv, kButtonBaseW, kButtonBaseH);
    if (c.previewXDiv > 0) {
        auto* preview = static_cast<ObjBtnLE_S_MusicPlay*>(world().instanceCreate(x, y, objBtnLE_S_MusicPlay));
        preview->myTrack = static_cast<int>(myValue);
        myPlayer = preview->id;
    }
}

void SettingsChoiceButton::alarm1() {
    image_index = chosen() ? 1 : 0;
    alarm[1] = kPollEvery;
}

// Frame 1 doubles as the chosen flag, so a press on the selected button does nothing.
void SettingsChoiceButton::leftPressed() {
    if (image_index != 0 || !editingFree(global)) return;
    alarm[0] = kActDelay;
}

// Lights this button at once; the group's former choice goes dark at its own next poll.
void SettingsChoiceButton::alarm0() {
    const Choice& c = choiceOf(myRow);
    setGroupValue(global, c.group, myValue);
    image_index = 1;
    // The marker takes the new start form 2 frames on.
    if (c.group == Group::Powerup)
        if (eng::Instance* marker = world().first(objLE_DummyPlayer)) marker->alarm[5] = 2;
}

void SettingsChoiceButton::step() {
    const Choice& c = choiceOf(myRow);
    placeOnView(c.xDiv, c.yDiv, kButtonBaseW, kButtonBaseH);
    // Follows placeOnView because the preview copies this button's fresh y and scale; only its x
    // comes from the table.
    if (eng::Instance* preview = world().findById(myPlayer)) {
        const eng::ViewInfo& v = world().views[0];
        preview->x = v.xview + v.wview / c.previewXDiv;
        preview->y = y;
        preview->image_xscale = image_xscale;
        preview->image_yscale = image_yscale;
    }
    scrHoverTooltipSettings();
    scrTooltipBounds();
    // Set anew on each step, since draw leaves the depth raised after it has shown a tooltip.
    depth = tooltipShown() ? kTooltipDepth : kControlDepth;
}

void SettingsChoiceButton::draw() {
    eng::World& w = world();
    if (const eng::Instance* preview = w.findById(myPlayer)) w.draw.self(*preview);
    w.draw.self(*this);
    const Choice& c = choiceOf(myRow);
    drawCaption(w, myname, c.captionXDiv, c.captionYDiv, image_xscale / c.captionScaleDiv,
                image_yscale / c.captionScaleDiv);
    if (tooltipShown()) drawTooltipInFront(*this);
}

// ---- the music previews -----------------------------------------------------------------------------------------

void ObjBtnLE_S_MusicPlay::create() {
    image_speed = 0;
    image_index = 0;
    depth = kControlDepth;
}

void ObjBtnLE_S_MusicPlay::leftPressed() {
    if (editingFree(global)) alarm[0] = kActDelay;
}

// Frame 0 is idle and starts the track, frame 1 is playing and stops the sound. A track that is
// already sounding is stopped before it is looped, or two copies would overlap. The reset of the
// previews' frames includes this one, so frame 1 has to be set after it.
void ObjBtnLE_S_MusicPlay::alarm0() {
    eng::World& w = world();
    if (image_index == 0) {
        if (global.musicOn == 1 && myTrack >= 0) {
            if (w.sound.isPlaying(myTrack)) {
                // Played again from its beginning; every preview shows idle first.
                for (eng::Instance* other : w.instancesOf(objBtnLE_S_MusicPlay))
                    other->image_index = 0;
                w.sound.stop(myTrack);
            }
            w.sound.loop(myTrack);
        }
        image_index = 1;
    } else {
        w.sound.stopAll();
        image_index = 0;
    }
}

// ---- the mute switch --------------------------------------------------------------------------------------------

void ObjBtnLE_S_Mute::create() {
    image_speed = 0;
    image_index = global.mute;
    depth = kControlDepth;
    placeOnView(1.3, 1.122, 1500, 1235);
}

void ObjBtnLE_S_Mute::step() {
    placeOnView(1.3, 1.122, 1500, 1235);
    image_index = global.mute;
}

void ObjBtnLE_S_Mute::leftPressed() {
    eng::World& w = world();
    MuteToggle toggled = scrMuteUnmute(global, w.dataFolder);
    tellSaveProblem(game(), toggled.save);
    // The volume comes before the click sound, so that the click after unmuting is heard at the
    // new level.
    w.sound.setMasterVolume(toggled.masterVolume);
    if (global.mute == 0) scrBtnClickSound(*this);
    image_index = global.mute;
}

// ---- the win-message field --------------------------------------------------------------------------------------

void ObjLE_S_Textbox1::create() {
    myvalue = win_message::taken(global.customLevelWinMsg);
    // Buffer and message start out equal, so a press outside the field before any typing takes the
    // same text back instead of whatever the buffer held earlier.
    world().input.keyboardString = myvalue;
    activated = 0;
    image_speed = 0;
    image_index = 0;
    depth = kControlDepth;
    myTip = "WIN MESSAGE##Click here and type the message#that the player sees on winning the level.";
    placeOnView(4.2, 2.03, kButtonBaseW, kButtonBaseH);
}

void ObjLE_S_Textbox1::leftPressed() {
    eng::World& w = world();
    if (!editingFree(global) || !settings_panel::isOpen(w)) return;
    w.input.clearMouseButton(eng::MouseButton::Left);
    alarm[0] = kActDelay;
}

void ObjLE_S_Textbox1::alarm0() {
    world().input.clearMouseButton(eng::MouseButton::Left);
    if (activated == 1) {
        activated = 0;
        takeMessage();
    } else {
        activated = 1;
    }
}

// A press on the field itself is left to leftPressed and alarm0. A press on the close button
// counts as outside, so it stores the text before the panel's pieces are removed 8 frames later.
void ObjLE_S_Textbox1::globalLeftPressed() {
    eng::World& w = world();
    if (w.collisionPoint(w.mouseX(), w.mouseY(), objLE_S_Textbox1)) return;
    takeMessage();
    activated = 0;
}

void ObjLE_S_Textbox1::takeMessage() {
    myvalue = win_message::taken(world().input.keyboardString);
    global.customLevelWinMsg = myvalue;
}

void ObjLE_S_Textbox1::step() {
    eng::World& w = world();
    placeOnView(4.2, 2.03, kButtonBaseW, kButtonBaseH);
    // The buffer never holds what a level file could not keep, whether the field is typing or not.
    std::string& typed = w.input.keyboardString;
    // The reference makes the filtering and trimming change the real input buffer, so the next key
    // is added to the cleaned text.
    typed = win_message::cleaned(typed);
    const bool buttonUp = !w.input.mousePressed(eng::MouseButton::Left) && !w.input.mouseHeld(eng::MouseButton::Left);
    if (activated == 1 && buttonUp) {
        w.draw.setFont(fntBtnGUI1);
        // Measured in lower case and in the field's font because the text is drawn that way.
        // Characters come off the end one by one until the width is at most kMaxWidth.
        while (!typed.empty() && w.draw.textWidth(level_names::lowerCase(typed)) > win_message::kMaxWidth)
            typed = win_message::withoutLastChar(typed);
        w.draw.setFont(fntDefault);
    }
    image_index = activated;
    if (activated == 1)
        hoverValue = 0; // the tooltip shows only while idle
    else
        scrHoverTooltipSettings();
    scrTooltipBounds();
    depth = tooltipShown() ? kTooltipDepth : kControlDepth;
}

void ObjLE_S_Textbox1::draw() {
    eng::World& w = world();
    w.draw.self(*this);
    const eng::ViewInfo& v = w.views[0];
    w.draw.setFont(fntBtnGUI1);
    w.draw.setColor(0xFFFFFF);
    w.draw.textTransformed(v.xview + v.wview / 4, v.yview + v.hview / 2.15, "level complete message",
                           image_xscale / 2.25, image_yscale / 2.25, 0);
    const std::string shown = activated == 1 ? level_names::lowerCase(w.input.keyboardString) : myvalue;
    w.draw.setColor(0x3b3158);
    // As the win screen lays it out: the whole text's height from line to line.
    w.draw.textExtTransformed(v.xview + v.wview / 4, v.yview + v.hview / 2, shown, w.draw.textHeight(shown), 600,
                              image_xscale / 3, image_yscale / 3, 0);
    w.draw.setColor(0xFFFFFF);
    w.draw.setFont(fntDefault);
    if (tooltipShown()) drawTooltipInFront(*this);
}

// ---- the win icon -----------------------------------------------------------------------------------------------

void SettingsIconArrow::create() {
    myStep = object_index == objBtnLE_S_Arrow1Right ? 1 : -1;
    image_speed = 0;
    image_index = 1;
    depth = kControlDepth;
    step();
}

void SettingsIconArrow::step() {
    // The mirroring below relies on this call setting the scale anew; negating a kept scale would
    // turn the arrow round on every other step.
    placeOnView(myStep > 0 ? 1.356 : 1.95, 1.785, kButtonBaseW, kButtonBaseH);
    if (myStep < 0) image_xscale = -image_xscale; // the left arrow is the right one mirrored
}

void SettingsIconArrow::leftPressed() {
    eng::World& w = world();
    if (!editingFree(global) || w.exists(objScreenWarningEraseData) || !settings_panel::isOpen(w)) return;
    // The icon wraps round 0 to 2: the right arrow takes 2 to 3 and so to 0, the left arrow takes
    // 0 to -1 and so to 2.
    double icon = global.customLevelWinIcon + myStep;
    if (icon > 2) icon = 0;
    if (icon < 0) icon = 2;
    global.customLevelWinIcon = icon;
    // The display reads the global only in its create, so it has to be handed the new frame here.
    if (eng::Instance* display = w.first(objLE_S_DisplayWinIcon)) display->image_index = icon;
}

void ObjLE_S_DisplayWinIcon::create() {
    image_speed = 0;
    image_index = global.customLevelWinIcon;
    depth = kControlDepth;
    step();
}

void ObjLE_S_DisplayWinIcon::step() {
    placeOnView(1.63, 1.55, 1300, 1035);
}

void ObjLE_S_DisplayWinIcon::draw() {
    eng::World& w = world();
    w.draw.self(*this);
    // The title at the win-message field's size.
    const eng::ViewInfo& v = w.views[0];
    // This control's own scale rests on the bases 1300 and 1035, so the title's scale is worked
    // out from the field's bases instead. A view 1890 wide gives 1890 / 945 / 2.25, about 0.89.
    const double fieldX = v.wview / kButtonBaseW / 2.25, fieldY = v.hview / kButtonBaseH / 2.25;
    drawCaption(w, "level complete icon", 1.87, 2.15, fieldX, fieldY);
}

void registerSettingsControls(eng::Registry& registry) {
    for (const Choice& c : kChoices)
        eng::bindObject<SettingsChoiceButton>(registry, c.object, registry.object(c.object)->name.c_str());
    eng::bindObject<ObjBtnLE_S_MusicPlay>(registry, objBtnLE_S_MusicPlay, "objBtnLE_S_MusicPlay");
    eng::bindObject<ObjBtnLE_S_Mute>(registry, objBtnLE_S_Mute, "objBtnLE_S_Mute");
    eng::bindObject<ObjLE_S_Textbox1>(registry, objLE_S_Textbox1, "objLE_S_Textbox1");
    eng::bindObject<SettingsIconArrow>(registry, objBtnLE_S_Arrow1Left, "objBtnLE_S_Arrow1Left");
    eng::bindObject<SettingsIconArrow>(registry, objBtnLE_S_Arrow1Right, "objBtnLE_S_Arrow1Right");
    eng::bindObject<ObjLE_S_DisplayWinIcon>(registry, objLE_S_DisplayWinIcon, "objLE_S_DisplayWinIcon");
}
