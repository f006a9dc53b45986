#pragma once
// The title pictures of the menu rooms: the main menu's drops in from above and then rocks, the settings'
// rocks in place, the achievements' stands still. Each moves to suit the display it is shown on.
#include "state/game_object.hpp"

// scrAdjustHeadlines1: the settings' and achievements' title position for this system and display, from the
// position the room layout gave it.
double scrAdjustHeadlines1(const eng::SystemInfo& system, double layoutY);
// Where the main menu's title starts: -100 (above the room, to drop in) unless the display calls for a fixed
// place below its layout position.
double headline1StartY(const eng::SystemInfo& system, double layoutY);

// The slow rocking of a title: 0.25 degrees a frame between -2.5 and +2.5, resting 4 frames at each end.
struct RockingHeadline : GameObject {
    using GameObject::GameObject;

    double wiggling = 0;
    double down = 0;
    double threshold = 2.5;
    double rotspeed = 0.25;
    double waitdelay = 4;

    void rock();
    void alarm0() { down = 1; }
    void alarm1() { down = 0; }
};

struct ObjHeadline1 : RockingHeadline {
    static constexpr int object = objHeadline1;
    using RockingHeadline::RockingHeadline;

    double layoutY = 0; // where the room layout put it

    void create();
    void step();
};

struct ObjHeadlineOptions : RockingHeadline {
    static constexpr int object = objHeadlineOptions;
    using RockingHeadline::RockingHeadline;

    void create();
    void step() { rock(); }
};

struct ObjHeadlineAchievements : GameObject {
    static constexpr int object = objHeadlineAchievements;
    using GameObject::GameObject;

    void create();
};
