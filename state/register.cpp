// Binds the start-up folder's objects to their rows, and registers the painters of its pictures.
#include "state/init_object.hpp"
#include "state/intro_logo.hpp"
#include "state/intro_picture.hpp"
#include "state/registration.hpp"
#include "state/state_art.hpp"

void registerStateObjects(eng::Registry& registry) {
    eng::bindObject<ObjInit>(registry, objInit, "objInit");
    eng::bindObject<ObjKV_Head>(registry, objKV_Head, "objKV_Head");
    eng::bindObject<ObjKV_Kel>(registry, objKV_Kel, "objKV_Kel");
    eng::bindObject<ObjKV_Varn>(registry, objKV_Varn, "objKV_Varn");
    eng::bindObject<ObjQJ_Intro>(registry, objQJ_Intro, "objQJ_Intro");
    registerStateArt();
}
