// Binds this folder's objects to their rows: one line an object that has behaviour of its own. objBtnMenu is
// bound by the pause bar, its first user.
#include "results/achievement_toast.hpp"
#include "results/achievements_screen.hpp"
#include "results/leaderboard.hpp"
#include "results/result_art.hpp"
#include "results/result_buttons.hpp"
#include "results/screen_win.hpp"
#include "state/registration.hpp"

void registerResultObjects(eng::Registry& registry) {
    registerAchievementToast(registry);
    registerAchievementsScreen(registry);
    registerLeaderboard(registry);
    registerResultArt();
    registerResultScreens(registry);
    registerResultButtons(registry);
}
