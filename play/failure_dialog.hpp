#pragma once
// objDiagFail: the time-paradox dialog. It counts the failure, holds the level in the dialog pause, flashes
// "TIME PARADOX!" and restarts the attempt.
#include <string>

#include "state/game_object.hpp"

struct ObjDiagFail : GameObject {
    static constexpr int object = objDiagFail;
    using GameObject::GameObject;

    std::string mymessage = "Error!!!##Cannot compute ... ##Time paradox!##PRESS <Z> TO REBOOT";
    double flashAlpha = 1;
};
