/*
 * Polls the gamepad once a step and turns it into the input the game already handles: clicks, left
 * presses and key requests. An open screen gets the face buttons first and ends the step.
 * Otherwise the player's requests are written to global.playerKeyvalue, a face button clicks what
 * lies under the pointer, and only then does the pointer move.
 */
#include "play/gamepad_poller.hpp"

#include <limits>

#include "editor/cursor.hpp"
#include "play/award_context.hpp"
#include "state/intro_skip.hpp"
#include "state/save_file.hpp"
#include "state/save_notice.hpp"

namespace {

constexpr double kStickDeadZone = 0.25;

// Runs another instance's event as if its input had come.
void runEvent(eng::Instance& target, eng::Event event) {
    if (!target.findable() || !target.type().behaviour) return;
    if (eng::EventFn fn = target.type().behaviour->events[static_cast<int>(event)]) fn(target);
}

bool anyFacePressed(const eng::Input& in, int slot) {
    for (int button : kFaceButtons)
        if (in.gamepadPressed(slot, button)) return true;
    return false;
}

} // namespace

void ObjGamepad1::create() {
    eng::World& w = world();
    // On these systems the gamepad setting is switched off and saved, and the poller removes
    // itself.
    if (w.system.kind == eng::SystemKind::IOS || w.system.kind == eng::SystemKind::Android) {
        global.gamepadAuto = 0;
        tellSaveProblem(game(), saveWriteReal(w.dataFolder, "SETTINGS", "GAMEPADAUTO", 0));
        instanceDestroy();
        return;
    }
    cursorSpeed = 15;
}

void ObjGamepad1::step() {
    eng::World& w = world();
    if (w.count(objGamepad1) > 1) {
        instanceDestroy();
        return;
    }
    if (w.room() == rooKV_Intro || w.room() == rooQJ_Intro) scrGamePadSkipIntro(*this);
    if (!w.input.gamepadConnected(global.gamepadID)) return;
    // A press that a screen took must go no further, or it would also jump or click in the level
    // below.
    if (confirmScreen()) return;
    requestsForPlayer();
    if (anyFacePressed(w.input, global.gamepadID)) clickUnderPointer();
    movePointer();
    if (w.input.gamepadPressed(global.gamepadID, global.gpPause)) {
        if (eng::Instance* pause = w.first(objBtnPause)) pause->alarm[0] = 3;
    }
}

// The first screen on show takes a face button as a left press anywhere, for each of its instances once.
bool ObjGamepad1::confirmScreen() {
    eng::World& w = world();
    int screen = -1;
    // A comic takes the press only while its end button is absent; otherwise the screens below are
    // tried in order, and the first that exists gets it.
    if (const int comic = objectNamed(*this, "objComic"); w.exists(comic) && !w.exists(objectNamed(*this, "objBtnEndComic"))) {
        screen = comic;
    } else {
        for (int candidate : {static_cast<int>(objDiagInfo), static_cast<int>(objDiagFail),
                              objectNamed(*this, "objScreenNewWorld"), objectNamed(*this, "objScreenHelp"),
                              objectNamed(*this, "objScreenBonusInfo1")}) {
            if (w.exists(candidate)) {
                screen = candidate;
                break;
            }
        }
    }
    if (screen < 0 || !anyFacePressed(w.input, global.gamepadID)) return false;
    w.forEach(screen, [](eng::Instance& i) { runEvent(i, eng::Event::GlobalLeftPressed); });
    return true;
}

void ObjGamepad1::requestsForPlayer() {
    eng::World& w = world();
    const eng::Input& in = w.input;
    const int pad = global.gamepadID;
    const bool jumpPressed = in.gamepadPressed(pad, global.gpJump);
    const bool rollForm = w.exists(objPlayerPowerupCrouch);
    if (jumpPressed && w.exists(objPlayer) && !w.exists(objBtnRetry)) global.playerKeyvalue = global.keyJump;
    if (in.gamepadPressed(pad, global.gpShoot1) && w.exists(objPlayer) && !rollForm)
        global.playerKeyvalue = global.keyShoot;
    // The roll form asks again on each step the button is held, the other forms once a press.
    // playerKeyvalue holds one request: with both buttons pressed together, shoot overwrites jump,
    // but in the roll form jump wins.
    if (in.gamepadHeld(pad, global.gpShoot1) && !jumpPressed && rollForm) global.playerKeyvalue = global.keyShoot;
}

// The click goes to what is drawn on top under the pointer, preferring what takes a click (a button over a
// panel behind it).
void ObjGamepad1::clickUnderPointer() {
    eng::World& w = world();
    auto* pointer = w.first<ObjCursor>();
    if (!pointer) return;
    eng::Instance* best = nullptr;
    bool bestClickable = false;
    double bestDepth = std::numeric_limits<double>::infinity();
    for (eng::Instance* i : w.instancesOf(eng::kAllObjects)) {
        if (i == pointer || !i->findable() || !i->bbox().contains(pointer->x, pointer->y)) continue;
        const auto& behaviour = i->type().behaviour;
        const bool clickable = behaviour && behaviour->events[static_cast<int>(eng::Event::LeftPressed)];
        // Being clickable counts before depth. A button at depth -5 beats a plain panel at -10,
        // whichever is met first; between two of a kind the lower depth wins, and a tie keeps the
        // earlier one.
        if (best && (bestClickable && !clickable)) continue;
        if (best && bestClickable == clickable && i->depth >= bestDepth) continue;
        best = i;
        bestClickable = clickable;
        bestDepth = i->depth;
    }
    // Set before the event runs, so a handler can already read it. The event waits until the scan
    // is over, so a handler that creates or destroys instances cannot disturb the loop.
    pointer->collision_id = best ? best->id : -100;
    if (best) runEvent(*best, eng::Event::LeftPressed);
}

void ObjGamepad1::movePointer() {
    eng::World& w = world();
    eng::Instance* pointer = w.first(objCursor);
    if (!pointer) return;
    const eng::Input& in = w.input;
    const int pad = global.gamepadID;
    double dx = 0, dy = 0;
    if (in.gamepadHeld(pad, eng::gp::PadUp)) dy -= cursorSpeed;
    if (in.gamepadHeld(pad, eng::gp::PadDown)) dy += cursorSpeed;
    if (in.gamepadHeld(pad, eng::gp::PadLeft)) dx -= cursorSpeed;
    if (in.gamepadHeld(pad, eng::gp::PadRight)) dx += cursorSpeed;
    // Past the dead zone the speed is fixed: 0.3 and 1.0 both add 15. The sources add up, so the
    // pad and both sticks held right move the pointer 45 a step, and opposite directions cancel.
    auto stick = [&](int axis, double& d) {
        const double value = in.gamepadAxisValue(pad, axis);
        if (value > kStickDeadZone) d += cursorSpeed;
        if (value < -kStickDeadZone) d -= cursorSpeed;
    };
    stick(eng::gp::AxisLH, dx);
    stick(eng::gp::AxisLV, dy);
    stick(eng::gp::AxisRH, dx);
    stick(eng::gp::AxisRV, dy);
    pointer->x = pointer->x + dx;
    pointer->y = pointer->y + dy;
}
