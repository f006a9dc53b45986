// The world-1 boss, frame by frame. In the built rooms the reverse boss lies with his feet at (1000, 600): lying,
// his box is x 890..1110, y 530..600 (a stomp comes from above 530); getting up it is x 930..1070, y 440..600.
// The prologue boss stands at (1000, 600), his box x 950..1050 from y 450. The hero is a 32 x 32 box, y its top.
#include <algorithm>
#include <string>

#include "content/boss_world1.hpp"
#include "platform/engine/real.hpp"
#include "play/player_pre.hpp"
#include "play/tip_dialog.hpp"
#include "tests/content/content_fixture.hpp"

using contenttest::ContentRoom;

namespace {

// Parked far to the right of and above every box the boss takes, so the hero touches him only when
// a test moves him there.
constexpr const char* kHeroAway = "instance objPlayer 1300 300\n";
// Their presence doubles as a probe: they vanish when a stomp on the lying boss counts and stay
// when it is refused.
constexpr const char* kReversers = "instance objBlockReversePlayer 1500 300\ninstance objBlockReversePlayer 200 300\n";

// Its helpers fetch the boss, the revived boss and the dialog afresh on each call, because the
// fight replaces one instance by another. A pointer kept across the revival would no longer name a
// live boss, so test for null after the swap.
struct BossRoom : ContentRoom {
    // The start-up sets the sound switches; the test sets its own after it.
    void startFight(bool soundsOn = true, bool musicOn = true) {
        start(std::string("instance objBoss2 1000 600\n") + kReversers + kHeroAway, rooW1_Boss);
        global().soundsOn = soundsOn ? 1 : 0;
        global().musicOn = musicOn ? 1 : 0;
    }
    ObjBoss2* boss() { return world().first<ObjBoss2>(); }
    ObjBoss2Dummy* revived() { return world().first<ObjBoss2Dummy>(); }
    // Null while no dialog is open, which the tests use as the check for "not yet speaking".
    ObjDiagInfo* dialog() { return world().first<ObjDiagInfo>(); }
    // One frame falling onto the lying boss's chest, then away again; returns the hero's bounce.
    double stomp(double y = 510) {
        // With y 510 the hero's feet are at 542, 12 px into a box that starts at 530, and the
        // speed of 4 makes it a fall. Another posture needs its own y: 420 puts the feet at 452,
        // again 12 px below a top of 440.
        hold(984, y, 4);
        runFrames(1);
        // Read before the hero is moved away. A stomp that counts gives -6.5; one refused in the
        // cool-down leaves the value positive.
        const double bounce = hero()->vspeed;
        hold(1300, 300);
        return bounce;
    }
    // One frame walking into the boss's side.
    void bump() {
        // The hero's box is then x 915..947, y 560..592: inside the lying boss, but with its top
        // 30 px below his top edge, so it cannot pass for a stomp.
        hold(915, 560);
        runFrames(1);
        hold(1300, 300);
    }
    // Runs until he is getting up and the cool-down after the stomp is over.
    void runUntilRisingAndTouchable() {
        // Both conditions are needed: after a stomp at frame s he starts getting up at about s +
        // 75, but touches count again only at s + 90, and at s + 114 he is replaced. The loop
        // gives up silently after 200 frames, and it reads the boss unchecked, so call it only
        // while he exists.
        for (int i = 0; i < 200 && (boss()->sprite_index != sprBoss2GetUp || boss()->canCollide == 0); ++i)
            runFrames(1);
    }
    // Runs until the reverse boss has been replaced by the revived one.
    void runUntilRevived() {
        for (int i = 0; i < 400 && !revived(); ++i) runFrames(1);
        // A fatal assertion in a helper leaves only the helper; the calling test runs on, so
        // callers that go on to use the revived boss rely on the loop having found him.
        ASSERT_NE(revived(), nullptr);
    }
    bool failedWith(const char* code) { return reported(std::string("failure ") + code); }
};

// ---------------------------------------------------------------- the opening

struct ContentBossWorld1Opening : BossRoom, ::testing::WithParamInterface<std::pair<bool, bool>> {};

// The bar gains 0.2 every second frame: 0.2 at 90, 0.4 at 92, 0.6 at 94, 0.8 at 96 and 1 at 98.
// That is why frame 97 still shows 0.8.
TEST_P(ContentBossWorld1Opening, NoJumpFromFrame5ThenOneForcedJumpAt90AsTheBarFadesInTo98) {
    startFight(GetParam().first, GetParam().second);
    EXPECT_EQ(boss()->sprite_index, sprBoss2Dead);
    EXPECT_EQ(boss()->image_speed, 0);
    runToRoomFrame(4);
    EXPECT_EQ(hero()->canJump, 1);
    runToRoomFrame(5);
    EXPECT_EQ(hero()->canJump, 0);
    runToRoomFrame(89);
    EXPECT_EQ(boss()->hpAlpha, 0);
    EXPECT_EQ(hero()->canJump, 0);
    runToRoomFrame(90);
    EXPECT_NEAR(boss()->hpAlpha, 0.2, 1e-9);
    EXPECT_EQ(hero()->canJump, 1);
    EXPECT_LT(hero()->vspeed, -12) << "thrown up by a whole jump";
    // Compares two truth values, so with sounds off the jump must happen silently rather than not
    // at all.
    EXPECT_EQ(world().sound.isPlaying(sndPlayerJump2), global().soundsOn == 1);
    hold(1300, 300);
    runToRoomFrame(97);
    EXPECT_NEAR(boss()->hpAlpha, 0.8, 1e-9);
    runToRoomFrame(98);
    EXPECT_DOUBLE_EQ(boss()->hpAlpha, 1);
    EXPECT_EQ(boss()->myhp, 0) << "shown empty until the stomp";
    runToRoomFrame(120);
    // By now a repeated jump would show as a strongly negative speed, as it did at frame 90.
    EXPECT_GT(hero()->vspeed, -1) << "one forced jump only";
    EXPECT_DOUBLE_EQ(boss()->hpAlpha, 1);
}

// The pairs are (sounds, music); they show that the opening's timing does not hang on either
// switch.
INSTANTIATE_TEST_SUITE_P(SoundsAndMusic, ContentBossWorld1Opening,
                         ::testing::Values(std::pair{true, true}, std::pair{false, false}, std::pair{true, false}));

// ---------------------------------------------------------------- the touch rule

struct ContentBossWorld1Touch : BossRoom {};

// The fill adds 25 every second frame, so 600 takes 24 steps: 23 steps make 575 at s + 46 and the
// last lands at s + 48. The look at s + 60 proves that it stops there.
TEST_F(ContentBossWorld1Touch, AStompRemovesTheMarkersBouncesAndFillsTheBarIn48Frames) {
    startFight();
    runToRoomFrame(100);
    EXPECT_EQ(stomp(), -6.5);
    // The stomp's own frame has already run, so s names that frame and every later offset counts
    // from it.
    const long s = frame();
    EXPECT_FALSE(world().exists(objBlockReversePlayer));
    EXPECT_DOUBLE_EQ(boss()->image_speed, 0.08);
    EXPECT_TRUE(world().sound.isPlaying(sndEnemyRevive1));
    EXPECT_EQ(boss()->canCollide, 0);
    // A second stomp in the cool-down: no bounce, no sound, and the cool-down is not started again.
    runUntil(s + 30);
    // Emptied so that any entry found afterwards can only come from the refused stomp.
    world().sound.log.clear();
    EXPECT_GT(stomp(), 0);
    EXPECT_TRUE(world().sound.log.empty());
    runUntil(s + 46);
    EXPECT_EQ(boss()->myhp, 575);
    runUntil(s + 48);
    EXPECT_EQ(boss()->myhp, 600);
    runUntil(s + 60);
    EXPECT_EQ(boss()->myhp, 600);
    runUntil(s + 89);
    EXPECT_EQ(boss()->canCollide, 0);
    // The refused stomp fell in frame s + 31. Had it restarted the cool-down, touches would count
    // again only at s + 121, not here.
    runUntil(s + 90);
    EXPECT_EQ(boss()->canCollide, 1);
}

// The side touch uses up the same cool-down as a stomp, but starts neither the animation nor the
// fill: the image speed stays 0 and the markers remain until the stomp after b + 90.
TEST_F(ContentBossWorld1Touch, WalkingIntoTheLyingBossCostsNothingButBlocksAStompFor90Frames) {
    startFight();
    runToRoomFrame(100);
    bump();
    const long b = frame();
    EXPECT_EQ(global().hpCurrent, 3);
    EXPECT_EQ(boss()->canCollide, 0);
    runUntil(b + 50);
    EXPECT_GT(stomp(), 0) << "no bounce during the cool-down";
    EXPECT_EQ(boss()->image_speed, 0);
    EXPECT_TRUE(world().exists(objBlockReversePlayer));
    runUntil(b + 90);
    EXPECT_EQ(stomp(), -6.5);
    EXPECT_DOUBLE_EQ(boss()->image_speed, 0.08);
}

TEST_F(ContentBossWorld1Touch, GettingUpHeHurtsOnTouchAndALaterStompOnlyBounces) {
    startFight();
    runToRoomFrame(100);
    stomp();
    runUntilRisingAndTouchable();
    ASSERT_EQ(boss()->sprite_index, sprBoss2GetUp);
    // Taken before the stomp, so a restarted animation would show up as a smaller frame number.
    const double frameBefore = boss()->image_index;
    world().sound.log.clear();
    EXPECT_EQ(stomp(440 - 20), -6.5);
    EXPECT_EQ(boss()->sprite_index, sprBoss2GetUp);
    EXPECT_GT(boss()->image_index, frameBefore) << "the getting-up goes on";
    // Still the getting-up speed; the first stomp's 0.08 would mean that the revival had been
    // started again.
    EXPECT_DOUBLE_EQ(boss()->image_speed, 0.25);
    EXPECT_TRUE(world().sound.isPlaying(sndEnemyRevive1));
    EXPECT_EQ(global().hpCurrent, 3);
}

// Three hit points last for three hits, 90 frames apart: 3 to 2 at the first, 1 at + 90, 0 at +
// 180. The failure comes with the hit at + 270, when there is nothing left to take. Without the
// frozen animation he would be replaced long before that.
TEST_F(ContentBossWorld1Touch, TheFourthHitWhileHeGetsUpIsTheParadox01x01a01AndHeStandsIdle) {
    startFight();
    runToRoomFrame(100);
    stomp();
    runUntilRisingAndTouchable();
    // Held half up, as a slower getting-up would be, with the hero standing in him.
    boss()->image_speed = 0;
    hold(990, 560);
    // The hero has only been placed so far; the touch is worked out in the next frame, which is
    // the one to count from.
    const long first = frame() + 1;
    runUntil(first);
    EXPECT_EQ(global().hpCurrent, 2);
    EXPECT_EQ(hero()->canBeHurt, 0);
    runUntil(first + 89);
    EXPECT_EQ(global().hpCurrent, 2) << "90 frames of safety";
    runUntil(first + 90);
    EXPECT_EQ(global().hpCurrent, 1);
    runUntil(first + 180);
    EXPECT_EQ(global().hpCurrent, 0);
    EXPECT_TRUE(game.reports.empty()) << "at 0 hit points he still lives";
    runUntil(first + 270);
    EXPECT_TRUE(failedWith("01x01a01"));
    runFrames(2);
    EXPECT_EQ(boss()->sprite_index, sprBoss2Idle);
    // Counts the failure reports rather than looking for one, since the hero still stands in the
    // boss for two more frames and must not fail twice.
    EXPECT_EQ(std::count_if(game.reports.begin(), game.reports.end(),
                            [](const std::string& r) { return r.find("failure") != std::string::npos; }),
              1);
}

// ---------------------------------------------------------------- the revival and the speech

struct ContentBossWorld1Revived : BossRoom, ::testing::WithParamInterface<bool> {};

TEST_P(ContentBossWorld1Revived, StandingHeIsReplacedByTheSpeakerWhoFreezesTheHeroAndSpeaks15FramesLater) {
    const bool music = GetParam();
    startFight(music, music);
    runToRoomFrame(100);
    stomp();
    const long s = frame();
    // Lowered so that the refill to 3 at the revival can be seen.
    global().hpCurrent = 1;
    // The fill held a third of the way: the revived boss's bar is full all the same.
    runUntil(s + 16);
    // Alarm 9 drives the fill. Stopped after 8 steps of 25 it leaves 200, so the 600 checked later
    // cannot have been carried over from the old boss.
    boss()->alarm[9] = -1;
    EXPECT_EQ(boss()->myhp, 200);
    world().sound.log.clear();
    runUntilRevived();
    const long d = frame();
    // 6 / 0.08 is 75 frames and 10 / 0.25 is 40, which puts the replacement at s + 114. Changing
    // either image speed or frame count moves this sum.
    EXPECT_EQ(d - s, 75 + 40 - 1) << "6 frames of stirring at 0.08, then 10 of getting up at 0.25";
    EXPECT_FALSE(world().exists(objBoss2));
    EXPECT_EQ(revived()->x, 1000);
    EXPECT_EQ(revived()->myhp, 600);
    EXPECT_DOUBLE_EQ(revived()->hpAlpha, 1);
    EXPECT_DOUBLE_EQ(revived()->image_speed, 0.15);
    EXPECT_EQ(hero()->canMove, 0);
    EXPECT_EQ(global().hpCurrent, 3);
    // The log tells "play" from "loop", so this finds only a single playing; the prologue looks
    // for the "loop" entry of the same track.
    const auto played = std::find(world().sound.log.begin(), world().sound.log.end(),
                                  "play " + std::to_string(global().musictrackBoss1));
    EXPECT_EQ(played != world().sound.log.end(), music) << "once, not looped, only with music on";
    runUntil(d + 14);
    EXPECT_FALSE(dialog());
    runUntil(d + 15);
    ASSERT_TRUE(dialog());
    EXPECT_EQ(dialog()->mymessage, boss2::kSpeech);
    EXPECT_EQ(dialog()->myBossPortrait, sprPortraitDeathBunny);
    EXPECT_EQ(dialog()->mySpr, sprDiagInfoBox);
}

INSTANTIATE_TEST_SUITE_P(MusicOnAndOff, ContentBossWorld1Revived, ::testing::Bool());

// The fade mirrors the opening: 0.8 at c + 15, then 0.2 less every second frame until 0 at c + 23.
TEST_F(ContentBossWorld1Revived, TheSpeechClosedFadesTheBarOutFrom15FramesLaterAndFreesTheHero) {
    startFight();
    runToRoomFrame(100);
    stomp();
    runUntilRevived();
    // The dialog opens 15 frames after the revival and does not accept Z at once, so the wait
    // leaves it open for some 25 frames before the key is pressed.
    runFrames(40);
    ASSERT_TRUE(dialog());
    world().input.keyDown('Z');
    runFrames(1);
    world().input.keyUp('Z');
    const long c = frame();
    ASSERT_FALSE(dialog());
    EXPECT_EQ(hero()->canMove, 1);
    // The same value 1 means right for the forward hero of the prologue; the direction is relative
    // to the kind of hero.
    EXPECT_EQ(hero()->mydir, 1) << "walks on to the left";
    runUntil(c + 14);
    EXPECT_DOUBLE_EQ(revived()->hpAlpha, 1);
    runUntil(c + 15);
    EXPECT_NEAR(revived()->hpAlpha, 0.8, 1e-9);
    runUntil(c + 23);
    EXPECT_EQ(revived()->hpAlpha, 0);
    runUntil(c + 40);
    EXPECT_EQ(revived()->hpAlpha, 0) << "the fade stops at 0";
    EXPECT_TRUE(world().exists(objBoss2Dummy)) << "he stays standing";
}

TEST_F(ContentBossWorld1Revived, AnotherDialogOpenWhenHeWouldSpeakSkipsTheSpeech) {
    startFight();
    runToRoomFrame(100);
    stomp();
    for (int i = 0; i < 400 && !revived(); ++i) {
        // A tip opens just before he stands.
        if (boss() && boss()->sprite_index == sprBoss2GetUp && !dialog()) showDiagInfo(*boss(), sprTipMushroom);
        runFrames(1);
    }
    ASSERT_TRUE(revived());
    // Five frames past the moment the speech would have opened, so an empty message really means
    // that it was skipped.
    runFrames(20);
    ASSERT_TRUE(dialog());
    EXPECT_TRUE(dialog()->mymessage.empty()) << "the tip, not the speech";
    EXPECT_EQ(hero()->canMove, 0);
}

// ---------------------------------------------------------------- the prologue

struct ContentBossWorld1Prologue : ContentRoom {
    void startPrologue(bool sound = true) {
        // The forward hero first: the boss's creation forbids his jumps, which his own creation allows here.
        start("instance objPlayerPre 300 300\ninstance objBoss2DummyPre 1000 600\n"
              "instance objBlockReversePlayer 1500 300\n",
              rooW1_BossPre);
        global().soundsOn = global().musicOn = sound ? 1 : 0;
    }
    ObjBoss2DummyPre* boss() { return world().first<ObjBoss2DummyPre>(); }
    ObjDiagInfo* dialog() { return world().first<ObjDiagInfo>(); }
    // Holds Z for exactly one frame, so the frame number read afterwards is that of the close. The
    // dialog must have been open for a while; the tests leave it at least 21 frames.
    void closeDialog() {
        world().input.keyDown('Z');
        runFrames(1);
        world().input.keyUp('Z');
    }
    double stomp() {
        // The feet are at 452, only 2 px into the standing box that starts at 450. A higher start
        // would miss him in the single frame that is run.
        hold(984, 420, 4);
        runFrames(1);
        const double bounce = hero()->vspeed;
        hold(300, 300);
        return bounce;
    }
};

TEST_F(ContentBossWorld1Prologue, HeSpeaksAt90AndTheCloseStartsTheFight) {
    startPrologue();
    EXPECT_EQ(global().playerPreCanJump, 0);
    EXPECT_EQ(boss()->myhp, 600);
    EXPECT_EQ(boss()->hpAlpha, 0);
    runToRoomFrame(89);
    EXPECT_FALSE(dialog());
    runToRoomFrame(90);
    ASSERT_TRUE(dialog());
    EXPECT_EQ(dialog()->mymessage, boss2::kSpeech);
    EXPECT_EQ(hero()->canMove, 0);
    runToRoomFrame(120);
    // Cleared after the speech has opened, so the looping music found below was started by the
    // close.
    world().sound.log.clear();
    closeDialog();
    const long c = frame();
    EXPECT_EQ(global().playerPreCanJump, 1);
    EXPECT_LT(hero()->vspeed, -12) << "the close throws the hero up by a whole jump";
    EXPECT_NE(std::find(world().sound.log.begin(), world().sound.log.end(),
                        "loop " + std::to_string(global().musictrackBoss1)),
              world().sound.log.end())
        << "the fight's music loops";
    runUntil(c + 3);
    EXPECT_NEAR(boss()->hpAlpha, 0.2, 1e-9);
    runUntil(c + 11);
    EXPECT_DOUBLE_EQ(boss()->hpAlpha, 1);
}

// The fight hangs on the close of whichever dialog is open, not on the speech itself: jumping
// stays forbidden for as long as the tip is up.
TEST_F(ContentBossWorld1Prologue, ADialogAlreadyOpenAt90TakesTheSpeechsPlaceAndItsCloseStartsTheFight) {
    startPrologue();
    runToRoomFrame(80);
    ASSERT_TRUE(showDiagInfo(*boss(), sprTipMushroom));
    runToRoomFrame(120);
    ASSERT_TRUE(dialog());
    EXPECT_TRUE(dialog()->mymessage.empty()) << "the tip, not the speech";
    EXPECT_EQ(global().playerPreCanJump, 0);
    closeDialog();
    const long c = frame();
    EXPECT_FALSE(dialog());
    EXPECT_EQ(global().playerPreCanJump, 1);
    runUntil(c + 3);
    EXPECT_NEAR(boss()->hpAlpha, 0.2, 1e-9);
    // Long after the close, to catch a speech that was merely put off.
    runUntil(c + 60);
    EXPECT_FALSE(dialog()) << "he never speaks after all";
}

struct ContentBossWorld1PrologueSound : ContentBossWorld1Prologue, ::testing::WithParamInterface<bool> {};

// The first 25 go at s + 5 and the rest every second frame, so the 24th step empties the bar at s
// + 5 + 2 * 23 = s + 51. The fade starts one frame later, at s + 52.
TEST_P(ContentBossWorld1PrologueSound, AStompKillsHimBackwardsTheBarDrainsIn51FramesAndOnlyThenFades) {
    startPrologue(GetParam());
    runToRoomFrame(111);
    closeDialog();
    // The bar is full 11 frames after the close, so the fade-in cannot be mixed up with the
    // fade-out measured later.
    runFrames(12);
    hold(990, 560);
    runFrames(3);
    EXPECT_NE(boss()->mask_index, sprNothing) << "a touch that is no stomp does nothing";
    EXPECT_EQ(global().hpCurrent, 3);
    // Fatal on failure, because every later frame number is counted from this stomp.
    ASSERT_EQ(stomp(), -6.5);
    const long s = frame();
    // With an empty mask he has no collision box left, so nothing can touch him while he falls.
    EXPECT_EQ(boss()->mask_index, sprNothing);
    EXPECT_EQ(boss()->sprite_index, sprBoss2GetUp);
    EXPECT_EQ(eng::frameOf(boss()->image_index), 4);
    // The cast holds only because this room was built with the forward hero.
    EXPECT_EQ(static_cast<ObjPlayerPre*>(hero())->mydir, 1) << "he turns to run right";
    EXPECT_EQ(world().sound.isPlaying(sndEnemyDie1), GetParam());
    runUntil(s + 4);
    EXPECT_EQ(boss()->myhp, 600);
    runUntil(s + 5);
    EXPECT_EQ(boss()->myhp, 575);
    // Lying well before the bar is empty, the markers gone from then on.
    long lying = -1;
    for (long f = s + 1; f <= s + 51; ++f) {
        runUntil(f);
        if (lying < 0 && boss()->sprite_index == sprBoss2Dead) lying = f;
        // The last frame is left out, since the bar reaches 0 there and only the frames before it
        // must show it fully opaque.
        if (f < s + 51) {
            EXPECT_DOUBLE_EQ(boss()->hpAlpha, 1) << "frame " << f - s;
        }
    }
    EXPECT_EQ(lying - s, 20);
    EXPECT_FALSE(world().exists(objBlockReversePlayer));
    EXPECT_EQ(boss()->myhp, 0);
    runUntil(s + 52);
    EXPECT_NEAR(boss()->hpAlpha, 0.8, 1e-9);
    runUntil(s + 70);
    EXPECT_EQ(boss()->hpAlpha, 0);
}

INSTANTIATE_TEST_SUITE_P(SoundsOnAndOff, ContentBossWorld1PrologueSound, ::testing::Bool());

} // namespace
