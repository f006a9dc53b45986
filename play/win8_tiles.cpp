/*
 * Fits the Windows 8 store's app bar and live tile to the current room and turns presses on the
 * bar into game actions. The object adds all three buttons when it is created, takes away the
 * unsuitable ones ten frames later, and from frame 30 sends the tile again and again. The button
 * handles are kept in global.win8Appbar, so the alarm and the room's end can remove them. Presses
 * come back as a named action through async, which runWin8AppBarAction carries out.
 */
#include "play/win8_tiles.hpp"

#include "menus/menu_scripts.hpp"
#include "play/pause_menu.hpp"
#include "state/music.hpp"
#include "state/save_file.hpp"

namespace {

constexpr int kFirstSend = 30, kSendEvery = 10, kBarSetUp = 10;
constexpr double kTileKeepsSeconds = 10;
const char* const kTileText = "Zodaz Idivav Evadod is now resting...";
// The picture is one of the game's own files: its address is the file name alone.
const char* const kTileImage = "ms-appx:///TestApp_DovuVaza_Show.png";

// Null on other systems, and also on this one when no service is set, so each caller tests the
// result before using it.
eng::Win8StoreService* storeOf(GameObject& self) {
    if (self.world().system.kind != eng::SystemKind::Windows8Store) return nullptr;
    return self.game().services.win8;
}

eng::AppBarElement barButton(const char* icon, const char* label, const char* section, const char* tooltip,
                             const char* action) {
    return {"button", icon, label, section, tooltip, action};
}

} // namespace

void ObjWin8Tiles::create() {
    alarm[0] = kFirstSend;
    alarm[1] = kBarSetUp;
    eng::Win8StoreService* store = storeOf(*this);
    if (!store) return;
    store->disableSearch();
    tileText = kTileText;
    tileImage = kTileImage;
    expiryTime = kTileKeepsSeconds;
    store->enableAppBar();
    // The slots are fixed: 0 mute, 1 play, 2 pause. alarm1 removes buttons by these numbers. Play
    // and pause name the same action, since it toggles the pause menu.
    global.win8Appbar[0] =
        store->appBarAdd(barButton("mute", "Mute/Unmute Music", "global", "Toggle the music on or off", "scrMuteUnmute"));
    global.win8Appbar[1] =
        store->appBarAdd(barButton("play", "Play", "selection", "Unpause and continue game", "scrPauseWin8"));
    global.win8Appbar[2] = store->appBarAdd(barButton("pause", "Pause", "selection", "Pause the game", "scrPauseWin8"));
}

// A level shows mute and pause, the pause menu mute and play, every other room mute alone.
void ObjWin8Tiles::alarm1() {
    eng::Win8StoreService* store = storeOf(*this);
    if (!store) return;
    eng::World& w = world();
    // Buttons are only removed here, never added, because create has put up all three. What is
    // shown depends on which objects exist at this moment.
    const bool level = w.exists(objPlayer), paused = w.exists(objHeadlinePause);
    if (level) store->appBarRemove(global.win8Appbar[1]);
    if (paused) store->appBarRemove(global.win8Appbar[2]);
    if (!level && !paused) {
        store->appBarRemove(global.win8Appbar[1]);
        store->appBarRemove(global.win8Appbar[2]);
    }
}

void ObjWin8Tiles::alarm0() {
    alarm[0] = kSendEvery;
    eng::Win8StoreService* store = storeOf(*this);
    if (!store) return;
    expiryTime = kTileKeepsSeconds;
    eng::LiveTile tile;
    tile.templateName = "tileWideImageAndText01";
    tile.tag = "wide1";
    tile.text = tileText;
    tile.image = tileImage;
    tile.expirySeconds = expiryTime;
    store->liveTileUpdate(tile);
    // The badge is left alone while the pause menu is up.
    if (!world().exists(objHeadlinePause)) store->clearBadge();
}

void ObjWin8Tiles::roomEnd() {
    // The next create overwrites the handles, so the buttons have to be removed now, while they
    // can still be named.
    if (eng::Win8StoreService* store = storeOf(*this))
        for (int handle : global.win8Appbar) store->appBarRemove(handle);
    instanceDestroy();
}

void ObjWin8Tiles::async(const eng::AsyncEvent& answer) { runWin8AppBarAction(*this, answer); }

void scrPauseWin8(GameObject& self) {
    eng::World& w = self.world();
    auto* button = w.first<ObjBtnPause>();
    if (!button || pauseOverlayUp(self)) return;
    // The bar's buttons open the pause menu as a touch on the pause button does.
    scrPauseToggle(*button, PauseTrigger::TouchPress);
}

void runWin8AppBarAction(GameObject& self, const eng::AsyncEvent& answer) {
    if (answer.type != "win8_appbar" || self.world().system.kind != eng::SystemKind::Windows8Store) return;
    // These names must equal the action strings create passes to barButton; an unknown name does
    // nothing.
    const std::string action = answer.str("action");
    if (action == "scrPauseWin8") {
        scrPauseWin8(self);
    } else if (action == "scrMuteUnmute") {
        MuteToggle toggled = scrMuteUnmute(self.global, self.world().dataFolder);
        self.world().sound.setMasterVolume(toggled.masterVolume);
        // The toggle also hands back the result of its save. A problem with it reaches the player
        // only where a message service is present.
        const std::string notice = takeSaveProblemNotice(self.global, toggled.save);
        if (!notice.empty() && self.game().services.messages) self.game().services.messages->show(notice);
    }
}
