#pragma once
// The world-3 boss.
#include "platform/engine/registry.hpp"

void registerBossWorld3Objects(eng::Registry& registry);
