// Binds this folder's objects to their rows: one line an object that has behaviour of its own.
#include "play/art.hpp"
#include "play/controller.hpp"
#include "play/corpses.hpp"
#include "play/failure_dialog.hpp"
#include "play/gamepad_poller.hpp"
#include "play/pause_art.hpp"
#include "play/pause_bar.hpp"
#include "play/pause_menu.hpp"
#include "play/player.hpp"
#include "play/player_pre.hpp"
#include "play/powerup_forms.hpp"
#include "play/projectiles.hpp"
#include "play/sombrero_player.hpp"
#include "play/tip_dialog.hpp"
#include "play/win8_tiles.hpp"
#include "results/btn_menu.hpp"
#include "state/registration.hpp"

// Each row ties a C++ class to an object id and to that id's name as text, and all three must
// speak of the same object. The shared bases PowerupForm and ReturningProjectile have no row,
// since they carry no object id; their events reach the game through the classes derived from
// them.
void registerPlayObjects(eng::Registry& registry) {
    registerPlayArt();
    registerTipDialogArt();
    registerPauseArt();
    registerFormsArt();
    // Painters are filed under sprite names, not objects, so a new picture needs its entry in one
    // of these functions and not in the rows below.
    registerSombreroArt();
    eng::bindObject<ObjPlayer>(registry, objPlayer, "objPlayer");
    eng::bindObject<ObjController>(registry, objController, "objController");
    eng::bindObject<ObjDiagFail>(registry, objDiagFail, "objDiagFail");
    eng::bindObject<ObjDiagInfo>(registry, objDiagInfo, "objDiagInfo");
    eng::bindObject<ObjGamepad1>(registry, objGamepad1, "objGamepad1");
    // The forms must be bound to classes derived from ObjPlayer. The tip dialog finds players by
    // object id but then casts them to ObjPlayer, and skips an instance of any other class: its
    // jump flags would stay as they were behind an open tip.
    eng::bindObject<ObjPlayerPowerup1>(registry, objPlayerPowerup1, "objPlayerPowerup1");
    eng::bindObject<ObjPlayerPowerupCrouch>(registry, objPlayerPowerupCrouch, "objPlayerPowerupCrouch");
    eng::bindObject<ObjPlayerPowerupHammer>(registry, objPlayerPowerupHammer, "objPlayerPowerupHammer");
    eng::bindObject<ObjPlayerDead>(registry, objPlayerDead, "objPlayerDead");
    eng::bindObject<ObjPlayerDeadLE_1>(registry, objPlayerDeadLE_1, "objPlayerDeadLE_1");
    eng::bindObject<ObjPlayerDeadLE_2>(registry, objPlayerDeadLE_2, "objPlayerDeadLE_2");
    eng::bindObject<ObjPlayerDeadLE_3>(registry, objPlayerDeadLE_3, "objPlayerDeadLE_3");
    eng::bindObject<ObjPlayerPowerDown>(registry, objPlayerPowerDown, "objPlayerPowerDown");
    eng::bindObject<ObjPlayerPowerup>(registry, objPlayerPowerup, "objPlayerPowerup");
    eng::bindObject<ObjPlayerBullet1>(registry, objPlayerBullet1, "objPlayerBullet1");
    eng::bindObject<ObjPlayerHammer1>(registry, objPlayerHammer1, "objPlayerHammer1");
    eng::bindObject<ObjPlayerPre>(registry, objPlayerPre, "objPlayerPre");
    // Needs its own class here, because the empty events declared in it are what keeps the plain
    // hero's click jump and several of his alarms away from him.
    eng::bindObject<ObjPlayerPowerupSombrero>(registry, objPlayerPowerupSombrero, "objPlayerPowerupSombrero");
    eng::bindObject<ObjBtnPause>(registry, objBtnPause, "objBtnPause");
    eng::bindObject<ObjHeadlinePause>(registry, objHeadlinePause, "objHeadlinePause");
    eng::bindObject<ObjBtnMenuCorner>(registry, objBtnMenuCorner, "objBtnMenuCorner");
    // The pause bar's buttons belong to the menus and the result screens; the pause bar is their first user.
    eng::bindObject<ObjBtnMenu>(registry, objBtnMenu, "objBtnMenu");
    eng::bindObject<ObjBtnMute>(registry, objBtnMute, "objBtnMute");
    eng::bindObject<ObjWin8Tiles>(registry, objWin8Tiles, "objWin8Tiles");
    eng::bindObject<ObjOptionsAniController>(registry, objOptionsAniController, "objOptionsAniController");
}
