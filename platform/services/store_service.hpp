#pragma once
// The store achievement services (Apple's on iOS and macOS, Google's on Android): login, achievement progress
// and leaderboard scores. The game reads no result of a post; availability is asked before every post.
#include "platform/services/answer_queue.hpp"

#include <string>

namespace eng {

// The answer to login(), type "store_login": reals "ok" (1 or 0); strings "name" and "player_id" when ok.
// The game does not use the name or the id.
AsyncEvent storeLoginAnswer(bool ok, const std::string& name = "", const std::string& playerId = "");

class StoreService : public AnswerSource {
  public:
    // Whether the service exists on this system and can take posts. Asked before every post; cheap.
    virtual bool available() const = 0;
    // Whether the player is logged in to the service.
    virtual bool loggedIn() const = 0;
    // Starts a login; answered later by a "store_login" answer (never when the service is not available).
    virtual void login() = 0;
    // Posts the progress of an achievement by the service's id, percent from 0 to 100 (the caller keeps it in
    // that range). Does nothing when not available.
    virtual void postAchievement(const std::string& id, double percent) = 0;
    // Posts a leaderboard score by the service's board id. Does nothing when not available.
    virtual void postScore(const std::string& boardId, double score) = 0;
};

} // namespace eng
