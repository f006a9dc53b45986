#pragma once
// The game's one confirmation dialog, objScreenWarningEraseData, and its Yes and No. What it asks, and what
// Yes does, follow the room it is in: erase all data (settings), leave the level editor (editor rooms), rate
// the game (world-1 level grid) or delete a custom level (the custom-level browser and the editor start menu).
#include <string>

#include "menus/popups.hpp"

// The delete prompt's level name: the file name without the custom-level prefix and ".ini"
// (tarnivocustomlevelhill.ini gives "hill"); empty for a name too short to hold both.
std::string customLevelDisplayName(const std::string& path, const std::string& prefix);

struct ObjScreenWarningEraseData : GrowingPopup {
    static constexpr int object = objScreenWarningEraseData;
    using GrowingPopup::GrowingPopup;

    std::string myHeader;
    std::string myString;
    double rateImg = 0;   // the chili's frame in the rate prompt: 1 once Yes has acted
    int answeredWith = 0; // objBtnYes or objBtnNo once one was pressed; the other then does nothing

    void create();
    void step();
    void animationEnd();
    void draw();
};

// objBtnYes: acts 3 frames after the last press on it, unless No has answered the dialog.
struct ObjBtnYes : GameObject {
    static constexpr int object = objBtnYes;
    using GameObject::GameObject;

    void step();
    void leftPressed();
    void alarm0(); // rate prompt: opens the rating page and closes the dialog
    void alarm1(); // acts by the room
};

// objBtnNo: closes the dialog 5 frames after a press, unless Yes has answered it; in the rate prompt it stores the
// answer at once.
struct ObjBtnNo : GameObject {
    static constexpr int object = objBtnNo;
    using GameObject::GameObject;

    void step();
    void leftPressed();
    void alarm0();
};
