#pragma once
// The music table: a sound number for each role. The numbers are stored data (a level file keeps its music as
// one of them), so they stay 0 to 9 in this order; scrMusicCreatePlaylist sets them at start-up.

struct MusicState {
    int musictrackMainTheme = 0;
    int musictrackCredits = 1;
    int musictrackWorld1 = 2;
    int musictrackBoss1 = 3;
    int musictrackWorld2 = 4;
    int musictrackBoss2 = 5;
    int musictrackWorld3 = 6;
    int musictrackBoss3 = 7;
    int musictrackWorld5 = 8;
    int musictrackHappyEnding = 9;
};
