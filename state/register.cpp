// Binds the start-up folder's objects to their rows.
#include "state/init_object.hpp"
#include "state/registration.hpp"

void registerStateObjects(eng::Registry& registry) { eng::bindObject<ObjInit>(registry, objInit, "objInit"); }
