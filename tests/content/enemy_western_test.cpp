// The western twins: what sets them apart from the first-look enemies, frame by frame (boxes as the twins').
#include "content/western.hpp"
#include "platform/engine/real.hpp"
#include "tests/content/enemy_family_fixture.hpp"

using contenttest::EnemyRoom;

namespace {

// Puts western objects into a small room, brings the hero to them with stompOn or hold, then steps
// the world and checks sprites, speeds, spawned objects and failure codes. Waits are counted from
// the frame read right after a stomp, so a change is pinned to one exact frame rather than to a
// rough delay. The codes passed to failedAt are part of what is checked, along with the frame they
// are raised in.
struct ContentWestern : EnemyRoom {};

TEST_F(ContentWestern, TheCowboyGnomeWalksAtAnimation02InItsOwnDress) {
    startWith("instance objJabbaBasicWestern 1000 600\n");
    auto* gnome = first<ObjJabbaBasicWestern>();
    EXPECT_EQ(gnome->sprite_index, sprJabbaBasicWalkWestern);
    EXPECT_DOUBLE_EQ(gnome->image_speed, 0.2);
    EXPECT_EQ(gnome->hspeed, -5);
    // The aim follows the walk: one step of -5 from 1000 puts the gnome at 995.
    stompOn(995, 576);
    EXPECT_EQ(gnome->sprite_index, sprJabbaBasicDie1Western);
}

TEST_F(ContentWestern, ADeadCowboyGnomeLeftLyingFailsOnlyPast128Px) {
    startWith("instance objJabbaBasicDeadWestern 1000 600\n");
    // At 97 px the first-look twin would already fail, so silence here is what tells the two
    // apart.
    hold(1000 - 97, 300);
    runFrames(3);
    EXPECT_TRUE(game.reports.empty()) << "the twin would have failed here";
    // The limit itself is still allowed: at x 872, 128 px away, nothing is raised, and one pixel
    // further the failure comes in the very next frame.
    hold(1000 - 128, 300);
    runFrames(2);
    EXPECT_TRUE(game.reports.empty());
    hold(1000 - 129, 300);
    runFrames(1);
    EXPECT_TRUE(failedAt(frame(), "0x03h01"));
    EXPECT_FALSE(world().exists(objDummyRenderGnomeRevive)) << "no render dummy";
}

TEST_F(ContentWestern, AStompedDeadCowboyGnomeWalksFromTheEleventhFrame) {
    startWith("instance objJabbaBasicDeadWestern 1000 600\n");
    auto* gnome = first<ObjJabbaBasicDeadWestern>();
    EXPECT_EQ(stompOn(1000, 576), -6.5);
    const long stomp = frame();
    // Frames 10 and 11 after the stomp stand on either side of the change, so reviving a frame
    // early or late fails the test.
    runUntil(stomp + 10);
    EXPECT_EQ(gnome->sprite_index, sprJabbaBasicDie2Western);
    runUntil(stomp + 11);
    EXPECT_EQ(gnome->sprite_index, sprJabbaBasicWalkWestern);
    EXPECT_EQ(gnome->hspeed, 5);
    EXPECT_DOUBLE_EQ(gnome->image_speed, 0.2);
}

TEST_F(ContentWestern, TheWesternCraftFliesAt03AndDropsABeardedSoldier) {
    startWith("instance objPenguinCyborgAliveWestern 1000 600\n");
    auto* craft = first<ObjPenguinCyborgAliveWestern>();
    EXPECT_DOUBLE_EQ(craft->image_speed, 0.3);
    stompOn(996, 574);
    const long stomp = frame();
    EXPECT_EQ(craft->sprite_index, sprExplosion1Western);
    runUntil(stomp + 31);
    EXPECT_TRUE(failedAt(stomp + 31, "0xf0c02"));
    EXPECT_TRUE(world().exists(objEnemy1Western));
    // A lookup by object also finds its descendants, so this fails if the western soldier is ever
    // made a child of objEnemy1.
    EXPECT_FALSE(world().exists(objEnemy1)) << "the bearded soldier is no first-look soldier";
}

TEST_F(ContentWestern, TheWesternDeadCommandoWalksBackAt03AndBecomesTheWesternCraft) {
    startWith("instance objPenguinCyborgDeadWestern 1000 600\n");
    auto* commando = first<ObjPenguinCyborgDeadWestern>();
    EXPECT_EQ(commando->sprite_index, sprEnemy1Die2Western);
    stompOn(1000, 576);
    const long stomp = frame();
    runUntil(stomp + 1);
    EXPECT_EQ(commando->sprite_index, sprEnemy1WalkWestern);
    EXPECT_DOUBLE_EQ(commando->image_speed, 0.3);
    runUntil(stomp + 38);
    // The commando gives way to a different object here, so the craft is looked up anew and the
    // old pointer is not read again.
    auto* craft = first<ObjPenguinCyborgDeadFlyWestern>();
    ASSERT_NE(craft, nullptr);
    EXPECT_EQ(craft->sprite_index, sprExplosion1ReverseWestern);
    // Counted from the stomp this is frame 79: 38 to become the craft, then 41 until it flies and
    // raises the failure.
    runUntil(stomp + 38 + 41);
    EXPECT_EQ(craft->sprite_index, sprPenguinCyborgFlyWestern);
    EXPECT_DOUBLE_EQ(craft->image_speed, 0.3);
    EXPECT_TRUE(failedAt(frame(), "0x03h01"));
}

TEST_F(ContentWestern, TheSquidDesperadoDiesAndRevivesInItsOwnDress) {
    startWith("instance objSquidBasicWestern 1000 600\ninstance objSquidBasicDeadWestern 700 700\n");
    // Only the squid at 1000 is stomped; the corpse at 700 is out of reach and shows the sprite it
    // starts with.
    stompOn(995, 578);
    EXPECT_EQ(first<ObjSquidBasicWestern>()->sprite_index, sprSquidBasicDie1Western);
    EXPECT_EQ(first<ObjSquidBasicDeadWestern>()->sprite_index, sprSquidBasicDie2Western);
}

TEST_F(ContentWestern, TheWesternWreckReassemblesAt20FramesIntoALordThatAnswersAtOnce) {
    startWith(ground(800, 1200, 632) + "instance objSquidCyborgDeadWestern 1000 600\n");
    EXPECT_EQ(stompOn(1016, 600), -6.5);
    const long stomp = frame();
    // He has to be in place before the lord forms, otherwise a touch in its first frame could not
    // be seen.
    hold(985, 580); // beside where the lord will stand
    runUntil(stomp + 19);
    EXPECT_FALSE(world().exists(objSquidCyborgAliveWestern));
    // With no report up to frame 19, the failure at frame 20 can only come from the newly formed
    // lord.
    EXPECT_TRUE(game.reports.empty());
    runUntil(stomp + 20);
    auto* lord = first<ObjSquidCyborgAliveWestern>();
    ASSERT_NE(lord, nullptr);
    // The lord stands 32 px above the wreck's 600.
    EXPECT_EQ(lord->ystart, 568);
    EXPECT_EQ(lord->mask_index, sprSquidCyborgMaskWestern);
    EXPECT_TRUE(failedAt(stomp + 20, "0x00c04")) << "it hurts from its first frame";
    EXPECT_EQ(world().count(objSquidCyborgAliveWestern), 1);
}

TEST_F(ContentWestern, TheWesternLordSendsWesternBallsAt14AndCatchesThem) {
    startWith(ground(800, 1200, 632) + "instance objSquidCyborgAliveWestern 1000 584\n");
    auto* lord = first<ObjSquidCyborgAliveWestern>();
    EXPECT_EQ(lord->canCollide, 1);
    runToRoomFrame(30);
    eng::Instance* ball = world().first(objSquidBall1Western);
    ASSERT_NE(ball, nullptr);
    EXPECT_EQ(ball->object_index, objSquidBall1Western);
    EXPECT_EQ(ball->hspeed, -14);
    EXPECT_NE(dynamic_cast<ObjSquidBall1*>(ball), nullptr) << "it behaves as the laser ball";
    while (world().exists(objSquidBall1Western) && frame() < roomStart + 200) runFrames(1);
    // The wait above ends when no ball is left, or 200 frames after the room's start, so a ball
    // that stays in flight cannot hang the test.
    EXPECT_EQ(lord->sprite_index, sprSquidCyborgShootWestern);
}

TEST_F(ContentWestern, AWesternBallHurtsAsTheLaserBallDoes) {
    startWith("instance objSquidBall1Western 1000 500\n");
    hold(1000 - 16, 490);
    runFrames(1);
    EXPECT_TRUE(failedAt(frame(), "0x00c04"));
}

} // namespace
