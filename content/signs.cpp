/*
 * Ties a sign's reversers to its own lifetime: creation records the id of each one made, and
 * destruction works through that list.
 */
#include "content/signs.hpp"

#include "editor/editor_state.hpp"
#include "play/room_kinds.hpp"

namespace {
// Offsets from the sign's y: a sign at y 320 gets reversers at 192, 256, 320 and 384.
constexpr double kReverserRows[] = {-128, -64, 0, 64};
} // namespace

void ObjTurnAroundSign::create() {
    eng::World& w = world();
    // The dummies stand at the hero; while there is none, there is nowhere to draw them.
    const eng::Instance* hero = w.first(objPlayer);
    // One existing dummy skips the whole block, so further signs add none while it remains.
    if (hero && !w.exists(objDummyRenderSign)) {
        w.instanceCreate(hero->x, hero->y, objDummyRenderSign);
        for (int form : {objPlayerPowerup1, objPlayerPowerupCrouch, objPlayerPowerupHammer})
            if (const eng::Instance* f = w.first(form)) w.instanceCreate(f->x, f->y, objDummyRenderSign);
    }
    if (!rooms::isEditorOrPlay(w.room())) return;
    for (double dy : kReverserRows)
        if (eng::Instance* r = w.instanceCreate(x, y + dy, objBlockReversePlayer)) myReversers.push_back(r->id);
}

void ObjTurnAroundSign::destroy() {
    if (!rooms::isEditorOrPlay(world().room())) return;
    // Looked up by id, so a reverser that has already gone is simply skipped.
    for (eng::InstanceId id : myReversers)
        if (eng::Instance* r = world().findById(id)) r->instanceDestroy();
    myReversers.clear();
}

void ObjTurnAroundSign::rightHeld() {
    if (rooms::isEditorRoom(world().room())) scrLE_RemoveDummy(*this);
}

void ObjTurnAroundSignLeft::create() {
    image_xscale = -1;
    ObjTurnAroundSign::create();
}
