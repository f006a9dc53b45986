#include "editor/cursor.hpp"

#include "platform/art/painter.hpp"
#include "platform/art/shapes.hpp"
#include "play/gamepad_poller.hpp"

void ObjCursor::create() {
    eng::World& w = world();
    if (!w.system.isDesktop()) {
        instanceDestroy();
        return;
    }
    sprite_index = sprCursor;
    image_speed = 0;
    collision_id = -100;
    alarm[0] = 15;
}

void ObjCursor::step() {
    eng::World& w = world();
    if (w.count(objCursor) > 1) {
        instanceDestroy();
        return;
    }
    if (w.input.mouseMoved()) {
        x = w.mouseX();
        y = w.mouseY();
    }
    bool pressed = w.input.mouseHeld(eng::MouseButton::Left);
    for (int button : kFaceButtons) pressed = pressed || w.input.gamepadHeld(global.gamepadID, button);
    image_index = pressed ? 1 : 0;
    if (global.gamepaused == 1) return; // the pause menu keeps the pointer near its own bar
    const eng::ViewInfo& v = w.views[0];
    if (x > v.xview + v.wview + 24) x = v.xview + 8;
    if (x < v.xview - 24) x = v.xview + v.wview - 8;
    if (y > v.yview + v.hview + 24) y = v.yview + 8;
    if (y < v.yview - 24) y = v.yview + v.hview - 8;
}

void ObjCursor::alarm0() {
    eng::World& w = world();
    if (global.gamepadAuto == 1 && !w.exists(objGamepad1)) w.instanceCreate(x, y, objGamepad1);
    alarm[0] = 5;
}

void ObjCursor::draw() {
    if (hideFromScreenshot == 0) world().draw.self(*this);
}

namespace {

// An arrow pointer with its tip at the origin; the pressed frame is a little darker and smaller.
void paintCursor(art::Canvas& c, int frame, const eng::SpriteInfo&) {
    const double k = frame == 1 ? 0.9 : 1;
    art::Path arrow;
    arrow.moveTo(1, 1).lineTo(1, 24 * k).lineTo(7 * k, 18 * k).lineTo(12 * k, 28 * k).lineTo(16 * k, 26 * k)
        .lineTo(11 * k, 16 * k).lineTo(19 * k, 16 * k).close();
    c.fill(arrow, art::Paint::solid(frame == 1 ? art::Color::hex(0xf2c75a) : art::Color::hex(0xffffff)));
    c.outline(art::Color::hex(0x1a1028), 2);
}

} // namespace

void registerCursorArt() { art::registerPainter("sprCursor", paintCursor); }
