// The forward hero of the prologue: his walk to the right at the plain speed on any ground, the jump gate of the
// prologue's level, the pictures of his arc, the hand-over to the plain hero in reverse play, and his exits.
#include "play/player_pre.hpp"
#include "tests/play/play_fixture.hpp"

using playtest::floorAt;
using playtest::kStandY;
using playtest::PlayGame;

namespace {

// A test builds this in its own body rather than as its fixture, so it picks the room, the start
// and the size, and a loop gets a fresh game each round.
struct PreRoom : PlayGame {
    explicit PreRoom(int room, double x = 3000, double y = kStandY, const std::string& more = "",
                     const std::string& size = "size 6400 768\n") {
        startIn(room, "instance objPlayerPre " + std::to_string(x) + " " + std::to_string(y) + "\n" + floorAt() + more,
                size);
        global().soundsOn = 1;
    }
    ObjPlayerPre* pre() { return world().first<ObjPlayerPre>(); }
    // The key is down for exactly one frame. Its release is first seen by the next frame that
    // runs, so a test can still read the speed of the jump frame itself.
    void tapKey(int key) {
        pressKey(key);
        runFrames(1);
        releaseKey(key);
    }
    void click() {
        world().input.mouseDown(eng::MouseButton::Left);
        runFrames(1);
        world().input.mouseUp(eng::MouseButton::Left);
    }
    // Frames from now until the hero's exit alarm is first armed; -1 if not within `limit`.
    long framesUntilExitArmed(int limit) {
        // Looking after every single frame makes the world's current frame, on success, the one
        // that armed the alarm; callers start their count from it.
        for (int i = 1; i <= limit; ++i) {
            runFrames(1);
            if (pre() && pre()->alarm[2] > 0) return i;
        }
        return -1;
    }
};

struct PlayPre : ::testing::Test {};

TEST_F(PlayPre, WalksRightSevenPixelsAFrameOnAnyGround) {
    // The plain hero walks at 14 on oil and 3.5 on quicksand, which would give 140 or 35 px in ten
    // frames. The same 70 px on each ground shows that this hero ignores both.
    for (const char* ground :
         {"", "instance objOil1 2000 580 xscale 60\n", "instance objQuicksand1 2000 580 xscale 60\n"}) {
        PreRoom t(rooW1_BossPre, 3000, kStandY, ground);
        t.runFrames(2);
        const double x0 = t.pre()->x;
        t.runFrames(10);
        EXPECT_DOUBLE_EQ(t.pre()->x, x0 + 70) << ground;
        EXPECT_EQ(t.pre()->sprite_index, sprPlayerWalkPre) << ground;
    }
}

TEST_F(PlayPre, NoJumpInThePrologueLevelUntilItIsAllowed) {
    PreRoom t(rooW1_Level8);
    t.runFrames(3);
    EXPECT_EQ(t.global().playerPreCanJump, 0);
    t.tapKey(eng::key::Up);
    t.click();
    EXPECT_DOUBLE_EQ(t.pre()->vspeed, 0) << "neither key nor click jumps";

    t.global().playerPreCanJump = 1; // the tutorial enemy allows it
    t.runFrames(1);
    t.tapKey(eng::key::Up);
    EXPECT_DOUBLE_EQ(t.pre()->vspeed, -13);
    EXPECT_TRUE(t.world().sound.isPlaying(sndPlayerJump100));
    t.runFrames(1);
    EXPECT_EQ(t.pre()->sprite_index, sprPlayerFall) << "rising shows the fall picture";
    t.runFrames(30);
    EXPECT_GT(t.pre()->vspeed, 0);
    EXPECT_EQ(t.pre()->sprite_index, sprPlayerJump) << "falling shows the jump picture";
}

TEST_F(PlayPre, AClickJumpsOutsideThePrologueLevelButNotWhileADialogClearedIt) {
    PreRoom t(rooW1_BossPre);
    t.runFrames(3);
    EXPECT_EQ(t.global().playerPreCanJump, 1);
    t.pre()->canClickJump = 0;
    t.tapKey(eng::key::Up);
    t.click();
    EXPECT_DOUBLE_EQ(t.pre()->vspeed, 0) << "the key jump needs canClickJump too";
    // Only this field differs between the refused click and the accepted one.
    t.pre()->canClickJump = 1;
    t.click();
    EXPECT_DOUBLE_EQ(t.pre()->vspeed, -13);
}

TEST_F(PlayPre, InReversePlayHeHandsOverToThePlainHeroAtTheRoomsRightEnd) {
    PlayGame t;
    t.startIn(rooW1_Level8, "instance objPlayerPre 500 400\n" + floorAt());
    // The room already runs when the flag is set, so it is restarted to create him again under
    // reverse play. Height 400, not the standing 552, shows that the plain hero takes over his y,
    // while x comes from the room's width: 6400 - 64 = 6336.
    t.global().inReverse = 1; // level 29: the same room in reverse play
    t.world().roomRestart();
    t.runFrames(1);
    EXPECT_FALSE(t.world().exists(objPlayerPre));
    ASSERT_EQ(t.world().count(objPlayer), 1);
    EXPECT_DOUBLE_EQ(t.hero()->x, 6400 - 64);
    EXPECT_DOUBLE_EQ(t.hero()->y, 400);
}

TEST_F(PlayPre, ThePrologueLevelChangesRoom14FramesAfterHeLeavesIt) {
    PreRoom t(rooW1_Level8, 1000, kStandY, "", "size 1024 768\n");
    t.game.standIn(rooW1_BossPre);
    const long armed = t.framesUntilExitArmed(20);
    ASSERT_GT(armed, 0);
    const long left = t.frame();
    t.runFrames(14);
    EXPECT_TRUE(t.reported(std::to_string(left + 14) + " exit rooW1_Level8"));
    t.runFrames(1);
    EXPECT_EQ(t.world().room(), rooW1_BossPre);
}

TEST_F(PlayPre, LeavingThroughTheBottomAlsoArmsTheExit) {
    // Y 900 is below the 768 px room and x 3000 is far from both sides, so only the bottom can arm
    // the exit.
    PreRoom t(rooW1_BossPre, 3000, 900);
    ASSERT_GT(t.framesUntilExitArmed(5), 0);
    const long left = t.frame();
    t.runFrames(10);
    EXPECT_TRUE(t.reported(std::to_string(left + 10) + " exit rooW1_BossPre"));
}

TEST_F(PlayPre, TheRescueRoomsEndingDialogIsNeverDoubled) {
    PreRoom t(rooRescueZevoroduPre, 1000, kStandY, "", "size 1024 768\n");
    ASSERT_GT(t.framesUntilExitArmed(20), 0);
    t.runFrames(10);
    ASSERT_EQ(t.world().count(objDiagInfo), 1);
    // Long enough for three more exits ten frames apart, each of which could open another dialog.
    t.runFrames(30);
    EXPECT_EQ(t.world().count(objDiagInfo), 1) << "the exit re-arms, but opens no second dialog";
    EXPECT_EQ(t.world().room(), rooRescueZevoroduPre);
}

} // namespace
