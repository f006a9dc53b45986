/*
 * Plays one boss through three objects driven by alarms, the picture's animation and the hero's
 * touch. In reverse play a stomp sets the lying ObjBoss2 stirring and its bar filling; its
 * animation carries it to standing, where it replaces itself with ObjBoss2Dummy, which speaks.
 * ObjBoss2DummyPre goes the other way: speech, stomp, drain, fade. Bar and animation run on
 * separate clocks, and only the prologue's fade waits for the bar to be empty.
 */
#include "content/boss_world1.hpp"

#include "platform/engine/real.hpp"
#include "play/player.hpp"
#include "play/player_pre.hpp"
#include "play/tip_dialog.hpp"
#include "state/registration.hpp"

const char* const boss2::kSpeech =
    "MR. DEATHBUNNY:##come to get the princess, have you?##just give up right now.#YOU WILL NOT GET TO HER!##";

namespace {

template <class F> void forEachPlayer(eng::World& w, F&& fn) {
    w.forEach(objPlayer, [&](eng::Instance& i) {
        if (auto* p = dynamic_cast<ObjPlayer*>(&i)) fn(*p);
    });
}

// The hero stands where he is, his walk stopped.
void freezePlayers(eng::World& w) {
    forEachPlayer(w, [](ObjPlayer& p) {
        p.canMove = 0;
        p.image_speed = 0;
    });
}

} // namespace

// ---------------------------------------------------------------- what the three share

void DeathBunny::playSound(int sound) const {
    if (global.soundsOn == 1) world().sound.play(sound);
}

void DeathBunny::speak() { showDiagInfo(*this, sprDiagInfoBox, boss2::kSpeech, sprPortraitDeathBunny); }

// y grows downward, so a positive vspeed is a fall. The box depends on the current mask, so test
// this before changing mask_index.
bool DeathBunny::isStomp(const eng::Instance& hero) const { return hero.vspeed > 0 && hero.y < bbox_top(); }

void DeathBunny::bounce(eng::Instance& hero) const {
    if (auto* p = dynamic_cast<ObjPlayer*>(&hero)) p->vspeed = -p->myjump / 2;
}

// ---------------------------------------------------------------- the reverse fight

void ObjBoss2::create() {
    eng::World& w = world();
    if (w.sound.isPlaying(global.musictrackMainTheme)) w.sound.stop(global.musictrackMainTheme);
    sprite_index = sprBoss2Dead;
    image_index = 0;
    image_speed = 0;
    myhp = 0;
    hpAlpha = 0;
    canCollide = 1;
    alarm[11] = boss2::kBarShows;
    alarm[0] = boss2::kOpeningNoJump;
}

void ObjBoss2::alarm0() {
    // The 0 is also the mark by which alarm11 finds the heroes it still has to throw up.
    forEachPlayer(world(), [](ObjPlayer& p) { p.canJump = 0; });
}

void ObjBoss2::alarm7() { canCollide = 1; }

void ObjBoss2::alarm9() {
    // A second stomp while he still lies can start this alarm again; the check keeps a full bar
    // from growing past 600. From empty it takes 600 / 25 = 24 steps, so the bar is full 48 frames
    // after the stomp.
    if (!eng::realLt(myhp, bossbar::kFull)) return;
    myhp += boss2::kFillStep;
    if (eng::realLt(myhp, bossbar::kFull)) alarm[9] = boss2::kFillEvery;
}

void ObjBoss2::alarm11() {
    if (fadeInStep()) alarm[11] = bossbar::kFadeEvery;
    // The hero was kept on the ground since frame 5: the first step of the bar throws him up once, and from
    // then on he may jump.
    eng::World& w = world();
    forEachPlayer(w, [&](ObjPlayer& p) {
        if (p.canJump != 0) return;
        p.vspeed = -p.myjump;
        p.canJump = 1;
        playSound(sndPlayerJump2);
    });
}

void ObjBoss2::step() {
    const bool lyingOrRising = sprite_index == sprBoss2Dead || sprite_index == sprBoss2GetUp;
    // -1 stands for the picture's own shape; once he stands, the fixed mask takes over.
    mask_index = lyingOrRising ? -1 : static_cast<int>(sprBoss2Mask);
    // Comes after the mask choice so that it overrides it. As animationEnd acts only on the lying
    // and getting-up pictures, the idle one also halts the revival before the dummy is created.
    if (global.fail == 1) {
        speed = 0;
        sprite_index = sprBoss2Idle;
        mask_index = sprBoss2Mask;
    }
}

void ObjBoss2::touchPlayer(eng::Instance& hero) {
    if (canCollide == 0 || global.fail == 1) return;
    eng::World& w = world();
    if (isStomp(hero)) {
        w.destroyAll(objBlockReversePlayer);
        bounce(hero);
        // Only a stomp on the lying boss starts the animation and the fill; one while he gets up
        // just bounces the hero and plays the sound.
        if (sprite_index == sprBoss2Dead) {
            image_speed = boss2::kReviveAnimation;
            alarm[9] = boss2::kFillEvery;
        }
        playSound(sndEnemyRevive1);
    } else if (sprite_index != sprBoss2Dead) {
        // Getting up, he strikes out at whatever touches him.
        auto* p = dynamic_cast<ObjPlayer*>(&hero);
        if (p && p->canBeHurt == 1) scrPlayerDamage(*this, hero);
    }
    // Reached by a harmless touch too: brushing the lying boss from the side also costs the 90
    // frames in which a stomp does not count.
    canCollide = 0;
    alarm[7] = boss2::kCooldown;
}

void ObjBoss2::animationEnd() {
    eng::World& w = world();
    // The picture stands still until the stomp gives it a speed, so the end of this animation
    // means the revival is under way.
    if (sprite_index == sprBoss2Dead) {
        sprite_index = sprBoss2GetUp;
        image_index = 0;
        image_speed = boss2::kGetUpAnimation;
        return;
    }
    if (sprite_index != sprBoss2GetUp) return;
    sprite_index = sprBoss2Idle;
    mask_index = sprBoss2Mask;
    if (global.musicOn == 1 && w.sound.isPlaying(global.musictrackBoss1)) w.sound.stop(global.musictrackBoss1);
    // The place is noted before this instance is destroyed, so that the dummy appears exactly
    // where he stood.
    const double atX = x, atY = y;
    instanceDestroy();
    w.instanceCreate(atX, atY, objBoss2Dummy);
}

void ObjBoss2::draw() {
    drawBar();
    // Alpha is fixed at 1: hpAlpha fades the bar, not the boss.
    world().draw.spriteExt(sprite_index, image_index, x, y, image_xscale, image_yscale, image_angle, image_blend, 1);
}

// ---------------------------------------------------------------- the revived boss

void ObjBoss2Dummy::create() {
    eng::World& w = world();
    image_speed = boss2::kStandAnimation;
    alarm[0] = boss2::kRevivedSpeech;
    freezePlayers(w);
    global.hpCurrent = global.hpMax;
    if (global.musicOn == 1) {
        // The list holds musictrackBoss1 as well, so a copy already running is stopped before the
        // track starts afresh below.
        for (int track : {global.musictrackHappyEnding, global.musictrackCredits, global.musictrackBoss1,
                          global.musictrackBoss2, global.musictrackBoss3, global.musictrackWorld1,
                          global.musictrackWorld3, global.musictrackWorld5})
            w.sound.stop(track);
        w.sound.play(global.musictrackBoss1);
    }
    // Whole and fully shown from its first frame, as the filled bar of the reverse fight leaves
    // off.
    myhp = bossbar::kFull;
    hpAlpha = 1;
}

void ObjBoss2Dummy::alarm0() { speak(); }

void ObjBoss2Dummy::alarm2() {
    if (fadeInStep()) alarm[2] = bossbar::kFadeEvery;
}

void ObjBoss2Dummy::alarm3() {
    if (fadeOutStep()) alarm[3] = bossbar::kFadeEvery;
}

void ObjBoss2Dummy::draw() {
    drawBar();
    world().draw.self(*this);
}

// ---------------------------------------------------------------- the prologue

void ObjBoss2DummyPre::create() {
    eng::World& w = world();
    global.playerPreCanJump = 0;
    image_speed = boss2::kStandAnimation;
    alarm[0] = boss2::kPrologueSpeech;
    forEachPlayer(w, [](ObjPlayer& p) {
        // The hero may still walk up to the boss; alarm0 stops him when the speech begins.
        p.canMove = 1;
        p.image_speed = 0;
    });
    global.hpCurrent = global.hpMax;
    hpAlpha = 0;
    w.sound.stopAll();
    myhp = bossbar::kFull;
}

void ObjBoss2DummyPre::alarm0() {
    eng::World& w = world();
    // Checked before the freeze: speak() does nothing while a dialog is open, and the hero would
    // be stopped for a speech that does not come.
    if (w.exists(objDiagInfo)) return;
    freezePlayers(w);
    speak();
}

void ObjBoss2DummyPre::alarm1() {
    // The first step comes 5 frames after the stomp and the 24th, which empties the bar, at frame
    // 51; the next call finds it empty and lets the alarm lapse.
    if (!eng::realGt(myhp, 0)) return;
    myhp -= boss2::kFillStep;
    alarm[1] = boss2::kFillEvery;
}

void ObjBoss2DummyPre::alarm2() {
    if (fadeInStep()) alarm[2] = bossbar::kFadeEvery;
}

void ObjBoss2DummyPre::alarm3() {
    // He lies dead before the bar has drained: the bar goes only once it is empty.
    if (!eng::realGt(myhp, 0)) fadeOutStep();
    // Re-armed whatever the fade step returns, since the alarm must keep asking until the drain is
    // done. Once the bar is gone, further steps leave it at 0.
    alarm[3] = bossbar::kFadeEvery;
}

void ObjBoss2DummyPre::step() {
    eng::World& w = world();
    if (sprite_index == sprBoss2GetUp) {
        // The stomp leaves the picture still at frame 4; this sets it running backwards. At 0.15 a
        // frame it takes 19 frames to fall from 4 to 1.15, the first value below 1.25.
        if (eng::realGe(image_index, boss2::kDyingFrom)) image_speed = boss2::kDyingAnimation;
        if (eng::realLt(image_index, boss2::kLyingBelow)) {
            sprite_index = sprBoss2Dead;
            image_index = 0;
            image_speed = 0;
        }
    }
    if (sprite_index != sprBoss2Dead) return;
    // He lies as the reverse fight finds him: the way out is open and the fight's music is over.
    w.destroyAll(objBlockReversePlayer);
    w.sound.stop(global.musictrackBoss1);
    w.sound.stop(global.musictrackHappyEnding);
    // This part runs in every step while he lies. Without the check the alarm would be set back to
    // 2 each time and never run out.
    if (alarm[3] <= 0) alarm[3] = bossbar::kFadeEvery;
}

void ObjBoss2DummyPre::touchPlayer(eng::Instance& hero) {
    // The empty mask doubles as the mark that he has been stomped, so the death cannot start
    // twice. A touch that is no stomp does nothing here.
    if (mask_index == sprNothing || !isStomp(hero)) return;
    mask_index = sprNothing;
    bounce(hero);
    alarm[1] = boss2::kDrainDelay;
    sprite_index = sprBoss2GetUp;
    image_index = boss2::kDyingFrom;
    image_speed = 0;
    if (auto* forward = world().first<ObjPlayerPre>()) forward->mydir = 1;
    playSound(sndEnemyDie1);
}

void ObjBoss2DummyPre::draw() {
    drawBar();
    world().draw.self(*this);
}

// ---------------------------------------------------------------- registration

void registerBossWorld1Objects(eng::Registry& registry) {
    // Pictures and behaviour are registered together, so a single call sets up all three objects.
    registerBossWorld1Art();
    eng::bindObject<ObjBoss2>(registry, objBoss2, "objBoss2");
    eng::bindObject<ObjBoss2Dummy>(registry, objBoss2Dummy, "objBoss2Dummy");
    eng::bindObject<ObjBoss2DummyPre>(registry, objBoss2DummyPre, "objBoss2DummyPre");
}
