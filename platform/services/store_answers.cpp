/*
 * Builds the login answer; after a failed login the name and id passed in are ignored and strings
 * stays empty.
 */
#include "platform/services/store_service.hpp"

namespace eng {

AsyncEvent storeLoginAnswer(bool ok, const std::string& name, const std::string& playerId) {
    AsyncEvent answer;
    answer.type = "store_login";
    answer.reals["ok"] = ok ? 1 : 0;
    if (ok) {
        answer.strings["name"] = name;
        answer.strings["player_id"] = playerId;
    }
    return answer;
}

} // namespace eng
