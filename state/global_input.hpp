#pragma once
// Key codes, gamepad buttons and touch keys.

struct InputState {
    int keyJump = 38;     // up arrow
    int keyShoot = 90;    // Z: catch, roll and confirm; a left click counts as this key
    int gpJump = 32769;   // gamepad face button 1: jump and confirm
    int gpShoot1 = 32776; // right trigger: catch and roll; next level on the result screen
    int gpPause = 32778;  // start
    int gamepadID = 0;    // the gamepad slot that all gamepad code polls; never changed

    int vKeyJump = -100; // handles of the touch keys; -100 for none
    int vKeyShoot = -100;
    double vKeyW = 128; // size of the touch jump area, pixels
    double vKeyH = 128;

    // The result screen's shortcuts (game start).
    int keyShrtCutNextLevel = 90; // Z
    int keyShrtCutMenu = 77;      // M
    int keyShrtCutRetry = 82;     // R
};
