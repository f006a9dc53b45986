// BIG BAD SQUID, frame by frame, in its own room (so that the dialog's close runs the room's steps). The boss
// lies at (592, 648); its collision body is 128 px wide around its x, from y - 64 to y + 64, so a stomp falls
// onto y 584. The hero's box is the fixture's 32 x 32 from his top left; the room is 1024 px high, so the
// fireball comes up from y 1152.
#include <algorithm>
#include <vector>

#include "content/boss_world2.hpp"
#include "platform/engine/real.hpp"
#include "play/tip_dialog.hpp"
#include "tests/content/enemy_family_fixture.hpp"

using contenttest::EnemyRoom;

namespace {

constexpr double kBossX = 592, kBossY = 648;
constexpr const char* kArena = "instance objBoss1 592 648\n"
                               "instance objPlayer 1500 300\n"
                               "instance objBlockReversePlayer 64 304 yscale 13\n"
                               "instance objController 0 0\n";

struct BossWorld2 : EnemyRoom {
    void SetUp() override {
        start(kArena, rooW2_Boss);
        global().soundsOn = 1;
        global().musicOn = 1;
        world().viewsEnabled = true;
        world().views[0].visible = true;
    }
    ObjBoss1* boss() { return first<ObjBoss1>(); }
    ObjBoss1Bullet1* fireball() { return first<ObjBoss1Bullet1>(); }
    // Lands on the boss's top from 16 px above it, then steps away; returns the frame of the stomp.
    long stomp() {
        ObjBoss1* b = boss();
        stompOn(b->x, b->bbox_top());
        return frame();
    }
    // Presses Z in the next frame and lets it go in the one after; returns the frame of the press.
    long tapZ() {
        const long f = frame() + 1;
        game.runTo(f + 1, eng::InputScript::parse(std::to_string(f) + " tap z\n"));
        return f;
    }
    // Runs until the boss lies asleep on the floor (at most `limit` frames).
    void runUntilAsleep(long limit = 900) {
        const long end = frame() + limit;
        while (frame() < end && !(boss()->sprite_index == sprBoss1Sleep && boss()->y >= boss1::kSleepY))
            runFrames(1);
        ASSERT_EQ(boss()->sprite_index, sprBoss1Sleep);
    }
    // Stomps the dead boss at room frame 30 and runs to the frame its first fireball comes up, from under the
    // hero held at x 900; returns the frame of the stomp.
    long runToTheFirstFireball() {
        runToRoomFrame(30);
        const long t = stomp();
        hold(900, 300);
        runUntil(t + 113);
        return t;
    }
    // Runs until its fireball has reached it; returns that frame.
    long runUntilSwallowed(long limit = 400) {
        const long end = frame() + limit;
        while (frame() < end && fireball())
            runFrames(1);
        return frame();
    }
};

TEST_F(BossWorld2, ItLiesDeadWithItsEmptyBarFadingInFromFrame15ToFrame23) {
    EXPECT_DOUBLE_EQ(world().backgrounds[2].xscale, 1.35);
    EXPECT_EQ(boss()->sprite_index, sprBoss1Dead);
    EXPECT_EQ(global().hpCurrent, global().hpMax) << "a boss in the room gives the hero his full hit points";
    const struct {
        long frame;
        double alpha;
    } fade[] = {{14, 0}, {15, 0.2}, {17, 0.4}, {21, 0.8}, {23, 1}, {40, 1}};
    for (const auto& f : fade) {
        runToRoomFrame(f.frame);
        EXPECT_NEAR(boss()->hpAlpha, f.alpha, 1e-9) << "room frame " << f.frame;
    }
    EXPECT_EQ(boss()->myhp, 0);
}

TEST_F(BossWorld2, InASpeedrunItMakesWorld2TheCurrentWorldAndItStopsTheMainTheme) {
    global().speedRunnerMode = 1;
    global().currentWorld = 1;
    world().sound.loop(sndTrackMainTheme);
    world().instanceCreate(kBossX, kBossY, objBoss1);
    EXPECT_EQ(global().currentWorld, 2);
    EXPECT_FALSE(world().sound.isPlaying(sndTrackMainTheme));
}

TEST_F(BossWorld2, AStompOnTheDeadBossBouncesAFullJumpAndGives150InThirtyFrames) {
    runToRoomFrame(30);
    ObjBoss1* b = boss();
    hold(kBossX - 16, kBossY - 64 - 16, 4);
    runFrames(1);
    const long t = frame();
    EXPECT_EQ(hero()->vspeed, -13);
    hold(1500, 300);
    EXPECT_EQ(b->sprite_index, sprBoss1Hurt);
    EXPECT_EQ(b->hpCurrent, 1);
    EXPECT_TRUE(world().sound.isPlaying(sndTrackBoss2)) << "the first stomp starts the boss music";
    EXPECT_TRUE(world().sound.isPlaying(sndEnemyRevive1));
    const struct {
        long after;
        double bar;
    } fill[] = {{1, 0}, {2, 10}, {4, 20}, {28, 140}, {30, 150}, {40, 150}};
    for (const auto& f : fill) {
        runUntil(t + f.after);
        EXPECT_EQ(b->myhp, f.bar) << f.after << " frames after the stomp";
    }
    EXPECT_EQ(b->dead, 0);
}

TEST_F(BossWorld2, TheLyingBossIgnoresSideTouchesTheHurtOneAllTouchesTheSleepingOneHurts) {
    runToRoomFrame(30);
    hold(kBossX - 16, kBossY - 16); // into the dead boss's side
    runFrames(5);
    EXPECT_EQ(global().hpCurrent, 3);
    EXPECT_EQ(boss()->sprite_index, sprBoss1Dead);
    const long t = stomp();
    hold(kBossX - 16, kBossY - 16); // the stomped boss is untouchable while it is hurt
    runUntil(t + 14);
    EXPECT_EQ(global().hpCurrent, 3);
    EXPECT_EQ(boss()->mask_index, sprNothing);
    hold(1500, 300);
    runUntilAsleep();
    hold(boss()->x - 16, boss()->y - 16); // into the sleeping boss's side
    runFrames(1);
    EXPECT_EQ(global().hpCurrent, 2);
    EXPECT_EQ(hero()->canBeHurt, 0);
    EXPECT_EQ(boss()->hpCurrent, 1) << "a touch gives nothing back";
}

TEST_F(BossWorld2, AStompOnTheFlyingBossCostsALifeAndGivesNothing) {
    runToRoomFrame(30);
    const long t = stomp();
    runUntil(t + 40);
    ASSERT_EQ(boss()->sprite_index, sprBoss1Idle);
    stomp();
    EXPECT_EQ(global().hpCurrent, 2);
    EXPECT_TRUE(world().sound.isPlaying(sndPlayerDie1));
    EXPECT_EQ(boss()->hpCurrent, 1);
    runUntil(t + 60);
    EXPECT_EQ(boss()->myhp, 150);
}

TEST_F(BossWorld2, AfterAStompItFliesTwoLegsHoversThenCallsItsFireballFromUnderTheHero) {
    runToRoomFrame(30);
    const long t = stomp();
    hold(900, 300);
    ObjBoss1* b = boss();
    runUntil(t + 14);
    EXPECT_EQ(b->speed, 0);
    runUntil(t + 15);
    EXPECT_EQ(b->sprite_index, sprBoss1Idle);
    EXPECT_EQ(b->speed, 6);
    runUntil(t + 94);
    EXPECT_EQ(b->speed, 6);
    runUntil(t + 95);
    EXPECT_EQ(b->speed, 0) << "80 frames of flight, then it hovers";
    runUntil(t + 112);
    EXPECT_EQ(fireball(), nullptr);
    runUntil(t + 113);
    ObjBoss1Bullet1* ball = fireball();
    ASSERT_NE(ball, nullptr);
    EXPECT_EQ(b->swallowedfire, 0);
    // It came up at (the hero's x, room height + 128) and has made its first 8 px toward the boss.
    const double startX = 900, startY = world().room_height + 128;
    const double heading = eng::pointDirection(startX, startY, b->x, b->y);
    EXPECT_NEAR(ball->direction, heading, 1e-9);
    EXPECT_NEAR(ball->image_angle, heading - 180, 1e-9);
    EXPECT_NEAR(ball->x, startX + eng::lengthdirX(8, heading), 1e-9);
    EXPECT_NEAR(ball->y, startY + eng::lengthdirY(8, heading), 1e-9);
}

TEST_F(BossWorld2, ItWaitsStillInStepsOf5FramesUntilItHasSwallowedTheFireballThenFliesAndSleeps) {
    runToRoomFrame(30);
    const long t = stomp();
    hold(900, 300);
    ObjBoss1* b = boss();
    runUntil(t + 124);
    ASSERT_NE(fireball(), nullptr) << "the fireball is still on its way";
    EXPECT_EQ(b->alarm[5], 4) << "checked at t + 123, again 5 frames later";
    const double x = b->x, y = b->y;
    const long swallowed = runUntilSwallowed();
    EXPECT_EQ(b->sprite_index, sprBoss1Shoot);
    EXPECT_EQ(b->swallowedfire, 1);
    EXPECT_TRUE(world().sound.isPlaying(sndEnemyShoot1));
    EXPECT_EQ(b->x, x);
    EXPECT_EQ(b->y, y);
    long check = t + 123;
    while (check <= swallowed)
        check += 5; // a check in the frame of the swallow came before it
    runUntil(check - 1);
    EXPECT_EQ(b->speed, 0);
    runUntil(check);
    EXPECT_EQ(b->speed, 6) << "it flies on at the first check after the swallow";
    runUntil(swallowed + 10);
    EXPECT_EQ(b->sprite_index, sprBoss1Idle);
    runUntil(check + 39);
    EXPECT_EQ(b->speed, 6);
    runUntil(check + 40);
    EXPECT_EQ(b->sprite_index, sprBoss1Sleep);
    EXPECT_EQ(b->hspeed, 0) << "it stops and sinks straight down";
    EXPECT_EQ(b->vspeed, b->y < boss1::kSleepY ? 8 : 0);
    runUntil(check + 40 + 309);
    EXPECT_EQ(b->sprite_index, sprBoss1Sleep);
    EXPECT_GE(b->y, boss1::kSleepY);
    EXPECT_LT(b->y, boss1::kSleepY + 8);
    runUntil(check + 40 + 310);
    EXPECT_EQ(b->sprite_index, sprBoss1Idle) << "310 frames of sleep";
    EXPECT_EQ(b->speed, 6);
}

TEST_F(BossWorld2, AFireballThatMissesAndLeavesTheRoomCountsAsSwallowedSoTheFightGoesOn) {
    const long t = runToTheFirstFireball();
    ObjBoss1Bullet1* ball = fireball();
    ASSERT_NE(ball, nullptr);
    ball->x = 40;
    ball->direction = 90; // straight up, far from the boss: out through the top
    ObjBoss1* b = boss();
    while (fireball() && frame() < t + 400)
        runFrames(1);
    EXPECT_EQ(fireball(), nullptr);
    EXPECT_EQ(b->swallowedfire, 1);
    EXPECT_NE(b->sprite_index, sprBoss1Shoot);
    runFrames(6);
    EXPECT_EQ(b->speed, 6);
    runFrames(40);
    EXPECT_EQ(b->sprite_index, sprBoss1Sleep);
}

TEST_F(BossWorld2, TheFireballHurtsTheHeroOnItsWayStillReachesTheBossAndAtNoLivesLeftIsTheParadox) {
    runToTheFirstFireball();
    ObjBoss1Bullet1* ball = fireball();
    ASSERT_NE(ball, nullptr);
    hold(ball->x - 16, ball->y - 16); // in its path
    runFrames(1);
    EXPECT_EQ(global().hpCurrent, 2);
    EXPECT_EQ(hero()->canBeHurt, 0);
    EXPECT_EQ(hero()->alarm[0], 90);
    runFrames(1);
    EXPECT_NE(fireball(), nullptr) << "it flies on into the boss";
    hold(900, 300);
    const long arrived = runUntilSwallowed();
    EXPECT_EQ(fireball(), nullptr);
    EXPECT_EQ(boss()->sprite_index, sprBoss1Shoot) << "swallowed at frame " << arrived;
    EXPECT_EQ(boss()->swallowedfire, 1);
    EXPECT_EQ(global().hpCurrent, 2) << "one life for one hit";
    // With no lives left, the next fireball's hit is the paradox, and the lives stay at 0.
    world().instanceCreate(900, world().room_height + 128, objBoss1Bullet1);
    global().hpCurrent = 0;
    hero()->canBeHurt = 1;
    hold(fireball()->x - 16, fireball()->y - 16);
    runFrames(1);
    EXPECT_TRUE(failedAt(frame(), "01x01a01"));
    EXPECT_EQ(global().hpCurrent, 0);
}

TEST_F(BossWorld2, FourStompsFillTheBarTo600AndThe32ndFrameAfterTheLastBringsTheRevivedBoss) {
    runToRoomFrame(30);
    long t = stomp();
    for (int k = 2; k <= 4; ++k) {
        hold(900, 300);
        runUntilAsleep();
        t = stomp();
        EXPECT_EQ(boss()->myhp, 150 * (k - 1)) << "stomp " << k;
    }
    EXPECT_EQ(boss()->dead, 1);
    EXPECT_EQ(boss()->hpCurrent, 3);
    hold(900, 300);
    global().hpCurrent = 1;
    runUntil(t + 30);
    EXPECT_EQ(boss()->myhp, 600);
    runUntil(t + 31);
    ASSERT_NE(boss(), nullptr);
    const double x = boss()->x, y = boss()->y;
    runUntil(t + 32);
    EXPECT_EQ(boss(), nullptr);
    auto* revived = first<ObjBoss1Dummy>();
    ASSERT_NE(revived, nullptr);
    EXPECT_EQ(revived->x, x) << "where the boss was";
    EXPECT_EQ(revived->y, y);
    EXPECT_EQ(revived->myhp, 600);
    EXPECT_EQ(revived->hpAlpha, 1);
    EXPECT_EQ(hero()->canMove, 0);
    EXPECT_EQ(global().hpCurrent, global().hpMax);
    EXPECT_FALSE(world().sound.isPlaying(sndTrackBoss2)) << "every sound stops";
    EXPECT_EQ(fireball(), nullptr);
}

TEST_F(BossWorld2, TheRevivedBossSpeaksZLetsTheHeroGoAndTheBarFadesOutAfterTheClose) {
    ObjBoss1* b = boss();
    b->instanceDestroy();
    world().instanceCreate(kBossX, 500, objBoss1Dummy);
    const long made = frame();
    release();
    EXPECT_EQ(hero()->canMove, 0);
    runUntil(made + 14);
    EXPECT_FALSE(world().exists(objDiagInfo));
    runUntil(made + 15);
    auto* dialog = world().first<ObjDiagInfo>();
    ASSERT_NE(dialog, nullptr);
    EXPECT_EQ(dialog->myBossPortrait, sprPortraitBigBadSquid);
    EXPECT_EQ(dialog->mySpr, sprDiagInfoBox);
    EXPECT_EQ(dialog->mymessage, "BIG BAD SQUID:##brr... so cold. hey, isn't that a red hot chilipepper???##COME HERE "
                                 "CHILIPEPPER!#I NEED YOU TO WARM ME!##");
    // Z before the dialog may close still lets the hero walk again; the dialog stays.
    hero()->mydir = -1;
    tapZ();
    EXPECT_EQ(hero()->canMove, 1);
    EXPECT_EQ(hero()->mydir, 1);
    ASSERT_TRUE(world().exists(objDiagInfo));
    runUntil(made + 40);
    const long closed = tapZ();
    EXPECT_FALSE(world().exists(objDiagInfo));
    EXPECT_FALSE(world().exists(objBlockReversePlayer));
    auto* revived = first<ObjBoss1Dummy>();
    const struct {
        long after;
        double alpha;
    } fade[] = {{2, 1}, {3, 0.8}, {5, 0.6}, {11, 0}, {30, 0}};
    for (const auto& f : fade) {
        runUntil(closed + f.after);
        EXPECT_NEAR(revived->hpAlpha, f.alpha, 1e-9) << f.after << " frames after the close";
    }
}

// The arena's edges, each frame: past a side it heads back in on one of three headings, above the top it heads
// down, below the band it heads up (the vertical rule wins over a side's); inside the band it keeps its heading.
TEST_F(BossWorld2, OutsideItsBandTheFlyingBossTurnsBackIn) {
    const struct {
        double x, y;
        std::vector<double> headings;
    } edges[] = {
        {380, 300, {0, 45, 315}}, {804, 300, {180, 135, 215}}, {600, 90, {270}}, {600, 506, {90}}, {380, 90, {270}},
        {804, 506, {90}},         {600, 300, {100}}, // inside: the heading it had
    };
    runToRoomFrame(30);
    ObjBoss1* b = boss();
    b->sprite_index = sprBoss1Idle;
    for (const auto& e : edges) {
        for (int draw = 0; draw < 12; ++draw) {
            b->x = e.x;
            b->y = e.y;
            b->speed = 0; // a heading set while it stands still moves it not
            b->direction = 100;
            runFrames(1);
            EXPECT_NE(std::find(e.headings.begin(), e.headings.end(), b->direction), e.headings.end())
                << "at (" << e.x << ", " << e.y << ") heading " << b->direction;
            EXPECT_EQ(b->x, e.x);
            EXPECT_EQ(b->y, e.y);
        }
    }
}

// A side touch while the hero cannot be hurt costs nothing and stops touches counting for 30 frames.
TEST_F(BossWorld2, ASideTouchDuringTheHerosSafetyStartsA30FrameCooldown) {
    runToRoomFrame(30);
    const long t = stomp();
    hold(1500, 300);
    runUntil(t + 20);
    ObjBoss1* b = boss();
    ASSERT_EQ(b->sprite_index, sprBoss1Idle);
    hero()->canBeHurt = 0;
    hero()->alarm[0] = 200;
    hold(b->x - 16, b->y - 16);
    runFrames(1);
    const long touched = frame();
    EXPECT_EQ(global().hpCurrent, 3);
    EXPECT_EQ(b->canCollide, 0);
    hold(1500, 300);
    runUntil(touched + 29);
    EXPECT_EQ(b->canCollide, 0);
    runUntil(touched + 30);
    EXPECT_EQ(b->canCollide, 1);
}

TEST_F(BossWorld2, AFireballWithNoBossInTheRoomRemovesItself) {
    boss()->instanceDestroy();
    runFrames(1);
    world().instanceCreate(900, world().room_height + 128, objBoss1Bullet1);
    EXPECT_EQ(fireball(), nullptr);
}

TEST_F(BossWorld2, WithSoundsAndMusicOffTheFightRunsTheSameWay) {
    global().soundsOn = 0;
    global().musicOn = 0;
    runToRoomFrame(30);
    const long t = stomp();
    hold(900, 300);
    EXPECT_FALSE(world().sound.isPlaying(sndTrackBoss2));
    runUntil(t + 30);
    EXPECT_EQ(boss()->myhp, 150);
    runUntilAsleep();
}

} // namespace
