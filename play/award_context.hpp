#pragma once
// The award procedures' view of the running game, for the objects of level play.
#include "results/achievement_toast.hpp"
#include "state/achievement_awards.hpp"
#include "state/game_object.hpp"

inline AwardContext awardContextOf(GameObject& self) {
    Game& game = self.game();
    eng::World& w = self.world();
    // The toast reads global.newAchName and global.newAchPic, which the award sets; it shows itself.
    auto toast = [&game](const std::string& title, int sprite) { showAchievementToast(game, title, sprite); };
    auto saveProblem = [&game](const std::string& message) {
        if (game.services.messages) game.services.messages->show(message);
    };
    return AwardContext{game.global, game.services, w.system, w.dataFolder, toast, saveProblem};
}

// The number of an object that another folder provides, by name; -1 (found by nothing) until it exists.
inline int objectNamed(const GameObject& self, const char* name) {
    return self.game().registry.objectNumber(name);
}
