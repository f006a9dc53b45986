/*
 * Reveals a screen's buttons one after another on a countdown. alarm0 finds what is on show (a
 * level grid, a room's table entry or an overlay), puts its buttons on their grow picture and
 * loads the number of steps into buttons. alarm1 turns that count into the next button or row,
 * shows it and rearms itself while steps remain. Room screens and overlays share this one count
 * and alarm, so only one sequence can run at a time. alarm2 runs beside them and decides when the
 * controller goes.
 */
#include "menus/pop_in.hpp"

#include <array>
#include <vector>

#include "menus/button_base.hpp"
#include "menus/level_buttons.hpp"

// One button of a screen, in the order of its reveal. Objects are named, so that a screen may list buttons
// that a room does not hold (or that the tables do not have yet): their step reveals nothing.
struct PopInEntry {
    const char* object;
    const char* growSprite;
    int gap;          // frames to the next reveal
    int gapIfMissing; // the gap when no such button is in the room (-1: the same)
};

// firstDelay runs from the set-up in alarm0 to the first reveal; the entries' gaps time the rest.
struct PopInScreen {
    std::vector<int> rooms;
    int firstDelay;
    std::vector<PopInEntry> entries;
};

// Three buttons over whatever room: a result screen's or the pause bar's.
struct PopInOverlay {
    std::array<const char*, 3> objects;
    int gap;
};

namespace {

constexpr const char* kGrow = "sprBtnGrow";
constexpr const char* kChkGrow = "sprChkBox1Grow";
constexpr const char* kWorldGrow = "sprWorldGrow";

// Built on the first call and kept for the whole run, so the pointers that screenOf hands out stay
// valid.
const std::vector<PopInScreen>& screens() {
    static const std::vector<PopInScreen> table = {
        {{rooMenuMain, rooQJ_Intro},
         6,
         {{"objBtnPlay", kGrow, 2, -1},
          {"objBtnHelp", kGrow, 3, -1},
          {"objBtnSettings", kGrow, 3, -1},
          {"objBtnAchievements", kGrow, 3, -1},
          {"objBtnInfo", kGrow, 0, -1}}},
        // The fullscreen and gamepad boxes exist on desktop systems only; without the gamepad box the mute
        // button follows the tool-tips box after 1 frame, not 4.
        {{rooMenuSettings},
         1,
         {{"objBtnChkFullscreen", kChkGrow, 3, -1},
          {"objBtnChkTips", kChkGrow, 4, -1},
          {"objBtnChkGamepad", kChkGrow, 4, 1},
          {"objBtnMute", kGrow, 4, -1},
          {"objEraseData", kGrow, 0, -1}}},
        {{rooMenuLevelEditorInit},
         6,
         {{"objBtnLE_Small", kWorldGrow, 2, -1},
          {"objBtnLE_Medium", kWorldGrow, 2, -1},
          {"objBtnLE_Large", kWorldGrow, 0, -1}}},
        {{rooMenuWorlds},
         6,
         {{"objBtnChooseWorld3", kWorldGrow, 2, -1},
          {"objBtnChooseWorld2", kWorldGrow, 2, -1},
          {"objBtnChooseWorld1", kWorldGrow, 2, -1},
          {"objBtnBonusWorlds", kWorldGrow, 0, -1}}},
        {{rooMenuLevelWorldBonus},
         6,
         {{"objBtnChooseWorld5", kWorldGrow, 2, -1}, {"objBtnChooseWorldSpeedrunner1", kWorldGrow, 0, -1}}},
    };
    return table;
}

const PopInOverlay kWinScreen{{"objBtnRetry", "objBtnMenu", "objBtnNextLevel"}, 4};
const PopInOverlay kCustomWinScreen{{"objBtnRetryCustom", "objBtnMenuCustom", "objBtnNextLevelCustom"}, 4};
const PopInOverlay kPauseBar{{"objBtnMenu", "objBtnPause", "objBtnMute"}, 3};

const PopInScreen* screenOf(int room) {
    for (const PopInScreen& s : screens())
        for (int r : s.rooms)
            if (r == room) return &s;
    return nullptr;
}

// The world whose level grid the room is, 0 for none.
int gridWorld(int room) {
    switch (room) {
    case rooMenuLevelsWorld1: return 1;
    case rooMenuLevelsWorld2: return 2;
    case rooMenuLevelsWorld3: return 3;
    case rooMenuLevelsWorld5: return 5;
    default: return 0;
    }
}

void putOnGrow(eng::World& w, int object, int growSprite) {
    // A name that could not be resolved arrives as a negative id, and then no button is touched.
    if (object < 0 || growSprite < 0) return;
    w.forEach(object, [growSprite](eng::Instance& b) {
        b.sprite_index = growSprite;
        b.image_index = 0;
    });
}

void reveal(eng::World& w, int object, double speed) {
    if (object < 0) return;
    w.forEach(object, [speed](eng::Instance& b) {
        b.visible = true;
        b.image_speed = speed;
    });
}

} // namespace

void ObjOptionsAniController::create() {
    buttons = -100;
    alarm[0] = 5;
    // The count takes in this instance, so above 1 another controller is already at work and the
    // newcomer goes.
    if (world().count(objOptionsAniController) > 1) {
        instanceDestroy();
        return;
    }
    alarm[2] = 10;
}

void ObjOptionsAniController::alarm0() {
    eng::World& w = world();
    const int room = w.room();
    if (const int grid = gridWorld(room)) {
        const int growSprite = sprBtnLevelGrow;
        for (int level = 1; level <= levelCount(grid); ++level)
            putOnGrow(w, levelButtonObject(grid, level), growSprite);
        buttons = levelCount(grid);
        alarm[1] = 6;
    } else if (const PopInScreen* screen = screenOf(room)) {
        for (const PopInEntry& e : screen->entries)
            putOnGrow(w, objectNamed(w, e.object), spriteNamed(w, e.growSprite));
        buttons = static_cast<int>(screen->entries.size());
        alarm[1] = screen->firstDelay;
    }
    // These tests follow the room's own set-up and overwrite buttons and alarm[1]; if several
    // hold, the last one wins. Mute is one of the settings' own entries, so that room must not
    // start the pause bar.
    if (w.exists(objScreenWin)) setUpOverlay(kWinScreen);
    if (w.exists(objScreenWinCustom)) setUpOverlay(kCustomWinScreen);
    if (w.exists(objBtnMute) && room != rooMenuSettings) setUpOverlay(kPauseBar);
}

void ObjOptionsAniController::setUpOverlay(const PopInOverlay& overlay) {
    eng::World& w = world();
    for (const char* name : overlay.objects) putOnGrow(w, objectNamed(w, name), sprBtnGrow);
    buttons = 3;
    alarm[1] = 3;
}

void ObjOptionsAniController::alarm1() {
    eng::World& w = world();
    const int room = w.room();
    if (gridWorld(room) != 0) {
        revealGridRow();
    } else if (const PopInScreen* screen = screenOf(room)) {
        const int count = static_cast<int>(screen->entries.size());
        // buttons counts down while the index counts up: with the main menu's five entries, 5
        // gives index 0 and 1 gives index 4. The initial -100 would give 105, which the range test
        // rejects.
        const int index = count - buttons;
        if (index >= 0 && index < count) {
            const PopInEntry& e = screen->entries[static_cast<std::size_t>(index)];
            const int object = objectNamed(w, e.object);
            const bool present = object >= 0 && w.exists(object);
            reveal(w, object, global.guiAnimateSpeed);
            // At the last entry the count stays at 1 and the alarm is not rearmed, so that entry's
            // gap goes unused.
            if (buttons > 1) {
                buttons -= 1;
                alarm[1] = present || e.gapIfMissing < 0 ? e.gap : e.gapIfMissing;
            }
        }
    }
    if (w.exists(objScreenWin)) revealOverlay(kWinScreen);
    if (w.exists(objScreenWinCustom)) revealOverlay(kCustomWinScreen);
    // The win screen lists objBtnMenu too; without the last test both overlays would take a step
    // from the same count in one alarm.
    if (w.exists(objBtnMenu) && room != rooMenuSettings && !w.exists(objScreenWin)) revealOverlay(kPauseBar);
}

void ObjOptionsAniController::revealOverlay(const PopInOverlay& overlay) {
    // Counts 3, 2 and 1 give indices 0, 1 and 2; a count of -100 falls outside and reveals
    // nothing.
    const int index = 3 - buttons;
    if (index < 0 || index > 2) return;
    eng::World& w = world();
    reveal(w, objectNamed(w, overlay.objects[static_cast<std::size_t>(index)]), global.guiAnimateSpeed);
    if (buttons > 1) {
        buttons -= 1;
        alarm[1] = overlay.gap;
    }
}

// A level grid comes in a row of ten at a time, levels 1 to 10 first, 6 frames apart.
void ObjOptionsAniController::revealGridRow() {
    eng::World& w = world();
    const int grid = gridWorld(w.room());
    const int total = levelCount(grid);
    // A row starts at these counts. With 30 levels, 30 gives levels 1 to 10, 20 gives 11 to 20 and
    // 10 gives 21 to 30; the count is then 0 and a further call stops here.
    if (buttons != 30 && buttons != 20 && buttons != 10) return;
    if (buttons > total) return;
    const int firstLevel = total - buttons + 1;
    for (int level = firstLevel; level < firstLevel + 10; ++level)
        reveal(w, levelButtonObject(grid, level), global.guiAnimateSpeed + 0.1);
    buttons -= 10;
    if (buttons > 0) alarm[1] = 6;
}

void ObjOptionsAniController::alarm2() {
    eng::World& w = world();
    // First tested 10 frames after creation, later than the set-up at 5, then every 4 frames. A
    // result screen keeps the controller even while the player exists.
    if (w.exists(objPlayer) && !w.exists(objScreenWin) && !w.exists(objScreenWinCustom)) {
        instanceDestroy();
        return;
    }
    alarm[2] = 4;
}
