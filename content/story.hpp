#pragma once
// The story's scene objects: the princess, the credits roll and the comic.
#include "platform/engine/registry.hpp"

void registerStoryObjects(eng::Registry& registry);
