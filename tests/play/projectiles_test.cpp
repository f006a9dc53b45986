// The returning fireball and hammer frame by frame: the catch window, a catch, a miss and its failure frame, the
// hammer's bounce, and a burned gnome's fireball coming back to the fireball form.
#include "play/powerup_forms.hpp"
#include "play/projectiles.hpp"
#include "play/tip_dialog.hpp"
#include "tests/play/play_fixture.hpp"

using playtest::floorAt;
using playtest::PlayRoom;

namespace {

constexpr int kZ = eng::key::letter('z');

// The form stands still at x 3000 (box top 512, bottom 600); the projectile starts 300 px to its right.
struct PlayProjectile : PlayRoom {
    void startWith(const char* form, const std::string& projectile) {
        startIn(rooW1_Level1_1, std::string("instance ") + form + " 3000 552\n" + floorAt() + projectile);
        hero()->canMove = 0;
        global().soundsOn = 1;
        global().tooltips = 0;
        t0 = frame();
    }
    long t0 = 0; // the frame the room started in; frames below count from it
    void runToFrame(long n) { game.runTo(t0 + n); }
    bool failedAt(long n, const std::string& code) { return reported(std::to_string(t0 + n) + " failure " + code); }
    // The fireball at (3300, 560) flying left at 16: outside its window in frames 1 to 11 (x 3300 - 16 (k - 1)),
    // lit from frame 12 at 12.8 a frame, past the failure line (x < 2966) in frame 25.
    void startFireball() {
        startWith("objPlayerPowerup1", "instance objPlayerBullet1 3300 560\n");
        ball()->motionSet(180, global().playerFireball1Speed);
    }
    eng::Instance* ball() { return world().first(objPlayerBullet1); }
    eng::Instance* hammer() { return world().first(objPlayerHammer1); }
    void tapZ() {
        pressKey(kZ);
        runFrames(1);
        releaseKey(kZ);
    }
};

TEST_F(PlayProjectile, FireballLightsUpAndSlowsInsideItsWindowAndAMissFailsInFrame25) {
    startFireball();
    runToFrame(11);
    EXPECT_EQ(ball()->sprite_index, sprBoss1Bullet);
    EXPECT_DOUBLE_EQ(ball()->speed, 16);
    EXPECT_EQ(global().canCatchAmmo, 0);
    runToFrame(12);
    EXPECT_EQ(ball()->sprite_index, sprFireballLightUp);
    EXPECT_NEAR(ball()->speed, 12.8, 1e-9);
    EXPECT_EQ(global().canCatchAmmo, 1);
    runToFrame(24);
    EXPECT_EQ(reportsContaining("failure"), 0);
    runToFrame(25);
    EXPECT_TRUE(failedAt(25, "0xh00f09"));
}

TEST_F(PlayProjectile, ACatchWithZRemovesItStrikesThePoseAndTheControllerSettlesTheFlag5FramesLater) {
    startFireball();
    runToFrame(13);
    tapZ(); // frame 14
    EXPECT_EQ(ball(), nullptr);
    EXPECT_TRUE(world().sound.isPlaying(sndPlayerShoot1));
    EXPECT_EQ(global().canCatchAmmo, 1) << "held until the room controller settles it";
    runToFrame(18);
    EXPECT_EQ(global().canCatchAmmo, 1);
    runToFrame(19);
    EXPECT_EQ(global().canCatchAmmo, 0);
    runToFrame(60);
    EXPECT_EQ(reportsContaining("failure"), 0);
}

TEST_F(PlayProjectile, CatchInputsOfEachProjectile) {
    struct Case {
        const char* what;
        bool hammer;
        bool touchKeyDown; // global.maskBtnJumpClicked
        eng::MouseButton button;
        bool useZ;
        bool catches;
    } cases[] = {
        {"fireball, Z", false, false, eng::MouseButton::Left, true, true},
        {"fireball, Z on the touch key", false, true, eng::MouseButton::Left, true, false},
        {"fireball, a touch on the jump area", false, true, eng::MouseButton::Left, false, true},
        {"fireball, right press", false, false, eng::MouseButton::Right, false, true},
        {"hammer, Z on the touch key", true, true, eng::MouseButton::Left, true, true},
        {"hammer, a touch on the jump area", true, true, eng::MouseButton::Left, false, false},
        {"hammer, right press", true, false, eng::MouseButton::Right, false, true},
    };
    for (const Case& c : cases) {
        playtest::PlayGame t;
        const std::string form = c.hammer ? "objPlayerPowerupHammer" : "objPlayerPowerup1";
        const std::string projectile =
            c.hammer ? "instance objPlayerHammer1 3100 450\n" : "instance objPlayerBullet1 3100 560\n";
        t.startIn(rooW1_Level1_1, "instance " + form + " 3000 552\n" + floorAt() + projectile);
        t.hero()->canMove = 0;
        const int object = c.hammer ? objPlayerHammer1 : objPlayerBullet1;
        if (!c.hammer) t.world().first(object)->motionSet(180, 16);
        t.runFrames(1); // inside the window now
        t.global().maskBtnJumpClicked = c.touchKeyDown ? 1 : 0;
        if (c.useZ) {
            t.world().input.keyDown(kZ);
        } else {
            t.world().input.mouseDown(c.button);
            // A touch on the jump area presses the virtual Up key with it.
            if (c.touchKeyDown) t.world().input.keyDown(eng::key::Up);
        }
        t.runFrames(1);
        EXPECT_EQ(!t.world().exists(object), c.catches) << c.what;
    }
}

TEST_F(PlayProjectile, ACatchPastTheFailureLineRaisesNoFailure) {
    startFireball();
    runToFrame(24);
    tapZ(); // frame 25: x 2957.6, 42.4 px behind the form, still inside the window
    EXPECT_EQ(ball(), nullptr);
    runToFrame(40);
    EXPECT_EQ(reportsContaining("failure"), 0);
}

TEST_F(PlayProjectile, WithATipOpenTheFireballStandsStill) {
    startFireball();
    runToFrame(5);
    ASSERT_NE(showDiagInfo(*hero(), sprTipFireball), nullptr);
    const double x = ball()->x;
    runFrames(5);
    EXPECT_DOUBLE_EQ(ball()->x, x);
}

TEST_F(PlayProjectile, HammerLitFrom12UncatchableFrom45AndItsMissFailsInFrame50) {
    // From (3300, 450): -12 a frame, lit from x < 3180 (frame 12) at -9, past the window (x <= 2872) in frame 45,
    // and 182 px behind (x < 2818) in frame 50.
    startWith("objPlayerPowerupHammer", "instance objPlayerHammer1 3300 450\n");
    EXPECT_DOUBLE_EQ(hammer()->hspeed, -12);
    EXPECT_DOUBLE_EQ(hammer()->vspeed, -6);
    runToFrame(11);
    EXPECT_EQ(hammer()->sprite_index, sprPlayerHammer1);
    EXPECT_DOUBLE_EQ(hammer()->image_angle, 110);
    runToFrame(12);
    EXPECT_EQ(hammer()->sprite_index, sprPlayerHammer1LightUp);
    EXPECT_DOUBLE_EQ(hammer()->hspeed, -9);
    runToFrame(44);
    EXPECT_EQ(hammer()->sprite_index, sprPlayerHammer1LightUp);
    runToFrame(45);
    EXPECT_EQ(hammer()->sprite_index, sprPlayerHammer1);
    tapZ(); // frame 46: too far behind to catch, not yet a failure
    EXPECT_NE(hammer(), nullptr);
    runToFrame(49);
    EXPECT_EQ(reportsContaining("failure"), 0);
    runToFrame(50);
    EXPECT_TRUE(failedAt(50, "0xh05h01"));
}

TEST_F(PlayProjectile, HammerBouncesOffTheGroundAtItsDownwardSpeedOver115) {
    startWith("objPlayerPowerupHammer", "instance objPlayerHammer1 3900 500\n");
    double before = hammer()->vspeed;
    for (int i = 0; i < 60; ++i) {
        runFrames(1);
        if (before > 0 && hammer()->vspeed < 0) {
            EXPECT_NEAR(hammer()->vspeed, -before / 1.15 + hammer()->gravity, 1e-9);
            EXPECT_LE(hammer()->bbox_bottom(), 600);
            return;
        }
        before = hammer()->vspeed;
    }
    FAIL() << "no bounce in 60 frames";
}

TEST_F(PlayProjectile, ABurnedGnomesFireballComesBackAndIsCaught) {
    startWith("objPlayerPowerup1", "instance objJabbaBasicBurned 3200 560\n");
    hero()->canMove = 1; // the form walks, so that it strikes its catch pose
    long lit = -1;
    for (int i = 0; i < 150 && lit < 0; ++i) {
        runFrames(1);
        if (ball() && ball()->sprite_index == sprFireballLightUp) lit = frame();
    }
    ASSERT_GE(lit, 0) << "the gnome throws the fireball back, and it comes into the window";
    EXPECT_EQ(hero()->sprite_index, sprPlayerWalkPowerup1);
    tapZ();
    EXPECT_EQ(ball(), nullptr);
    EXPECT_EQ(hero()->sprite_index, sprPlayerShootReversePowerup1);
    runFrames(30);
    EXPECT_EQ(reportsContaining("failure"), 0);
}

} // namespace
