#pragma once
// The player's settings. Each is kept under SETTINGS in the save file (key in the comment) and written when it
// changes; the start-up reads them back, the menus re-read them.

struct SettingsState {
    double soundsOn = 1;           // SOUND: sound effects on; 0 from game start until the first menu re-read
    double musicOn = 1;            // MUSIC: music on; 0 from game start until the first menu re-read
    double fullScreen = 1;         // FULLSCREEN: full screen (1) or a window (0) on the desktop systems
    double gamepadAuto = 1;        // GAMEPADAUTO: make the gamepad poller wherever one is missing
    double mute = 0;               // MUTE: everything muted; the master volume follows it
    double tooltips = 1;           // TOOLTIPS: tip dialogs in the levels
    double hasAskedToRate = 0;     // RATED: the rate prompt was answered
    double showTips = 1;           // SHOWTIPS: stored only; nothing else reads it
    double showTipSpeedrunner = 1; // SHOWTIPSPEEDRUNNER: show the speedrunner tip before a run
};
