#include "menus/checkboxes.hpp"

#include "menus/menu_scripts.hpp"
#include "menus/popups.hpp"
#include "state/save_file.hpp"
#include "state/save_notice.hpp"

namespace {

double flipped(double value) { return value == 0 ? 1 : 0; }

void drawLabel(eng::World& w, double x, double y, const std::string& label, double scale) {
    w.draw.setFont(fntBtnGUI1);
    w.draw.setColor(0xFFFFFF);
    w.draw.textTransformed(x, y, label, scale, scale, 0);
    w.draw.setFont(fntDefault);
}

} // namespace

void writeSetting(GameObject& self, const char* key, double value) {
    tellSaveProblem(self.game(), saveWriteReal(self.world().dataFolder, "SETTINGS", key, value));
}

// ---- the settings' check-boxes -------------------------------------------------------------------------------

void SettingCheckBox::create() {
    const Setting s = setting();
    image_index = global.*s.value;
    image_speed = 0;
    myValue = global.*s.value;
    myname = s.label;
}

void SettingCheckBox::leftPressed() {
    eng::World& w = world();
    if (w.exists(objScreenWarningEraseData) || w.exists(objScreenDataErased) || w.exists(objScreenDataNotFound))
        return;
    scrBtnClickSound(*this);
    if (!clickChanges()) return;
    const Setting s = setting();
    global.*s.value = flipped(global.*s.value);
    writeSetting(*this, s.key, global.*s.value);
    image_index = global.*s.value;
    afterToggle(global.*s.value == 1);
}

// Every label stands the same distance right of its box, level with the box's middle, once the box has grown.
void SettingCheckBox::draw() {
    eng::World& w = world();
    w.draw.sprite(sprite_index, image_index, x, y);
    if (sprite_index == sprChkBox1Grow) return;
    const eng::SpriteInfo* box = w.registry().sprite(sprite_index);
    if (!box) return;
    constexpr double kLabelGap = 16;
    w.draw.setValign(eng::VAlign::Middle);
    drawLabel(w, x - box->xorigin + box->width + kLabelGap, y - box->yorigin + box->height / 2.0, myname, 1);
    w.draw.setValign(eng::VAlign::Top);
}

// The window can be switched on the desktop systems only; elsewhere the box does not exist.
void ObjBtnChkFullscreen::create() {
    eng::World& w = world();
    if (!w.system.isDesktop()) {
        instanceDestroy();
        return;
    }
    SettingCheckBox::create();
    alarm0();
    alarm[0] = 5;
}

bool ObjBtnChkFullscreen::clickChanges() const { return world().system.isDesktop(); }

void ObjBtnChkFullscreen::afterToggle(bool on) { world().renderer().setFullScreen(on); }

// While the box still grows its frame is the grow's own: setting it would start the grow again each time, and a
// grow longer than 15 frames would never end (the box would stay a growing dot with no label).
void ObjBtnChkFullscreen::alarm0() {
    global.fullScreen = world().renderer().fullScreen() ? 1 : 0;
    if (sprite_index != sprChkBox1Grow) image_index = global.fullScreen;
    myValue = global.fullScreen;
    alarm[0] = 15;
}

void ObjBtnChkGamepad::create() {
    if (!world().system.isDesktop()) {
        instanceDestroy();
        return;
    }
    SettingCheckBox::create();
}

void ObjBtnChkGamepad::afterToggle(bool on) {
    eng::World& w = world();
    if (!on) {
        w.destroyAll(objGamepad1);
        return;
    }
    if (!w.exists(objGamepad1)) w.instanceCreate(x, y, objGamepad1);
}

void ObjBtnChkMusic::afterToggle(bool on) {
    eng::World& w = world();
    if (!on) {
        w.sound.stopAll();
        return;
    }
    const int theme = global.musictrackMainTheme;
    if (!w.sound.isPlaying(theme)) w.sound.loop(theme);
}

// ---- erase ---------------------------------------------------------------------------------------------------

void ObjEraseData::create() {
    mySpr = sprBtnEraseData;
    image_speed = 0;
}

void ObjEraseData::leftPressed() {
    eng::World& w = world();
    scrBtnClickSound(*this);
    if (w.exists(objScreenWarningEraseData)) return;
    const ViewCentre c = popupViewCentre(*this);
    w.instanceCreate(c.x, c.y, objScreenWarningEraseData);
}

// ---- the speedrunner tip's box -------------------------------------------------------------------------------

void ObjBtnChkAlternative::create() {
    myname = "don't show again";
    myValue = global.showTipSpeedrunner;
    image_index = global.showTipSpeedrunner;
    image_speed = 0;
}

void ObjBtnChkAlternative::leftPressed() {
    scrBtnClickSound(*this);
    global.showTipSpeedrunner = flipped(global.showTipSpeedrunner);
    writeSetting(*this, "SHOWTIPSPEEDRUNNER", global.showTipSpeedrunner);
    image_index = global.showTipSpeedrunner;
}

void ObjBtnChkAlternative::draw() {
    eng::World& w = world();
    w.draw.sprite(sprite_index, global.showTipSpeedrunner, x, y);
    drawLabel(w, x + 58, y + 4, myname, 0.5);
}
