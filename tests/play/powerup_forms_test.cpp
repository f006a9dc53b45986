// The power-up forms frame by frame: what each sets on creation, the catch pose of the fireball and hammer forms,
// the roll form's roll and release jump, and the morph back to the plain player.
#include "play/corpses.hpp"
#include "play/powerup_forms.hpp"
#include "play/tip_dialog.hpp"
#include "tests/play/play_fixture.hpp"

using playtest::floorAt;
using playtest::PlayGame;
using playtest::PlayRoom;

namespace {

// The fixture carries one game of its own, reached through hero() and world(). Tests that go
// through a table of cases build a local PlayGame for each instead, so that no flag, alarm or
// projectile is carried from one case into the next.
struct PlayForms : PlayRoom {
    void startWith(const std::string& form, int room = rooW1_Level1_1, const std::string& more = "") {
        startIn(room, "instance " + form + " 3000 552\n" + floorAt() + more);
    }
    PowerupForm* form() { return dynamic_cast<PowerupForm*>(hero()); }
    void leftDown() { world().input.mouseDown(eng::MouseButton::Left); }
    void leftUp() { world().input.mouseUp(eng::MouseButton::Left); }
};

TEST_F(PlayForms, CreationSetsTheFieldsAndTheCatchFlagByRoom) {
    struct Case {
        const char* form;
        int room;
        double canCatchAmmo; // after creation, from 0
        int walk;
    } cases[] = {
        {"objPlayerPowerup1", rooW1_Level1_1, 1, sprPlayerWalkPowerup1},
        {"objPlayerPowerup1", rooW1_Level1_5, 0, sprPlayerWalkPowerup1}, // the fireball comes later there
        {"objPlayerPowerup1", rooLE_SmallPlay, 0, sprPlayerWalkPowerup1},
        {"objPlayerPowerupCrouch", rooW1_Level1_1, 0, sprPlayerWalkPowerupCrouch},
        {"objPlayerPowerupHammer", rooW1_Level1_1, 0, sprPlayerWalkPowerupHammer},
    };
    for (const Case& c : cases) {
        PlayGame t;
        // The room starts without a hero. A form placed in the room's text would be created before
        // the test could set the globals below, and their values after creation would then prove
        // nothing.
        t.game.setRoom(c.room, "size 6400 768\ninstance objController 0 0\n" + floorAt());
        t.game.startIn(c.room);
        t.global().canCatchAmmo = 0;
        // One hit point differs from the 3 a boss room starts with, so a form that refilled them
        // would be noticed.
        t.global().hpCurrent = 1;
        t.global().playerPreCanJump = 0;
        ObjPlayer* f = t.world().create<ObjPlayer>(3000, 552, t.game.game->registry.objectNumber(c.form));
        ASSERT_NE(f, nullptr) << c.form;
        EXPECT_EQ(t.global().canCatchAmmo, c.canCatchAmmo) << c.form << " in room " << c.room;
        EXPECT_EQ(f->sprite_index, c.walk);
        EXPECT_DOUBLE_EQ(f->image_speed, 0.1);
        EXPECT_EQ(t.global().hpCurrent, 1) << "a form keeps the hit points";
        EXPECT_EQ(f->alarm[1], 10);
        // From the 0 set above, the roll form leaves the flag alone and the other two raise it to
        // 1.
        EXPECT_EQ(t.global().playerPreCanJump, f->isA(objPlayerPowerupCrouch) ? 0 : 1);
        // Alarm 6 times the fireball form's check of its position, 20 frames after creation; the
        // next test follows it. The other forms leave it at -1, which is not running.
        EXPECT_EQ(f->alarm[6], f->isA(objPlayerPowerup1) ? 20 : -1);
        // A lookup by objPlayer also finds the forms. Code that asks for the player therefore
        // works with any of them, and a count of objPlayer includes a form that is still alive.
        EXPECT_TRUE(t.world().first(objPlayer) == f) << "a form is the player";
    }
}

TEST_F(PlayForms, FireballFormLeftOf500AtItsCheckEndsTheLevel10FramesLater) {
    startIn(rooW1_Level1_1, "instance objPlayerPowerup1 600 552\n" + floorAt());
    // 7 px a frame: x 460 at frame 20, the check; the exit 10 frames later.
    runFrames(20);
    EXPECT_EQ(hero()->alarm[2], 10);
    // By the exit he is at x 390 (600 - 30 * 7), still well inside the room, so the report comes
    // from the check at frame 20 and not from walking out at the side.
    runFrames(10);
    EXPECT_EQ(reportsContaining("exit"), 1);
}

TEST_F(PlayForms, LeftPressStrikesTheCatchPoseOnlyWhileSomethingCanBeCaught) {
    for (const char* which : {"objPlayerPowerup1", "objPlayerPowerupHammer"}) {
        for (double catchable : {1.0, 0.0}) {
            PlayGame t;
            t.startIn(rooW1_Level1_1, std::string("instance ") + which + " 3000 552\n" + floorAt());
            t.runFrames(3);
            // The flag is set after the form's creation, because creation itself raises it for the
            // fireball form in this room and would hide the 0 case.
            t.global().canCatchAmmo = catchable;
            t.world().input.mouseDown(eng::MouseButton::Left);
            t.runFrames(1);
            const bool pose = t.hero()->sprite_index == sprPlayerShootReversePowerup1 ||
                              t.hero()->sprite_index == sprPlayerShootReversePowerupHammer;
            EXPECT_EQ(pose, catchable == 1) << which;
            // One press does exactly one of two things: with the flag at 1 it strikes the pose and
            // he stays on the ground, with 0 he jumps and keeps his other picture.
            EXPECT_EQ(t.hero()->vspeed < 0, catchable == 0) << which << ": with nothing to catch it is a jump";
        }
    }
}

TEST_F(PlayForms, ZWithNoLitProjectileDoesNothingAndTheCatchPoseEndsIntoTheWalk) {
    startWith("objPlayerPowerup1");
    runFrames(3);
    pressKey(eng::key::letter('z'));
    runFrames(1);
    releaseKey(eng::key::letter('z'));
    EXPECT_EQ(hero()->sprite_index, sprPlayerWalkPowerup1);
    // Struck by a left press, the pose plays 4 frames at 0.05 (counting from the frame it is struck in): it ends
    // 79 frames later, into the walk.
    global().canCatchAmmo = 1;
    // No projectile is in the room: the left press goes by the flag alone, whereas Z needs a lit
    // projectile.
    leftDown();
    runFrames(1);
    leftUp();
    const long struck = frame();
    EXPECT_EQ(hero()->sprite_index, sprPlayerShootReversePowerup1);
    EXPECT_DOUBLE_EQ(hero()->image_speed, 0.05);
    runFrames(78);
    EXPECT_EQ(hero()->sprite_index, sprPlayerShootReversePowerup1) << frame() - struck;
    runFrames(1);
    EXPECT_EQ(hero()->sprite_index, sprPlayerWalkPowerup1);
}

TEST_F(PlayForms, ZStrikesTheCatchPoseOnlyWhileItsProjectileIsLit) {
    struct Case {
        const char* form;
        const char* projectile;
        double projectileX; // 3100: inside the catch window from the first frame; 3700: far outside
        int pose;
    } cases[] = {{"objPlayerPowerup1", "objPlayerBullet1", 3100, sprPlayerShootReversePowerup1},
                 {"objPlayerPowerup1", "objPlayerBullet1", 3700, sprPlayerShootReversePowerup1},
                 {"objPlayerPowerupHammer", "objPlayerHammer1", 3100, sprPlayerShootReversePowerupHammer},
                 {"objPlayerPowerupHammer", "objPlayerHammer1", 3700, sprPlayerShootReversePowerupHammer}};
    for (const Case& c : cases) {
        PlayGame t;
        t.startIn(rooW1_Level1_1, std::string("instance ") + c.form + " 3000 552\n" + floorAt() + "instance " +
                                      c.projectile + " " + std::to_string(c.projectileX) + " 560\n");
        // The projectile gets one frame to find itself inside the window and light up before Z is
        // pressed.
        t.runFrames(1);
        t.world().input.keyDown(eng::key::letter('z'));
        t.runFrames(1);
        // 3200 merely separates the two placements of the table and is not the edge of the window.
        EXPECT_EQ(t.hero()->sprite_index == c.pose, c.projectileX < 3200) << c.form << " " << c.projectileX;
    }
}

TEST_F(PlayForms, RollFormRollsWhileZIsHeldAndGoesOnUnderALowCeiling) {
    // A low ceiling from x 2800 to 2896, from y 500 to 532: under it only the roll fits (its box is 560 to 600).
    startWith("objPlayerPowerupCrouch", rooW1_Level1_1, "instance objBlock1 2800 500 xscale 3\n");
    runFrames(2);
    pressKey(eng::key::letter('z'));
    runFrames(1);
    EXPECT_EQ(hero()->sprite_index, sprPlayerRollPowerupCrouch);
    // The mask matters as much as the picture. Standing, his box begins at y 512 and would run
    // into the ceiling, which reaches down to 532; the roll's box begins at 560 and passes below
    // it.
    EXPECT_EQ(hero()->mask_index, sprPlayerRollMask);
    runFrames(20); // under the ceiling now
    // Without this the checks below could pass for a hero who has not reached the ceiling yet.
    ASSERT_LT(hero()->x, 2900);
    releaseKey(eng::key::letter('z'));
    runFrames(1);
    EXPECT_EQ(hero()->sprite_index, sprPlayerRollPowerupCrouch) << "the ceiling keeps the roll";
    pressKey(eng::key::Up);
    runFrames(1);
    releaseKey(eng::key::Up);
    EXPECT_EQ(hero()->vspeed, 0) << "no key jump under a low ceiling";
    runFrames(20); // out from under it
    // No input ends the roll here. Z was released long ago, and the form stands up by itself once
    // there is room above it, taking back the standing mask together with the walk picture.
    EXPECT_EQ(hero()->sprite_index, sprPlayerWalkPowerupCrouch);
    EXPECT_EQ(hero()->mask_index, sprPlayerMask);
}

TEST_F(PlayForms, RollFormTakesNoReleaseJumpInItsFirst10FramesButUpJumpsAtOnce) {
    eng::SystemInfo touch{.kind = eng::SystemKind::Android, .device = eng::DeviceClass::Phone};
    PlayGame t(touch);
    t.startIn(rooW1_Level1_1, "instance objPlayerPowerupCrouch 3000 552\n" + floorAt());
    const long made = t.frame();
    t.world().input.mouseDown(eng::MouseButton::Left);
    t.runFrames(2);
    t.world().input.mouseUp(eng::MouseButton::Left);
    t.runFrames(1);
    EXPECT_EQ(t.hero()->vspeed, 0) << "canJump is 0 until frame 10";
    // The same tap is repeated once canJump is set. Its two frames stay short of the 8 after which
    // a held touch becomes a roll, so the release counts as a tap.
    t.game.runTo(made + 10);
    t.world().input.mouseDown(eng::MouseButton::Left);
    t.runFrames(2);
    t.world().input.mouseUp(eng::MouseButton::Left);
    t.runFrames(1);
    EXPECT_LT(t.hero()->vspeed, 0) << "a tap released within 8 frames jumps";

    startWith("objPlayerPowerupCrouch");
    // The fixture's own game is used here, and the key goes down before the first frame has run,
    // when a release jump would still be refused.
    pressKey(eng::key::Up);
    runFrames(1);
    EXPECT_LT(hero()->vspeed, 0) << "the Up key jumps from the first frame (desktop)";
}

TEST_F(PlayForms, RollFormHeldTouchRollsAfter8FramesAndItsReleaseDoesNotJump) {
    eng::SystemInfo touch{.kind = eng::SystemKind::Android, .device = eng::DeviceClass::Phone};
    PlayGame t(touch);
    t.startIn(rooW1_Level1_1, "instance objPlayerPowerupCrouch 3000 552\n" + floorAt());
    // Twelve frames take the form past its first 10, in which no release jumps anyway; otherwise
    // the final check of vspeed would hold for the wrong reason.
    t.runFrames(12);
    t.world().input.mouseDown(eng::MouseButton::Left);
    t.runFrames(1);
    // The frame that first sees the touch is frame 0 of the hold: after 7 more he still walks, in
    // the eighth he rolls.
    const long press = t.frame();
    t.game.runTo(press + 7);
    EXPECT_NE(t.hero()->sprite_index, sprPlayerRollPowerupCrouch);
    t.game.runTo(press + 8);
    EXPECT_EQ(t.hero()->sprite_index, sprPlayerRollPowerupCrouch);
    t.world().input.mouseUp(eng::MouseButton::Left);
    t.runFrames(1);
    EXPECT_EQ(t.hero()->vspeed, 0);
}

TEST_F(PlayForms, MorphBackTheFormAndTheNewPlayerLive2FramesTogetherThenTheGiveBackFreesHim) {
    startWith("objPlayerPowerupHammer");
    runFrames(5);
    // What the put-back pickup does on the form's touch.
    global().morphBack = 1;
    // The plain hero appears where the form stands, and alarm 8 is set to 2 by hand. Counting from
    // the touch, both live in frame 1, the form is gone and the hero frozen in frame 2, and he is
    // freed 18 frames later, in frame 20.
    eng::Instance* plain = world().instanceCreate(hero()->x, hero()->y, objPlayer);
    plain->alarm[8] = 2;
    const long touch = frame();
    game.runTo(touch + 1);
    // The form counts as an objPlayer too, hence two; from the next frame on, hero() can only be
    // the plain one.
    EXPECT_EQ(world().count(objPlayer), 2);
    game.runTo(touch + 2);
    EXPECT_FALSE(world().exists(objPlayerPowerupHammer));
    ASSERT_EQ(world().count(objPlayer), 1);
    EXPECT_EQ(hero()->isPowerupFrozen, 1);
    ASSERT_TRUE(world().exists(objPlayerPowerup)) << "the give-back effect, at the form without its pickup";
    game.runTo(touch + 2 + 17);
    EXPECT_EQ(hero()->isPowerupFrozen, 1);
    game.runTo(touch + 2 + 18);
    EXPECT_EQ(hero()->isPowerupFrozen, 0);
    EXPECT_TRUE(hero()->visible);
    EXPECT_FALSE(world().exists(objPlayerPowerup));
}

TEST_F(PlayForms, RemovedInAnEditorRoomAFormLeavesNoGiveBackEffect) {
    startWith("objPlayerPowerup1", rooLE_Small);
    global().canCatchAmmo = 1;
    // No frame runs between the removal and the checks, so the flag must be cleared within this
    // call. It was raised just before, so the 0 can only come from the removal.
    hero()->instanceDestroy();
    EXPECT_FALSE(world().exists(objPlayerPowerup));
    EXPECT_EQ(global().canCatchAmmo, 0);
}

TEST_F(PlayForms, RollAndHammerTipsComeOnceInTheirRoomsWithTipsOn) {
    struct Case {
        const char* form;
        int room;
        long at;
        int picture;
    } cases[] = {{"objPlayerPowerupCrouch", rooW2_Level9_10, 10, sprTipRoll},
                 {"objPlayerPowerupHammer", rooW3_Level10_6, 40, sprTipHammer}};
    for (const Case& c : cases) {
        for (double tips : {1.0, 0.0}) {
            PlayGame t;
            t.game.setRoom(c.room, "size 6400 768\ninstance objController 0 0\n" + floorAt());
            t.game.startIn(c.room);
            t.global().tooltips = tips;
            // The form is created after the tips setting is in place, and its delay counts from
            // here: 10 frames for the roll form, 40 for the hammer form.
            t.world().instanceCreate(3000, 552, t.game.game->registry.objectNumber(c.form));
            const long made = t.frame();
            t.game.runTo(made + c.at - 1);
            EXPECT_FALSE(t.world().exists(objDiagInfo));
            t.game.runTo(made + c.at);
            // An ASSERT, since the picture is read through the dialog's pointer, which would be
            // null without a dialog.
            ASSERT_EQ(t.world().exists(objDiagInfo), tips == 1) << c.form;
            if (tips == 1) {
                EXPECT_EQ(t.world().first<ObjDiagInfo>()->mySpr, c.picture);
            }
        }
    }
}

} // namespace
