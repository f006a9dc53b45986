#include "content/story.hpp"

void registerStoryObjects(eng::Registry&) {}
