// The floor switch: flipped until the hero touches it; the touch undoes what the flip did (gates, the roller
// helmet, the laser) in a fixed order; still flipped 96 px behind the hero it is a paradox at its 10-frame check.
// The laser: the emitter makes a beam within 5 frames of being switched on, which fades in 0.15 every 2 frames.
#include "content/lasers.hpp"
#include "content/splats.hpp"
#include "content/switches.hpp"

#include "tests/content/content_fixture.hpp"

using contenttest::ContentRoom;

namespace {

// The switch lies at (1000, 600), box 1004..1059 x 608..631.
struct ContentSwitch : ContentRoom {
    void startWith(const std::string& partners, int room = contenttest::kLevelRoom) {
        start("instance objPlayer 1300 300\ninstance objSwitch1Down 1000 600\n" + partners, room);
    }
    ObjSwitch1Down* theSwitch() { return world().first<ObjSwitch1Down>(); }
    void touch(int frames = 1) {
        hold(1010, 610);
        runFrames(frames);
    }
};

TEST_F(ContentSwitch, AFlippedSwitchPassedBeyond96PxFailsAtItsNext10FrameCheck) {
    startWith("");
    EXPECT_EQ(theSwitch()->image_index, 1);
    hold(904, 300);
    runToRoomFrame(25);
    EXPECT_TRUE(game.reports.empty()) << "exactly 96 px past is not past";
    hold(903, 300);
    runToRoomFrame(29);
    EXPECT_TRUE(game.reports.empty());
    runToRoomFrame(30);
    EXPECT_TRUE(reported(std::to_string(roomStart + 30) + " failure 0x02f0c11"));
}

TEST_F(ContentSwitch, WithoutAPartnerTheSwitchStaysFlipped) {
    startWith("");
    touch(3);
    EXPECT_EQ(theSwitch()->image_index, 1);
}

TEST_F(ContentSwitch, AFallingGateFallsFasterEachFrameOfContactAndStopsOnGround) {
    // The gate's bottom is at 228; ground from 400.
    startWith("instance objGate1Up 1500 100\ninstance objBlock1 1500 400\n");
    eng::Instance* gate = world().first(objGate1Up);
    touch();
    EXPECT_EQ(theSwitch()->image_index, 0);
    EXPECT_EQ(gate->vspeed, 6);
    touch(2);
    EXPECT_EQ(gate->vspeed, 18) << "6, 12, 18 ...";
    hold(1300, 300); // off the switch: the speed is kept
    runFrames(3);
    EXPECT_EQ(gate->vspeed, 18);
    runFrames(10);
    EXPECT_EQ(gate->vspeed, 0) << "stopped with ground below it";
    hold(100, 300);
    runFrames(25);
    EXPECT_TRUE(game.reports.empty()) << "unflipped: passing it raises nothing";
}

TEST_F(ContentSwitch, InTheGiantsLevelTheRisingGateRisesToItsReverserAndTheGiantStarts10FramesAfterContact) {
    // The gate's mask moved 16 px right and 4 px down meets the reverser (1516..1547 x 300..331) from y 327 up.
    startWith("instance objGate1Down 1500 400\ninstance objBlockReverseEnemy1 1516 300\n"
              "instance objJabbaBossRight 3000 500\n",
              rooW1_Level9_10_2);
    eng::Instance* gate = world().first(objGate1Down);
    eng::Instance* giant = world().first(objJabbaBossRight);
    touch(2);
    EXPECT_EQ(theSwitch()->image_index, 0);
    EXPECT_EQ(gate->vspeed, -6);
    EXPECT_EQ(giant->alarm[1], 10) << "set again on every frame of contact";
    hold(1300, 300);
    runFrames(20);
    EXPECT_EQ(gate->vspeed, 0);
    EXPECT_LT(gate->y, 328);
    EXPECT_GE(gate->y, 322) << "stopped at the first frame the reverser met it";
}

TEST_F(ContentSwitch, TheFallingGateIsUndoneFirstSoTheLaserStaysOff) {
    startWith("instance objGate1Up 1500 100\ninstance objLaserDispencerRight 200 500\n");
    touch();
    EXPECT_EQ(world().first<ObjLaserDispencerRight>()->activated, 0);
    EXPECT_EQ(theSwitch()->x, 1000);
}

TEST_F(ContentSwitch, TheRollerHelmetRisesWhileTheSwitchIsTouchedAndThenTheIceForms) {
    startWith("instance objPowerupCrouch 1500 500\ninstance objBlockSwitchedSnow1 1700 500\n");
    eng::Instance* helmet = world().first(objPowerupCrouch);
    eng::Instance* ice = world().first(objBlockSwitchedSnow1);
    touch(3);
    const long lastContact = frame();
    EXPECT_EQ(helmet->vspeed, -12);
    hold(1300, 300);
    runUntil(lastContact + 11);
    EXPECT_EQ(helmet->vspeed, -12);
    runUntil(lastContact + 12);
    EXPECT_EQ(helmet->vspeed, 0);
    EXPECT_EQ(helmet->y, 500 - 12 * 13) << "rose from the frame after the first contact to 11 after the last";
    runUntil(lastContact + 21);
    EXPECT_EQ(ice->alarm[2], -1);
    runUntil(lastContact + 22);
    EXPECT_NE(ice->alarm[2], -1) << "the switched ice starts to form 10 frames after the helmet stops";
}

TEST_F(ContentSwitch, InTheBossRoomTheSwitchTurnsTheLaserOnAndTakesTurnsBetweenItsTwoPlaces) {
    startWith("instance objLaserDispencerRight 200 500\n", rooW3_Boss);
    auto* emitter = world().first<ObjLaserDispencerRight>();
    touch();
    const long touched = frame();
    EXPECT_EQ(theSwitch()->image_index, 0);
    EXPECT_EQ(theSwitch()->x, 160);
    EXPECT_EQ(emitter->activated, 1);
    // The emitter checks at room frames 5, 10, ...: the beam comes at the first check after the touch.
    const long check = roomStart + ((touched - roomStart) / 5 + 1) * 5;
    hold(1300, 300);
    runUntil(check - 1);
    EXPECT_FALSE(world().exists(objLaserBeam1));
    runUntil(check);
    eng::Instance* beam = world().first(objLaserBeam1);
    ASSERT_NE(beam, nullptr);
    EXPECT_EQ(beam->x, 360);
    EXPECT_EQ(beam->image_alpha, 0);
    runUntil(check + 2);
    EXPECT_DOUBLE_EQ(beam->image_alpha, 0.15);
    EXPECT_DOUBLE_EQ(beam->image_xscale, 160.0 / 150);
    runUntil(check + 4);
    EXPECT_DOUBLE_EQ(beam->image_alpha, 0.30);
    runUntil(check + 20);
    EXPECT_EQ(world().count(objLaserBeam1), 1) << "one beam while it stands";

    // Unflipped, the switch ignores the hero; once the missile has flipped it back it goes back to its start.
    hold(170, 610);
    runFrames(2);
    EXPECT_EQ(theSwitch()->x, 160);
    theSwitch()->image_index = 1;
    runFrames(1);
    EXPECT_EQ(theSwitch()->x, 1000);
    EXPECT_EQ(theSwitch()->image_index, 0);
    hold(100, 300);
    runFrames(30);
    EXPECT_TRUE(game.reports.empty()) << "the boss room's switch is never tested";
}

TEST_F(ContentSwitch, AnEmitterGhostFadesEvery3FramesAfter5AndGoes) {
    start("instance objLaserDispencerLeftGhost 500 500\n");
    eng::Instance* ghost = world().first(objLaserDispencerRightGhost);
    runToRoomFrame(5);
    EXPECT_DOUBLE_EQ(ghost->image_alpha, 0.88);
    runToRoomFrame(8);
    EXPECT_DOUBLE_EQ(ghost->image_alpha, 0.76);
    runToRoomFrame(5 + 3 * 7);
    EXPECT_TRUE(world().exists(objLaserDispencerRightGhost));
    runToRoomFrame(5 + 3 * 8);
    EXPECT_FALSE(world().exists(objLaserDispencerRightGhost));
}

// A room gives each emitter its own reach; each beam takes its own emitter's. A reach of zero or less keeps the
// default, and a field no emitter has is reported, not dropped.
TEST_F(ContentSwitch, EachEmitterReachesTheLengthItsRoomLineGivesIt) {
    start("instance objPlayer 1300 300\n"
          "instance objLaserDispencerRight 200 500 length 96\n"
          "instance objLaserDispencerRight 200 300 length 320 glow 1\n"
          "instance objLaserDispencerRight 600 100 length -5\n");
    struct Case {
        double y, length;
    };
    const Case cases[] = {{500, 96}, {300, 320}, {100, 160}};
    world().forEach(objLaserDispencerRight,
                    [](eng::Instance& e) { static_cast<ObjLaserDispencerRight&>(e).activated = 1; });
    runFrames(12);
    ASSERT_EQ(world().count(objLaserBeam1), 3);
    for (const Case& c : cases) {
        SCOPED_TRACE(c.y);
        const eng::Instance* beam = nullptr;
        world().forEach(objLaserBeam1, [&](eng::Instance& b) {
            if (b.y == c.y) beam = &b;
        });
        ASSERT_NE(beam, nullptr);
        const double emitterX = c.y == 100 ? 600 : 200;
        EXPECT_EQ(beam->x, emitterX + c.length);
        EXPECT_DOUBLE_EQ(beam->image_xscale, c.length / 150);
    }
    EXPECT_TRUE(reported("unknown-field objLaserDispencerRight glow"));
}

// The oil splash: near the hero's start (the room's first jump) it is never seen; elsewhere it plays its four
// pictures at 0.25, holds the last and goes 10 frames later.
TEST_F(ContentSwitch, AnOilSplashNearTheStartIsNeverSeenElsewhereItPlaysHoldsAndGoes) {
    start("instance objPlayer 2000 300\ninstance objOilSplat 1950 400\ninstance objMudSplat 1000 400\n");
    auto splashes = world().instancesOf(objOilSplat);
    ASSERT_EQ(splashes.size(), 2u);
    eng::Instance* nearStart = splashes[0];
    eng::Instance* far = splashes[1];
    EXPECT_EQ(nearStart->image_alpha, 0.01);
    EXPECT_EQ(far->image_alpha, 1);
    runToRoomFrame(4);
    EXPECT_EQ(world().count(objOilSplat), 2);
    runToRoomFrame(5);
    EXPECT_EQ(world().count(objOilSplat), 1);
    runToRoomFrame(16); // four pictures at 0.25: the animation ends in frame 16
    EXPECT_EQ(far->image_index, 3);
    EXPECT_EQ(far->image_speed, 0);
    runToRoomFrame(25);
    EXPECT_TRUE(world().exists(objMudSplat));
    runToRoomFrame(26);
    EXPECT_FALSE(world().exists(objMudSplat));
}

} // namespace
