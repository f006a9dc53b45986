#pragma once
// The run: where the player is, the current attempt, the player's constants and the prologue's records.
#include <map>
#include <string>
#include <vector>

struct RunState {
    double inReverse = 0;       // 1 in reverse play, 0 in the forward prologue; every menu room sets 1
    double speedRunnerMode = 0; // a speedrunner run is under way
    double currentWorld = 1;    // world played or browsed: 1, 2, 3 or 5
    int retryRoom = 7;          // room number that the result screen's Retry enters
    int nextRoom = 7;           // room number that Next enters; every room starts with 7, the main menu
    // After a custom level the next level is a file, not a room: the path of the playlist entry that Next plays
    // (the custom level exit sets it alongside nextRoom).
    std::string nextRoomLevelFile;

    double currentDeaths = 0;  // failures in this level (in the whole run in speedrunner mode)
    double currentTime = 0;    // level time in seconds: minutes * 60 + seconds
    double currentSeconds = 0; // the level clock, 0 to 59
    double currentMinutes = 0;
    double currentScore = 0;          // medal of the level just won
    double newWorldUnlocked = 0;      // new-world news due: 0 none, 1 a win opened a world, 5 the game was completed
    double gameCompleted = 0;         // the main game was completed; cleared when the new-world popup closes
    std::string customLevel = "null"; // full path of the custom level being played, "null" for none
    double morphBack = 0;             // a put-back power-up turns the player back
    double fail = 0;                  // a failure was raised in this room
    double canCatchAmmo = 0;          // a returning projectile may be caught
    int playerKeyvalue = -100;        // the gamepad's request to the player: -100 none, 38 jump, 90 catch or roll
    double playerPreCanJump = 0;      // the forward player may jump (0 again at game start)

    double hpMax = 3;
    double hpCurrent = 3;

    // The prologue's coin records, from the pre-coins file (created empty at game start).
    std::map<std::string, double> preCoinsLoad;
    std::map<std::string, double> preCoinsGhostLoad;
    std::string myMapCoins = "default";
    double myCountCoins = 0;
    std::string myMapGhostCoins = "default";
    double myCountGhostCoins = 0;

    // Player and weather constants (game start).
    double playerMoveSpeed = 7;       // pixels a frame
    double playerJumpSpeed = 13;      // pixels a frame upward
    double playerFireball1Speed = 16; // pixels a frame
    double maxrain = 40;              // most weather drops at once
    double weatherOn = 1;

    int sndSwing = 23; // the logo intro's swing sound (sndLogoSwing)

    // The credits roll's lines: texts and their fonts, in parallel, Lines_Num of them.
    std::vector<std::string> Data;
    std::vector<int> Fonts;
    double Lines_Num = 0;
};
