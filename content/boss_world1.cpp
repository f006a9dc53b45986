#include "content/boss_world1.hpp"

void registerBossWorld1Objects(eng::Registry&) {}
