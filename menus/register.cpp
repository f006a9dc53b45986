// Binds this folder's objects to their rows: one line an object that has behaviour of its own.
#include "state/registration.hpp"

void registerMenuObjects(eng::Registry& /*registry*/) {}
