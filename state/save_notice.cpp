/*
 * Shows the player the notice that a save result yields; an empty notice shows nothing.
 */
#include "state/save_notice.hpp"

void tellSaveProblem(Game& game, const SaveReport& report) {
    const std::string notice = takeSaveProblemNotice(game.global, report);
    if (!notice.empty() && game.services.messages) game.services.messages->show(notice);
}
