#pragma once
// The level buttons of the four level grids: objBtnChooseLevelW1_1 to objBtnChooseLevelW5_10, one a level, all
// children of objBtnChooseLevelParent, whose struct serves every one of them (they differ only by their row of
// menus/level_button_table.def: world, level and room).
//
// A button shows its level's medal as a tint and stars, the level number and the best time, or a grey face with
// a padlock while the level is locked. A click on an open level enters its room at once; a click on a locked
// one sounds the refusal and rocks the padlock. Coming back from a level, a button shows the values of the
// previous visit for global.scoreBtnDelay frames and then the current ones, so that a new medal, time or unlock
// is seen arriving. The level-30 buttons of worlds 1 to 3 pulse until their world's level 30 has been won.
#include <string>

#include "state/game_object.hpp"
#include "state/level_progress.hpp"

struct LevelButtonRow {
    int object;
    int world;
    int level;
    int room;
};

// The row of a level button object, nullptr for any other object.
const LevelButtonRow* levelButtonRow(int object);
// The button object of a level, -1 for a level that does not exist.
int levelButtonObject(int world, int level);

struct ObjBtnChooseLevelParent : GameObject {
    static constexpr int object = objBtnChooseLevelParent;
    using GameObject::GameObject;

    int mySpr = sprBtnChooseLevel;
    double mylevel = 0;
    double myscore = 0;
    double myunlocked = 0;
    std::string myTotalTime = "00:00"; // the best time as text (scrSecondsToMinutes)
    double totalseconds = 0;
    std::string mins = "00", secs = "00";
    int bgColor = 0xFFFFFF;
    // Rocking (scrWobbleValue).
    double down = 0, threshold = 5, rotspeed = 6, waitdelay = 1, wobble = 0, wobbletime = 8;
    // The pulse of the level-30 buttons of worlds 1 to 3.
    double paused = 0, growing = 0, growThreshold = 0.85, growSpeed = 0.01;
    int pauseDuration1 = 3, pauseDuration2 = 6;

    void create();
    void alarm0(); // the delayed reveal: the current values, stored as the copies
    void alarm1() { down = 1; }
    void alarm2() { down = 0; }
    void alarm3(); // the pulse rests at its smallest: grow again
    void alarm4(); // the pulse rests at full size: shrink again
    void step();
    void leftPressed();
    void animationEnd();
    void draw();

    const LevelButtonRow* row() const { return levelButtonRow(object_index); }
    // The three level-30 buttons of worlds 1 to 3 pulse and draw their time lower.
    bool isPulseButton() const;

private:
    void show(const LevelProgress& values);
    void scrAdjustBtnLevel();
};
