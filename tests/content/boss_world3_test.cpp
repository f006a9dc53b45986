// The world-3 boss: the revival and the bar at their exact frames, the fight cycle's alarms, the coin thrower,
// the missile through the beam and back, the revived boss and its speech, and the rules that keep the fight from
// stalling (several coins in one frame, a missile that leaves the room).
#include "content/boss_world3.hpp"
#include "content/lasers.hpp"
#include "play/tip_dialog.hpp"

#include "tests/content/content_fixture.hpp"

using contenttest::ContentRoom;

namespace {

// The tests here load a small room text, advance the world to exact frames and compare the boss's
// fields with expected numbers. Timeline tests let his creation timers run from startBoss, while
// tests of a single rule call standUp first, which stops those timers, and then put missiles,
// coins or blocks where they meet him. Frames are counted from the room's start, so runToRoomFrame
// targets rise within a test. An instance pointer is good just until that object is destroyed or
// replaced, so later checks ask the world again.
constexpr const char* kView = "views on\nview 0 visible 1 w 1024 h 768 port 0 0 1024 768\n";

// The invader lies at (600, 700); with the view at the room's left edge the bar spans x 164 .. 860.
struct BossRoom : ContentRoom {
    // Lines in more follow the boss's own line and must each end in a newline. The room has no
    // hero unless a test adds objPlayer here.
    void startBoss(const std::string& more = "") {
        start(std::string(kView) + "instance objBoss3 600 700\n" + more, rooW3_Boss);
    }
    ObjBoss3* boss() { return world().first<ObjBoss3>(); }
    // The invader revived and standing in the air, clear of its creation timers: the fight's rules alone.
    void standUp(double x, double y) {
        ObjBoss3* b = boss();
        // Minus one is a stopped alarm. Without this the revival, the rise and the walk would
        // start during a test and move him off the spot.
        b->alarm.fill(-1);
        b->x = x;
        b->y = y;
        b->sprite_index = sprBoss3Idle;
        // These values match what the timeline test finds once the revival is over, so the rule
        // tests begin from a state the fight really reaches.
        b->hpCurrent = 1;
        b->initialized = 1;
        b->hpAlpha = 1;
        b->myhp = 150;
    }
    ObjBoss3Missile* missileAt(double x, double y, double canHurtBoss) {
        auto* m = world().create<ObjBoss3Missile>(x, y);
        m->canHurtBoss = canHurtBoss;
        // Speed is cleared after creation so the missile stays where it was put until a test or a
        // rule moves it. A canHurtBoss of 0 means on its way out, 1 means on its way back.
        m->speed = 0;
        return m;
    }
};

TEST_F(BossRoom, TheBarShowsFrom110FullAt118TheInvaderRevivesAt140WithTheBarAt150By155) {
    startBoss();
    ObjBoss3* b = boss();
    EXPECT_EQ(b->sprite_index, sprBoss3Dead);
    EXPECT_EQ(world().backgrounds[6].xscale, 1.35);
    // Changes are checked on the frame before and on the frame itself, so a timer that is one
    // frame early fails as surely as one that is late.
    runToRoomFrame(109);
    EXPECT_EQ(b->hpAlpha, 0);
    runToRoomFrame(110);
    // The fade adds up fractions, which need not be exact in a double, hence the tolerant
    // comparison.
    EXPECT_DOUBLE_EQ(b->hpAlpha, 0.2);
    runToRoomFrame(117);
    EXPECT_LT(b->hpAlpha, 1);
    runToRoomFrame(118);
    EXPECT_DOUBLE_EQ(b->hpAlpha, 1);
    EXPECT_EQ(b->myhp, 0) << "shown empty";
    runToRoomFrame(119);
    EXPECT_EQ(b->hpCurrent, 0);
    runToRoomFrame(120);
    EXPECT_EQ(b->hpCurrent, 1);
    runToRoomFrame(139);
    EXPECT_EQ(b->sprite_index, sprBoss3Dead);
    runToRoomFrame(140);
    EXPECT_EQ(b->sprite_index, sprBoss3Idle);
    EXPECT_EQ(b->initialized, 1);
    // The bar fills in steps, with hpToAdd holding what is still to come. Ten a frame from 140 on
    // would bring 10 to 150 at frame 154, just before the next check.
    EXPECT_EQ(b->myhp, 10);
    runToRoomFrame(155);
    EXPECT_EQ(b->myhp, 150);
    EXPECT_EQ(b->hpToAdd, 0);
    runToRoomFrame(200);
    EXPECT_EQ(b->myhp, 150) << "the revival gives 150 and no more";
}

TEST_F(BossRoom, ItRises38FramesThenWalksStopsAndWithTheLaserOffGoesOn66FramesAfterTheCheck) {
    startBoss();
    ObjBoss3* b = boss();
    runToRoomFrame(154);
    EXPECT_EQ(b->vspeed, 0);
    runToRoomFrame(155);
    EXPECT_EQ(b->vspeed, -9);
    runToRoomFrame(192);
    // The speed set at 155 already moves him in that frame, so 155 to 192 is 38 moves of 9 px: 700
    // - 342 = 358.
    EXPECT_EQ(b->y, 700 - 9 * 38);
    runToRoomFrame(193);
    EXPECT_EQ(b->vspeed, 0);
    EXPECT_EQ(b->hspeed, -9);
    EXPECT_EQ(b->y, 700 - 9 * 38);
    // Walking left lasts from 193 to 232, 40 frames, and the stop comes before the move of frame
    // 233.
    runToRoomFrame(232);
    EXPECT_EQ(b->hspeed, -9);
    EXPECT_EQ(b->mydir, -1);
    runToRoomFrame(233);
    EXPECT_EQ(b->speed, 0);
    const double stopX = b->x;
    runToRoomFrame(303); // the laser check: no beam, nothing fired
    EXPECT_EQ(b->sprite_index, sprBoss3Idle);
    // 303 + 66 = 369 is also where the firing branch ends when a beam is on, so both branches
    // rejoin the cycle at the same frame. Standing still for 40 more gives 409.
    runToRoomFrame(369);
    EXPECT_FALSE(world().exists(objBoss3Missile));
    EXPECT_EQ(b->x, stopX);
    runToRoomFrame(408);
    EXPECT_EQ(b->hspeed, 0);
    runToRoomFrame(409);
    EXPECT_EQ(b->hspeed, 9) << "walks right 66 + 40 frames after the check";
    runToRoomFrame(548);
    EXPECT_EQ(b->sprite_index, sprBoss3Idle);
    // 140 frames of walking right after 409.
    runToRoomFrame(549);
    EXPECT_EQ(b->sprite_index, sprBoss3ShootCoins);
    EXPECT_EQ(b->speed, 0);
    EXPECT_EQ(b->coins, 1);
    EXPECT_EQ(b->numberOfTimes, 1);
    // 10 + 18 * 30 = 550, so the coin load set at 549 waits a single frame. At another phase of
    // the thrower it could wait up to 30.
    runToRoomFrame(550); // the thrower's next turn (10, 40, ... 550)
    EXPECT_EQ(b->coins, 0);
    EXPECT_EQ(world().count(objCoinTossed), 4);
}

// Repeats key frames of the timed tests with both flags off. A step that waited for a sound to end
// would show up as a shifted frame.
TEST_F(BossRoom, WithSoundsAndMusicOffTheFightKeepsItsTimes) {
    startBoss();
    global().soundsOn = 0;
    global().musicOn = 0;
    ObjBoss3* b = boss();
    runToRoomFrame(140);
    EXPECT_EQ(b->sprite_index, sprBoss3Idle);
    runToRoomFrame(193);
    EXPECT_EQ(b->hspeed, -9);
    runToRoomFrame(549);
    EXPECT_EQ(b->sprite_index, sprBoss3ShootCoins);
}

TEST_F(BossRoom, WithTheBeamOnItAimsStillAndUntouchableThenFiresAtTheBeamFromItsCannon) {
    // By 303 he stands at x 600 - 40 * 9 = 240, y 358, so the cannon is at y 440 and the beam 460
    // px below it. At 8 px a frame the missile covers about 248 px by 369.
    startBoss("instance objLaserBeam1 300 900\n"); // far below: the missile is still on its way out at 369
    ObjBoss3* b = boss();
    runToRoomFrame(302);
    EXPECT_EQ(b->sprite_index, sprBoss3Idle);
    runToRoomFrame(303);
    EXPECT_EQ(b->sprite_index, sprBoss3Hit);
    // The empty mask follows one frame after the picture, so he can still be touched during frame
    // 303.
    runToRoomFrame(304);
    EXPECT_EQ(b->mask_index, sprNothing);
    runToRoomFrame(338);
    EXPECT_FALSE(world().exists(objBoss3Missile));
    runToRoomFrame(339);
    auto* m = world().first<ObjBoss3Missile>();
    ASSERT_NE(m, nullptr);
    EXPECT_TRUE(world().exists(objBoss3Explosion));
    // Facing left, the cannon is 24 px right of the centre; the missile left it this frame at 8 px a frame.
    EXPECT_NEAR(m->xstart, b->x + 24, 1e-9);
    EXPECT_NEAR(m->ystart, b->y + 82, 1e-9);
    EXPECT_EQ(m->speed, 8);
    EXPECT_NEAR(m->direction, eng::pointDirection(m->xstart, m->ystart, 300, 900), 1e-9);
    EXPECT_EQ(m->image_angle, m->direction);
    EXPECT_EQ(m->image_xscale, -1);
    EXPECT_EQ(m->canHurtBoss, 0);
    runToRoomFrame(368);
    EXPECT_EQ(b->sprite_index, sprBoss3Hit);
    runToRoomFrame(369);
    EXPECT_EQ(b->sprite_index, sprBoss3Idle);
}

TEST_F(BossRoom, TheCoinThrowerTurnsEvery30FramesFrom10AndThrowsFourCoinsFromBelowTheRoom) {
    startBoss();
    ObjBoss3* b = boss();
    // Each turn uses up one load and throws four coins: 4 after frame 10, 8 after frame 40.
    b->coins = 2;
    runToRoomFrame(9);
    EXPECT_EQ(world().count(objCoinTossed), 0);
    runToRoomFrame(10);
    std::vector<std::pair<double, double>> at;
    for (eng::Instance* c : world().instancesOf(objCoinTossed)) at.push_back({c->xstart, c->ystart});
    // The coins start 64 and 128 px to either side of the boss at x 600. Comparing whole lists
    // fixes their order too.
    const std::vector<std::pair<double, double>> expected = {
        {728, 1024 + 96}, {664, 1024 + 64}, {472, 1024 + 96}, {536, 1024 + 64}};
    EXPECT_EQ(at, expected);
    runToRoomFrame(39);
    EXPECT_EQ(world().count(objCoinTossed), 4);
    runToRoomFrame(40);
    EXPECT_EQ(world().count(objCoinTossed), 8);
    // The turns at 70 and 100 find no load left, and the counter must stop at 0 rather than go
    // negative.
    runToRoomFrame(100);
    EXPECT_EQ(b->coins, 0);
}

TEST_F(BossRoom, TheThrowEndsWhenTheLastCoinIsBackAlsoWhenSeveralArriveInOneFrame) {
    startBoss();
    ObjBoss3* b = boss();
    standUp(600, 200);
    // The throwing pose is set by hand, as the timers that lead to it are stopped.
    b->sprite_index = sprBoss3ShootCoins;
    for (double dx : {-20.0, 0.0, 20.0}) world().instanceCreate(600 + dx, 200, objCoinTossed);
    runFrames(1);
    EXPECT_EQ(world().count(objCoinTossed), 0);
    EXPECT_EQ(b->alarm[8], 10) << "three coins in one frame: the last one still ends the throw";
    // Ten frames on, a second throw phase follows (coinLoop 1 -> 0), 40 frames later.
    runFrames(10);
    EXPECT_EQ(b->sprite_index, sprBoss3Idle);
    EXPECT_EQ(b->coinLoop, 0);
    // The alarm still holds its full 40 because it was set in this very frame.
    EXPECT_EQ(b->alarm[7], 40);
}

TEST_F(BossRoom, ACoinTheHeroTookNeverReachesTheInvaderSoTheThrowNeverEnds) {
    startBoss("instance objPlayer 2000 300\n");
    ObjBoss3* b = boss();
    standUp(600, 200);
    world().instanceCreate(600, 200, objCoinTossed);
    eng::Instance* taken = world().instanceCreate(2000, 300, objCoinTossed);
    runFrames(1);
    EXPECT_EQ(taken->image_alpha, 0.35);
    EXPECT_EQ(world().count(objCoinTossed), 1);
    // His own coin is gone, but the taken one stays in the room and is still counted, so the alarm
    // that ends the throw is not set.
    EXPECT_EQ(b->alarm[8], -1);
    runFrames(15);
    EXPECT_TRUE(reported("failure 00x0e08"));
    // The invader stops and stands idle once the paradox is raised.
    b->hspeed = 9;
    runFrames(1);
    EXPECT_EQ(b->hspeed, 0);
    EXPECT_EQ(b->sprite_index, sprBoss3Idle);
}

TEST_F(BossRoom, TheMissileCrossingTheBeamTurnsForTheInvaderBreaksTheBeamAndFlipsTheSwitchBack) {
    startBoss("instance objLaserDispencerRight 100 600\ninstance objSwitch1Down 160 900\n"
              "instance objLaserBeam1 260 600\n");
    ObjBoss3* b = boss();
    standUp(600, 200);
    auto* emitter = world().first<ObjLaserDispencerRight>();
    // Emitter and switch are put in the opposite of the state expected afterwards, so the checks
    // prove a real change.
    emitter->activated = 1;
    world().first(objSwitch1Down)->image_index = 0;
    auto* m = missileAt(250, 600, 0);
    runFrames(1);
    EXPECT_EQ(m->canHurtBoss, 1);
    EXPECT_FALSE(world().exists(objLaserBeam1));
    EXPECT_EQ(emitter->activated, 0);
    EXPECT_EQ(world().first(objSwitch1Down)->image_index, 1);
    EXPECT_LT(m->y, 600);
    EXPECT_GE(m->y, 600 - 16) << "stepped up out of the beam by at most 16 px";
    // The tolerance allows for aiming from the stepped-up place. From (250, 600) the angle is
    // about 48.8 degrees, from 16 px higher about 47.7.
    EXPECT_NEAR(m->direction, eng::pointDirection(250, 600, 600, 200), 1.5);
    EXPECT_EQ(m->image_angle, m->direction);
    EXPECT_EQ(b->hpCurrent, 1) << "on its way out it passes the invader without effect";
}

TEST_F(BossRoom, EachReturningMissileAdds100AndMovesTheEmittersTheThirdRevivesTheBoss) {
    startBoss("instance objLaserDispencerRight 100 600\ninstance objLaserDispencerLeft 300 600\n"
              "instance objPlayer 2000 300\n");
    ObjBoss3* b = boss();
    standUp(600, 200);
    auto* right = world().first<ObjLaserDispencerRight>();
    eng::Instance* left = world().first(objLaserDispencerLeft);

    missileAt(600, 200, 0); // on its way out: nothing
    runFrames(1);
    EXPECT_EQ(b->hpCurrent, 1);
    // Removed so that the outgoing missile cannot take part in the next hit.
    world().destroyAll(objBoss3Missile);

    missileAt(600, 200, 1);
    runFrames(1);
    EXPECT_FALSE(world().exists(objBoss3Missile));
    EXPECT_EQ(b->hpCurrent, 2);
    EXPECT_EQ(b->sprite_index, sprBoss3ShootMissile);
    // A hit moves each emitter 32 px towards the other: 100 and 300 become 132 and 268, then 164
    // and 236.
    EXPECT_EQ(right->x, 132);
    EXPECT_EQ(right->length, 128);
    EXPECT_EQ(left->x, 268);
    EXPECT_EQ(world().count(objLaserDispencerRightGhost), 2) << "a ghost of each emitter";
    runFrames(10);
    EXPECT_EQ(b->myhp, 250);
    // Five pictures at 0.25: it takes 20 frames, then stands idle and walks on 40 + 40 frames later.
    runFrames(10);
    EXPECT_EQ(b->sprite_index, sprBoss3Idle);
    EXPECT_GT(b->alarm[5], 0);

    missileAt(600, 200, 1);
    // One frame for the hit and ten for the bar, as in the first round.
    runFrames(11);
    EXPECT_EQ(b->hpCurrent, 3);
    EXPECT_EQ(b->myhp, 350);
    EXPECT_EQ(right->x, 164);
    EXPECT_EQ(left->x, 236);

    // Lowered so that the refill to hpMax on the revival can be seen.
    global().hpCurrent = 1;
    missileAt(600, 200, 1);
    runFrames(1);
    EXPECT_FALSE(world().exists(objBoss3));
    // The boss has been replaced, so b must not be read from here on.
    auto* dummy = world().first<ObjBoss3Dummy>();
    ASSERT_NE(dummy, nullptr);
    EXPECT_EQ(dummy->x, 600);
    EXPECT_EQ(dummy->myhp, 600);
    EXPECT_EQ(dummy->hpAlpha, 1);
    EXPECT_EQ(global().hpCurrent, global().hpMax);
}

TEST_F(BossRoom, TheRevivedBossSpeaks15FramesOnAndItsBarFadesOutToNothingFrom10FramesAfterTheClose) {
    start(std::string(kView) + "instance objPlayer 2000 300\ninstance objBoss3Dummy 600 200\n", rooW3_Boss);
    auto* dummy = world().first<ObjBoss3Dummy>();
    runToRoomFrame(14);
    EXPECT_FALSE(world().exists(objDiagInfo));
    runToRoomFrame(15);
    auto* dialog = world().first<ObjDiagInfo>();
    ASSERT_NE(dialog, nullptr);
    EXPECT_EQ(dialog->mymessage, "LUCKY JACK THE INVADER:##we've been looking for you... your chili powers shall#"
                                 "fuel our spaceships for generations! muahahahaaa!##");
    EXPECT_EQ(dialog->myBossPortrait, 428);
    EXPECT_EQ(dialog->mySpr, 425);
    runFrames(30);
    dialog->close();
    EXPECT_EQ(dummy->alarm[1], 10);
    EXPECT_FALSE(world().exists(objBlockReversePlayer));
    // The alarm of 10 runs out on the tenth frame: nine frames at full, then the first step down.
    runFrames(9);
    EXPECT_EQ(dummy->hpAlpha, 1);
    runFrames(1);
    EXPECT_DOUBLE_EQ(dummy->hpAlpha, 0.8);
    runFrames(40);
    // Exact equality means the value is held at 0, since repeated subtraction of fractions can
    // leave a tiny remainder. The stopped alarm shows that the fade does not go on.
    EXPECT_EQ(dummy->hpAlpha, 0) << "the fade stops at 0";
    EXPECT_EQ(dummy->alarm[1], -1);
}

TEST_F(BossRoom, AtAReverserItTurnsAndStepsOutByAtMost32Px) {
    // The invader's mask spans x - 88 .. x + 88. Deep in a reverser (690 .. 818) it turns and steps back 32 px.
    startBoss("instance objBlockReverseEnemy1 690 160 xscale 4 yscale 2\n");
    ObjBoss3* b = boss();
    standUp(700, 200);
    b->hspeed = 9;
    runFrames(1);
    EXPECT_EQ(b->hspeed, -9);
    // He moves 9 px first, then turns and steps back: 700 + 9 - 32 = 677. His right side, at 765,
    // is still inside the reverser, which shows that 32 px is a limit.
    EXPECT_EQ(b->x, 709 - 32);
    // Just into one (800 .. 808) from the right: it turns and steps clear of it, 5 px.
    world().destroyAll(objBlockReverseEnemy1);
    // A quarter of the block's 32 px width, hence 800 to 808.
    world().instanceCreate(800, 160, objBlockReverseEnemy1)->image_xscale = 0.25;
    standUp(900, 200);
    b->hspeed = -9;
    runFrames(1);
    EXPECT_EQ(b->hspeed, 9);
    // 900 - 9 = 891 puts his left side at 803, 5 px into the block, so he ends at 896.
    EXPECT_EQ(b->x, 808 + 88);
}

TEST_F(BossRoom, ItsBarIsHalfSeeThroughOnlyWhileItFliesAboveY280UnderTheBar) {
    startBoss();
    ObjBoss3* b = boss();
    struct Case {
        double x, y, alpha;
    };
    // The limits themselves count as outside: x 164, x 860 and y 280 leave the bar alone.
    for (Case c : {Case{600, 279, 0.5}, Case{165, 200, 0.5}, Case{164, 200, 1}, Case{860, 200, 1},
                   Case{900, 100, 1}}) {
        // standUp also resets hpAlpha, so the 0.5 of one case cannot carry over to the next.
        standUp(c.x, c.y);
        b->hpAlpha = 1;
        runFrames(1);
        EXPECT_EQ(b->hpAlpha, c.alpha) << c.x << ", " << c.y;
    }
    standUp(600, 280);
    b->hpAlpha = 0.4; // below y 280 the bar keeps its own fade
    runFrames(1);
    EXPECT_EQ(b->hpAlpha, 0.4);
}

TEST_F(BossRoom, AMissileHurtsTheHeroAndFliesOnAtNoLivesLeftItIsTheParadox) {
    startBoss("instance objPlayer 1000 300\n");
    standUp(600, 200);
    hold(1000, 300);
    auto* m = missileAt(1000, 300, 0);
    // At 1 px a frame it still overlaps the hero six frames later, so it is canBeHurt that
    // prevents a second hit, not distance.
    m->hspeed = 1;
    runFrames(1);
    EXPECT_EQ(global().hpCurrent, 2);
    EXPECT_TRUE(m->alive()) << "it flies on";
    EXPECT_EQ(hero()->canBeHurt, 0);
    runFrames(5);
    EXPECT_EQ(global().hpCurrent, 2) << "90 frames of safety";
    world().destroyAll(objBoss3Missile);
    global().hpCurrent = 0;
    // Lifts the protection left from the first hit instead of waiting it out.
    hero()->canBeHurt = 1;
    missileAt(1000, 300, 1);
    runFrames(1);
    EXPECT_TRUE(reported("failure 01x01a01"));
    EXPECT_EQ(global().hpCurrent, 0);
}

TEST_F(BossRoom, AMissileThatLeavesTheRoomIsGone) {
    startBoss();
    auto* m = missileAt(8100, 500, 1);
    // Three moves of 60 px would take it to x 8280.
    m->hspeed = 60;
    runFrames(3);
    EXPECT_FALSE(world().exists(objBoss3Missile));
}

} // namespace
