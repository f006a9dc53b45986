/*
 * Opens the result screens on the first view, or starts the speedrun's fade to the next room. The
 * two screen scripts stop while the cool-down runs, and each looks for its own screen object
 * before making one, so repeated calls leave a single set of screen and buttons.
 */
#include "results/win_screen_scripts.hpp"


namespace {

bool coolDownRuns(const Global& global) { return global.winscreenCreateCoolDownCurrent > 0; }

// The dialog pause, a screen at the centre of the first view and its three buttons below it.
void openScreen(GameObject& self, int screen, int retry, int menu, int next) {
    eng::World& w = self.world();
    self.global.paused = 1;
    const eng::ViewInfo& v = w.views[0];
    // With xview 400 and wview 960 the screen and the middle button stand at x = 880, the outer
    // buttons at 712 and 1048.
    const double x = v.xview + v.wview / 2, y = v.yview + v.hview / 2;
    w.instanceCreate(x, y, screen);
    w.instanceCreate(x - 168, y + 178, retry);
    w.instanceCreate(x, y + 178, menu);
    w.instanceCreate(x + 168, y + 178, next);
}

} // namespace

void scrWinScreen(GameObject& self) {
    Global& global = self.global;
    eng::World& w = self.world();
    if (coolDownRuns(global)) return;
    if (global.speedRunnerMode == 0) {
        if (!w.exists(objScreenWin)) openScreen(self, objScreenWin, objBtnRetry, objBtnMenu, objBtnNextLevel);
    } else if (w.room() == rooW3_Level1 && !w.exists(objScreenWinSpeedrunner1)) {
        openScreen(self, objScreenWinSpeedrunner1, objBtnRetry, objBtnMenu, objBtnNextLevel);
    }
}

void scrWinScreenSpeedrunner1(GameObject& self) {
    Global& global = self.global;
    eng::World& w = self.world();
    if (global.speedRunnerMode != 1 || w.exists(objScreenWinSpeedrunner1)) return;
    if (w.room() == rooW1_Boss) global.inReverse = 1;
    if (w.room() == rooW1_Level8) global.inReverse = 0;
    // A fade already under way keeps its target; later calls do not change fadeToRoom.
    if (global.fadeToBlack == 0) {
        global.fadeToBlack = 1;
        global.fadeToRoom = global.nextRoom;
    }
}

void scrWinScreenCustom(GameObject& self) {
    if (coolDownRuns(self.global) || self.world().exists(objScreenWinCustom)) return;
    openScreen(self, objScreenWinCustom, objBtnRetryCustom, objBtnMenuCustom, objBtnNextLevelCustom);
}
