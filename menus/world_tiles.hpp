#pragma once
// The world tiles of the world select (worlds 1, 2 and 3, the bonus worlds, the custom levels) and of the bonus
// menu (world 5). A world tile shows the world's picture and name plate, its total time and, with every level
// gold, three stars; a locked one is grey with a padlock. A click on an open tile sets global.currentWorld and
// fades to the world's level grid; a click on a locked one sounds the refusal and rocks the padlock. The tiles
// of worlds 1 to 3 and the bonus-worlds tile pulse while there is something new behind them.
#include <string>

#include "state/game_object.hpp"

// Worlds 1, 2 and 3 (one struct: they differ only by their row), and the base of world 5's tile.
struct ObjBtnChooseWorldParent : GameObject {
    static constexpr int object = objBtnChooseWorldParent;
    using GameObject::GameObject;

    int myThumb = sprNothing;   // frame 0 the locked look, 1 the open look
    int mySprName = sprNothing; // the name plate
    double myunlocked = 0;
    double myscore = 1; // 3 with every level gold
    int starsFrame = 0; // the stars' frame over an open tile; 0 draws none
    std::string myTotalTime = "00:00";
    double totalseconds = 0;
    std::string mins = "00", secs = "00";
    // Rocking (scrWobbleValue).
    double down = 0, threshold = 5, rotspeed = 6, waitdelay = 1, wobble = 0, wobbletime = 8;
    // The pulse (as the level-30 buttons').
    double paused = 0, growing = 0, growThreshold = 0.85, growSpeed = 0.01;
    int pauseDuration1 = 3, pauseDuration2 = 6;

    void create();
    void step();
    void alarm1() { down = 1; }
    void alarm2() { down = 0; }
    void alarm3();
    void alarm4();
    void leftPressed();
    void animationEnd();
    void draw();

protected:
    void takeWorldValues(); // picture, name, medal, total time and lock of its world
    void openWorld();       // the click sound, then (no fade running) the fade to the world's grid
    void refuse();          // the locked sound and the rocking
};

// World 5, in the bonus menu: no pulse, its own placement, and 10 frames in it tells how to open the bonus
// world while that is locked. Opening the bonus menu with world 5 open ends the bonus worlds' news.
struct ObjBtnChooseWorld5 : ObjBtnChooseWorldParent {
    static constexpr int object = objBtnChooseWorld5;
    using ObjBtnChooseWorldParent::ObjBtnChooseWorldParent;

    void create();
    void alarm0(); // the bonus-world notice while world 5 is locked
    void leftPressed();
};

// The speedrunner tile, beside world 5's in the bonus menu and open with it: the best medal and the best time of
// a speedrun (the stars show any medal, not only gold), and a click starts a run: forward play from the
// prologue, worlds 1 to 3 in reverse, one clock and one result screen at the end. With the speedrunner tip on,
// the tip comes first and its OK starts the run.
struct ObjBtnChooseWorldSpeedrunner1 : ObjBtnChooseWorld5 {
    static constexpr int object = objBtnChooseWorldSpeedrunner1;
    using ObjBtnChooseWorld5::ObjBtnChooseWorld5;

    void create();
    void alarm0() {} // the bonus-world notice is world 5's
    void leftPressed();
};

// The bonus-worlds and custom-levels tiles: always open; the bonus-worlds tile pulses while the bonus menu has
// news. One struct: they differ only by their row.
struct ObjBtnWorldLink : GameObject {
    static constexpr int object = objBtnBonusWorlds;
    using GameObject::GameObject;

    int myThumb = sprNothing;
    int mySprName = sprNothing;
    double paused = 0, growing = 0, growThreshold = 0.85, growSpeed = 0.01;
    int pauseDuration1 = 3, pauseDuration2 = 6;

    void create();
    void step();
    void alarm3();
    void alarm4();
    void leftPressed();
    void animationEnd();
    void draw();
};
