// Garden gnomes, frame by frame. A gnome stands with its middle at (1000, 600): its box is 36 px wide around its
// x, from y 576 (the top a stomp must come from) to 632. The hero is a 32 x 32 box whose y is its top.
#include "content/gnomes.hpp"
#include "platform/engine/real.hpp"
#include "tests/content/content_fixture.hpp"

using contenttest::ContentRoom;

namespace {

// Puts garden gnomes in a small test room and checks, frame by frame, how they answer a stomp, any
// other touch and being passed by the hero. A test builds its room from text, places the hero with
// hold, runs some frames, then reads the gnome's fields, the sounds and the failure reports.
// Globals such as paused and inReverse are shared with the game, so they are set after the room
// has started. Frame numbers are absolute: a test notes frame() at the event and counts on from
// there.
constexpr const char* kHeroAway = "instance objPlayer 1200 300\n";

// The lookups search the world anew at each call and give the first match, or null when there is
// none, so with two gnomes of one type the second has to come from instancesOf.
struct GnomeRoom : ContentRoom {
    // The game's start-up resets the globals: the test sets its own after it.
    void startWith(const std::string& gnomes, int room = contenttest::kLevelRoom) {
        // The hero starts at (1200, 300), far above a gnome's top at 576, so nothing is touched
        // until a test moves him.
        start(kHeroAway + gnomes, room);
        global().soundsOn = 1;
    }
    ObjJabbaBasic* alive() { return world().first<ObjJabbaBasic>(); }
    ObjJabbaBasicDead* dead() { return world().first<ObjJabbaBasicDead>(); }
    ObjJabbaBasicBurned* burned() { return world().first<ObjJabbaBasicBurned>(); }
    // Falls onto the cap of a gnome that will stand at `gnomeX` after this frame's motion, then steps away;
    // returns his vertical speed after the landing.
    double stompAt(double gnomeX, double gnomeY = 600) {
        // For a gnome at y 600 his box runs from 560 to 592: it overlaps the gnome's by 16 px
        // while his own top is still above 576, and the speed of 4 has him falling. A stomp needs
        // both.
        hold(gnomeX - 16, gnomeY - 40, 4);
        runFrames(1);
        // Read before he is placed anew, so that it is the speed the landing left him with.
        const double bounce = hero()->vspeed;
        hold(1200, 300);
        return bounce;
    }
    // The frame number is part of the text looked for, so a match proves the exact frame of the
    // failure as well as its code.
    bool failedAt(long f, const char* code) { return reported(std::to_string(f) + " failure " + code); }
};

// ---------------------------------------------------------------- the alive gnome

struct ContentEnemyGnomeAlive : GnomeRoom {};

TEST_F(ContentEnemyGnomeAlive, AStompKillsItAndItsCorpseHoldsFrame3UntouchableFrom12FramesOn) {
    startWith("instance objJabbaBasic 1000 600\n");
    EXPECT_EQ(alive()->hspeed, -5);
    EXPECT_DOUBLE_EQ(alive()->image_speed, 0.13);
    // The gnome moves before the touch is tested: from 1000 at 5 px a frame it has reached 995, so
    // he must land there.
    EXPECT_EQ(stompAt(995), -6.5) << "the bounce is half a jump";
    const long stomp = frame();
    EXPECT_EQ(alive()->sprite_index, sprJabbaBasicDie1);
    EXPECT_EQ(alive()->hspeed, 0);
    EXPECT_EQ(alive()->canCollide, 0);
    EXPECT_TRUE(world().sound.isPlaying(sndEnemyDie1));
    // At 0.25 a frame the animation needs 12 frames from index 0 to 3. After 11 it stands at 2.75,
    // and the corpse still has its mask.
    runUntil(stomp + 11);
    EXPECT_DOUBLE_EQ(alive()->image_speed, 0.25);
    EXPECT_NE(alive()->mask_index, sprNothing);
    runUntil(stomp + 12);
    EXPECT_EQ(eng::frameOf(alive()->image_index), 3);
    EXPECT_EQ(alive()->image_speed, 0);
    EXPECT_EQ(alive()->mask_index, sprNothing);
    runFrames(20);
    EXPECT_EQ(eng::frameOf(alive()->image_index), 3);
    EXPECT_EQ(alive()->x, 995) << "the corpse stays where it died";
    EXPECT_TRUE(game.reports.empty());
}

TEST_F(ContentEnemyGnomeAlive, AKilledGnomeFailsOnceWhenHeIsMoreThan96PxPastIt) {
    // Two gnomes killed one above the other, their corpses at the same x, passed in the same frame: one failure.
    startWith("instance objJabbaBasic 1000 600\ninstance objJabbaBasic 1005 400\n");
    // The lower gnome steps from 1000 to 995 and dies there. The upper one goes from 1005 to 1000
    // in that frame and reaches 995 in the next, which puts both corpses at the same x.
    stompAt(995);
    stompAt(995, 400); // the upper one, a frame later, where the lower one died
    EXPECT_EQ(world().instancesOf(objJabbaBasic)[1]->sprite_index, sprJabbaBasicDie1);
    // The second corpse settles 12 frames after its own stomp, so both are at rest before he
    // passes them.
    runFrames(13);
    hold(995 - 96, 300);
    runFrames(3);
    EXPECT_TRUE(game.reports.empty()) << "96 px past is not yet past";
    hold(995 - 96.5, 300);
    runFrames(1);
    EXPECT_TRUE(failedAt(frame(), "0xf0c02"));
    // He stays past both corpses, so a second report, from the other one or from a repeat, would
    // show in the count.
    runFrames(5);
    EXPECT_EQ(game.reports.size(), 1u);
}

TEST_F(ContentEnemyGnomeAlive, AGnomeJumpedOverAndLeftWalkingMayBePassed) {
    startWith("instance objJabbaBasic 1000 600\n");
    hold(700, 300);
    // In 40 frames the gnome walks from 1000 to 800, still 100 px to his right. He is thus more
    // than 96 px past it the whole time, which would fail for a killed one.
    runFrames(40);
    EXPECT_EQ(alive()->sprite_index, sprJabbaBasicWalk);
    EXPECT_TRUE(game.reports.empty());
}

// y is the top of the hero's box and vspeed his vertical speed, negative when rising. His x is the
// same in all cases, centred on the gnome.
struct HurtingTouch {
    const char* name;
    double y, vspeed;
};

struct ContentEnemyGnomeHurts : GnomeRoom, ::testing::WithParamInterface<HurtingTouch> {};

TEST_P(ContentEnemyGnomeHurts, AnyTouchButAStompIsDamageAtOnceWithTheDeathCry) {
    startWith("instance objJabbaBasic 1000 600\n");
    hold(995 - 16, GetParam().y, GetParam().vspeed);
    runFrames(1);
    EXPECT_TRUE(failedAt(frame(), "0x00c04")) << GetParam().name;
    EXPECT_TRUE(world().sound.isPlaying(sndPlayerDie1));
    EXPECT_EQ(alive()->sprite_index, sprJabbaBasicWalk) << "nothing kills it";
    EXPECT_EQ(alive()->canCollide, 0);
}

// A stomp needs a falling hero whose top is above 576, and the cases miss one or both. The third
// has the stomp's own height, 560, but rises; the fourth falls at 4, but its top at 577 is one
// pixel too low. The tests are named by index because the texts hold spaces and commas, which a
// test name may not.
INSTANTIATE_TEST_SUITE_P(ContentEnemyTouches, ContentEnemyGnomeHurts,
                         ::testing::Values(HurtingTouch{"from the side", 590, 0}, HurtingTouch{"from below", 615, -4},
                                           HurtingTouch{"from above, rising", 560, -3},
                                           HurtingTouch{"falling, but level with its top", 577, 4}),
                         [](const auto& info) { return std::to_string(info.index); });

TEST_F(ContentEnemyGnomeAlive, ATouchDuringTheDialogPauseWaitsForTheDialogToClose) {
    startWith("instance objJabbaBasic 1000 600\n");
    global().paused = 1;
    hold(995 - 16, 590);
    // The gnome walks on during the pause, from 1000 to 990, and its box still overlaps his, so
    // the silence comes from the pause and not from a miss.
    runFrames(2);
    EXPECT_TRUE(game.reports.empty());
    EXPECT_EQ(alive()->canCollide, 1) << "no cool-down started";
    global().paused = 0;
    hold(alive()->x - 16, 590);
    runFrames(1);
    EXPECT_TRUE(failedAt(frame(), "0x00c04"));
}

// ---------------------------------------------------------------- the dead gnome

struct ContentEnemyGnomeDead : GnomeRoom {};

TEST_F(ContentEnemyGnomeDead, AStompPlaysTheDeathBackwardsAndItWalksRightFromTheSeventhFrame) {
    startWith("instance objJabbaBasicDead 1000 600\n");
    EXPECT_EQ(dead()->sprite_index, sprJabbaBasicDie2);
    EXPECT_EQ(dead()->image_speed, 0);
    // A lying gnome does not move, so he lands at its own x, without the 5 px allowed for a
    // walking one.
    EXPECT_EQ(stompAt(1000), -6.5);
    const long stomp = frame();
    EXPECT_DOUBLE_EQ(dead()->image_speed, 0.3);
    EXPECT_TRUE(world().sound.isPlaying(sndEnemyRevive1));
    runUntil(stomp + 6);
    EXPECT_EQ(dead()->sprite_index, sprJabbaBasicDie2);
    EXPECT_EQ(dead()->hspeed, 0);
    EXPECT_EQ(dead()->x, 1000);
    runUntil(stomp + 7);
    EXPECT_EQ(dead()->sprite_index, sprJabbaBasicWalk);
    EXPECT_EQ(dead()->hspeed, 5);
    // mydir has the opposite sign of hspeed: 1 goes with walking left, -1 with walking right.
    EXPECT_EQ(dead()->mydir, -1);
    EXPECT_EQ(dead()->image_xscale, -1) << "mirrored: it walks right";
    EXPECT_DOUBLE_EQ(dead()->image_speed, 0.3);
    EXPECT_EQ(dead()->canCollide, 1) << "touchable again at once";
    EXPECT_EQ(dead()->x, 1005);
    // Revived, it may be passed and touched freely.
    hold(dead()->x + 5 - 16, 590);
    // The same touch from the side at 590 is damage with an alive gnome.
    runFrames(1);
    hold(500, 300);
    runFrames(10);
    EXPECT_TRUE(game.reports.empty());
}

TEST_F(ContentEnemyGnomeDead, ATouchFromTheSideDoesNothingAndALastingOverlapIsTestedEvery30Frames) {
    startWith("instance objJabbaBasicDead 1000 600\n");
    hold(1000 - 16, 590);
    runFrames(1);
    const long touch = frame();
    EXPECT_EQ(dead()->canCollide, 0);
    EXPECT_EQ(dead()->image_speed, 0);
    EXPECT_GE(hero()->vspeed, 0) << "no bounce";
    hold(1000 - 16, 560, 4); // still overlapping, now falling onto it
    // He is placed for a stomp right after the touch, but it counts only when the 30 frames are
    // over. He need not leave and come back for it.
    runUntil(touch + 29);
    EXPECT_EQ(dead()->image_speed, 0) << "cooling down";
    runUntil(touch + 30);
    EXPECT_DOUBLE_EQ(dead()->image_speed, 0.3);
    EXPECT_TRUE(game.reports.empty());
}

TEST_F(ContentEnemyGnomeDead, LeftLyingItFailsWhenHeIsMoreThan96PxPastButNotDuringTheDialogPause) {
    startWith("instance objJabbaBasicDead 1000 600\n");
    hold(904, 300);
    runFrames(3);
    EXPECT_TRUE(game.reports.empty());
    global().paused = 1;
    hold(903, 300);
    runFrames(3);
    EXPECT_TRUE(game.reports.empty()) << "a dead gnome's frame logic waits out the dialog pause";
    global().paused = 0;
    // He is still held 97 px past, so the first frame without the pause reports the failure.
    runFrames(1);
    EXPECT_TRUE(failedAt(frame(), "0x03h01"));
}

TEST_F(ContentEnemyGnomeDead, ItPutsOneReviveDummyAtThePlayerThatGoesTwoFramesLater) {
    startWith("instance objJabbaBasicDead 1000 600\ninstance objJabbaBasicDead 1400 600\n");
    // Two dead gnomes, yet one dummy: the second gnome must not add its own.
    ASSERT_EQ(world().count(objDummyRenderGnomeRevive), 1);
    const eng::Instance* dummy = world().first(objDummyRenderGnomeRevive);
    EXPECT_EQ(dummy->x, 1200);
    EXPECT_NEAR(dummy->image_alpha, 0.0001, 1e-9);
    EXPECT_EQ(dummy->sprite_index, sprJabbaBasicDie2);
    runToRoomFrame(1);
    EXPECT_TRUE(world().exists(objDummyRenderGnomeRevive));
    runToRoomFrame(2);
    EXPECT_FALSE(world().exists(objDummyRenderGnomeRevive));
}

TEST_F(ContentEnemyGnomeDead, WithTheFireballFormItPutsASecondDummyAtTheForm) {
    // The form is a player too: with it alone, both dummies stand at it.
    start("instance objPlayerPowerup1 1300 300\ninstance objJabbaBasicDead 1000 600\n");
    // startWith would add an objPlayer, so the room is started directly.
    ASSERT_EQ(world().count(objDummyRenderGnomeRevive), 2);
    for (const eng::Instance* dummy : world().instancesOf(objDummyRenderGnomeRevive)) EXPECT_EQ(dummy->x, 1300);
}

// ---------------------------------------------------------------- the burned gnome

struct ContentEnemyGnomeBurned : GnomeRoom {};

TEST_F(ContentEnemyGnomeBurned, PassedBy128PxItBurnsBackwardsUnderItsFlameAndWalksOn35FramesLater) {
    startWith("instance objJabbaBasicBurned 1000 600\n");
    EXPECT_NE(burned()->sprite_index, sprJabbaBasicBurn);
    EXPECT_DOUBLE_EQ(burned()->image_speed, 0.1);
    EXPECT_TRUE(world().exists(objDummyRenderFireball));
    hold(872, 300);
    // The limit here is 128 px instead of a dead gnome's 96, and again strict: 872 is exactly on
    // it, 871 is past.
    runFrames(3);
    EXPECT_NE(burned()->sprite_index, sprJabbaBasicBurn) << "128 px past is not yet past";
    hold(871, 300);
    runFrames(1);
    const long lit = frame();
    EXPECT_EQ(burned()->sprite_index, sprJabbaBasicBurn);
    EXPECT_DOUBLE_EQ(burned()->image_speed, 0.3);
    EXPECT_EQ(burned()->hspeed, 5);
    EXPECT_EQ(burned()->image_xscale, -1);
    ASSERT_TRUE(world().exists(objBurnFlame));
    const eng::Instance* flame = world().first(objBurnFlame);
    EXPECT_EQ(flame->y, 600 - 64);
    EXPECT_DOUBLE_EQ(flame->image_speed, 0.35);
    runUntil(lit + 10);
    EXPECT_EQ(world().first(objBurnFlame)->x, burned()->x - 5) << "it follows the gnome, one step behind its motion";
    EXPECT_EQ(world().first(objBurnFlame)->y, 600 - 64);
    runUntil(lit + 34);
    EXPECT_EQ(burned()->sprite_index, sprJabbaBasicBurn);
    runUntil(lit + 35);
    EXPECT_EQ(burned()->sprite_index, sprJabbaBasicWalk);
    EXPECT_EQ(burned()->revived, 1);
    EXPECT_FALSE(world().exists(objBurnFlame));
    EXPECT_EQ(burned()->hspeed, 5) << "it walks on to the right";
    // He is still held at 871, further past the gnome than when it was lit, and yet it must not
    // burn again.
    runFrames(60);
    EXPECT_EQ(burned()->sprite_index, sprJabbaBasicWalk) << "it burns backwards once";
    // The gnome raises nothing itself; the fireball it sent back flies past the held hero and is missed.
    for (const std::string& r : game.reports) EXPECT_NE(r.find("failure 0xh00f09"), std::string::npos) << r;
}

// ---------------------------------------------------------------- the prologue gnome

struct ContentEnemyGnomePrologue : GnomeRoom {};

TEST_F(ContentEnemyGnomePrologue, PlayedInReverseItIsADeadGnomeFromTheFirstFrame) {
    startWith("");
    // Set before the gnome is made, because it changes during its creation: no frame runs between
    // the create call and the checks.
    global().inReverse = 1;
    world().instanceCreate(1000, 600, objJabbaBasicPre);
    EXPECT_FALSE(world().exists(objJabbaBasicPre));
    ASSERT_NE(dead(), nullptr);
    EXPECT_EQ(dead()->x, 1000);
    EXPECT_EQ(dead()->sprite_index, sprJabbaBasicDie2);
}

TEST_F(ContentEnemyGnomePrologue, InTheEditorItHidesInsteadOfGoing) {
    startWith("", rooLE_Small);
    global().inReverse = 1;
    world().instanceCreate(1000, 600, objJabbaBasicPre);
    const eng::Instance* pre = world().first(objJabbaBasicPre);
    ASSERT_NE(pre, nullptr) << "a removed one would be made again by its editor dummy";
    EXPECT_FALSE(pre->visible);
    EXPECT_EQ(pre->mask_index, sprNothing);
    EXPECT_EQ(pre->x, -10000000);
    EXPECT_TRUE(world().exists(objJabbaBasicDead));
}

TEST_F(ContentEnemyGnomePrologue, InForwardPlayATouchHurtsNobodyAndLetsTheForwardPlayerJump30FramesLater) {
    // The prologue's forward player: the hero's own switch to reverse play leaves the prologue alone.
    // In the prologue's own room: anywhere else the forward player may jump from his creation.
    start("instance objPlayerPre 1200 300\ninstance objJabbaBasicPre 1000 600\n", rooW1_Level8);
    // With inReverse at 1 the gnome would have turned into a dead one when it was made, and there
    // would be nothing to look up below.
    ASSERT_EQ(global().inReverse, 0);
    const eng::Instance* pre = world().first(objJabbaBasicPre);
    EXPECT_EQ(pre->hspeed, -5);
    hold(995 - 16, 590);
    runFrames(1);
    const long touch = frame();
    // He steps away at once: the 30 frames run on without the touch.
    hold(1200, 300);
    EXPECT_TRUE(game.reports.empty());
    runUntil(touch + 29);
    EXPECT_EQ(global().playerPreCanJump, 0);
    runUntil(touch + 30);
    EXPECT_EQ(global().playerPreCanJump, 1);
}

} // namespace
