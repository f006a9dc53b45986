#pragma once
// objDiagAchievement, the achievement toast: a banner that slides down from the top edge of the view for 25
// frames (6 pixels a frame), rests 90 frames with its centre 150 pixels below that edge, climbs out again for 90
// frames and removes itself, 205 frames in all. It keeps its place on the screen while the view scrolls, takes
// no input and ignores the dialog pause. One is up at a time: an award made meanwhile is not announced.
#include <string>

#include "state/game_object.hpp"

struct ObjDiagAchievement : GameObject {
    static constexpr int object = objDiagAchievement;
    using GameObject::GameObject;

    std::string mymessage;  // the achievement's title, from global.newAchName
    int mypic = sprNothing; // its picture, from global.newAchPic; the toast shows frame 1
    double myy = 0;         // the centre's distance below the view's top edge
    double moving = 1;      // 1 sliding down, 0 resting, -1 sliding up

    void create();
    void step();
    void alarm0();
    void alarm1();
    void alarm2();
    void draw();
    void destroy();
};

// Announces an achievement: its title and picture go to global.newAchName and global.newAchPic, and the toast is
// made at the top centre of the view, unless one is up already. This is the awards' showToast.
void showAchievementToast(Game& game, const std::string& title, int sprite);

// Binds the toast to its row and registers the painter of its banner.
void registerAchievementToast(eng::Registry& registry);
