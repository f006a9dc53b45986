#pragma once
// The world table: per world an open flag, its gold medals and its total time; world 4's flag marks a completed
// game, and the speedrunner world keeps the best run. Saved under LEVELS (flags) and SCORE (totals).

struct WorldState {
    double world1Unlocked = 1;
    double world2Unlocked = 0;
    double world3Unlocked = 0;
    double world4Unlocked = 0; // the game-completed flag; there is no world 4
    double world5Unlocked = 0;
    double worldSpeedrunnerUnlocked = 0; // stored only

    double world1TotalScore = 0; // gold medals in the world
    double world2TotalScore = 0;
    double world3TotalScore = 0;
    double world5TotalScore = 0;
    double worldSpeedrunnerTotalScore = 0; // best medal of a speedrunner run

    double world1TotalTime = 0; // seconds: the sum of the world's best level times
    double world2TotalTime = 0;
    double world3TotalTime = 0;
    double world5TotalTime = 0;
    double worldSpeedrunnerTotalTime = 0; // best speedrunner time, 0 for none

    // The same by world number: unlocked for 1 to 5, the totals for 1, 2, 3 and 5. Any other number throws
    // std::out_of_range.
    double& worldUnlocked(int world);
    double& worldTotalScore(int world);
    double& worldTotalTime(int world);
};
