/*
 * Shows one tip at a time and holds the game paused while it is open. showDiagInfo() creates the
 * dialog in the middle of the view and then fills it; the caller may add the speeds of what it
 * stopped. The key, mouse, touch and gamepad events each apply their own conditions and all end in
 * close(), which lifts the pause and removes the dialog. destroy() then runs the steps of the
 * current room, which restart the things that waited for the tip.
 */
#include "play/tip_dialog.hpp"

#include "play/award_context.hpp"
#include "play/level_exits.hpp"
#include "play/player.hpp"

namespace {

constexpr int kKeyZ = 'Z';

// Every player object: the plain player, his forms and the forward player.
template <class F> void forEachPlayer(eng::World& w, F&& fn) {
    w.forEach(objPlayer, [&](eng::Instance& i) {
        if (auto* p = dynamic_cast<ObjPlayer*>(&i)) fn(*p);
    });
}

// Gives the gnomes of `object` the speed and animation speed the dialog was handed.
void giveBackGnomeSpeed(eng::World& w, int object, const ObjDiagInfo& dialog) {
    // Both values must have been handed over, else the gnomes are left alone. A handed speed of 0
    // still counts as given.
    if (!dialog.enemyspeed || !dialog.enemyimgspeed) return;
    w.forEach(object, [&](eng::Instance& gnome) {
        gnome.hspeed = *dialog.enemyspeed;
        gnome.image_speed = *dialog.enemyimgspeed;
    });
}

// Sets the upward speed without asking whether the player stands on ground.
void jump(eng::Instance& i) {
    if (auto* p = dynamic_cast<ObjPlayer*>(&i)) p->vspeed = -p->myjump;
}

// The princess's line count, when she is in the room.
const CountsDialogue* princess(const GameObject& self) {
    eng::Instance* i = self.world().first(objectNamed(self, "objZevorodu"));
    return i ? dynamic_cast<const CountsDialogue*>(i) : nullptr;
}

} // namespace

// Returns null while another tip is open, so callers must check before they hand over speeds. The
// fields are filled after the creation because create() empties the message and resets the
// portrait.
ObjDiagInfo* showDiagInfo(GameObject& caller, int picture, const std::string& message, int portrait) {
    eng::World& w = caller.world();
    if (w.exists(objDiagInfo)) return nullptr;
    const eng::ViewInfo& v = w.views[0];
    auto* dialog = w.create<ObjDiagInfo>(v.xview + v.wview / 2, v.yview + v.hview / 2);
    if (!dialog) return nullptr;
    dialog->mySpr = picture;
    dialog->mymessage = message;
    dialog->myBossPortrait = portrait;
    return dialog;
}

void ObjDiagInfo::create() {
    eng::World& w = world();
    if (w.system.isDesktop() && !w.exists(objCursor)) w.instanceCreate(w.mouseX(), w.mouseY(), objCursor);
    sprite_index = sprTipGrow;
    image_speed = global.guiAnimateSpeed;
    depth = -1500;
    global.paused = 1;
    mymessage.clear();
    myBossPortrait = sprNothing;
    if (global.soundsOn == 1) w.sound.play(sndMenuSelect1);
    if (global.virtualKeys == 1) w.input.deleteVirtualKey(global.vKeyShoot);
    forEachPlayer(w, [](ObjPlayer& p) {
        p.canClickJump = 0;
        p.canJump = 0;
    });
    // The click jump is barred a second time after 8 frames, in case it was allowed again
    // meanwhile.
    alarm[0] = 8;
    canPressAway = 0;
    // Presses in the first 20 frames do not close the tip, so one made during play does not
    // dismiss it unread. The Up key in keyPressed() is the exception.
    alarm[1] = 20;
    zIndex = 0;
    alarm[2] = 30;
}

void ObjDiagInfo::alarm0() {
    forEachPlayer(world(), [](ObjPlayer& p) { p.canClickJump = 0; });
}

void ObjDiagInfo::alarm1() { canPressAway = 1; }

// Alarms 2 and 3 start each other, so zIndex changes between 0 and 1 every 30 frames; it is the
// frame of the blinking key hint.
void ObjDiagInfo::alarm2() {
    zIndex = 1;
    alarm[3] = 30;
}

void ObjDiagInfo::alarm3() {
    zIndex = 0;
    alarm[2] = 30;
}

bool ObjDiagInfo::isTutorialRoom() const { return world().room() == rooW1_Level8; }

// Up closes at once in both rooms named here, without waiting for canPressAway. Z waits for it and
// does nothing in the tutorial room.
void ObjDiagInfo::keyPressed(int key) {
    if (!alive()) return;
    const int room = world().room();
    if (key == eng::key::Up && (room == rooW1_Level8 || room == rooW1_Level8Real)) {
        close();
        return;
    }
    if (key == kKeyZ && !isTutorialRoom() && canPressAway == 1) close();
}

void ObjDiagInfo::globalLeftPressed() {
    if (!alive() || canPressAway != 1) return;
    // On a desktop only the jump inputs close the gnome tips of the tutorial room; a tap closes them anywhere.
    if (world().system.isDesktop() && isTutorialRoom()) return;
    close();
}

void ObjDiagInfo::globalRightPressed() {
    if (!alive() || canPressAway != 1) return;
    if (world().system.isDesktop() && !isTutorialRoom()) close();
}

void ObjDiagInfo::step() {
    eng::World& w = world();
    if (!isTutorialRoom() || canPressAway != 1 || !w.exists(objGamepad1)) return;
    if (w.input.gamepadPressed(0, global.gpJump)) close();
}

void ObjDiagInfo::animationEnd() {
    // The growing picture plays once and then gives way to the tip itself. The text and the
    // control line depend on this change.
    if (sprite_index == sprTipGrow) {
        sprite_index = mySpr;
        image_index = 0;
    }
}

// The alive test lets only the first of several closing inputs in a frame through. The pause must
// end before the removal, as the room's steps run from destroy().
void ObjDiagInfo::close() {
    if (!alive()) return;
    eng::World& w = world();
    global.paused = 0;
    forEachPlayer(w, [](ObjPlayer& p) {
        p.canMove = 1;
        p.mydir = 1;
        p.image_speed = 0.25;
    });
    // The closing press is used up: no other instance acts on it (the close steps make the jumps they need).
    w.input.clear();
    instanceDestroy();
}

void ObjDiagInfo::destroy() {
    // These steps hang on the removal, not on close(), so they also run when something else
    // destroys the dialog.
    closeStepsOfRoom();
    eng::World& w = world();
    if (w.system.isDesktop()) w.destroyAll(objCursor);
    if (global.virtualKeys == 1) {
        if (eng::Instance* controller = w.first(objController)) controller->alarm[8] = 8;
    }
    w.forEach(objPlayer, [](eng::Instance& p) { p.alarm[7] = 5; });
}

void ObjDiagInfo::closeStepsOfRoom() {
    eng::World& w = world();
    const int room = w.room();
    if (room == rooW1_Level6) {
        if (eng::Instance* fireball = w.first(objPlayerBullet1)) {
            if (myhspeed) fireball->speed = *myhspeed;
            // The fireball's step() sets its speed again but not its animation speed, so this line
            // is what starts the animation again.
            if (myimgspeed) fireball->image_speed = *myimgspeed;
            giveBackGnomeSpeed(w, objJabbaBasicBurned, *this);
        }
    }
    if (room == rooW1_Level1_10) {
        giveBackGnomeSpeed(w, objJabbaBasic, *this);
        giveBackGnomeSpeed(w, objJabbaBasicPre, *this);
    }
    if (room == rooW1_Level8) {
        giveBackGnomeSpeed(w, objJabbaBasicPre, *this);
        giveBackGnomeSpeed(w, objJabbaBasic, *this);
        // The forward player is a player too: one pass makes both jump.
        w.forEach(objPlayer, jump);
        if (global.soundsOn == 1) w.sound.play(sndPlayerJump100);
    }
    if (room == rooW1_Level8Real) {
        // Here only the first player found jumps, unlike in the tutorial room above.
        if (eng::Instance* player = w.first(objPlayer)) jump(*player);
        if (global.soundsOn == 1) w.sound.play(sndPlayerJump100);
    }
    if (room == rooW1_BossPre) {
        // Nothing is touched when the boss track already plays, so it does not start over;
        // otherwise the other tracks are silenced first.
        if (global.musicOn == 1 && !w.sound.isPlaying(global.musictrackBoss1)) {
            for (int track : {global.musictrackHappyEnding, global.musictrackCredits, global.musictrackBoss1,
                              global.musictrackBoss2, global.musictrackBoss3, global.musictrackWorld1,
                              global.musictrackWorld3, global.musictrackWorld5})
                w.sound.stop(track);
            w.sound.loop(global.musictrackBoss1);
        }
        if (eng::Instance* boss = w.first(objectNamed(*this, "objBoss2DummyPre"))) boss->alarm[2] = 3;
        if (eng::Instance* forward = w.first(objPlayerPre)) jump(*forward);
        global.playerPreCanJump = 1;
    } else {
        // This branch belongs to every room but the prologue's boss room: closing any tip there
        // removes all objBlockReversePlayer instances.
        w.destroyAll(objBlockReversePlayer);
        if (eng::Instance* boss = w.first(objectNamed(*this, "objBoss2Dummy"))) {
            boss->alarm[2] = 3;
            boss->alarm[3] = 15;
        }
    }
    if (room == rooW2_Boss) {
        if (eng::Instance* boss = w.first(objectNamed(*this, "objBoss1Dummy"))) boss->alarm[9] = 3;
    }
    if (room == rooW3_Boss) {
        if (eng::Instance* boss = w.first(objectNamed(*this, "objBoss3Dummy"))) boss->alarm[1] = 10;
    }
    if (room == rooRescueZevoroduPre) {
        const CountsDialogue* her = princess(*this);
        auto* forward = w.first<GameObject>(objPlayerPre);
        // The congratulation was the last line: the prologue goes on to the credits.
        if (her && her->dialogue < 1 && forward) scrNewRoom(*forward);
    }
}

// ---- drawing ----------------------------------------------------------------------------------------------------

void ObjDiagInfo::draw() {
    eng::Draw& d = world().draw;
    d.self(*this);
    // The text waits until the dialog has finished growing.
    if (!mymessage.empty() && sprite_index != sprTipGrow) drawTextAndPortrait();
    if (sprite_index == sprTipFireball || sprite_index == sprTipRoll || sprite_index == sprTipHammer)
        d.sprite(global.tipOverlaySprite, 0, x - 56, y + 112);
    if (sprite_index == sprTipRevive) d.sprite(sprTipTextRevive, 0, x, y + 160);
    drawControlLine();
}

void ObjDiagInfo::drawTextAndPortrait() {
    eng::World& w = world();
    eng::Draw& d = w.draw;
    double textX = x - 48;
    bool portrait = true;
    if (w.room() == rooRescueZevoroduPre) {
        const CountsDialogue* her = princess(*this);
        const bool laterLine = her && her->dialogue >= 1;
        portrait = laterLine;
        textX = laterLine ? x - 40 : x - 130;
    } else if (w.exists(objectNamed(*this, "objZevorodu"))) {
        portrait = false;
        // Without a portrait the text takes its place: for a dialog at x 400 it starts at 270
        // instead of 352.
        textX = x - 130;
    }
    if (portrait) d.sprite(myBossPortrait, 0, x - 130, y - 30);
    // Font and colour are shared drawing state, so they are put back for whatever draws next.
    const int font = d.font(), colour = d.color();
    d.setFont(fntDefault);
    d.setColor(global.guiTextColor);
    d.textExt(textX, y - 96, mymessage, 24, 280);
    d.setFont(font);
    d.setColor(colour);
    if (w.system.isDesktop()) {
        const int hint = w.input.gamepadConnected(global.gamepadID) ? sprSmallTrigger1 : sprSmallZ;
        d.sprite(hint, zIndex, x - 206, y + 62);
    }
}

void ObjDiagInfo::drawControlLine() {
    struct ControlLine {
        int tip, keyboard, gamepad, touch;
    };
    // The gnome tip of forward play teaches the jump.
    static constexpr ControlLine kLines[] = {
        {sprTipFireball, sprTipTextFireballZ, sprTipTextFireballGamepad1, sprTipTextFireballTouch},
        {sprTipHammer, sprTipTextHammerZ, sprTipTextHammerGamepad1, sprTipTextHammerTouch},
        {sprTipRoll, sprTipTextRollZ, sprTipTextRollGamepad1, sprTipTextRollTouch},
        {sprTipGnomePre, sprTipTextJumpZ, sprTipTextJumpGamepad1, sprTipTextJumpTouch},
    };
    eng::World& w = world();
    for (const ControlLine& line : kLines) {
        // The line is chosen by the picture now shown, so a growing dialog and tips not in the
        // table draw none.
        if (sprite_index != line.tip) continue;
        if (!w.system.isDesktop())
            w.draw.sprite(line.touch, 0, x, y + 160);
        else if (w.input.gamepadConnected(global.gamepadID))
            w.draw.sprite(line.gamepad, 0, x, y + 155);
        else
            w.draw.sprite(line.keyboard, 0, x, y + 160);
    }
}
