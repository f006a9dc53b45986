// The corpses and the revive effect frame by frame: the campaign revive at exactly 2 hit points, the inert corpse
// that is passed, and the editor corpse that turns the player into its form 18 frames after the touch.
#include "play/corpses.hpp"
#include "play/powerup_forms.hpp"
#include "tests/play/play_fixture.hpp"

using playtest::floorAt;
using playtest::PlayGame;
using playtest::PlayRoom;

namespace {

struct PlayCorpse : PlayRoom {
    // The hero walks left from x 1000; the corpse lies at (900, 576), its box x 852 to 948.
    void startWith(int room, const char* corpse) {
        startIn(room, "instance objPlayer 1000 552\n" + floorAt() + "instance " + corpse + " 900 576\n");
        // In rooW1_Level1_5 a tip opens 25 frames into the room. Turned off after the start, it
        // stays out of the frames counted here.
        global().tooltips = 0;
    }
    // Runs until `touched` holds; returns that frame.
    template <class Pred> long runUntil(Pred touched) {
        // 40 frames at 7 px take the hero from x 1000 to 720, well past the corpse's left edge at
        // 852. If nothing happened by then, the touch is not coming, and -1 makes the callers'
        // ASSERT_GE stop the test.
        for (int i = 0; i < 40; ++i) {
            runFrames(1);
            if (touched()) return frame();
        }
        return -1;
    }
};

TEST_F(PlayCorpse, AtTwoHitPointsTheCorpseRevivesTheHeroAtTheRoomsSpot10FramesAfterTheTouch) {
    startWith(rooW1_Level1_5, "objPlayerDead");
    // The test sets no hit points itself: the value must come from the corpse in the room.
    EXPECT_EQ(global().hpCurrent, 2) << "the corpse gives the room its 2 hit points";
    const long touch = runUntil([&] { return world().exists(objPlayerPowerDown); });
    ASSERT_GE(touch, 0);
    EXPECT_EQ(hero()->isPowerupFrozen, 1);
    // The last frame of the wait, with the corpse still there. In the next one the corpse goes,
    // the hero is released and the third hit point arrives, all together.
    game.runTo(touch + 9);
    EXPECT_TRUE(world().exists(objPlayerDead));
    EXPECT_FALSE(hero()->visible) << "held still and unseen";
    game.runTo(touch + 10);
    EXPECT_FALSE(world().exists(objPlayerDead));
    EXPECT_EQ(hero()->isPowerupFrozen, 0);
    EXPECT_EQ(global().hpCurrent, 3);
    // x itself has already moved on by the time the frame ends, so the spot is read from
    // xprevious.
    EXPECT_EQ(hero()->xprevious, 256); // put at the spot in its alarm, then stepped on from there
    EXPECT_DOUBLE_EQ(hero()->y, 568);
    game.runTo(touch + 18);
    EXPECT_FALSE(world().exists(objPlayerPowerDown)) << "the campaign effect only ends";
}

TEST_F(PlayCorpse, AtOtherHitPointsTheTouchLeavesItInertAndPassingItFailsInFrame29) {
    // One value on each side of 2, since the revive asks for exactly 2 and not for at least or at
    // most 2.
    for (double hp : {1.0, 3.0}) {
        PlayGame t;
        t.startIn(rooW1_Level1_1, "instance objPlayer 1000 552\n" + floorAt() + "instance objPlayerDead 900 576\n");
        t.global().hpCurrent = hp;
        const long t0 = t.frame();
        t.game.runTo(t0 + 28); // x 1000 - 7 k after k frames: 804 after 28, not yet more than 96 px past
        EXPECT_FALSE(t.world().exists(objPlayerPowerDown)) << hp;
        EXPECT_EQ(t.world().first<ObjPlayerDead>()->canCollide, 0);
        EXPECT_EQ(t.reportsContaining("failure"), 0);
        // In frame 29 he is at 1000 - 203 = 797, which is 103 px past the corpse at 900 and so
        // over the limit of 96. The report starts with the frame number, so a failure one frame
        // early or late would not match.
        t.game.runTo(t0 + 29);
        EXPECT_TRUE(t.reported(std::to_string(t0 + 29) + " failure 0x00d03")) << hp;
        EXPECT_EQ(t.global().hpCurrent, hp);
    }
}

TEST_F(PlayCorpse, AnEditorCorpseInAPlayRoomTurnsTheHeroIntoItsForm18FramesAfterTheTouch) {
    struct Case {
        const char* corpse;
        int form;
    } cases[] = {{"objPlayerDeadLE_1", objPlayerPowerup1},
                 {"objPlayerDeadLE_2", objPlayerPowerupCrouch},
                 {"objPlayerDeadLE_3", objPlayerPowerupHammer}};
    for (const Case& c : cases) {
        PlayGame t;
        t.startIn(rooLE_SmallPlay, "instance objPlayer 1000 552\n" + floorAt() + "instance " + c.corpse + " 900 576\n");
        t.global().hpCurrent = 1; // any hit points
        long touch = -1;
        for (int i = 0; i < 40 && touch < 0; ++i) {
            // Taken before the frame, because the touch moves the hero within it. The expected
            // values are worked out from where he stood.
            const double x = t.hero()->x, y = t.hero()->y;
            t.runFrames(1);
            if (t.global().customMorphInto == c.form) {
                touch = t.frame();
                // He first takes his normal step of 7 px left and is then moved 64 px right. From
                // x 950 that gives 943 and then 1007, while the effect is made at 943 - 64 = 879.
                EXPECT_DOUBLE_EQ(t.hero()->x, x - 7 + 64) << "moved right and up out of the way";
                EXPECT_DOUBLE_EQ(t.hero()->y, y - 100);
                EXPECT_EQ(t.hero()->mask_index, sprNothing);
                ASSERT_TRUE(t.world().exists(objPlayerPowerDown));
                EXPECT_DOUBLE_EQ(t.world().first(objPlayerPowerDown)->xstart, x - 7 - 64);
            }
        }
        ASSERT_GE(touch, 0) << c.corpse;
        t.game.runTo(touch + 10);
        // Relies on the object numbers running in step: the three editor corpses directly after
        // objPlayerDead, in the same order as the three forms from objPlayerPowerup1 on.
        // objPlayerPowerup1 thus gives objPlayerDead + 1.
        EXPECT_FALSE(t.world().exists(objPlayerDead + (c.form - objPlayerPowerup1) + 1)) << "the corpse is gone";
        EXPECT_EQ(t.hero()->isPowerupFrozen, 0);
        t.game.runTo(touch + 17);
        ASSERT_EQ(t.hero()->object_index, objPlayer);
        // Read in the last frame in which the plain player exists, since the new form is placed
        // relative to this position.
        const double px = t.hero()->x, py = t.hero()->y;
        t.game.runTo(touch + 18);
        // The forms count as objPlayer too, so count and first find them under that number. A
        // count of 1 means the old player is gone; object_index tells which form stands there now.
        ASSERT_EQ(t.world().count(objPlayer), 1) << "the plain player is replaced";
        const eng::Instance* f = t.world().first(objPlayer);
        EXPECT_EQ(f->object_index, c.form);
        // The effect's alarm runs before the plain player's step of that frame.
        EXPECT_DOUBLE_EQ(f->xstart, px - 64) << "64 px left of where the plain player then was";
        EXPECT_DOUBLE_EQ(f->ystart, py - 88) << "88 px above him";
        EXPECT_FALSE(t.world().exists(objPlayerPowerDown));
    }
}

TEST_F(PlayCorpse, TheReviveEffectStandsStill5FramesThenFlickersUntilFrame14) {
    startIn(rooW1_Level1_1, "instance objPlayer 3000 552\n" + floorAt());
    eng::Instance* fx = world().instanceCreate(3000, 552, objPlayerPowerDown);
    // instanceCreate returns the base type, and iterations is a field of the effect's own type.
    auto* effect = static_cast<ObjPlayerPowerDown*>(fx);
    const long made = frame();
    game.runTo(made + 4);
    // The counter stays at 5 up to made + 4 and then loses 0.5 a frame: 4.5 in made + 5 and, ten
    // steps in all, 0 in made + 14. The effect remains for four more frames before it is removed.
    EXPECT_DOUBLE_EQ(effect->iterations, 5);
    game.runTo(made + 5);
    EXPECT_DOUBLE_EQ(effect->iterations, 4.5);
    game.runTo(made + 14);
    EXPECT_DOUBLE_EQ(effect->iterations, 0);
    game.runTo(made + 17);
    EXPECT_TRUE(world().exists(objPlayerPowerDown));
    game.runTo(made + 18);
    EXPECT_FALSE(world().exists(objPlayerPowerDown));
}

TEST_F(PlayCorpse, InTheFirstFireballRoomTheReviveTipOpens25FramesInOnlyWithTipsOn) {
    for (double tips : {1.0, 0.0}) {
        PlayGame t;
        // The corpse lies 200 px further left than in the other tests. After 25 frames the hero is
        // at 825, still clear of its box of about 652 to 748, so no revive interferes with the
        // tip.
        t.startIn(rooW1_Level1_5, "instance objPlayer 1000 552\n" + floorAt() + "instance objPlayerDead 700 576\n");
        t.global().tooltips = tips;
        const long t0 = t.frame();
        t.game.runTo(t0 + 24);
        EXPECT_FALSE(t.world().exists(objDiagInfo));
        t.game.runTo(t0 + 25); // the player is at x 825, left of 940
        EXPECT_EQ(t.world().exists(objDiagInfo), tips == 1);
    }
}

} // namespace
