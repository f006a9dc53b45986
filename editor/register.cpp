// Binds this folder's objects to their rows: one line an object that has behaviour of its own.
#include "editor/cursor.hpp"
#include "editor/player_start.hpp"
#include "state/registration.hpp"

void registerEditorObjects(eng::Registry& registry) {
    registerCursorArt();
    eng::bindObject<ObjCursor>(registry, objCursor, "objCursor");
    eng::bindObject<ObjLE_DummyPlayer>(registry, objLE_DummyPlayer, "objLE_DummyPlayer");
}
