#pragma once
// The world-1 boss.
#include "platform/engine/registry.hpp"

void registerBossWorld1Objects(eng::Registry& registry);
