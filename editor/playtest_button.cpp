/*
 * Drives the editor's play button, which also sets up the palette's state and loads a waiting
 * level. Creation resets the page and slots and arms two alarms: one loads the level named in
 * global.customLevelEditor, the other keeps the pager arrows present. Clicks and the play key pass
 * the same mayToggle test before a playtest starts or stops. Loading empties the room, this button
 * included, and builds it again from the file.
 */
#include "editor/playtest_button.hpp"

#include "editor/level_rooms.hpp"
#include "editor/palette.hpp"
#include "editor/playtest.hpp"
#include "editor/toolbar.hpp"
#include "state/registration.hpp"

namespace {

constexpr double kBaseW = 945, kBaseH = 680;

} // namespace

void ObjBtnLE_Playtest::create() {
    eng::World& w = world();
    myTip = "PLAYTEST (Spacebar)##Try your level out and see whether it can be won.";
    myTipGray.clear();
    hoverValue = 0;
    hoverAlpha = 0;
    image_speed = 0;
    w.sound.stopAll();
    // The load comes a frame before the first arrow check, so the arrows are not made just to be
    // swept away with the room.
    alarm[0] = 15;
    alarm[1] = 16;
    if (!w.exists(objLE_HUD)) w.instanceCreate(x, y, objLE_HUD);
    global.leCurrentGUI = 1;
    global.leGuiItemsPageCurrent = 1;
    palette::placeSlots(w, global);
    if (eng::Instance* tab = w.first(objBtnLE_Platforms)) tab->alarm[0] = 3;
}

void ObjBtnLE_Playtest::alarm0() {
    if (global.customLevelEditor != "null") loadLevelIntoEditor(*this);
}

void ObjBtnLE_Playtest::alarm1() {
    eng::World& w = world();
    // playtest::start sets leCurrentGUI to -1, which holds the arrows back; after a stop a later
    // check brings them in again.
    if (global.leCurrentGUI != -1 && global.playTesting == 0)
        for (int arrow : {objBtnLE_Arrow1Right, objBtnLE_Arrow1Left})
            if (!w.exists(arrow)) w.instanceCreate(0, 0, arrow);
    alarm[1] = 15;
}

void ObjBtnLE_Playtest::alarm2() {
    // Has to run after the palette is rebuilt, as a new item sets the page to 1: a stop gives the
    // tabs 3 frames and this alarm 5.
    global.leGuiItemsPageCurrent = global.leGuiItemsPageCurrent_Temp;
}

void ObjBtnLE_Playtest::step() {
    takeHudVisibility();
    placeOnView(1.411, 1.345, kBaseW, kBaseH);
    if (global.playTesting == 0) {
        scrHoverTooltip();
        scrTooltipBounds();
        // In front of the items at -501 while the tooltip shows, behind them otherwise.
        depth = tooltipShown() ? -100002 : -95;
    } else {
        depth = -500;
    }
}

void ObjBtnLE_Playtest::leftPressed() {
    if (playtest::mayToggle(world(), global)) playtest::toggle(world());
}

void ObjBtnLE_Playtest::keyPressed(int key) {
    if (key == global.leShortcutKeyPlay && playtest::mayToggle(world(), global)) playtest::toggle(world());
}

// Drawn before the palette (its depth is above the items'), so that the items stand at this frame's slots.
void ObjBtnLE_Playtest::draw() {
    palette::placeSlots(world(), global);
    world().draw.self(*this);
    if (global.playTesting == 0 && tooltipShown()) scrDrawToolTipExt();
}

void ObjBtnLE_Playtest::roomEnd() {
    scrLE_GUI_Destroy(world());
    global.leGuiItemsPageTotal = 0;
    global.leGuiItemsPageCurrent = 0;
}

void loadLevelIntoEditor(ObjBtnLE_Playtest& button) {
    eng::World& w = button.world();
    Game& game = Game::of(w);
    Global& global = game.global;
    const level_file::ReadResult read =
        level_rooms::read(global.customLevelEditor, game.registry, level_rooms::Reader::EditorLoad, global);
    if (!read.ok) {
        // Gone since the browser listed it, or no level at all: the new level's room stays as it is.
        global.customLevelEditor = "null";
        global.leLoadedBackToEditor = 0;
        if (game.services.messages) game.services.messages->show("The level file could not be opened.");
        return;
    }
    // Copied first because destroyAll takes the button too.
    const double bx = button.x, by = button.y;
    // The marker makes no replacement of itself while a level is loading: the file brings its own.
    w.destroyAll(eng::kAllObjects);
    global.customMusic = read.level.music;
    level_rooms::buildPlaced(w, read.level);
    if (!w.exists(objController)) w.instanceCreate(bx, by, objController);
    scrLE_GUI_Create(w);
    // Reset only after the room is emptied: a marker destroyed while this reads "null" leaves a
    // replacement, which would stand beside the file's own.
    global.customLevelEditor = "null";
    if (!level_rooms::hasPlayerStart(read.level) && game.services.messages)
        game.services.messages->show(level_rooms::kNoPlayerStartMessage);
}

void registerPlaytestButton(eng::Registry& registry) {
    eng::bindObject<ObjBtnLE_Playtest>(registry, objBtnLE_Playtest, "objBtnLE_Playtest");
}
