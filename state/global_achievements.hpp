#pragma once
// The achievement table's state: a flag for each of the ten achievements, six progress counters with their
// requirements, and the three hidden treasures' own flags. Saved under ACHIEVEMENTS (see achievements.hpp for the
// keys, names and service identifiers).

struct AchievementState {
    double achHasBSoD = 0;
    double achHasCaramba = 0;
    double achHasCompletionist = 0; // Mariachi Champ
    double achHasColumbus = 0;      // Vuzud Azuvizov
    double achHasGoldDigger = 0;
    double achHasLeapOfFaith = 0;
    double achHasTarnivo = 0;
    double achHasThanksTo = 0;
    double achHasTortilla = 0;
    double achHasTreasureHunt = 0;

    double achStateBSoD = 0;          // time-paradox failures
    double achStateCaramba = 0;       // jumps
    double achStateCompletionist = 0; // first gold medals in world 5
    double achStateColumbus = 1;      // main worlds open; world 1 is open from the start
    double achStateGoldDigger = 0;    // first gold medals in worlds 1 to 3
    double achStateTreasureHunt = 0;  // hidden treasures found

    // Requirements; never changed after start-up.
    double achReqBSoD = 10;
    double achReqCaramba = 150;
    double achReqCompletionist = 10;
    double achReqColumbus = 3;
    double achReqGoldDigger = 90;
    double achReqTreasureHunt = 3;

    double achTreasureHunt1 = 0;
    double achTreasureHunt2 = 0;
    double achTreasureHunt3 = 0;
};
