#pragma once
// objDiagFail: the time-paradox dialog. It counts the failure, holds the level in the dialog pause, flashes
// "TIME PARADOX!" and restarts the attempt. A gamepad face button restarts it through the gamepad poller.
#include <string>

#include "state/game_object.hpp"

struct ObjDiagFail : GameObject {
    static constexpr int object = objDiagFail;
    using GameObject::GameObject;

    std::string mymessage = "Error!!!##Cannot compute ... ##Time paradox!##PRESS <Z> TO REBOOT";
    double flashAlpha = 1;

    void create();
    void alarm0(); // headline hidden
    void alarm1(); // headline shown
    void alarm2(); // the restart, 50 frames after the failure
    void globalLeftPressed();
    void keyPressed(int key);
    void draw();

private:
    // Ends the dialog and starts the next attempt; `afterPress` is false for the timer.
    void restart(bool afterPress);
};
