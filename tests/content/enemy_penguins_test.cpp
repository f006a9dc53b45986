// Penguin soldiers and commandos, frame by frame. A soldier's box is 36 px wide around his x, from his y - 24
// (the top a stomp must come from) to his y + 32; the craft's from its y - 26; the reverse explosion's from y - 32.
#include "content/penguins.hpp"
#include "platform/engine/real.hpp"
#include "tests/content/enemy_family_fixture.hpp"

using contenttest::EnemyRoom;

namespace {

// Takes penguin soldiers and commandos through their changes of state and checks sprites, speeds
// and failure reports at exact frames. Alive enemies are stomped and leave a corpse or an
// explosion, dead ones are stomped back to life, and the burned soldier is set off by being
// passed. Sometimes one instance ends and another takes over: an exploded craft leaves a soldier,
// and a revived commando is replaced by a reverse explosion that turns into a flying craft. The
// tests then look up the successor, since the old pointer no longer serves.
struct ContentPenguinSoldier : EnemyRoom {};

TEST_F(ContentPenguinSoldier, DroppedInTheAirHeFallsUntilHisFirstLandingThenWalksOnAtThatHeight) {
    // Ground from 700 to 1024 at y 632; he starts 200 px above where he would stand.
    startWith(ground(700, 1024, 632) + "instance objEnemy1 1000 400\n");
    auto* soldier = first<ObjEnemy1>();
    runFrames(1);
    EXPECT_DOUBLE_EQ(soldier->gravity, 0.5);
    // He starts at y 400 and stands at 600, as his box reaches 32 px below his y. At 0.5 a frame a
    // fall of 200 px takes about 28 frames, so 41 in all are enough.
    runFrames(40);
    EXPECT_EQ(soldier->touchedGround, 1);
    EXPECT_EQ(soldier->vspeed, 0);
    EXPECT_EQ(soldier->gravity, 0);
    EXPECT_LE(soldier->bbox_bottom(), 632) << "he stands on the ground, not in it";
    // The landing may leave him up to 12 px above the ground; the exact height does not matter, as
    // long as he then keeps it.
    EXPECT_GE(soldier->bbox_bottom(), 620);
    const double standing = soldier->y;
    runFrames(80); // walking left at 5, well past the ground's end at 700
    EXPECT_LT(soldier->x, 650);
    EXPECT_EQ(soldier->y, standing) << "after his landing he never falls again";
    EXPECT_EQ(soldier->hspeed, -5);
}

TEST_F(ContentPenguinSoldier, AStompKillsHimHisDeadPoseHoldsFromTheFourthFrameAndPassingItFails) {
    startWith(ground(700, 1300, 632) + "instance objEnemy1 1000 600\n");
    auto* soldier = first<ObjEnemy1>();
    EXPECT_DOUBLE_EQ(soldier->image_speed, 0.2);
    // 995 is his x after this frame's step of 5, and 576 the top of his box, 600 - 24.
    EXPECT_EQ(stompOn(995, 576), -6.5);
    const long stomp = frame();
    EXPECT_EQ(soldier->sprite_index, sprEnemy1Die);
    EXPECT_EQ(soldier->hspeed, 0);
    EXPECT_TRUE(world().sound.isPlaying(sndEnemyDie1));
    // The corpse keeps its mask up to the frame in which the pose freezes, and loses it in that
    // same frame.
    runUntil(stomp + 3);
    EXPECT_NE(soldier->mask_index, sprNothing);
    runUntil(stomp + 4);
    EXPECT_EQ(eng::frameOf(soldier->image_index), 1);
    EXPECT_EQ(soldier->image_speed, 0);
    EXPECT_EQ(soldier->mask_index, sprNothing);
    hold(995 - 96, 300);
    runFrames(2);
    EXPECT_TRUE(game.reports.empty()) << "96 px past is not yet past";
    hold(995 - 97, 300);
    runFrames(1);
    EXPECT_TRUE(failedAt(frame(), "0xf0c02"));
}

TEST_F(ContentPenguinSoldier, ATouchFromTheSideIsDamageAtOnce) {
    startWith(ground(700, 1300, 632) + "instance objEnemy1 1000 600\n");
    // His top at 590 is 14 px below the soldier's at 576, so this cannot be a stomp.
    hold(995 - 16, 590);
    runFrames(1);
    EXPECT_TRUE(failedAt(frame(), "0x00c04"));
    EXPECT_TRUE(world().sound.isPlaying(sndPlayerDie1));
    EXPECT_EQ(first<ObjEnemy1>()->sprite_index, sprEnemy1Walk);
}

TEST_F(ContentPenguinSoldier, ADeadSoldierStompedWalksRightInTheNextFrameAndLeftLyingFailsPast96Px) {
    startWith("instance objEnemy2 1000 600\ninstance objEnemy2 700 600\n");
    // This is the one at 1000, listed first in the room. The pointer stays good through the
    // revival, as the soldier remains the same instance and changes only sprite and speed.
    auto* revived = first<ObjEnemy2>();
    EXPECT_EQ(revived->sprite_index, sprEnemy1Die2);
    EXPECT_EQ(stompOn(1000, 576), -6.5);
    const long stomp = frame();
    EXPECT_EQ(revived->sprite_index, sprEnemy1Die);
    EXPECT_TRUE(world().sound.isPlaying(sndEnemyRevive1));
    runUntil(stomp + 1);
    EXPECT_EQ(revived->sprite_index, sprEnemy1Walk);
    EXPECT_EQ(revived->hspeed, 5);
    EXPECT_EQ(revived->image_xscale, -1);
    // The second one (at 700) is left lying; the revived one walks right, so the hero may pass it.
    hold(700 - 96, 300);
    // At 604 he is almost 400 px past the revived soldier but exactly 96 past the one at 700, so
    // neither may report.
    runFrames(2);
    EXPECT_TRUE(game.reports.empty());
    hold(700 - 97, 300);
    runFrames(1);
    EXPECT_TRUE(failedAt(frame(), "0x03h01"));
}

TEST_F(ContentPenguinSoldier, TheBurnedSoldierWalksOffOncePassedBy128PxAndSendsTheFireball35FramesLater) {
    startWith("instance objEnemy3 1000 600\n");
    auto* burned = first<ObjEnemy3>();
    hold(1000 - 128, 300);
    runFrames(3);
    EXPECT_EQ(burned->hspeed, 0);
    hold(1000 - 129, 300);
    runFrames(1);
    const long trigger = frame();
    EXPECT_EQ(burned->sprite_index, sprEnemy1Walk);
    EXPECT_EQ(burned->hspeed, 5);
    EXPECT_DOUBLE_EQ(burned->image_speed, 0.3);
    // Once set off, the soldier no longer needs the hero to be past him. The ball still goes left,
    // although the hero is now on the right.
    hold(1500, 300);
    runUntil(trigger + 34);
    EXPECT_FALSE(world().exists(objPlayerBullet1));
    runUntil(trigger + 35);
    eng::Instance* ball = world().first(objPlayerBullet1);
    ASSERT_NE(ball, nullptr);
    EXPECT_NEAR(ball->hspeed, -16, 1e-9) << "leftwards at the fireball speed";
}

// ---------------------------------------------------------------- the commando

struct ContentPenguinCommando : EnemyRoom {};

TEST_F(ContentPenguinCommando, AnAliveCraftMayBePassedFreely) {
    startWith("instance objPenguinCyborgAlive 1000 500\n");
    EXPECT_EQ(first<ObjPenguinCyborgAlive>()->hspeed, -4);
    hold(600, 300);
    // At 4 a frame the craft goes from 1000 to 760, still 160 px to his right: well over the 96 px
    // that fail for a killed soldier.
    runFrames(60);
    EXPECT_TRUE(game.reports.empty());
}

TEST_F(ContentPenguinCommando, AStompedCraftDropsItsSoldierAndFailsWhenTheExplosionEnds31FramesLater) {
    startWith("instance objPenguinCyborgAlive 1000 600\n");
    auto* craft = first<ObjPenguinCyborgAlive>();
    // The craft moves 4 px before the touch, and its top is at 600 - 26.
    EXPECT_EQ(stompOn(996, 574), -6.5);
    const long stomp = frame();
    EXPECT_EQ(craft->sprite_index, sprExplosion1);
    EXPECT_TRUE(world().sound.isPlaying(sndExplosion1));
    runUntil(stomp + 30);
    EXPECT_TRUE(game.reports.empty());
    EXPECT_FALSE(world().exists(objEnemy1));
    // The end of the explosion brings three things in one frame: the failure, the craft's removal
    // and the soldier at its x. The failure does not wait for the craft to be passed.
    runUntil(stomp + 31);
    EXPECT_TRUE(failedAt(stomp + 31, "0xf0c02"));
    EXPECT_FALSE(world().exists(objPenguinCyborgAlive));
    auto* soldier = first<ObjEnemy1>();
    ASSERT_NE(soldier, nullptr);
    EXPECT_EQ(soldier->x, 996);
}

TEST_F(ContentPenguinCommando, TouchingTheExplodingCraftOnceTheCoolDownIsOverIsDamage) {
    startWith("instance objPenguinCyborgAlive 1000 600\n");
    stompOn(996, 574);
    const long stomp = frame();
    hold(996 - 16, 590); // beside the explosion, from the next frame on
    // The stomp itself starts the cool-down of 30 frames, during which he overlaps the explosion
    // unharmed. It runs out one frame before the explosion ends at 31, which leaves just that
    // frame for the damage.
    runUntil(stomp + 29);
    EXPECT_TRUE(game.reports.empty());
    runUntil(stomp + 30);
    EXPECT_TRUE(failedAt(stomp + 30, "0x00c04"));
}

TEST_F(ContentPenguinCommando, ARevivedCommandoWalksBackRisesAndBecomesTheReverseExplosion38FramesLater) {
    startWith("instance objPenguinCyborgDead 1000 600\n");
    auto* commando = first<ObjPenguinCyborgDead>();
    EXPECT_EQ(stompOn(1000, 576), -6.5);
    const long stomp = frame();
    EXPECT_EQ(commando->hspeed, -8);
    runUntil(stomp + 1);
    EXPECT_EQ(commando->sprite_index, sprEnemy1Walk);
    EXPECT_EQ(commando->image_xscale, -1) << "facing right while walking back left";
    runUntil(stomp + 13);
    EXPECT_EQ(commando->vspeed, -5);
    runUntil(stomp + 37);
    EXPECT_FALSE(world().exists(objPenguinCyborgDeadFly));
    runUntil(stomp + 38);
    auto* craft = first<ObjPenguinCyborgDeadFly>();
    ASSERT_NE(craft, nullptr);
    EXPECT_FALSE(world().exists(objPenguinCyborgDead));
    // xstart and ystart keep the place of creation, however far the craft has moved since. 216 px
    // are 27 steps of 8, and 75 px are 15 steps of 5.
    EXPECT_EQ(craft->xstart, 1000 - 216);
    EXPECT_EQ(craft->ystart, 600 - 75);
    EXPECT_TRUE(world().sound.isPlaying(sndExplosion1));
    // Never stomped, it is whole past frame 4 of the reverse explosion: 41 frames after its creation.
    hold(2000, 300);
    runUntil(stomp + 38 + 40);
    EXPECT_TRUE(game.reports.empty());
    // The hero is more than 1200 px to the right of the craft, so this failure comes from the
    // missing stomp and not from passing.
    runUntil(stomp + 38 + 41);
    EXPECT_TRUE(failedAt(stomp + 38 + 41, "0x03h01"));
    EXPECT_EQ(craft->sprite_index, sprPenguinCyborgFly);
    EXPECT_EQ(craft->hspeed, -4);
}

TEST_F(ContentPenguinCommando, ADeadCommandoLeftLyingFailsPast96Px) {
    startWith("instance objPenguinCyborgDead 1000 600\n");
    hold(1000 - 96, 300);
    runFrames(2);
    EXPECT_TRUE(game.reports.empty());
    hold(1000 - 97, 300);
    runFrames(1);
    EXPECT_TRUE(failedAt(frame(), "0x03h01"));
}

TEST_F(ContentPenguinCommando, AStompedReverseExplosionReassemblesSoonerFliesLeftAt4AndTurnsAt8) {
    startWith("instance objPenguinCyborgDead 1000 600\n");
    stompOn(1000, 576);
    runUntil(frame() + 37 + 2); // the craft was made 2 frames ago at (784, 525), moving left at 8
    auto* craft = first<ObjPenguinCyborgDeadFly>();
    ASSERT_NE(craft, nullptr);
    // He aims at where the craft will be after its next step of 8, and at the top of the reverse
    // explosion, 32 px above its y.
    EXPECT_EQ(stompOn(craft->x - 8, craft->y - 32), -6.5);
    const long stomp = frame();
    EXPECT_EQ(craft->beenHit, 1);
    EXPECT_DOUBLE_EQ(craft->image_speed, 0.25);
    // At 0.25 a frame, 16 frames advance the animation by 4. Without the stomp the same change
    // takes 41 frames from the creation and brings a failure.
    runUntil(stomp + 15);
    EXPECT_EQ(craft->sprite_index, sprExplosion1Reverse);
    runUntil(stomp + 16);
    EXPECT_EQ(craft->sprite_index, sprPenguinCyborgFly);
    EXPECT_EQ(craft->hspeed, -4);
    EXPECT_TRUE(game.reports.empty());
    // The block reaches from 60 to 28 px left of the craft's x. At 4 a frame, 20 frames are ample
    // to get there and turn.
    world().instanceCreate(craft->x - 60, craft->y - 16, objBlockReverseEnemy1);
    runFrames(20);
    EXPECT_EQ(craft->hspeed, 8) << "it turns at its full speed";
}

// In the editor rooms, where a level is playtested in place, an enemy that would remove itself hides instead.
struct ContentPenguinEditorRoom : EnemyRoom {};

TEST_F(ContentPenguinEditorRoom, TheHiddenExplodedCraftDropsOneSoldierAndFails3FramesLater) {
    startWith("instance objPenguinCyborgAlive 1000 600\n", rooLE_Small);
    auto* craft = first<ObjPenguinCyborgAlive>();
    stompOn(996, 574);
    const long stomp = frame();
    runUntil(stomp + 31);
    // The craft's pointer was taken before the stomp and is read below, so the test has to stop
    // here if the instance is gone.
    ASSERT_TRUE(world().exists(objPenguinCyborgAlive)) << "hidden, not removed";
    EXPECT_FALSE(craft->visible);
    EXPECT_EQ(craft->mask_index, sprNothing);
    EXPECT_EQ(world().count(objEnemy1), 1);
    // In an ordinary room the failure comes at frame 31, with the removal. Here the craft hides at
    // 31 and the failure follows at 34.
    runUntil(stomp + 33);
    EXPECT_TRUE(game.reports.empty()) << "no failure on its hiding";
    runUntil(stomp + 34);
    EXPECT_TRUE(failedAt(stomp + 34, "0xf0c02"));
    // One run of the explosion takes 31 frames, so 40 more are enough for a second drop to show.
    runUntil(stomp + 31 + 40); // its explosion goes on playing while hidden
    EXPECT_EQ(world().count(objEnemy1), 1) << "a hidden craft drops no more soldiers";
}

} // namespace
