/*
 * Sets up each room when its controller is created, choosing the steps by the kind of room. A
 * custom play room is first built from its level file; pointer, timers and shared flags follow,
 * then level, menu or weather preparation. Building comes first because the later steps ask
 * whether a player exists, and placing the level may create one. Most results go into the shared
 * globals and the alarms armed here, which the alarm and drawing code picks up in later frames.
 * Music is started only where the wanted track is not already playing, so it runs on from room to
 * room.
 */
#include "play/controller.hpp"

#include <cmath>
#include <filesystem>
#include <system_error>

#include "content/coins.hpp"
#include "editor/cursor.hpp"
#include "editor/level_rooms.hpp"
#include "menus/menu_scripts.hpp"
#include "play/award_context.hpp"
#include "play/room_kinds.hpp"
#include "platform/services/screenshot_service.hpp"
#include "state/music.hpp"
#include "state/save_reread.hpp"

namespace {

const char* kTempSave = "tempsave.ini";

bool playerExists(const eng::World& w) { return w.exists(objPlayer); }

} // namespace

// ---------------------------------------------------------------------------------------------------------
// Room start
// ---------------------------------------------------------------------------------------------------------

void ObjController::create() {
    eng::World& w = world();
    const int room = w.room();
    scrWobbleValue(*this);
    // A screenshot taken in the last room may have hidden the drawn pointer: it shows again.
    if (auto* cursor = w.first<ObjCursor>()) cursor->hideFromScreenshot = 0;

    // "null" marks that no custom level is chosen. If the read fails, the room opens without
    // placed objects and the custom globals keep their earlier values.
    if (rooms::isPlayRoom(room) && global.customLevel != "null") {
        level_file::ReadResult read =
            level_rooms::read(global.customLevel, game().registry, level_rooms::Reader::PlayRoom, global);
        if (read.ok) {
            const level_file::Level& level = read.level;
            global.customRoomSize = level.size;
            global.customWeather = level.weather;
            global.customMusic = level.music;
            global.customLevelWinMsg = level.winmsg;
            global.customLevelWinIcon = level.winicon;
            // These tables let the loop reach the numbered fields by layer: k = 2 writes bg2t,
            // bg2x and bg2y.
            double* t[6] = {&bg0t, &bg1t, &bg2t, &bg3t, &bg4t, &bg5t};
            double* xs[6] = {&bg0x, &bg1x, &bg2x, &bg3x, &bg4x, &bg5x};
            double* ys[6] = {&bg0y, &bg1y, &bg2y, &bg3y, &bg4y, &bg5y};
            for (int k = 0; k < 6; ++k) {
                *t[k] = level.bgT[k];
                *xs[k] = level.bgX[k];
                *ys[k] = level.bgY[k];
            }
            level_rooms::applyLayers(w, level);
            // The sky fills the whole room.
            w.backgrounds[0].xscale = w.room_width;
            w.backgrounds[0].yscale = w.room_height;
            // Each creation runs at once: the start marker has become the player before the tests below.
            level_rooms::buildPlaced(w, level);
        }
    }

    if (w.system.kind == eng::SystemKind::Windows8Store && !w.exists(objWin8Tiles))
        w.instanceCreate(x, y, objWin8Tiles);
    // The level clock re-arms itself with room_speed, so 45 frames make one second. The intro
    // keeps the speed it was given.
    if (room != rooKV_Intro) w.room_speed = 45;
    if (room == rooInit) {
        global.fadeToRoom = -100;
        ensureDigitFont();
    }
    // Alarm 11 re-arms itself, so gamepadAuto is set again every 10 frames while this menu is
    // open.
    if (room == rooMenuMain) alarm[11] = 10;

    if (!rooms::isEditorRoom(room)) {
        // With an error code the removal does not throw when it fails, so the room still opens.
        std::error_code ec;
        std::filesystem::remove(w.dataFolder / kTempSave, ec);
    } else {
        // Editor rooms get their size number from the room itself; a play room took it from the
        // level file above.
        global.customRoomSize = room == rooLE_Small ? 1 : room == rooLE_Medium ? 2 : 3;
    }
    // A play room keeps the name, so entering it again reads the same level.
    if (!rooms::isPlayRoom(room)) global.customLevel = "null";

    global.canCatchAmmo = 0;
    global.canPlayClick = 0;
    // Clicks stay silent for the first 10 frames; alarm 10 then sets canPlayClick to 1.
    alarm[10] = 10;
    // 90 frames at speed 45 put the store login two seconds after the main menu opens.
    if (room == rooMenuMain) alarm[5] = 90;

    if (w.system.isDesktop()) {
        // The game draws its own pointer in the pointer rooms and none elsewhere: the system's arrow never shows.
        w.renderer().setPointerVisible(false);
        if (rooms::isPointerRoom(room)) {
            if (!w.exists(objCursor)) w.instanceCreate(w.mouseX(), w.mouseY(), objCursor);
        } else {
            w.destroyAll(objCursor);
        }
    }

    alarm[6] = 3;
    global.gamepaused = 0;
    global.paused = 0;
    global.parallax = 1;
    // The first sample is taken at once, so that the parallax has a view edge to compare with
    // before alarm 6 fires.
    backX0 = w.views[0].xview;
    // Only the target is cleared. fadeAlpha keeps its value, so a room entered at full black still
    // fades in.
    global.fadeToRoom = -100;

    // An intro headline counts as a level room even without a player, but the clock then stops at
    // its first tick, because alarm 3 does not re-arm without one.
    if (playerExists(w) || w.exists(objHeadlinePause)) prepareLevelRoom();
    if (rooms::isMenuRoom(room)) resetRun();
    if (rooms::isNewsRoom(room)) alarm[2] = 20;

    alarm[0] = 10;
    global.nextRoom = 7;
    if (room != rooInit) startWeather();
    // Must follow the general parallax = 1 above, which would otherwise undo it.
    if (rooms::isStillRoom(room)) global.parallax = 0;
    // The prologue's own start: played as level 29, it places the coins that the pre-coins file's maps list.
    if (room == rooW1_Level8) placeMappedPrologueCoins(*this);
}

// The digit font of the stopwatch: its frames are the characters from "0" upward, 1 pixel apart.
void ObjController::ensureDigitFont() {
    // The font number is global and outlives the controller, so the font is registered once,
    // although drawStopwatch asks for it on each draw.
    if (global.fontNumbers1 >= 0) return;
    eng::FontInfo font;
    font.name = "fntNumbers1";
    font.sprite = sprFontNumbers1;
    font.firstChar = '0';
    font.proportional = true;
    font.separation = 1;
    global.fontNumbers1 = game().registry.addFont(font);
}

// Arms the clock, whose first tick comes after one frame, and stops the menu tracks before
// choosing level music. startWorldMusic relies on that, as its own stop list leaves out the main
// theme and the credits.
void ObjController::prepareLevelRoom() {
    eng::World& w = world();
    if (!w.exists(objVKMaskJump)) w.instanceCreate(x, y, objVKMaskJump);
    alarm[3] = 1;
    global.backFromGame = 1;
    w.sound.stop(global.musictrackMainTheme);
    w.sound.stop(global.musictrackCredits);
    // An editor room is silent while the level is edited: its music starts with a playtest.
    if (rooms::isPlayRoom(w.room()))
        startCustomMusic();
    else if (!rooms::isEditorRoom(w.room()))
        startWorldMusic();

    const eng::ViewInfo& v = w.views[0];
    if (!w.exists(objBtnMenuCorner)) w.instanceCreate(v.xview + 96, v.yview + 96, objBtnMenuCorner);
    if (w.system.inBrowser() && !w.exists(objBtnMenuCorner))
        w.instanceCreate(v.xview + 96, v.yview + 96, objBtnMenuCorner);

    // A best time of 0 means none yet: drawStopwatch then shows dashes in place of these digits.
    if (global.speedRunnerMode == 1) {
        myTotalTimeBest = global.worldSpeedrunnerTotalTime;
        MinutesAndSeconds best = scrSecondsToMinutes(myTotalTimeBest);
        mins2 = best.mins;
        secs2 = best.secs;
    }
}

// Picks the track by world. Where a boss object is present, or in world 5 during a speedrun, track
// stays -1 and the sound is left exactly as it is.
void ObjController::startWorldMusic() {
    eng::World& w = world();
    if (global.musicOn != 1) return;
    int track = -1;
    switch (static_cast<int>(global.currentWorld)) {
    case 1:
        if (!w.exists(objectNamed(*this, "objBoss2")) && !w.exists(objectNamed(*this, "objZevorodu")))
            track = global.musictrackWorld1;
        break;
    case 2:
        if (!w.exists(objectNamed(*this, "objBoss1"))) track = global.musictrackWorld2;
        break;
    case 3:
        if (!w.exists(objectNamed(*this, "objBoss3"))) track = global.musictrackWorld3;
        break;
    case 5:
        if (global.speedRunnerMode != 1) track = global.musictrackWorld5;
        break;
    default: break;
    }
    if (track < 0 || w.sound.isPlaying(track)) return;
    for (int other : {global.musictrackBoss1, global.musictrackBoss2, global.musictrackBoss3, global.musictrackWorld1,
                      global.musictrackWorld2, global.musictrackWorld3, global.musictrackWorld5})
        if (other != track) w.sound.stop(other);
    w.sound.loop(track);
}

// A negative customMusic means silence: it passes the first test, every listed track stops and
// nothing is looped.
void ObjController::startCustomMusic() {
    eng::World& w = world();
    if (global.musicOn != 1 || (global.customMusic >= 0 && w.sound.isPlaying(global.customMusic))) return;
    // Every other track stops, world 1's too, so that two tracks never overlap.
    for (int other : {global.musictrackBoss1, global.musictrackBoss2, global.musictrackBoss3, global.musictrackWorld1,
                      global.musictrackWorld2, global.musictrackWorld3, global.musictrackWorld5,
                      global.musictrackCredits, global.musictrackMainTheme})
        if (other != global.customMusic) w.sound.stop(other);
    if (global.customMusic >= 0) w.sound.loop(global.customMusic);
}

// Runs in each menu room, so settings of a speedrun, custom level or editor session do not leak
// into the next game.
void ObjController::resetRun() {
    eng::World& w = world();
    global.speedRunnerMode = 0;
    global.currentDeaths = 0;
    global.currentTime = 0;
    global.currentMinutes = 0;
    global.currentSeconds = 0;
    global.inReverse = 1;

    global.customWeather = 0;
    global.customPlayerPowerup = -100;
    global.customLevelEditor = "null";
    global.customMorphInto = 6;
    global.customGridOn = 1;
    global.customBgLayerCurrent = 1;
    global.leCurrentGUI = 1;
    global.leCurrentGUI_Temp = 1;
    global.customLevelWinMsg = global.customLevelWinMsgDefault;
    global.customLevelWinIcon = global.customLevelWinIconDefault;
    global.leGuiItemsPageTotal = 0;
    global.leGuiItemsPageCurrent = 0;
    global.leGuiItemsPageCurrent_Temp = 0;
    global.morphBack = 0;
    global.playTesting = 0;
    global.leLoadedBackToEditor = 0;
    for (int k = 0; k < 6; ++k) global.bgLayerT(k) = global.bgLayerX(k) = global.bgLayerY(k) = -1;
    global.customLevelToDelete = "";
    global.customLevelsScrollY = y;
    global.customLevelsScrollMax = 0;
    // The custom level menu keeps its totals and starts scrolling at the controller's own y; other
    // menus clear them.
    if (w.room() != rooMenuLevelWorldCustom) {
        global.customLevelsTotal = 0;
        global.customLevelsNowPlaying = "";
        global.customLevelsNowPlayingN = 0;
        global.customLevelsScrollY = 0;
    }
    w.sound.stop(sndBtnClick);
    // Alarm 4 clears backFromGame 10 frames later, so the flag can still be read in the menu's
    // first frames.
    alarm[4] = 10;
    SaveFileReread reread = scrMenuLoadData(global, w.dataFolder, w.exists(objPlayer));
    if (reread.fileRead) w.sound.setMasterVolume(reread.masterVolume);
    if (global.musicOn == 1 && !w.sound.isPlaying(global.musictrackMainTheme)) {
        w.sound.stopAll();
        w.sound.loop(global.musictrackMainTheme);
    }
}

// Alarm 1 is armed even in rooms without weather, where it finds nothing to spawn and ends. Custom
// weather ignores weatherOn: 1 is rain, 2 snow and 3 acid, which gets no starting drops and comes
// only from the alarm.
void ObjController::startWeather() {
    eng::World& w = world();
    const int room = w.room();
    if (global.weatherOn == 1) {
        if (rooms::isRainRoom(room)) spawnStartingDrops(objectNamed(*this, "objRainDrop"));
        if (rooms::isSnowRoom(room)) spawnStartingDrops(objectNamed(*this, "objSnowDrop"));
        alarm[1] = 2;
    }
    if (rooms::isPlayRoom(room)) {
        if (global.customWeather == 1) spawnStartingDrops(objectNamed(*this, "objRainDrop"));
        if (global.customWeather == 2) spawnStartingDrops(objectNamed(*this, "objSnowDrop"));
        if (global.customWeather >= 1 && global.customWeather <= 3) alarm[1] = 2;
    }
}

// Scatters 24 drops so that the weather is already falling when the room opens. With the player at
// x 1000 in a room 1024 high, they land between x 50 and 750 and y 208 and 1024. The maxrain cap
// is not tested here, but these drops count toward it in alarm 1.
void ObjController::spawnStartingDrops(int drop) {
    eng::World& w = world();
    eng::Instance* player = w.first(objPlayer);
    if (!player || drop < 0) return;
    for (int i = 0; i < 24; ++i) {
        double dx = w.random.randomRange(player->x - 950, player->x - 250);
        double dy = w.random.randomRange(208, w.room_height / 2 + 512);
        w.instanceCreate(dx, dy, drop);
    }
}

void ObjController::roomEnd() {
    // Pictures are made by the game's painters and kept by the renderer; nothing to drop here.
}
