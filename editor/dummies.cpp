#include "editor/dummies.hpp"

#include "editor/cursor.hpp"
#include "editor/editor_state.hpp"
#include "play/room_kinds.hpp"
#include "state/registration.hpp"

namespace {

constexpr int kPollFrames = 5;

const DummyKind kKinds[] = {
#define DUMMY(name, code, real, look, picture) {name, code, real, look, picture},
#include "editor/tables/dummies.def"
#undef DUMMY
};

const ObjCursor* cursorOf(const eng::World& w) { return w.first<ObjCursor>(); }

// The pointer lets dummies be picked up, dragged and deleted: no brush ghost, no delete cool-down.
bool pointerFree(const eng::World& w) {
    const ObjCursor* c = cursorOf(w);
    return !c || (c->hasGhost == 0 && c->readyToDelPlatform == 1);
}

} // namespace

const DummyKind* dummyKindOf(int object) {
    for (const DummyKind& k : kKinds)
        if (k.object == object) return &k;
    return nullptr;
}

int dummyForBrushCode(int code) {
    for (const DummyKind& k : kKinds)
        if (k.brushCode == code) return k.object;
    return -1;
}

void ObjLE_DummyJabbaBasic::create() {
    eng::World& w = world();
    const DummyKind* kind = dummyKindOf(object_index);
    if (!kind) return;
    // A coin never lies inside the ground: on a block it goes at once, whoever made it.
    if ((object_index == objLE_DummyCoin || object_index == objLE_DummyCoinGhost) &&
        w.collisionPoint(x, y, objBlock1)) {
        instanceDestroy();
        return;
    }
    myParent = w.registry().objectNumber(kind->real);
    myParentCreated = 6;
    if (rooms::isPlayRoom(w.room())) {
        if (myParent >= 0) w.instanceCreate(x, y, myParent);
        instanceDestroy();
        return;
    }
    const int picture = *kind->picture ? w.registry().spriteNumber(kind->picture) : -1;
    const eng::ObjectType* real = myParent >= 0 ? w.registry().object(myParent) : nullptr;
    sprite_index = picture >= 0 ? picture : real ? real->sprite : sprite_index;
    if (kind->look == 1) image_xscale = -1;
    if (kind->look == 2) image_alpha = 0.35;
    image_speed = 0;
    image_index = 0;
    alarm[0] = kPollFrames;
}

// While a playtest runs the dummy keeps its real object in the world; once it stops the real object goes and the
// dummy shows again. Idle until the playtest's temp save has been written.
void ObjLE_DummyJabbaBasic::alarm0() {
    eng::World& w = world();
    alarm[0] = kPollFrames;
    if (global.hasTempSaved == 0) return;
    eng::Instance* made = myParentCreated != 6 ? w.findById(myParentCreated) : nullptr;
    if (global.playTesting == 1) {
        if (!made && myParent >= 0) {
            eng::Instance* real = w.instanceCreate(x, y, myParent);
            myParentCreated = real ? real->id : 6;
            visible = false;
        }
        return;
    }
    if (made) {
        made->visible = false;
        made->instanceDestroy();
    }
    myParentCreated = 6;
    visible = true;
}

void ObjLE_DummyJabbaBasic::alarm1() { global.itemHolding = 6; }

bool ObjLE_DummyJabbaBasic::dragged() const {
    return global.playTesting == 0 && global.itemHolding == static_cast<int>(id) && pointerFree(world()) &&
           !world().exists(objScreenWarningEraseData);
}

void ObjLE_DummyJabbaBasic::followMouse() {
    if (!dragged()) return;
    x = world().mouseX();
    y = world().mouseY();
}

void ObjLE_DummyJabbaBasic::leftHeld() { followMouse(); }
void ObjLE_DummyJabbaBasic::step() { followMouse(); }

void ObjLE_DummyJabbaBasic::leftPressed() {
    eng::World& w = world();
    if (global.playTesting != 0 || global.itemHolding != 6 || w.exists(objScreenWarningEraseData)) return;
    // scrLE_ItemPickUp
    if (editor::blockingOverlayOpen(w) || !pointerFree(w) || editor::mouseOverLayerArrows(w)) return;
    global.itemHolding = static_cast<int>(id);
    x = w.mouseX();
    y = w.mouseY();
}

void ObjLE_DummyJabbaBasic::rightPressed() { scrLE_RemoveDummy(*this); }

// scrLE_ItemRelease: onto the grid; the drag ends with the release (the room controller) and again 5 frames on.
void ObjLE_DummyJabbaBasic::leftReleased() {
    if (global.playTesting != 0 || world().exists(objScreenWarningEraseData)) return;
    if (global.customGridOn == 1) {
        x = editor::snapTo(x, global.customGridSize);
        // An enemy is dropped standing on the grid line nearest its feet.
        const double feet = isEnemyDummy(object_index) ? feetBelowOrigin(world(), sprite_index) : 0;
        y = editor::snapTo(y + feet, global.customGridSize) - feet;
    }
    alarm[1] = 5;
}

void registerDummies(eng::Registry& registry) {
    // Every dummy kind is a child of the base and takes this behaviour from it.
    eng::bindObject<ObjLE_DummyJabbaBasic>(registry, objLE_DummyJabbaBasic, "objLE_DummyJabbaBasic");
}
