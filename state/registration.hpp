#pragma once
// Each folder binds the behaviour of its objects to their rows (register.cpp in that folder).
#include "platform/engine/registry.hpp"

void registerStateObjects(eng::Registry& registry);
void registerPlayObjects(eng::Registry& registry);
void registerContentObjects(eng::Registry& registry);
void registerMenuObjects(eng::Registry& registry);
void registerResultObjects(eng::Registry& registry);
void registerEditorObjects(eng::Registry& registry);
