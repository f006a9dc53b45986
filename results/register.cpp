// Binds this folder's objects to their rows: one line an object that has behaviour of its own.
#include "results/achievement_toast.hpp"
#include "state/registration.hpp"

void registerResultObjects(eng::Registry& registry) { registerAchievementToast(registry); }
