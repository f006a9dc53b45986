// Binds this folder's objects to their rows: one line an object that has behaviour of its own.
#include "play/failure_dialog.hpp"
#include "play/player.hpp"
#include "state/registration.hpp"

void registerPlayObjects(eng::Registry& registry) {
    eng::bindObject<ObjPlayer>(registry, objPlayer, "objPlayer");
    eng::bindObject<ObjDiagFail>(registry, objDiagFail, "objDiagFail");
}
