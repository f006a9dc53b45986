#include "menus/level_buttons.hpp"

#include <string>

#include "menus/button_base.hpp"
#include "menus/menu_scripts.hpp"

namespace {

constexpr int kTimeStrip = 0x281a1c;      // the dark strip under a tile's best time
constexpr double kFaceHalfHeight = 44;    // from a tile's centre to the bottom edge of its painted face

const LevelButtonRow kRows[] = {
#define LEVEL_BUTTON(object, world, level, room) {object, world, level, room},
#include "menus/level_button_table.def"
#undef LEVEL_BUTTON
};

} // namespace

const LevelButtonRow* levelButtonRow(int object) {
    for (const LevelButtonRow& r : kRows)
        if (r.object == object) return &r;
    return nullptr;
}

int levelButtonObject(int world, int level) {
    for (const LevelButtonRow& r : kRows)
        if (r.world == world && r.level == level) return r.object;
    return -1;
}

bool ObjBtnChooseLevelParent::isPulseButton() const {
    const LevelButtonRow* r = row();
    return r && r->level == 30 && r->world != 5;
}

void ObjBtnChooseLevelParent::create() {
    mySpr = sprite_index;
    image_speed = 0;
    scrWobbleValue(*this);
    const LevelButtonRow* r = row();
    if (!r) return;
    mylevel = r->level;
    if (global.backFromGame == 1) {
        // Back from a level: the previous visit's values first, the current ones after the delay.
        show(global.levelLast(r->world, r->level));
        alarm[0] = static_cast<int>(global.scoreBtnDelay);
    } else {
        const LevelProgress& now = global.level(r->world, r->level);
        global.levelLast(r->world, r->level) = now;
        show(now);
    }
    scrAdjustBtnLevel();
    if (isPulseButton()) {
        paused = 0;
        growing = 0;
        growThreshold = 0.85;
        growSpeed = 0.01;
        pauseDuration1 = 3;
        pauseDuration2 = 6;
    }
}

void ObjBtnChooseLevelParent::show(const LevelProgress& values) {
    myscore = values.score;
    myunlocked = values.unlocked;
    scrSecondsToMinutes(*this, values.time);
    scrScoreBgColor(*this);
}

void ObjBtnChooseLevelParent::alarm0() {
    const LevelButtonRow* r = row();
    if (!r) return;
    mylevel = r->level;
    const LevelProgress& now = global.level(r->world, r->level);
    global.levelLast(r->world, r->level) = now;
    show(now);
}

// Desktop systems and iPads show the grid 104 pixels higher than it is placed; the phones' rules move it down
// for their displays.
void ObjBtnChooseLevelParent::scrAdjustBtnLevel() {
    mask_index = sprBtnChooseLevelMask;
    const eng::SystemInfo& s = world().system;
    using K = eng::SystemKind;
    const bool iPad = s.kind == K::IOS && s.device == eng::DeviceClass::Tablet;
    if (s.kind != K::Android && (s.isDesktop() || iPad)) {
        y = y - 104;
        return;
    }
    const int w = s.displayWidth, h = s.displayHeight;
    double down = 0;
    if (w >= 1280 && h < 736) down = 48;
    if (w > 1280 && h > 800 && s.kind != K::IOS) down = 48;
    if (s.kind == K::WindowsPhone && w >= 1280 && h >= 768) down = 64;
    if (s.kind == K::Android && w >= 1920 && h >= 1100) down = 96;
    y = y + down;
}

void ObjBtnChooseLevelParent::step() {
    scrWobbleFunction(*this);
    if (!isPulseButton()) return;
    const LevelButtonRow* r = row();
    if (global.level(r->world, 29).unlocked == 0) scrPulseStep(*this);
}

void ObjBtnChooseLevelParent::alarm3() {
    growing = 1;
    paused = 0;
}

void ObjBtnChooseLevelParent::alarm4() {
    growing = 0;
    paused = 0;
}

void ObjBtnChooseLevelParent::leftPressed() {
    const LevelButtonRow* r = row();
    if (!r) return;
    eng::World& w = world();
    if (anyExists(w, {"objScreenNewWorld"})) return;
    if (r->world <= 2 && anyExists(w, {"objBtnYes", "objBtnOk"})) return;
    const bool prologue = r->world == 1 && r->level == 30;
    if (myunlocked == 1) {
        scrBtnClickSound(*this);
        if (prologue) global.inReverse = 0;
        w.roomGoto(r->room);
        return;
    }
    if (prologue) return; // the prologue's button never refuses: its level is open from the start
    if (global.soundsOn == 1) w.sound.play(sndBtnLocked);
    if (wobble == 0) wobble = wobbletime;
}

void ObjBtnChooseLevelParent::animationEnd() {
    if (sprite_index != sprBtnLevelGrow) return;
    sprite_index = mySpr;
    image_index = 0;
    image_speed = 0;
}

void ObjBtnChooseLevelParent::draw() {
    eng::Draw& d = world().draw;
    if (sprite_index == sprBtnLevelGrow) {
        d.sprite(sprite_index, image_index, x, y);
        return;
    }
    if (myunlocked != 1) {
        d.spriteExt(sprite_index, 0, x, y, 1, 1, 0, global.btnColorLocked, image_alpha);
        d.spriteExt(sprLock1, 0, x, y, 0.3, 0.3, image_angle, 0xFFFFFF, image_alpha);
        return;
    }
    d.spriteExt(sprite_index, 0, x, y, image_xscale, image_yscale, 0, bgColor, image_alpha);
    d.spriteExt(sprStars, myscore, x, y - 2, 0.4, 0.4, 0, 0xFFFFFF, image_alpha);
    const int level = static_cast<int>(mylevel);
    d.setColor(0xFFFFFF);
    d.setHalign(eng::HAlign::Left);
    d.setValign(eng::VAlign::Top);
    if (global.fontNumbers1 >= 0) d.setFont(global.fontNumbers1);
    d.text(x - (level < 10 ? 8 : 16), y - 16, std::to_string(level));
    // The best time stands inside the tile on a dark strip, so that it reads on every tint; the pulsing
    // level-30 tile keeps it in the same place as the others rather than under its face, the same distance
    // above the face's bottom edge as the face shrinks and grows.
    d.setFont(fntDefault);
    const double tx = x - 20, ty = y + 24 - (1 - image_yscale) * kFaceHalfHeight, tw = d.textWidth(myTotalTime);
    d.setColor(kTimeStrip);
    d.setAlpha(0.55 * image_alpha);
    d.rectangle(tx - 4, ty + 3, tx + tw + 4, ty + 18, false);
    d.setAlpha(1);
    d.setColor(0xFFFFFF);
    d.text(tx, ty, myTotalTime);
}
