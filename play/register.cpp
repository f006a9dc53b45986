// Binds this folder's objects to their rows: one line an object that has behaviour of its own.
#include "play/art.hpp"
#include "play/controller.hpp"
#include "play/failure_dialog.hpp"
#include "play/gamepad_poller.hpp"
#include "play/player.hpp"
#include "play/tip_dialog.hpp"
#include "state/registration.hpp"

void registerPlayObjects(eng::Registry& registry) {
    registerPlayArt();
    registerTipDialogArt();
    eng::bindObject<ObjPlayer>(registry, objPlayer, "objPlayer");
    eng::bindObject<ObjController>(registry, objController, "objController");
    eng::bindObject<ObjDiagFail>(registry, objDiagFail, "objDiagFail");
    eng::bindObject<ObjDiagInfo>(registry, objDiagInfo, "objDiagInfo");
    eng::bindObject<ObjGamepad1>(registry, objGamepad1, "objGamepad1");
}
