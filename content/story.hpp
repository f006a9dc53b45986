#pragma once
// The story's scene objects: the princess, the credits roll and the comic, with their pictures and the
// backdrops of the rescue, the credits and the comics.
#include "platform/engine/registry.hpp"

void registerStoryObjects(eng::Registry& registry);
// The night backdrop of the rescue scenes and the credits' and comics' backdrops.
void registerStoryBackdropArt();
