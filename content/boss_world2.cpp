#include "content/boss_world2.hpp"

void registerBossWorld2Objects(eng::Registry&) {}
