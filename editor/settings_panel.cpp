/*
 * Builds the settings overlay and takes it down again. The backdrop drives it: an alarm raises its
 * growth, its step turns growth into scale, and at full size that step creates the other pieces,
 * except the music previews, which the track buttons make. The close button is positioned and
 * painted by the backdrop, so it depends on one being there. No flag records that the panel is
 * open; the existence of a backdrop is the answer. Closing destroys each kind in kAllPieces, so
 * that list and the creation lists must agree.
 */
#include "editor/settings_panel.hpp"

#include <algorithm>

#include "editor/cursor.hpp"
#include "editor/editor_state.hpp"
#include "editor/settings_controls.hpp"
#include "state/registration.hpp"

namespace {

// New pieces start here, out of view, until their placement moves them. The close button stays
// here until the backdrop's next step positions it.
constexpr double kOffScreen = -10000;

// Every kind of the panel, the backdrop first: what the close button and the GUI teardown remove.
constexpr int kAllPieces[] = {objLE_S_Bg,
                              objBtnLE_S_Close,
                              objLE_S_HeadlineSettings,
                              objLE_S_HeadlineWeather,
                              objLE_S_HeadlinePlayer,
                              objLE_S_HeadlineWin,
                              objLE_S_HeadlineMusic,
                              objLE_S_SepH1,
                              objLE_S_SepH2,
                              objLE_S_SepHLong1,
                              objLE_S_SepHLong2,
                              objLE_S_SepV1,
                              objBtnLE_S_WeatherNone,
                              objBtnLE_S_WeatherRain,
                              objBtnLE_S_WeatherSnow,
                              objBtnLE_S_WeatherAcid,
                              objBtnLE_S_MusicNone,
                              objBtnLE_S_MusicWorld1,
                              objBtnLE_S_MusicWorld2,
                              objBtnLE_S_MusicWorld3,
                              objBtnLE_S_MusicWorld5,
                              objBtnLE_S_MusicPlay,
                              objBtnLE_S_PlayerPowerNone,
                              objBtnLE_S_PlayerPowerFireball,
                              objBtnLE_S_PlayerPowerRoll,
                              objBtnLE_S_PlayerPowerHammer,
                              objBtnLE_S_Mute,
                              objLE_S_Textbox1,
                              objBtnLE_S_Arrow1Left,
                              objLE_S_DisplayWinIcon,
                              objBtnLE_S_Arrow1Right};

struct PicturePlace {
    int object;
    double xDiv, yDiv;
};

// The headlines and separators, in the order the backdrop makes them.
constexpr PicturePlace kPictures[] = {{objLE_S_HeadlineSettings, 2, 17.5}, {objLE_S_HeadlineWeather, 2.785, 7},
                                      {objLE_S_HeadlinePlayer, 1.57, 7},   {objLE_S_HeadlineWin, 2, 2.318},
                                      {objLE_S_HeadlineMusic, 2, 1.5},     {objLE_S_SepH1, 2.77, 6.15},
                                      {objLE_S_SepH2, 1.565, 6.15},        {objLE_S_SepHLong1, 2, 1.45},
                                      {objLE_S_SepHLong2, 2, 2.2},         {objLE_S_SepV1, 2, 3.5}};

// Null for a kind without an entry; SettingsPanelPicture::create then keeps its default divisors
// of 2.
const PicturePlace* pictureOf(int object) {
    for (const PicturePlace& p : kPictures)
        if (p.object == object) return &p;
    return nullptr;
}

} // namespace

namespace settings_panel {

// True from the backdrop's creation on, so a panel that is still growing and has no controls yet
// already counts as open.
bool isOpen(const eng::World& w) {
    return w.exists(objLE_S_Bg);
}

bool mayOpen(const eng::World& w, const Global& global) {
    const auto* cursor = w.first<ObjCursor>();
    return global.itemHolding == 6 && !editor::blockingOverlayOpen(w) && global.playTesting == 0 &&
           (!cursor || cursor->myItemSprite == sprNothing);
}

// A kind missing from kAllPieces would stay on the view after closing. A backdrop left behind
// would find no title headline at its next step and build the panel again.
void close(eng::World& w) {
    // The help window's backdrop is a kind of the settings backdrop and goes with it (its destroy event takes
    // its menu, veil and close button along).
    for (int object : kAllPieces)
        w.destroyAll(object);
}

// The picture starts 256 left of and above the view and is larger by the same 256, so it ends on
// the view's right and bottom edges: with xview 0 and wview 1000 it runs from -256 to 1000. Alpha
// is shared draw state and has to return to 1, or later drawing would be see-through.
void drawVeil(eng::World& w, double alpha) {
    const eng::ViewInfo& v = w.views[0];
    w.draw.setAlpha(alpha);
    w.draw.spriteStretched(sprFlash, 0, v.xview - 256, v.yview - 256, v.wview + 256, v.hview + 256);
    w.draw.setAlpha(1);
}

} // namespace settings_panel

// ---- the backdrop -----------------------------------------------------------------------------------------------

void ObjLE_S_Bg::create() {
    image_xscale = 0;
    image_yscale = 0;
    grown = 0;
    fadeBgAlpha = 0;
    alarm[0] = 5;
}

// Growth is 0.25 at frame 5, then 0.5, 0.75, 1 and 1.25 at frames 8, 11, 14 and 17. It runs on
// past kFullSize to 2 at frame 26, where the alarm is not set again.
void ObjLE_S_Bg::alarm0() {
    grown += 0.25;
    if (grown < 2) alarm[0] = 3;
}

bool ObjLE_S_Bg::fadeAndGrow() {
    const eng::ViewInfo& v = world().views[0];
    x = v.xview + v.wview / 2;
    y = v.yview + v.hview / 2;
    if (fadeBgAlpha < 0.5) fadeBgAlpha = std::min(0.5, fadeBgAlpha + 0.1);
    // While growing, the scale ignores the view's size: grown 1 gives 0.625 by 1. At full size it
    // becomes the ratio of view to base, so a view of 2000 by 1470 gives 2 by 2.
    if (grown < settings_panel::kFullSize) {
        image_xscale = grown / 1.6;
        image_yscale = grown;
        return false;
    }
    image_xscale = v.wview / settings_panel::kPanelBaseW;
    image_yscale = v.hview / settings_panel::kPanelBaseH;
    return true;
}

void ObjLE_S_Bg::step() {
    if (!fadeAndGrow()) return;
    eng::World& w = world();
    if (auto* close = w.first<ObjBtnLE_S_Close>()) {
        const eng::ViewInfo& v = w.views[0];
        close->x = v.xview + v.wview / settings_panel::kCloseXDiv;
        close->y = v.yview + v.hview / settings_panel::kCloseYDiv;
    }
    if (w.exists(objLE_S_HeadlineSettings)) return;
    // Made once, in this order; the title headline tells that they were.
    auto make = [&w](int object) { w.instanceCreate(kOffScreen, kOffScreen, object); };
    make(objLE_S_HeadlineSettings);
    make(objBtnLE_S_Close);
    for (int object : {objLE_S_HeadlineWeather, objLE_S_HeadlinePlayer, objLE_S_HeadlineWin, objLE_S_HeadlineMusic,
                       objLE_S_SepH1, objLE_S_SepH2, objLE_S_SepHLong1, objLE_S_SepHLong2, objLE_S_SepV1})
        make(object);
    // The music preview is left out on purpose of this list's rule of one instance per kind: each
    // track button creates its own and gives it its track number.
    for (int object : {objBtnLE_S_WeatherNone, objBtnLE_S_WeatherRain, objBtnLE_S_WeatherSnow, objBtnLE_S_WeatherAcid,
                       objBtnLE_S_MusicNone, objBtnLE_S_MusicWorld1, objBtnLE_S_MusicWorld2, objBtnLE_S_MusicWorld3,
                       objBtnLE_S_MusicWorld5, objBtnLE_S_PlayerPowerNone, objBtnLE_S_PlayerPowerFireball,
                       objBtnLE_S_PlayerPowerRoll, objBtnLE_S_PlayerPowerHammer, objBtnLE_S_Mute, objLE_S_Textbox1,
                       objBtnLE_S_Arrow1Right, objLE_S_DisplayWinIcon, objBtnLE_S_Arrow1Left})
        make(object);
}

// Painted back to front: drawn later, the veil would whiten the panel and the panel would cover
// the close button's picture.
void ObjLE_S_Bg::draw() {
    eng::World& w = world();
    settings_panel::drawVeil(w, fadeBgAlpha);
    w.draw.self(*this);
    if (const auto* close = w.first<ObjBtnLE_S_Close>())
        w.draw.spriteExt(close->sprite_index, close->image_index, close->x, close->y, close->image_xscale,
                         close->image_yscale, 0, 0xFFFFFF, 1);
}

// ---- the close button -------------------------------------------------------------------------------------------

void ObjBtnLE_S_Close::create() {
    image_speed = 0;
    myTip = "CLOSE#Changes are saved automatically.";
    scaleOnView(settings_panel::kButtonBaseW, settings_panel::kButtonBaseH);
}

void ObjBtnLE_S_Close::step() {
    scaleOnView(settings_panel::kButtonBaseW, settings_panel::kButtonBaseH);
    scrHoverTooltipSettings();
    scrTooltipBounds();
    depth = tooltipShown() ? -100002 - 11002 : -11001;
}

void ObjBtnLE_S_Close::leftPressed() {
    eng::World& w = world();
    if (global.itemHolding != 6 || w.exists(objLE_Save_Bg) || global.playTesting != 0) return;
    alarm[0] = settings_panel::kActDelay;
}

// The call destroys this button too, so nothing that uses the instance may follow it.
void ObjBtnLE_S_Close::alarm0() {
    settings_panel::close(world());
}

void ObjBtnLE_S_Close::draw() {
    if (!tooltipShown()) return;
    scrDrawToolTipExt();
    depth = -100002 - 11002; // in front of the tooltip's own depth, as the panel's controls go
}

// ---- headlines and separators -----------------------------------------------------------------------------------

void SettingsPanelPicture::create() {
    if (const PicturePlace* p = pictureOf(object_index)) {
        myXDiv = p->xDiv;
        myYDiv = p->yDiv;
    }
    // Puts the picture in place at once, as it was made off screen; later steps repeat this to
    // follow the view.
    step();
}

void SettingsPanelPicture::step() {
    placeOnView(myXDiv, myYDiv, settings_panel::kPanelBaseW, settings_panel::kPanelBaseH);
}

// Registers the controls as well, so one call covers the whole panel. The pictures' names are read
// from the registry, so their kinds must be there first.
void registerSettingsPanel(eng::Registry& registry) {
    eng::bindObject<ObjLE_S_Bg>(registry, objLE_S_Bg, "objLE_S_Bg");
    eng::bindObject<ObjBtnLE_S_Close>(registry, objBtnLE_S_Close, "objBtnLE_S_Close");
    for (const PicturePlace& p : kPictures)
        eng::bindObject<SettingsPanelPicture>(registry, p.object, registry.object(p.object)->name.c_str());
    registerSettingsControls(registry);
}
