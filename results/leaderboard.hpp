#pragma once
// The speedrun leaderboard of the bonus menu: a button that opens a panel listing the ten best run times of the
// board "Speedrunner Mode", one row a run (place, player, time), with the best run selected, scroll buttons, the
// mouse wheel and a close button. The panel asks Steam when it opens and builds its list 30 frames after an
// answer; with no answer at all it shows an empty list after a while, so it can always be closed.
#include <string>
#include <vector>

#include "platform/engine/async_event.hpp"
#include "platform/engine/registry.hpp"
#include "state/game_object.hpp"

inline constexpr const char* kSpeedrunBoard = "Speedrunner Mode";

// objBtnLeaderboard1: opens the panel, once.
struct ObjBtnLeaderboard1 : GameObject {
    static constexpr int object = objBtnLeaderboard1;
    using GameObject::GameObject;

    void leftPressed();
};

struct ObjLeaderboardSpeedrunner : GameObject {
    static constexpr int object = objLeaderboardSpeedrunner;
    using GameObject::GameObject;

    long requestId = 0; // the download this panel waits for
    int entryNumbers = 0;
    std::vector<std::string> steam_name;
    std::vector<double> steam_score, steam_rank;
    double amInit = 0;
    double bgHeight = 0;

    void create();
    void async(const eng::AsyncEvent& answer);
    void alarm0(); // the build: frame, scroll and close buttons, the list's state
    void alarm1(); // the listing: one row an entry, or the no-entries line
    void wheelUp();
    void wheelDown();
    void draw();
};

// One run on the board. Its y follows the list's scroll offset; it is drawn and pressed only inside the list.
struct ObjLeaderboardSpeedrunnerLevelBtn : GameObject {
    static constexpr int object = objLeaderboardSpeedrunnerLevelBtn;
    using GameObject::GameObject;

    double myNumber = 0, myRank = 0;
    std::string myString;
    std::string myTotalTime; // whole seconds at first, minutes:seconds after the set-up
    int myCol = 0xFFFFFF, myStartCol = 0xFFFFFF;
    double doDraw = 1;
    double homeY = 0;

    void create();
    void alarm0(); // the set-up: its colour, its hit area, the time as minutes:seconds
    void step();
    void leftPressed();
    void draw();
};

// Shown in place of the rows when the board has no runs.
struct ObjLeaderboardSpeedrunnerLevelBtnNoLevels : GameObject {
    static constexpr int object = objLeaderboardSpeedrunnerLevelBtnNoLevels;
    using GameObject::GameObject;

    void draw();
};

struct ObjLeaderboardSpeedrunnerScrollUpBtn : GameObject {
    static constexpr int object = objLeaderboardSpeedrunnerScrollUpBtn;
    using GameObject::GameObject;

    void leftHeld();
};

struct ObjLeaderboardSpeedrunnerScrollDownBtn : GameObject {
    static constexpr int object = objLeaderboardSpeedrunnerScrollDownBtn;
    using GameObject::GameObject;

    void leftHeld();
};

struct ObjLeaderboardSpeedrunnerCloseBtn : GameObject {
    static constexpr int object = objLeaderboardSpeedrunnerCloseBtn;
    using GameObject::GameObject;

    void leftPressed();
};

void registerLeaderboard(eng::Registry& registry);
void registerLeaderboardArt();
