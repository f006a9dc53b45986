// The hero: the walk, the jump and its arc, landing on ground and on a ledge, the reverser, the level exit.
#include <algorithm>

#include "tests/play/play_fixture.hpp"

using playtest::floorAt;
using playtest::kStandY;
using playtest::PlayRoom;

namespace {

struct PlayPlayer : PlayRoom {
    void startOnFloor(const std::string& more = "") {
        startIn(rooW1_Level1_1, "instance objPlayer 3000 552\n" + floorAt() + more);
    }
    // Presses the jump key for one frame; returns the frame of the jump.
    long jumpNow() {
        pressKey(eng::key::Up);
        runFrames(1);
        releaseKey(eng::key::Up);
        return frame();
    }
    // Runs until the hero stands again; returns that frame (or -1 after `limit` frames).
    long runUntilGrounded(int limit, double* peak = nullptr) {
        for (int i = 0; i < limit; ++i) {
            runFrames(1);
            if (peak) *peak = std::min(*peak, static_cast<double>(hero()->y));
            if (hero()->vspeed == 0 && hero()->grounded()) return frame();
        }
        return -1;
    }
};

TEST_F(PlayPlayer, WalksLeftSevenPixelsAFrameOnGround) {
    startOnFloor();
    double x0 = hero()->x;
    runFrames(10);
    EXPECT_DOUBLE_EQ(hero()->x, x0 - 70);
    EXPECT_DOUBLE_EQ(hero()->y, kStandY);
    EXPECT_EQ(hero()->sprite_index, sprPlayerWalk);
}

TEST_F(PlayPlayer, WalkSpeedOnOilAndMudOilWinning) {
    struct Case {
        const char* ground;
        double speed;
    } cases[] = {{"instance objOil1 2000 580 xscale 40\n", 14},
                 {"instance objQuicksand1 2000 580 xscale 40\n", 3.5},
                 {"instance objOil1 2000 580 xscale 40\ninstance objQuicksand1 2000 580 xscale 40\n", 14}};
    for (const Case& c : cases) {
        playtest::PlayGame t;
        t.startIn(rooW1_Level1_1, "instance objPlayer 3000 552\n" + floorAt() + c.ground);
        t.runFrames(3);
        EXPECT_DOUBLE_EQ(t.hero()->myspeed, c.speed) << c.ground;
    }
}

TEST_F(PlayPlayer, AJumpIsAbout52FramesInTheAirAnd175PixelsHigh) {
    startOnFloor();
    runFrames(2);
    double x0 = hero()->x;
    long jumped = jumpNow();
    EXPECT_EQ(hero()->vspeed, -13);
    double peak = hero()->y;
    runFrames(1);
    EXPECT_EQ(hero()->sprite_index, sprPlayerJump);
    long landed = runUntilGrounded(80, &peak);
    ASSERT_GT(landed, 0);
    // 13 + 12.5 + ... + 0.5 pixels up, then as far down again.
    EXPECT_DOUBLE_EQ(kStandY - peak, 175.5);
    EXPECT_EQ(landed - jumped, 53);
    EXPECT_DOUBLE_EQ(x0 - hero()->x, 7.0 * (landed - jumped + 1));
    EXPECT_DOUBLE_EQ(hero()->y, kStandY);
    EXPECT_EQ(global().achStateCaramba, 1) << "the jump was counted";
}

TEST_F(PlayPlayer, NoJumpInTheAirWhileStandingStillOrWhileAProjectileCanBeCaught) {
    startOnFloor();
    runFrames(2);
    jumpNow();
    runFrames(3);
    double vs = hero()->vspeed;
    jumpNow();
    EXPECT_DOUBLE_EQ(hero()->vspeed, vs + 0.5) << "a press in the air does nothing";
    runUntilGrounded(80);

    global().canCatchAmmo = 1;
    jumpNow();
    EXPECT_EQ(hero()->vspeed, 0);
    world().input.mouseDown(eng::MouseButton::Left);
    runFrames(1);
    world().input.mouseUp(eng::MouseButton::Left);
    EXPECT_EQ(hero()->vspeed, 0) << "the click jump is refused too";
}

TEST_F(PlayPlayer, AClickJumpsEvenWhileStandingStill) {
    startOnFloor();
    runFrames(9); // the reverse-play alarm allows the click jump 8 frames in
    hero()->canMove = 0;
    world().input.mouseDown(eng::MouseButton::Left);
    runFrames(1);
    world().input.mouseUp(eng::MouseButton::Left);
    EXPECT_EQ(hero()->vspeed, -13);
}

TEST_F(PlayPlayer, LandsOnAOneBlockLedge) {
    // A ledge one block high (32 px) ahead: the hero jumps onto it and walks on at its height.
    startOnFloor("instance objBlock1 2000 568 xscale 20\n");
    runFrames(2);
    jumpNow();
    long landed = runUntilGrounded(80);
    ASSERT_GT(landed, 0);
    // The landing moves him down in whole pixels until he touches: within a pixel of the ledge's top.
    EXPECT_NEAR(hero()->y, kStandY - 32, 1);
    EXPECT_LT(hero()->x, 2640);
    double standing = hero()->y;
    runFrames(5);
    EXPECT_EQ(hero()->y, standing);
    EXPECT_EQ(hero()->vspeed, 0);
}

TEST_F(PlayPlayer, AWallStopsTheWholeStep) {
    startOnFloor("instance objBlock1 2900 400 yscale 6\n"); // a wall from y 400 to the floor
    runFrames(20);
    // Box left = x - 16 must stay right of the wall's right edge (2932): the last whole step ends at 2951.
    EXPECT_DOUBLE_EQ(hero()->x, 2951);
}

TEST_F(PlayPlayer, TheReverserTurnsHimAndNudgesHimOn) {
    startOnFloor("instance objBlockReversePlayer 2900 536\n");
    // His box (x - 16) reaches the reverser's right edge (2932) at x 2944, the eighth step.
    runFrames(7);
    EXPECT_EQ(hero()->mydir, 1);
    runFrames(1);
    EXPECT_EQ(hero()->mydir, -1);
    EXPECT_DOUBLE_EQ(hero()->x, 2952);
    runFrames(1);
    EXPECT_DOUBLE_EQ(hero()->x, 2959) << "walking right now";
}

TEST_F(PlayPlayer, ThreeBossHitsAreSurvivedAndTheFourthIsTheParadox) {
    startIn(rooW1_Boss, "instance objPlayer 3000 552\n" + floorAt());
    EXPECT_EQ(global().hpCurrent, 3);
    for (int hit = 1; hit <= 3; ++hit) {
        scrPlayerDamage(*controller(), *hero());
        EXPECT_EQ(global().hpCurrent, 3 - hit);
        EXPECT_EQ(hero()->canBeHurt, 0);
        EXPECT_EQ(hero()->vspeed, -6.5);
        EXPECT_EQ(global().fail, 0);
    }
    runFrames(90);
    EXPECT_EQ(hero()->canBeHurt, 1) << "90 frames unhurt";
    scrPlayerDamage(*controller(), *hero());
    EXPECT_EQ(global().fail, 1);
    EXPECT_EQ(reportsContaining("failure 01x01a01"), 1);
    scrPlayerDamage(*controller(), *hero());
    EXPECT_EQ(reportsContaining("failure"), 1) << "one failure an attempt";
}

struct PlayLevelExit : PlayPlayer {};

TEST_F(PlayLevelExit, LeavingSidewaysExitsTenFramesLaterAndAgainEveryTenFrames) {
    startIn(rooW1_Level1_1, "instance objPlayer 40 552\n" + floorAt());
    // x 40, 33, ... -23: wholly outside (box right below 0) after the ninth step.
    runFrames(8);
    EXPECT_EQ(hero()->alarm[2], -1);
    runFrames(1);
    long left = frame();
    EXPECT_EQ(hero()->alarm[2], 10);
    game.runTo(left + 9);
    EXPECT_EQ(reportsContaining("exit"), 0);
    game.runTo(left + 10);
    EXPECT_TRUE(reported(std::to_string(left + 10) + " exit rooW1_Level1_1"));
    EXPECT_TRUE(world().exists(objScreenWin));
    EXPECT_EQ(global().paused, 1);
    EXPECT_EQ(global().retryRoom, rooW1_Level1_1);
    EXPECT_EQ(global().nextRoom, rooW1_Level10_10);
    game.runTo(left + 20);
    EXPECT_TRUE(reported(std::to_string(left + 20) + " exit rooW1_Level1_1"));
    EXPECT_EQ(world().count(objScreenWin), 1) << "no second result screen";
    game.runTo(left + 30);
    EXPECT_EQ(reportsContaining("exit"), 3);

    // After Next (its cool-down) the repeat does nothing.
    global().winscreenCreateCoolDownCurrent = 90;
    game.runTo(left + 40);
    EXPECT_EQ(reportsContaining("exit"), 3);
}

TEST_F(PlayLevelExit, TopAndBottomEndNothingExceptTheBottomOfLevel12) {
    startIn(rooW1_Level1_1, "instance objPlayer 3000 -200\n");
    hero()->vspeed = -30;
    runFrames(30);
    EXPECT_EQ(reportsContaining("exit"), 0) << "through the top";

    playtest::PlayGame fall;
    fall.startIn(rooW1_Level10_7, "instance objPlayer 3000 700\n");
    fall.runFrames(40);
    EXPECT_GE(fall.reportsContaining("exit rooW1_Level10_7"), 1) << "level 12 ends by falling out";

    playtest::PlayGame side;
    side.startIn(rooW1_Level10_7, "instance objPlayer 40 552\n" + floorAt());
    side.runFrames(40);
    EXPECT_EQ(side.reportsContaining("exit"), 0) << "and not sideways";
}

} // namespace
