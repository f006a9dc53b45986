// Binds this folder's objects to their rows: one line an object that has behaviour of its own.
#include "menus/vk_mask_jump.hpp"
#include "state/registration.hpp"

void registerMenuObjects(eng::Registry& registry) {
    eng::bindObject<ObjVKMaskJump>(registry, objVKMaskJump, "objVKMaskJump");
}
