#include "content/boss_world3.hpp"

void registerBossWorld3Objects(eng::Registry&) {}
