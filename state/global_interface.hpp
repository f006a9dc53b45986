#pragma once
// Dialogs, pauses, fades, the toast hand-over and the panels' list state.
#include <string>

struct InterfaceState {
    double paused = 0;             // the dialog pause: a failure, tip or result dialog is up (0 again at game start)
    double gamepaused = 0;         // the pause menu is open (independent of paused)
    double loggedInGameCenter = 0; // the store login has been asked for

    double fadeToBlack = 0;  // a fade to another room runs
    double fadeAlpha = 0;    // opacity of the fade overlay, 0 to 1
    double fadeSpeed = 0.25; // fade step per frame
    int fadeColor = 0;       // colour of the fade (black)
    int fadeToRoom = -100;   // room number the fade goes to; -100 for none

    double guiAnimateSpeed = 0.35;             // animation frames per game frame of the pop-in of buttons
    double winscreenCreateCoolDown = 90;       // frames after a Next press in which no result screen opens
    double winscreenCreateCoolDownCurrent = 0; // frames of that cool-down left
    double scoreBtnDelay = 20;                 // frames a level button waits before it shows a new result
    double backFromGame = 0;                   // coming back from a level to the menus
    double maskBtnJumpClicked = 0;             // the touch jump area is pressed
    double virtualKeys = 0;                    // the touch keys are set up (0 again at game start)
    double canPlayClick = 1;                   // the click sound may play (throttled by the room controller)
    double parallax = 0;                       // the room draws parallax layers (set at each room start)
    int fontNumbers1 = -1;                     // the digit font, made by the room controller; -1 before

    // Last line of every paradox message; the room controller replaces it by system 10 frames into most rooms.
    std::string failMessageEnd = "press <ACTION> to continue";

    // What the next achievement toast shows; the toast resets both when it goes.
    std::string newAchName = "null";
    int newAchPic = 574;

    // The achievements screen's texts.
    std::string achTitle = "null";
    std::string achDescription = "click an achievement to see its description";

    // The speedrunner leaderboard panel's list state (set when the panel is built).
    double leaderboardSpeedrunnerNowPlayingN = 0;
    double leaderboardSpeedrunnerScrollMax = 0;
    double leaderboardSpeedrunnerScrollY = 0;
};
