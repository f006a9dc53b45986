#pragma once
// objController: the room controller, one in every room. Its creation prepares the room by its kind (menu,
// level, editor, custom play room); its alarms keep the level clock, the weather and the timed prompts; each
// frame it turns a left click into the catch key, animates the speedrunner stopwatch and takes the Steam
// screenshot; when drawn it runs the fade between rooms, the parallax and the stopwatch.
#include <string>

#include "state/game_object.hpp"

struct ObjController : GameObject {
    static constexpr int object = objController;
    using GameObject::GameObject;

    // The speedrunner stopwatch.
    double uiWatchRot = 0;
    double uiWatchScaleX = 1, uiWatchScaleY = 1;
    int ex_alarm1 = 0, ex_alarm2 = 0, ex_alarm3 = 0, ex_alarm5 = 0; // counted down each frame
    double paused = 0;  // the stopwatch holds at its largest size (not the dialog pause)
    double growing = 0; // 0 grows, 1 shrinks
    double growThreshold = 0.75;
    double growSpeed = 0.2;
    int pauseDuration1 = 3;
    double myTotalTimeBest = 0; // best speedrun time, seconds
    double minutePassed = 0;
    std::string mins2 = "00", secs2 = "00"; // the best time as two digits each
    std::string mins = "00", secs = "00";   // the current time as two digits each
    // Rocking (scrWobbleValue).
    double down = 0, threshold = 5, rotspeed = 6, waitdelay = 1, wobble = 0, wobbletime = 8;
    double backX0 = 0; // the view's left edge, sampled every 3 frames
    // Custom play rooms: picture, x and y of background layers 0 to 5, from the level file.
    double bg0t = 0, bg1t = 0, bg2t = 0, bg3t = 0, bg4t = 0, bg5t = 0;
    double bg0x = 0, bg1x = 0, bg2x = 0, bg3x = 0, bg4x = 0, bg5x = 0;
    double bg0y = 0, bg1y = 0, bg2y = 0, bg3y = 0, bg4y = 0, bg5y = 0;

    void create();
    void beginStep();
    void step();
    void draw();
    void roomEnd();
    void keyPressed(int key);  // Escape and the back key step back (back_keys.cpp)
    void globalLeftReleased(); // drops the editor's held item
    void alarm0();
    void alarm1();
    void alarm2();
    void alarm3();
    void alarm4();
    void alarm5();
    void alarm6();
    void alarm7();
    void alarm8();
    void alarm9();
    void alarm10();
    void alarm11();

private:
    long shownSecond_ = -1;  // the whole second that mins and secs show
    int menuBlockers_[3]{};  // the dialogs of other folders that keep a click from catching, by number
    bool blockersKnown_ = false;

    void ensureDigitFont();
    void prepareLevelRoom();
    void startWorldMusic();
    void startCustomMusic();
    void resetRun();
    void startWeather();
    void spawnStartingDrops(int drop);
    void fadeStep();
    void parallax();
    void animateStopwatch();
    void drawStopwatch();
    void takeSteamScreenshot();
};
