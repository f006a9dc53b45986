// The room controller's alarms, its per-frame work and its drawing.
#include <algorithm>
#include <cmath>
#include <initializer_list>
#include <optional>
#include <string>

#include "menus/menu_scripts.hpp"
#include "play/award_context.hpp"
#include "play/controller.hpp"
#include "play/room_kinds.hpp"
#include "platform/services/screenshot_service.hpp"
#include "state/music.hpp"

namespace {

// Makes the touch key the way scrVirtualKeysAssign decides.
void assignTouchKeys(Global& global, eng::World& w) {
    TouchKeySetup setup = scrVirtualKeysAssign(global, w.system);
    if (setup.guiWidth) w.guiWidth = *setup.guiWidth;
    if (setup.guiHeight) w.guiHeight = *setup.guiHeight;
    if (setup.removeKey != -100) w.input.deleteVirtualKey(setup.removeKey);
    global.vKeyShoot =
        w.input.addVirtualKey(setup.key.x, setup.key.y, setup.key.width, setup.key.height, setup.key.key);
}

// Every drop of these kinds once, also where one kind descends from another.
int countDrops(const eng::Registry& registry, const eng::World& w, std::initializer_list<int> kinds) {
    int n = 0;
    for (int kind : kinds) {
        const eng::ObjectType* t = registry.object(kind);
        if (!t) continue;
        bool counted = false; // by an ancestor in the list
        for (int other : kinds)
            if (other != kind && std::find(t->ancestors.begin(), t->ancestors.end(), other) != t->ancestors.end())
                counted = true;
        if (!counted) n += w.count(kind);
    }
    return n;
}

} // namespace

// ---- alarms --------------------------------------------------------------------------------------------------

// The platform's last line of the paradox message, and the touch key where the system has touch.
void ObjController::alarm0() {
    eng::World& w = world();
    const int room = w.room();
    if (rooms::in(room, {rooMenuMain, rooMenuWorlds, rooMenuLevelsWorld1, rooMenuLevelsWorld2, rooMenuLevelsWorld3}))
        return;
    using eng::SystemKind;
    if (w.system.inBrowser()) {
        assignTouchKeys(global, w);
        global.failMessageEnd = "press <Z> or tap the <CHILI BUTTON> to reboot";
        return;
    }
    // Linux is a desktop system like Windows and macOS.
    if (w.system.isDesktop()) global.failMessageEnd = "press <Z> to reboot";
    if (w.system.kind == SystemKind::Android || w.system.kind == SystemKind::IOS) {
        assignTouchKeys(global, w);
        global.failMessageEnd = "tap the <CHILI BUTTON> to reboot";
    }
}

// The weather spawner: at most one drop a firing, while fewer than the cap of drops of every kind exist. It
// keeps itself going only in the rooms where it spawns.
void ObjController::alarm1() {
    eng::World& w = world();
    const int room = w.room();
    const eng::ViewInfo& v = w.views[0];
    const int rain = objectNamed(*this, "objRainDrop"), snow = objectNamed(*this, "objSnowDrop"),
              acid = objectNamed(*this, "objAcidDrop");
    struct Spawn {
        int drop = -1;
        double x0 = 0, x1 = 0, y = 0;
    };
    const double below = w.room_height + 32;
    const Spawn rainSpawn{rain, v.xview - 800, v.xview + v.wview - 200, below};
    const Spawn snowSpawn{snow, v.xview - 1000, v.xview + v.wview - 600, below};
    const Spawn acidSpawn{acid, v.xview - 1000, v.xview + v.wview - 600, below};
    std::optional<Spawn> spawn;
    if (global.weatherOn == 1) {
        if (rooms::isRainRoom(room) || room == rooRescueZevorodu) spawn = rainSpawn;
        if (room == rooRescueZevoroduPre) spawn = Spawn{rain, v.xview + 400, v.xview + v.wview + 500, -32};
        if (rooms::isSnowRoom(room)) spawn = snowSpawn;
        if (rooms::isAcidRoom(room)) spawn = acidSpawn;
    }
    if (rooms::isPlayRoom(room) && global.customWeather >= 1 && global.customWeather <= 3) {
        spawn = global.customWeather == 1 ? rainSpawn : global.customWeather == 2 ? snowSpawn : acidSpawn;
        spawn->y = v.yview + v.hview + 32; // below the view, not the room
    }
    if (!spawn) return;
    alarm[1] = 2;
    const int drops = countDrops(game().registry, w, {rain, snow, acid});
    if (spawn->drop >= 0 && drops < global.maxrain)
        w.instanceCreate(w.random.randomRange(spawn->x0, spawn->x1), spawn->y, spawn->drop);
}

// The game-completed award, the unlock of world 5 and the new-world news. The completion itself is stored (W4),
// the moment of it is not: a game left between world 3's last win and the next menu room would keep its bonus
// world closed for good, so a stored completion with world 5 still closed counts as the game just completed.
void ObjController::alarm2() {
    eng::World& w = world();
    if (global.world4Unlocked == 1 && global.world5Unlocked == 0) global.gameCompleted = 1;
    if (global.gameCompleted == 1) awardTarnivo(awardContextOf(*this));
    const int news = objScreenNewWorld;
    if (global.newWorldUnlocked != 0 && news >= 0 && !w.exists(news)) {
        const eng::ViewInfo& v = w.views[0];
        w.instanceCreate(v.xview + v.wview / 2, v.yview + v.hview / 2, news);
    }
}

// The level clock: a tick every 45 frames while a player exists; it waits out the dialog pause.
void ObjController::alarm3() {
    eng::World& w = world();
    if (!w.exists(objPlayer)) return;
    if (global.paused == 1) {
        alarm[3] = 1;
        return;
    }
    const bool speedrun = global.speedRunnerMode == 1;
    if (global.currentSeconds < 59) {
        global.currentSeconds += 1;
        if (speedrun) {
            ex_alarm1 = 0;
            ex_alarm2 = 0;
            down = 0;
            threshold = 5;
            rotspeed = 6;
            waitdelay = 1;
            wobbletime = 8;
            wobble = 8;
        }
    } else {
        global.currentMinutes += 1;
        global.currentSeconds = 0;
        if (speedrun) {
            minutePassed = 1;
            ex_alarm5 = 12;
        }
    }
    alarm[3] = w.room_speed;
    global.currentTime = global.currentMinutes * 60 + global.currentSeconds;
}

void ObjController::alarm4() { global.backFromGame = 0; }

// The store login, asked for once a run on the systems with a store achievement service.
void ObjController::alarm5() {
    eng::World& w = world();
    eng::StoreService* store = w.system.kind == eng::SystemKind::IOS       ? game().services.apple
                               : w.system.kind == eng::SystemKind::Android ? game().services.google
                                                                            : nullptr;
    if (!store || global.loggedInGameCenter != 0 || store->loggedIn()) return;
    store->login();
    global.loggedInGameCenter = 1;
}

void ObjController::alarm6() {
    backX0 = world().views[0].xview;
    alarm[6] = 3;
}

// The rate prompt, on the systems with a store rating page.
void ObjController::alarm7() {
    eng::World& w = world();
    if (w.system.kind == eng::SystemKind::Windows || w.system.kind == eng::SystemKind::Linux) return;
    const int dialog = objScreenWarningEraseData;
    if (dialog < 0 || w.exists(dialog) || w.room() != rooMenuLevelsWorld1 || global.hasAskedToRate != 0) return;
    const eng::ViewInfo& v = w.views[0];
    w.instanceCreate(v.xview + v.wview / 2, v.yview + v.hview / 2, dialog);
}

void ObjController::alarm8() { assignTouchKeys(global, world()); }

void ObjController::alarm9() { global.canCatchAmmo = world().exists(objPlayerBullet1) ? 1 : 0; }

void ObjController::alarm10() { global.canPlayClick = 1; }

void ObjController::alarm11() {
    global.gamepadAuto = 1;
    alarm[11] = 10;
}

// ---- each frame ----------------------------------------------------------------------------------------------

// A left click counts as the catch key. Done at the start of the frame, so that the key events and every step
// of this frame see it.
void ObjController::beginStep() {
    eng::World& w = world();
    if (!blockersKnown_) {
        int k = 0;
        for (const char* blocker : {"objDiagInfo", "objLE_S_Bg", "objLE_Save_Bg"})
            menuBlockers_[k++] = objectNamed(*this, blocker);
        blockersKnown_ = true;
    }
    for (int blocker : menuBlockers_)
        if (w.exists(blocker)) return;
    if (w.exists(objBtnNextLevel)) return;
    if (w.input.keyPressed(global.keyJump)) return;
    if (w.input.mousePressed(eng::MouseButton::Left)) w.input.simulateKeyPress(global.keyShoot);
    if (w.input.mouseReleased(eng::MouseButton::Left)) w.input.simulateKeyRelease(global.keyShoot);
}

void ObjController::step() {
    if (global.speedRunnerMode == 1) animateStopwatch();
    takeSteamScreenshot();
}

void ObjController::animateStopwatch() {
    double scale = uiWatchScaleX;
    if (minutePassed == 1) {
        if (growing == 0 && paused == 0 && scale <= 1 + growThreshold + 1e-9) {
            uiWatchScaleX += growSpeed;
            uiWatchScaleY += growSpeed;
        } else if (growing == 1 && paused == 0 && scale >= 1 - 1e-9) {
            uiWatchScaleX -= growSpeed;
            uiWatchScaleY -= growSpeed;
        }
        if (uiWatchScaleX >= 1 + growThreshold - 1e-9 && paused == 0 && growing == 0) {
            paused = 1;
            ex_alarm3 = pauseDuration1;
        }
    }
    if (wobble > 0) {
        if (down == 0) {
            if (uiWatchRot > -threshold)
                uiWatchRot -= rotspeed;
            else if (ex_alarm1 == 0)
                ex_alarm1 = static_cast<int>(waitdelay);
        } else {
            if (uiWatchRot < threshold)
                uiWatchRot += rotspeed;
            else if (ex_alarm2 == 0)
                ex_alarm2 = 1;
        }
        wobble -= 1;
    } else {
        uiWatchRot = 0;
    }
    if (ex_alarm1 > 0 && --ex_alarm1 == 0) down = 1;
    if (ex_alarm2 > 0 && --ex_alarm2 == 0) down = 0;
    if (ex_alarm3 > 0 && --ex_alarm3 == 0) {
        growing = 1;
        paused = 0;
    }
    if (ex_alarm5 > 0 && --ex_alarm5 == 0) {
        minutePassed = 0;
        uiWatchScaleX = uiWatchScaleY = 1;
        paused = 0;
        growing = 0;
    }
    // The stopwatch never shrinks below its own size.
    if (uiWatchScaleX < 1) uiWatchScaleX = 1;
    if (uiWatchScaleY < 1) uiWatchScaleY = 1;
}

void ObjController::takeSteamScreenshot() {
    eng::SteamService* steam = game().services.steam;
    if (!steam || !steam->loggedOn() || !steam->screenshotRequested()) return;
    eng::World& w = world();
    steam->clearScreenshotRequest();
    const long n = w.random.irandomRange(1, 9999999);
    std::filesystem::path path = eng::freeScreenshotPath(w.dataFolder, "Tarnivo_Screenshot_" + std::to_string(n));
    if (path.empty() || !game().services.screenshots || !game().services.screenshots->save(path)) return;
    steam->addScreenshot(path, w.views[0].wport, w.views[0].hport);
}

// ---- drawing -------------------------------------------------------------------------------------------------

void ObjController::draw() {
    eng::World& w = world();
    fadeStep();
    const eng::ViewInfo& v = w.views[0];
    if (global.fadeAlpha != 0)
        w.draw.spriteStretchedExt(sprFade, 0, v.xview, v.yview, v.wview, v.hview, global.fadeColor,
                                  global.fadeAlpha);
    if (global.winscreenCreateCoolDownCurrent > 0) global.winscreenCreateCoolDownCurrent -= 1;
    if (global.parallax == 1 && w.room() != rooQJ_Intro) parallax();
    if (global.speedRunnerMode == 1 && w.exists(objPlayer)) drawStopwatch();
}

// The fade: up by fadeSpeed a frame to full black, where the room changes; then down again in the new room.
void ObjController::fadeStep() {
    eng::World& w = world();
    if (global.fadeToBlack == 1) {
        if (global.fadeAlpha < 1 - 1e-9) {
            global.fadeAlpha = std::min(1.0, global.fadeAlpha + global.fadeSpeed);
        } else {
            global.fadeAlpha = 1;
            global.fadeToBlack = 0;
            if (game().registry.room(global.fadeToRoom)) w.roomGoto(global.fadeToRoom);
        }
    } else if (global.fadeAlpha > 1e-9) {
        global.fadeAlpha = std::max(0.0, global.fadeAlpha - global.fadeSpeed);
    } else {
        global.fadeAlpha = 0;
    }
}

void ObjController::parallax() {
    eng::World& w = world();
    const int room = w.room();
    const double vx = w.views[0].xview;
    auto at = [&](int layer, double factor, double offset = 0) { w.backgrounds[layer].x = vx * factor + offset; };
    auto drift = [&](bool mirrored) {
        double speed = vx < backX0 ? 0.5 : 2;
        w.backgrounds[1].hspeed = mirrored && global.inReverse != 1 ? -speed : speed;
    };
    const bool custom = rooms::isPlayRoom(room) || (rooms::isEditorRoom(room) && global.playTesting == 1);
    if (rooms::isEditorRoom(room) && !custom) return;
    if (custom) {
        for (int layer = 1; layer <= 6; ++layer) at(layer, 0.7 - 0.1 * layer);
        return;
    }
    switch (static_cast<int>(global.currentWorld)) {
    case 1:
        if (room == rooW1_Level10_5) {
            at(1, 0.5);
            at(4, 0.1);
        } else {
            drift(true);
            at(4, 0.2);
        }
        at(2, 0.4);
        at(3, 0.3);
        break;
    case 2:
        at(1, 0.5);
        at(2, 0.4, 1000);
        at(3, 0.3);
        at(4, 0.2);
        break;
    case 3:
    case 5:
        drift(false);
        at(2, 0.4);
        at(3, 0.3, 200);
        at(4, 0.2, -180);
        at(5, 0.1, 400);
        break;
    default: break;
    }
}

void ObjController::drawStopwatch() {
    eng::World& w = world();
    const eng::ViewInfo& v = w.views[0];
    const double vx = v.xview, vy = v.yview, vw = v.wview, vh = v.hview;
    // The digits change once a second: they are made again only then.
    if (const long second = static_cast<long>(std::max(0.0, std::floor(global.currentTime))); second != shownSecond_) {
        MinutesAndSeconds now = scrSecondsToMinutes(global.currentTime);
        mins = now.mins;
        secs = now.secs;
        shownSecond_ = second;
    }
    ensureDigitFont(); // made at start-up; a game started in a level room makes it here
    eng::Draw& d = w.draw;
    d.sprite(sprUI_StopwatchBg, 0, vx + vw / 1.1616, vy + vh / 16);
    d.setFont(global.fontNumbers1);
    d.setAlpha(1);
    d.textColor(vx + vw / 1.106, vy + vh / 19, mins, 0xFFFFFF, 1);
    d.sprite(sprWorldTextColon1, 0, vx + vw / 1.0566, vy + vh / 14.5);
    d.textColor(vx + vw / 1.05, vy + vh / 19, secs, 0xFFFFFF, 1);
    if (myTotalTimeBest > 0) {
        d.textColor(vx + vw / 1.358, vy + vh / 19, mins2, 0xFFFFFF, 0.75);
        d.spriteExt(sprWorldTextColon1, 0, vx + vw / 1.28, vy + vh / 14.5, 1, 1, 0, 0xFFFFFF, 0.75);
        d.textColor(vx + vw / 1.27, vy + vh / 19, secs2, 0xFFFFFF, 0.75);
    } else {
        d.sprite(sprUI_Dashes, 0, vx + vw / 1.284, vy + vh / 15);
    }
    d.spriteExt(sprUI_Stopwatch, 0, vx + vw / 1.163, vy + vh / 15.75, uiWatchScaleX, uiWatchScaleY, uiWatchRot,
                0xFFFFFF, 1);
}
