#pragma once
// The result screens: objScreenWin, the level result screen of the campaign, which grades the run by its
// failures and records medal, best time and unlocks in the save file the moment it opens; its child
// objScreenWinSpeedrunner1, the end of a speedrunner run; and objScreenWinCustom, the custom level's screen,
// which shows the level's own victory icon and message and records nothing.
//
// Each plays its appear animation first, then shows its panel and hands its three buttons to the pop-in
// animator, which grows them in one after another.
#include <string>

#include "state/game_object.hpp"

// The medal of a run: no failure gold (3), one to three silver (2), more bronze (1).
int medalForFailures(double failures);
// The panel's lines: "SCORE: GOLD " + tag, "DEATHS AND TIME PARADOXES: 2", "TIME: 01:05 " + tag. The time is
// minutes and seconds, two digits each, as the level buttons show it.
std::string scoreLine(int medal, const std::string& recordTag);
std::string failuresLine(double failures);
std::string timeLine(double minutes, double seconds, const std::string& recordTag);

inline constexpr const char* kNewRecord = "- NEW RECORD!";

struct ObjScreenWin : GameObject {
    static constexpr int object = objScreenWin;
    using GameObject::GameObject;

    // The level record of the room just won (stored bests, world totals and the keys to write).
    std::string currentLevel = "W1_Level100";
    std::string currentWorld;
    std::string nextLevel;
    std::string nextWorld = "null";
    double currentScore = 0;      // the level's stored best medal
    double currentTime = 0;       // the level's stored best time in seconds, 0 for none
    double currentWorldScore = 0; // the world's gold medals
    double currentWorldTime = 0;  // the world's total of best times
    std::string newRecScore;      // "- NEW RECORD!" after a better medal
    std::string newRecTime;       // "- NEW RECORD!" after a better time
    bool recorded = false;        // the room is a campaign level and the run was written to the save file

    void create();
    void animationEnd();
    void draw();
    void destroy();

  protected:
    void recordRun();
};

struct ObjScreenWinSpeedrunner1 : ObjScreenWin {
    static constexpr int object = objScreenWinSpeedrunner1;
    using ObjScreenWin::ObjScreenWin;

    void create();
    void animationEnd();
    void draw();
    void destroy();
};

struct ObjScreenWinCustom : GameObject {
    static constexpr int object = objScreenWinCustom;
    using GameObject::GameObject;

    void create();
    void animationEnd();
    void draw();
    void destroy();
};

// Shared by the screens: the start of the appear animation (the drawn pointer on desktop systems, the coin
// sound), its end (the panel, and the pop-in animator at the screen), and the screens' end (pointer and pop-in
// gone, both pauses off).
void resultScreenAppear(GameObject& screen);
void resultScreenShowPanel(GameObject& screen);
void resultScreenClose(GameObject& screen);

void registerResultScreens(eng::Registry& registry);
