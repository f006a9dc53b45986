#pragma once
// The achievements screen: a panel that opens in two halves and ten achievement buttons on its upper half. A
// button shows its achievement's picture, greyed (frame 0) until earned, in colour (frame 1) after; pressing one
// shows its title, its goal, its progress where it counts one, and whether it is earned, in the lower half. The
// screen only reads the achievement table: nothing is awarded or written here.
#include <string>

#include "platform/engine/registry.hpp"
#include "state/game_object.hpp"

// objScreenShowAchievements: the panel. Its own opening plays first; then its lower half opens over a few
// frames and the texts show; 10 frames after the opening the buttons grow in.
struct ObjScreenShowAchievements : GameObject {
    static constexpr int object = objScreenShowAchievements;
    using GameObject::GameObject;

    double myImgIndex = 0; // how far the lower half has opened; 3 once open

    void create();
    void animationEnd(); // the opening has played: the plain panel, and the buttons in 10 frames
    void alarm0();       // the ten buttons grow in
    void draw();
};

// objBtnAchParent and its ten children, one an achievement; what differs is the row of the achievement table
// that the button's object number picks (results/achievements_screen.cpp).
struct ObjBtnAchParent : GameObject {
    static constexpr int object = objBtnAchParent;
    using GameObject::GameObject;

    std::string mytitle;
    double myach = 0;  // 1 when earned; also the frame of the button's picture
    double mystate = 0, mymax = 0;
    std::string mydesc;
    int mySpr = sprNothing;

    void create();
    void leftPressed();
    void animationEnd(); // the grow has played: its own picture, on the frame that shows whether it is earned
};

// The text a button shows for its achievement: the goal, the progress for the six that count, and the state.
std::string achievementDescription(const Global& global, int buttonObject);

void registerAchievementsScreen(eng::Registry& registry);
void registerAchievementsScreenArt();
