#include "editor/playtest.hpp"

#include "editor/cursor.hpp"
#include "editor/editor_state.hpp"
#include "editor/level_rooms.hpp"
#include "editor/player_start.hpp"
#include "editor/toolbar.hpp"
#include "platform/data/files.hpp"
#include "state/game.hpp"

namespace {

constexpr int kPlayerPollFrames = 6;
constexpr int kWeatherFrames = 2;

// The toolbar and the open category's palette come back, and the palette's page 5 frames later.
void bringPaletteBack(eng::World& w, Global& global) {
    global.leCurrentGUI = global.leCurrentGUI_Temp;
    if (eng::Instance* button = w.first(objBtnLE_Playtest)) button->alarm[2] = 5;
    for (int tab : {objBtnLE_Platforms, objBtnLE_Enemies, objBtnLE_Misc, objBtnLE_Decal, objBtnLE_Backgrounds})
        w.forEach(tab, [](eng::Instance& i) { i.alarm[0] = 3; });
}

void showPlayButton(eng::World& w, bool stop) {
    if (eng::Instance* button = w.first(objBtnLE_Playtest)) button->image_index = stop ? 1 : 0;
}

} // namespace

namespace playtest {

bool mayToggle(const eng::World& w, const Global& global) {
    const auto* cursor = w.first<ObjCursor>();
    if (global.itemHolding != 6 || (cursor && cursor->myItemSprite != sprNothing)) return false;
    for (int blocking : {objDiagFail, objDiagInfo, objScreenWarningEraseData, objLE_S_Bg, objLE_Save_Bg})
        if (w.exists(blocking)) return false;
    return true;
}

void start(eng::World& w) {
    Game& game = Game::of(w);
    Global& global = game.global;
    eng::Instance* marker = w.first(objLE_DummyPlayer);
    if (!marker) {
        // A level opened from a file without a player start has no one to play it.
        if (game.services.messages) game.services.messages->show(level_rooms::kNoPlayerStartMessage);
        return;
    }
    global.playTesting = 1;
    marker->alarm[2] = 3;
    showPlayButton(w, true);
    global.leGuiItemsPageCurrent_Temp = global.leGuiItemsPageCurrent;
    global.leCurrentGUI_Temp = global.leCurrentGUI;
    global.leCurrentGUI = -1;
    if (global.musicOn == 1 && global.customMusic >= 0 && !w.sound.isPlaying(global.customMusic))
        w.sound.loop(global.customMusic);
    scrLE_GUI_Destroy(w);
}

void toggle(eng::World& w) {
    if (Game::of(w).global.playTesting == 1)
        scrPlayTestStop(w);
    else
        start(w);
}

} // namespace playtest

void scrPlayTestStop(eng::World& w) {
    Global& global = Game::of(w).global;
    global.playTesting = 0;
    for (const char* made :
         {"objPlayerPowerup", "objPlayerPowerDown", "objPenguinCyborgAlive", "objPenguinCyborgDeadFly", "objSquidBall1",
          "objPlayerBullet1", "objPlayerHammer1", "objBurnFlame", "objOilSplat", "objMudSplat",
          "objPenguinCyborgAliveWestern", "objPenguinCyborgDeadFlyWestern", "objSquidBall1Western", "objRainDrop",
          "objSnowDrop", "objAcidDrop"}) {
        const int object = w.registry().objectNumber(made);
        if (object >= 0) w.destroyAll(object);
    }
    w.sound.stopAll();
    showPlayButton(w, false);
    scrLE_GUI_Create(w);
    bringPaletteBack(w, global);
}

// ---- the marker's steps of a test ----------------------------------------------------------------------------

// The hero poll, every 6 frames once the first temp save is written: during a test the hero of the start form
// comes in at the marker whenever none is running, and the marker hides; while editing the hero goes and the
// marker shows.
void ObjLE_DummyPlayer::alarm0() {
    eng::World& w = world();
    alarm[0] = kPlayerPollFrames;
    if (global.hasTempSaved != 1) return;
    eng::ViewInfo& v = w.views[0];
    eng::Instance* hero = myParentCreated == 6 ? nullptr : w.findById(myParentCreated);
    if (global.playTesting == 1) {
        if (!hero) {
            hero = w.instanceCreate(x, y, myParent);
            myParentCreated = hero->id;
            v.follow = hero->object_index;
            visible = false;
        }
        return;
    }
    if (hero) {
        hero->visible = false;
        hero->instanceDestroy();
    }
    v.follow = objLE_DummyPlayer;
    myParentCreated = 6;
    visible = true;
}

// The failure rebuild: the room is emptied and built again from the temp save, as it stood when the test began.
void ObjLE_DummyPlayer::alarm1() {
    eng::World& w = world();
    const std::filesystem::path tempSave = level_rooms::tempSavePath(w);
    if (!eng::files::exists(tempSave)) return;
    // The marker's destroy event leaves a new marker in its place, which this does not reach.
    w.destroyAll(eng::kAllObjects);
    const level_file::ReadResult read =
        level_rooms::read(tempSave, game().registry, level_rooms::Reader::Rebuild, global);
    if (read.ok) {
        const level_file::Level& level = read.level;
        global.customWeather = level.weather;
        global.customMusic = level.music;
        global.customPlayerPowerup = level.powerup;
        global.customLevelWinMsg = level.winmsg;
        global.customLevelWinIcon = level.winicon;
        level_rooms::applyLayers(w, level);
        level_rooms::buildPlaced(w, level);
    }
    if (!w.exists(objBtnLE_Grid)) {
        scrLE_GUI_Create(w);
        bringPaletteBack(w, global);
    }
    if (!w.exists(objLE_HUD)) w.instanceCreate(0, 0, objLE_HUD);
    eng::ViewInfo& v = w.views[0];
    v.xview = x - v.wview / 2;
    v.yview = y - v.hview / 2;
}

// The temp save, 3 frames after a test starts: the play objects go and the level is kept as it stands.
void ObjLE_DummyPlayer::alarm2() {
    eng::World& w = world();
    std::string error;
    if (!level_rooms::writeRoom(w, global, level_rooms::Writer::TempSave, level_rooms::tempSavePath(w), &error)) {
        // Without a temp save a failure could not give the level back: no test runs on an unsaved level.
        eng::files::removeFile(level_rooms::tempSavePath(w));
        if (global.playTesting == 1) scrPlayTestStop(w);
        if (Game& g = game(); g.services.messages)
            g.services.messages->show("The level could not be kept for the playtest: " + error);
        return;
    }
    global.hasTempSaved = 1;
    if (global.playTesting != 1) return;
    alarm[4] = 3;
    eng::ViewInfo& v = w.views[0];
    v.follow = objLE_DummyPlayer;
    centreView();
}

// The weather of a test: a drop below the view every 2 frames, while fewer than `maxrain` drops exist.
void ObjLE_DummyPlayer::alarm4() {
    eng::World& w = world();
    if (global.playTesting != 1) return;
    const eng::ViewInfo& v = w.views[0];
    int drop = -1;
    double from = 0, to = 0;
    if (global.customWeather == 1) {
        drop = objRainDrop;
        from = v.xview - 800;
        to = v.xview + v.wview - 200;
    } else if (global.customWeather == 2 || global.customWeather == 3) {
        drop = global.customWeather == 2 ? objSnowDrop : objAcidDrop;
        from = v.xview - 1000;
        to = v.xview + v.wview - 600;
    }
    if (drop < 0) return;
    // Snow and acid drops are kinds of rain drop, so they count towards the same cap.
    if (w.count(objRainDrop) < global.maxrain) w.instanceCreate(w.random.randomRange(from, to), v.yview + v.hview + 32, drop);
    alarm[4] = kWeatherFrames;
}
