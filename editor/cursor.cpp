#include "editor/cursor.hpp"

#include "editor/dummies.hpp"
#include "editor/editor_state.hpp"
#include "editor/one_of_items.hpp"
#include "editor/palette.hpp"
#include "platform/art/painter.hpp"
#include "platform/art/shapes.hpp"
#include "play/gamepad_poller.hpp"
#include "play/room_kinds.hpp"

namespace {

constexpr int kGhostClearFrames = 5;
constexpr int kCoolDownFrames = 12;
constexpr int kSweepCheckFrames = 5;
constexpr int kOneOfFrames = 3;

} // namespace

bool isMirroredCode(int code) {
    return code == 1000 || code == 2000 || code == 4000 || code == 5000 || code == 6000 || code == 7000;
}

double brushPictureAlpha(int code) {
    return code == 4000 ? 0.35 : 1;
}

int brushPicture(const eng::World& w, int code) {
    const int object = objectForBrushCode(w, code);
    if (object < 0) return -1;
    if (const DummyKind* kind = dummyKindOf(object)) {
        if (*kind->picture) return w.registry().spriteNumber(kind->picture);
        const int real = w.registry().objectNumber(kind->real);
        const eng::ObjectType* t = real >= 0 ? w.registry().object(real) : nullptr;
        return t ? t->sprite : -1;
    }
    const eng::ObjectType* t = w.registry().object(object);
    return t ? t->sprite : -1;
}

int objectForBrushCode(const eng::World& w, int code) {
    if (code == sprNothing) return -1;
    // Codes 0 to 39 (10 is none) are the platform pieces, by their picture.
    if (code >= 0 && code <= 39 && code != 10) {
        for (int object : w.registry().familyOf(objBlock1)) {
            const eng::ObjectType* t = w.registry().object(object);
            if (t && t->sprite == code && t->name.rfind("objLEP_", 0) == 0) return object;
        }
        return -1;
    }
    const int dummy = dummyForBrushCode(code);
    if (dummy < 0) return -1;
    // A dummy whose real object the game lacks would stand for nothing.
    const DummyKind* kind = dummyKindOf(dummy);
    return kind && w.registry().objectNumber(kind->real) >= 0 ? dummy : -1;
}

bool isOneOfCode(int code) {
    return code == 383 || code == 388 || code == 393 || code == 544 || code == 545 || code == 546;
}

void ObjCursor::create() {
    eng::World& w = world();
    if (!w.system.isDesktop()) {
        instanceDestroy();
        return;
    }
    sprite_index = sprCursor;
    image_speed = 0;
    collision_id = -100;
    oldx = w.mouseX();
    oldy = w.mouseY();
    alarm[0] = 15;
}

void ObjCursor::step() {
    eng::World& w = world();
    const eng::Instance* hud = w.first(objLE_HUD);
    visible = hud ? hud->visible : true;
    if (w.count(objCursor) > 1) {
        instanceDestroy();
        return;
    }
    if (w.input.mouseMoved()) {
        x = w.mouseX();
        y = w.mouseY();
    }
    bool pressed = w.input.mouseHeld(eng::MouseButton::Left);
    if (w.exists(objGamepad1))
        for (int button : kFaceButtons)
            pressed = pressed || w.input.gamepadHeld(global.gamepadID, button);
    image_index = pressed ? 1 : 0;
    oldx = w.mouseX();
    oldy = w.mouseY();
    wrapAround();
    if (rooms::isEditorRoom(w.room())) groundUnderMouse();
    const eng::ViewInfo& v = w.views[0];
    const bool editor = rooms::isEditorRoom(w.room());
    image_xscale = editor ? v.wview / 1080 : 1;
    image_yscale = editor ? v.hview / 705 : 1;
}

// The ground's two editor rules, run here so that the many blocks of a level keep no events of their own: a held
// block follows the mouse, and the held right button erases every platform piece under it while the sweep is on.
void ObjCursor::groundUnderMouse() {
    eng::World& w = world();
    if (global.playTesting == 0 && global.itemHolding != 6 && hasGhost == 0 && readyToDelPlatform == 1)
        if (eng::Instance* held = w.findById(global.itemHolding); held && held->isA(objBlock1)) {
            held->x = w.mouseX();
            held->y = w.mouseY();
        }
    if (!w.input.mouseHeld(eng::MouseButton::Right)) return;
    // Each piece under the pointer runs the erase; it refuses for all alike, so the first refusal ends the sweep.
    while (eng::Instance* piece = w.collisionPoint(w.mouseX(), w.mouseY(), objBlock1)) {
        scrLE_RemoveDummyPlatform(*piece);
        if (piece->alive()) break;
    }
}

void ObjCursor::wrapAround() {
    eng::World& w = world();
    if (w.exists(objHeadlinePause)) {
        const eng::Instance* pause = w.first(objBtnPause);
        if (!pause) return;
        const double bx = pause->x, by = pause->y;
        if (x > bx + 1024) x = bx - 24;
        if (x < bx - 128) x = bx + 1008;
        if (y > by + 128) y = by - 790;
        if (y < by - 800) y = by + 100;
        return;
    }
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

void ObjCursor::alarm2() {
    readyToDelPlatform = 1;
}
void ObjCursor::alarm3() {
    hasGhost = 0;
}
void ObjCursor::alarm5() {
    hasGhost = 0;
}

void ObjCursor::alarm4() {
    const bool held = world().input.mouseHeld(eng::MouseButton::Right);
    holdingRight = held && hasGhost == 0 && readyToDelPlatform == 1 ? 1 : 0;
}

bool isEnemyCode(int code) {
    for (const PaletteItemRow& r : palette::rows())
        if (r.category == 2 && r.brushCode == code) return true;
    return false;
}

double feetBelowOrigin(const eng::World& w, int sprite) {
    const eng::SpriteInfo* s = sprite >= 0 ? w.registry().sprite(sprite) : nullptr;
    return s && !s->emptyMask() ? s->bboxBottom + 1 - s->yorigin : 0;
}

bool isEnemyDummy(int object) {
    for (const PaletteItemRow& r : palette::rows())
        if (r.category == 2 && dummyForBrushCode(r.brushCode) == object) return true;
    return false;
}

double enemyFeet(const eng::World& w, int code) {
    return isEnemyCode(code) ? feetBelowOrigin(w, brushPicture(w, code)) : 0;
}

// One item per left press, at the pointer (not the mouse: they differ after a gamepad move), onto the grid.
void ObjCursor::place() {
    eng::World& w = world();
    mySnap = global.customGridOn == 1 ? global.customGridSize : 0;
    const int object = objectForBrushCode(w, myItemSprite);
    // A second body or helmet, or one of the wrong power-up, never reaches the level, however fast it was picked.
    const bool refused = isOneOfCode(myItemSprite) && !one_of::refusal(w, myItemSprite).empty();
    if (object >= 0 && !refused) {
        // An enemy's feet go where the pointer is, as its ghost shows it, onto the nearest grid line: it stands
        // on the ground there rather than half in it.
        const double feet = enemyFeet(w, myItemSprite);
        eng::Instance* made = w.instanceCreate(x, y - feet, object);
        // A coin that found ground where it was made is gone already.
        if (made && made->alive()) {
            made->x = editor::snapTo(made->x, mySnap);
            made->y = editor::snapTo(made->y + feet, mySnap) - feet;
        }
    }
    myItem = 6;
    if (isOneOfCode(myItemSprite)) {
        myItemSprite = sprNothing;
        alarm[5] = kOneOfFrames;
    }
}

void ObjCursor::globalLeftPressed() {
    eng::World& w = world();
    if (!rooms::isEditorRoom(w.room()) || !w.exists(objLE_DummyPlayer) || global.playTesting != 0) return;
    // Nothing goes into the level through an open panel, nor from under the GUI.
    if (editor::blockingOverlayOpen(w) || editor::mouseOverGui(w)) return;
    place();
}

void ObjCursor::globalRightPressed() {
    eng::World& w = world();
    if (!rooms::isEditorRoom(w.room()) || !w.exists(objLE_DummyPlayer) || global.playTesting != 0) return;
    myItemSprite = sprNothing;
    if (hasGhost == 1) {
        readyToDelPlatform = 0;
        holdingRight = 0;
        alarm[3] = kGhostClearFrames;
        alarm[2] = kCoolDownFrames;
    }
    if (holdingRight == 0) alarm[4] = kSweepCheckFrames;
}

void ObjCursor::globalRightReleased() {
    holdingRight = 0;
}

void ObjCursor::draw() {
    eng::World& w = world();
    if (hideFromScreenshot != 0) return;
    const bool editor = rooms::isEditorRoom(w.room());
    if (editor && myItemSprite != sprNothing) {
        const int ghost = brushPicture(w, myItemSprite);
        if (ghost >= 0)
            w.draw.spriteExt(ghost, 0, x, y - enemyFeet(w, myItemSprite), isMirroredCode(myItemSprite) ? -1 : 1, 1, 0,
                             0xFFFFFF, brushPictureAlpha(myItemSprite));
    }
    // With an item on the brush only its ghost shows.
    if (!editor || myItemSprite == sprNothing) w.draw.self(*this);
}

namespace {

// An arrow pointer with its tip at the origin; the pressed frame is a little darker and smaller.
void paintCursor(art::Canvas& c, int frame, const eng::SpriteInfo&) {
    const double k = frame == 1 ? 0.9 : 1;
    art::Path arrow;
    arrow.moveTo(1, 1)
        .lineTo(1, 24 * k)
        .lineTo(7 * k, 18 * k)
        .lineTo(12 * k, 28 * k)
        .lineTo(16 * k, 26 * k)
        .lineTo(11 * k, 16 * k)
        .lineTo(19 * k, 16 * k)
        .close();
    c.fill(arrow, art::Paint::solid(frame == 1 ? art::Color::hex(0xf2c75a) : art::Color::hex(0xffffff)));
    c.outline(art::Color::hex(0x1a1028), 2);
}

} // namespace

void registerCursorArt() {
    art::registerPainter("sprCursor", paintCursor);
}
