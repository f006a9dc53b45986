#include "results/result_buttons.hpp"

#include <filesystem>

#include "editor/level_rooms.hpp"
#include "menus/menu_scripts.hpp"
#include "platform/data/files.hpp"
#include "platform/data/ini_file.hpp"
#include "platform/engine/registry.hpp"

namespace {

constexpr int kClickDelay = 5;     // frames before a click can press Retry or Menu
constexpr double kHintScale = 1.65; // the hint badge is the button's size divided by this
constexpr double kPointerOffset = 96;

int playRoomOfSize(double size) {
    if (size == 1) return rooLE_SmallPlay;
    if (size == 2) return rooLE_MediumPlay;
    if (size == 3) return rooLE_LargePlay;
    return -1;
}

// The Next buttons put the drawn pointer (and the system's) beside themselves, where a gamepad face button
// clicks.
void movePointerBeside(GameObject& button) {
    eng::World& w = button.world();
    eng::Instance* cursor = w.first(objCursor);
    if (!cursor) return;
    cursor->x = button.x + kPointerOffset;
    cursor->y = button.y;
    w.setMousePosition(button.x + kPointerOffset, button.y);
}

void armCoolDown(Global& global) { global.winscreenCreateCoolDownCurrent = global.winscreenCreateCoolDown; }

} // namespace

void clearCustomPlaylist(Global& global) {
    global.customLevelsTotal = 0;
    global.customLevelsNowPlaying.clear();
    global.customLevelsNowPlayingN = 0;
    if (global.customLevelsList.empty()) global.customLevelsList.emplace_back();
    global.customLevelsList[0].clear();
    global.customLevelsScrollY = 0;
}

// ---- shared ----

void ResultButton::setUp(int sprite, int clickDelay) {
    mySpr = sprite;
    sprite_index = sprite;
    image_index = 0;
    image_speed = 0;
    visible = false;
    mask_index = clickDelay > 0 ? sprNothing : sprite;
    if (clickDelay > 0) alarm[0] = clickDelay;
}

bool ResultButton::hasKeyboard() const {
    const eng::SystemInfo& system = world().system;
    return system.isDesktop() || system.kind == eng::SystemKind::Windows8Store;
}

bool ResultButton::keyOrPad(int key, int padButton, bool padAllowed) const {
    const eng::Input& input = world().input;
    return input.keyPressed(key) || (padAllowed && input.gamepadPressed(global.gamepadID, padButton));
}

void ResultButton::draw() {
    eng::World& w = world();
    eng::Draw& d = w.draw;
    if (hasKeyboard() && !w.exists(objHeadlinePause)) {
        d.spriteExt(sprBtnPlain, image_index, x + 32, y + 32, image_xscale / kHintScale, image_yscale / kHintScale,
                    image_angle, image_blend, image_alpha);
        d.setColor(global.keyColorOutline);
        d.setAlpha(1);
        if (w.input.gamepadConnected(global.gamepadID)) {
            d.text(x + 34, y + 28, hintPad());
        } else {
            const double left = hintKey()[0] == 'M' ? x + 26 : x + 30;
            d.textTransformed(left, y + 28, hintKey(), 1.5, 1.5, 0);
        }
    }
    d.self(*this);
}

// ---- Retry ----

void RetryButton::create() {
    setUp(sprBtnRetry, kClickDelay);
    screenSeen = world().exists(screen());
}

void RetryButton::alarm0() { mask_index = mySpr; }

// Once its screen is closed (and the pause menu is not up) it goes, at the end of that frame.
void RetryButton::endStep() {
    const bool screenUp = world().exists(screen());
    if (screenUp) screenSeen = true;
    if (screenSeen && !screenUp && global.gamepaused == 0) instanceDestroy();
}

void RetryButton::step() {
    if (hasKeyboard() && keyOrPad(global.keyShrtCutRetry, eng::gp::ShoulderR, true)) leftPressed();
}

void RetryButton::leftPressed() {
    eng::World& w = world();
    scrBtnClickSound(*this);
    w.destroyAll(screen());
    w.roomGoto(global.retryRoom);
}

// ---- Menu of the custom screen ----

void ObjBtnMenuCustom::create() { setUp(sprBtnMenu, kClickDelay); }

void ObjBtnMenuCustom::alarm0() { mask_index = mySpr; }

// Once its screen is closed (and the pause menu is not up) it goes, at the end of that frame.
void ObjBtnMenuCustom::endStep() {
    if (global.gamepaused == 0 && !world().exists(objScreenWinCustom)) instanceDestroy();
}

void ObjBtnMenuCustom::step() {
    eng::World& w = world();
    if (hasKeyboard() && keyOrPad(global.keyShrtCutMenu, eng::gp::TriggerL, w.system.isDesktop())) press(false);
}

void ObjBtnMenuCustom::leftPressed() { press(true); }

void ObjBtnMenuCustom::press(bool byClick) {
    eng::World& w = world();
    if (byClick && w.system.kind == eng::SystemKind::Windows8Store) {
        if (eng::Win8StoreService* store = game().services.win8)
            for (int handle : global.win8Appbar) store->appBarRemove(handle);
    }
    w.destroyAll(objScreenWinCustom);
    scrBtnClickSound(*this);
    clearCustomPlaylist(global);
    w.roomGoto(rooMenuLevelWorldCustom);
}

// ---- Next of the campaign ----

void ObjBtnNextLevel::create() {
    setUp(sprBtnNextLevel, 0);
    // After the boss room the prologue's room is played in reverse, whichever button leaves the screen.
    if (world().room() == rooW1_Boss) global.inReverse = 1;
    movePointerBeside(*this);
}

void ObjBtnNextLevel::step() {
    const eng::World& w = world();
    const bool desktop = w.system.isDesktop();
    const bool key = w.system.kind != eng::SystemKind::Android && w.input.keyPressed(global.keyShrtCutNextLevel);
    const bool pad = desktop && w.input.gamepadPressed(global.gamepadID, global.gpShoot1);
    const bool rightClick = desktop && w.input.mousePressed(eng::MouseButton::Right);
    if (key || pad || rightClick) press();
}

void ObjBtnNextLevel::leftPressed() { press(); }

void ObjBtnNextLevel::press() {
    eng::World& w = world();
    scrBtnClickSound(*this);
    if (w.room() == rooW1_Level8) global.inReverse = 0;
    armCoolDown(global);
    if (global.fadeToBlack != 0) return; // the fade that the first press started goes on
    w.destroyAll(objScreenWin);
    global.fadeToRoom = global.nextRoom;
    global.fadeToBlack = 1;
    visible = false;
    instanceDestroy();
}

// ---- Next of the custom screen ----

void ObjBtnNextLevelCustom::create() {
    setUp(sprBtnNextLevel, 0);
    movePointerBeside(*this);
}

void ObjBtnNextLevelCustom::step() {
    const eng::World& w = world();
    const bool key = w.system.kind != eng::SystemKind::Android && w.input.keyPressed(global.keyShrtCutNextLevel);
    const bool pad = hasKeyboard() && w.input.gamepadPressed(global.gamepadID, global.gpShoot1);
    const bool rightClick = hasKeyboard() && w.input.mousePressed(eng::MouseButton::Right);
    if (key || pad || rightClick) press();
}

void ObjBtnNextLevelCustom::leftPressed() { press(); }

// The next level of the browser's list; with none (no list, or its file gone or unreadable, or a level without
// a player start) the player goes back to the browser rather than being left on the screen.
void ObjBtnNextLevelCustom::press() {
    eng::World& w = world();
    armCoolDown(global);
    scrBtnClickSound(*this);
    if (global.fadeToBlack != 0) return;
    levelname = global.nextRoomLevelFile;
    int room = -1;
    if (!levelname.empty()) {
        const level_file::ReadResult read =
            level_rooms::read(levelname, game().registry, level_rooms::Reader::Launcher, global);
        // A level too large to play, or one that holds no hero: the player is told and goes back to the browser.
        const bool heroless = read.ok && !level_rooms::hasPlayerStart(read.level);
        const std::string refusal = heroless ? level_rooms::kNoPlayerStartMessage : read.tooMuchToPlay;
        if (!refusal.empty() && game().services.messages) game().services.messages->show(refusal);
        if (read.ok && !heroless) {
            const level_file::Level& level = read.level;
            room = playRoomOfSize(level.size);
            global.customRoomSize = level.size;
            global.customMusic = level.music;
            global.customPlayerPowerup = level.powerup;
            global.customLevel = levelname;
            const double count = static_cast<double>(global.customLevels.size());
            const double n = global.customLevelsNowPlayingN + 1;
            global.customLevelsNowPlayingN = n >= count ? 0 : n;
            const auto index = static_cast<std::size_t>(global.customLevelsNowPlayingN);
            global.customLevelsNowPlaying = index < global.customLevels.size() ? global.customLevels[index] : "";
        }
    }
    if (room < 0) {
        clearCustomPlaylist(global);
        room = rooMenuLevelWorldCustom;
    }
    w.roomGoto(room);
    visible = false;
    instanceDestroy();
}

void registerResultButtons(eng::Registry& registry) {
    eng::bindObject<ObjBtnRetry>(registry, objBtnRetry, "objBtnRetry");
    eng::bindObject<ObjBtnRetryCustom>(registry, objBtnRetryCustom, "objBtnRetryCustom");
    eng::bindObject<ObjBtnMenuCustom>(registry, objBtnMenuCustom, "objBtnMenuCustom");
    eng::bindObject<ObjBtnNextLevel>(registry, objBtnNextLevel, "objBtnNextLevel");
    eng::bindObject<ObjBtnNextLevelCustom>(registry, objBtnNextLevelCustom, "objBtnNextLevelCustom");
}
