#pragma once
// The world-2 boss.
#include "platform/engine/registry.hpp"

void registerBossWorld2Objects(eng::Registry& registry);
