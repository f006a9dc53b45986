// Squid troopers, squid lords and laser balls, frame by frame. A trooper's box is 40 px wide around its x, from
// its y - 22 to y + 24. A lord's body mask is 48 px wide around its x, from y - 56 to y + 48: standing on ground
// whose top is at 632, it stands at y 584. Its balls fly 48 px above its y.
#include "content/squids.hpp"
#include "platform/engine/real.hpp"
#include "tests/content/enemy_family_fixture.hpp"

using contenttest::EnemyRoom;

namespace {

// Follows squid troopers, lords, wrecks and laser balls on their frame schedules, from a trigger
// to a failure report or a change of shape. The triggers are the hero's place and vertical speed,
// set by hold: landing on a box, touching it, coming near it or being past it. A ball is made
// beyond the view, flies to the lord whose mybullet holds its id and sets off the shot there; a
// stomped wreck makes a new lord. runToRoomFrame counts from the room's start, runUntil takes an
// absolute frame, so the two kinds of number must not be mixed.
struct ContentSquidTrooper : EnemyRoom {};

TEST_F(ContentSquidTrooper, AStompedTrooperFallsAt5TurningFromItsFourthFrameAndPassingItFails) {
    startWith("instance objSquidBasic 1000 600\n");
    auto* squid = first<ObjSquidBasic>();
    EXPECT_EQ(squid->hspeed, -5);
    // The trooper has stepped 5 px to 995, and the top of its box is at 600 - 22.
    EXPECT_EQ(stompOn(995, 578), -6.5);
    const long stomp = frame();
    EXPECT_EQ(squid->sprite_index, sprSquidBasicDie1);
    runUntil(stomp + 3);
    EXPECT_EQ(squid->vspeed, 0);
    runUntil(stomp + 4);
    EXPECT_EQ(squid->vspeed, 5);
    EXPECT_EQ(squid->mask_index, sprNothing);
    EXPECT_DOUBLE_EQ(squid->image_angle, -10);
    // Read in the fourth frame, when the trooper has already turned by 10 degrees. Two frames
    // later it has fallen two steps of 5 and turned twice more: -10 - 20 = -30.
    const double y = squid->y;
    runUntil(stomp + 6);
    EXPECT_DOUBLE_EQ(squid->image_angle, -30);
    EXPECT_EQ(squid->y, y + 10);
    hold(995 - 97, 300);
    runFrames(1);
    EXPECT_TRUE(failedAt(frame(), "0xf0c02"));
}

TEST_F(ContentSquidTrooper, ATouchThatIsNoStompIsDamage) {
    startWith("instance objSquidBasic 1000 600\n");
    // His box from 610 to 642 meets the lower end of the trooper's, which reaches from 578 to 624.
    hold(995 - 16, 610, -3); // from below, rising
    runFrames(1);
    EXPECT_TRUE(failedAt(frame(), "0x00c04"));
    EXPECT_TRUE(world().sound.isPlaying(sndPlayerDie1));
}

TEST_F(ContentSquidTrooper, ADeadTrooperRisesOnceThePlayerIsWithin384PxAndAStompHasItFlyRightNextFrame) {
    startWith("instance objSquidBasicDead 1000 600\n");
    auto* squid = first<ObjSquidBasicDead>();
    hold(1384, 300);
    runFrames(3);
    EXPECT_EQ(squid->vspeed, 0);
    EXPECT_EQ(squid->y, 600);
    hold(1383, 300);
    // One pixel nearer than 384 is enough, and the speed, the first turn and the first 5 px of the
    // rise all come in this frame.
    runFrames(1);
    EXPECT_EQ(squid->vspeed, -5);
    EXPECT_DOUBLE_EQ(squid->image_angle, -10);
    EXPECT_EQ(squid->y, 595);
    // The stomp: it rises 5 more in that frame before the touch.
    hold(1000 - 16, 590 - 22 - 16, 4);
    // The trooper rises to 590, which puts its top at 568. His box runs from 552 to 584, so it
    // overlaps by 16 px with his top above the trooper's.
    runFrames(1);
    EXPECT_EQ(hero()->vspeed, -6.5);
    const long stomp = frame();
    hold(1500, 300);
    EXPECT_EQ(squid->vspeed, 0);
    EXPECT_EQ(squid->image_angle, 0);
    runUntil(stomp + 1);
    EXPECT_EQ(squid->sprite_index, sprSquidBasicFly);
    EXPECT_EQ(squid->hspeed, 5);
    EXPECT_TRUE(game.reports.empty());
}

TEST_F(ContentSquidTrooper, ADeadTrooperThatRoseOutOfReachFailsWhenPassedBy96Px) {
    startWith("instance objSquidBasicDead 1000 600\n");
    hold(1000 - 96, 300);
    // At 96 px he is within the 384 that make it rise, so it climbs during these frames. Being out
    // of his reach does not excuse passing it.
    runFrames(5);
    EXPECT_TRUE(game.reports.empty());
    EXPECT_LT(first<ObjSquidBasicDead>()->y, 600) << "it rises";
    hold(1000 - 97, 300);
    runFrames(1);
    EXPECT_TRUE(failedAt(frame(), "0x03h01"));
}

TEST_F(ContentSquidTrooper, AMauledTrooperRises48FramesRevivesAndThrowsTheHammer10FramesLater) {
    startWith("instance objSquidBasicMauledFly 1000 600\n");
    auto* squid = first<ObjSquidBasicMauledFly>();
    hold(1128, 300);
    runFrames(2);
    EXPECT_EQ(squid->vspeed, 0);
    hold(1127, 300);
    runFrames(1);
    const long near = frame();
    EXPECT_EQ(squid->vspeed, -7.5);
    EXPECT_DOUBLE_EQ(squid->image_angle, -15);
    // The first turn of 15 degrees came in the frame noted as near, so 47 frames later there have
    // been 48 turns: 720 degrees, two full rounds.
    runUntil(near + 47);
    EXPECT_EQ(squid->sprite_index, sprSquidBasicDie2);
    EXPECT_DOUBLE_EQ(squid->image_angle, -15 * 48);
    runUntil(near + 48);
    EXPECT_EQ(squid->sprite_index, sprSquidBasicDie1);
    runUntil(near + 49);
    EXPECT_EQ(squid->sprite_index, sprSquidBasicFly);
    EXPECT_EQ(squid->hspeed, 5);
    EXPECT_EQ(squid->vspeed, -7.5) << "it flies off up and to the right";
    EXPECT_EQ(squid->image_angle, 0);
    // It revives at near + 49, and the hammer follows 10 frames after that, at near + 59.
    runUntil(near + 58);
    EXPECT_FALSE(world().exists(objPlayerHammer1));
    runUntil(near + 59);
    EXPECT_TRUE(world().exists(objPlayerHammer1));
}

// ---------------------------------------------------------------- the squid lord and its balls

struct ContentSquidLord : EnemyRoom {
    // y 584 is the ground's top, 632, less the 48 px that the mask reaches below the lord's y, so
    // it starts out standing.
    static constexpr const char* kLord = "instance objSquidCyborgAlive 1000 584\n";
    void startLord(const std::string& lord = kLord) { startWith(ground(800, 1200, 632) + lord); }
    ObjSquidCyborgAlive* lord() { return first<ObjSquidCyborgAlive>(); }
};

TEST_F(ContentSquidLord, ItsFirstBallComesFromBeyondTheViewOnThePlayersSideAt30FramesAndFliesIntoItsGun) {
    startLord();
    EXPECT_EQ(lord()->canCollide, 0);
    runToRoomFrame(29);
    EXPECT_FALSE(world().exists(objSquidBall1));
    runToRoomFrame(30);
    eng::Instance* ball = world().first(objSquidBall1);
    ASSERT_NE(ball, nullptr);
    const eng::ViewInfo& v = world().views[0];
    EXPECT_EQ(ball->xstart, v.xview + v.wview + 64) << "the hero is on its right";
    // 1034 is the lord's right edge, 1024, plus half the ball's width. A ball starting further
    // left would already overlap its lord.
    EXPECT_GT(ball->xstart, 1034);
    EXPECT_EQ(ball->y, 584 - 48);
    EXPECT_EQ(ball->hspeed, -13);
    EXPECT_EQ(lord()->mybullet, ball->id);
    EXPECT_EQ(lord()->canShoot, 0);
    // It moves 13 a frame from this frame on, and is caught in the first frame its box (20 wide) meets the
    // lord's (which ends at 1024).
    const long caught = 30 + static_cast<long>((ball->xstart - 1034) / 13);
    // For example, a ball starting at 1164 has made 10 steps by frame 39 and is at 1034, its left
    // edge just touching 1024. The eleventh step, in frame 40, makes it overlap. The formula
    // agrees: 30 + 130 / 13 = 40.
    runToRoomFrame(caught - 1);
    EXPECT_TRUE(world().exists(objSquidBall1));
    runToRoomFrame(caught);
    EXPECT_FALSE(world().exists(objSquidBall1)) << "caught by its lord";
    EXPECT_EQ(lord()->sprite_index, sprSquidCyborgShoot);
    runFrames(25);
    EXPECT_EQ(lord()->sprite_index, sprSquidCyborgFly) << "the shot ends";
    // The next ball: 180 frames of rest, then the next check.
    runToRoomFrame(219);
    EXPECT_FALSE(world().exists(objSquidBall1));
    runToRoomFrame(220);
    EXPECT_TRUE(world().exists(objSquidBall1));
    EXPECT_TRUE(game.reports.empty());
}

TEST_F(ContentSquidLord, ALordOutsideTheViewSendsNoBall) {
    startLord("instance objSquidCyborgAlive 1100 584\n");
    // The lord at 1000 gets its ball at frame 30, so 120 frames rule out one that is merely late.
    runToRoomFrame(120);
    EXPECT_FALSE(world().exists(objSquidBall1));
}

TEST_F(ContentSquidLord, ItIgnoresThePlayerForItsFirst60Frames) {
    startLord("instance objSquidCyborgAlive 1100 584\n");
    // His box from 1060 to 1092 overlaps the lord's left side, which begins at 1076. He stays
    // there from the start, so the first frame that counts has to report it.
    hold(1100 - 40, 580);
    runToRoomFrame(59);
    EXPECT_TRUE(game.reports.empty());
    runToRoomFrame(60);
    EXPECT_TRUE(failedAt(frame(), "0x00c04"));
}

TEST_F(ContentSquidLord, AStompWrecksItTheWreckHoldsFrame4From13FramesOnAndPassingItFails) {
    startLord("instance objSquidCyborgAlive 1100 584\n");
    // Before frame 60 the lord would ignore the stomp.
    runToRoomFrame(60);
    EXPECT_EQ(stompOn(1100, 584 - 56), -6.5);
    const long stomp = frame();
    EXPECT_EQ(lord()->sprite_index, sprSquidCyborgDie1);
    EXPECT_TRUE(world().sound.isPlaying(sndExplosion1));
    runUntil(stomp + 12);
    EXPECT_EQ(lord()->mask_index, sprSquidCyborgMask);
    runUntil(stomp + 13);
    EXPECT_EQ(eng::frameOf(lord()->image_index), 4);
    EXPECT_EQ(lord()->image_speed, 0);
    // The wreck still has a mask, unlike a trooper's corpse, which is left with sprNothing.
    EXPECT_EQ(lord()->mask_index, sprBlock1);
    hold(lord()->x - 96, 300);
    runFrames(2);
    EXPECT_TRUE(game.reports.empty());
    hold(lord()->x - 97, 300);
    runFrames(1);
    EXPECT_TRUE(failedAt(frame(), "0xf0c02"));
}

TEST_F(ContentSquidLord, AStompWhileItShootsIsDamage) {
    startLord();
    runToRoomFrame(220); // the second ball comes
    while (lord()->sprite_index != sprSquidCyborgShoot && frame() < roomStart + 400) runFrames(1);
    ASSERT_EQ(lord()->sprite_index, sprSquidCyborgShoot);
    // The place and speed of a good stomp: his bottom at 544 is 16 px below the lord's top at 528.
    // It is the shot that turns it into damage.
    hold(1000 - 16, 584 - 56 - 16, 4);
    runFrames(1);
    EXPECT_TRUE(failedAt(frame(), "0x00c04"));
}

TEST_F(ContentSquidLord, AYoungBallOutsideTheViewStaysUntilItIs60FramesOld) {
    startWith("instance objSquidBall1 3000 500\n"); // the view is around the hero at 1500
    runToRoomFrame(59);
    EXPECT_TRUE(world().exists(objSquidBall1));
    runToRoomFrame(60);
    EXPECT_FALSE(world().exists(objSquidBall1));
}

TEST_F(ContentSquidLord, TouchingABallIsDamageWhateverTheDirection) {
    startWith("instance objSquidBall1 1000 500\n");
    hold(1000 - 16, 500 - 30, 4); // falling onto it from above
    // This is the ball's first frame: unlike a lord, it has no time at the start in which it
    // ignores the player.
    runFrames(1);
    EXPECT_TRUE(failedAt(frame(), "0x00c04"));
}

// ---------------------------------------------------------------- the wreck

struct ContentSquidWreck : ContentSquidLord {};

TEST_F(ContentSquidWreck, AStompedWreckBecomesALord32PxHigher16FramesLaterThatIgnoresThePlayerFor60Frames) {
    // The wreck's mask is a 32 px block from its position down and right.
    startWith(ground(800, 1200, 632) + "instance objSquidCyborgDead 1000 600\n");
    // 1016 is the middle of the wreck's block, which spans 1000 to 1032.
    EXPECT_EQ(stompOn(1016, 600), -6.5);
    const long stomp = frame();
    // He waits where the new lord will appear: his box spans 985 to 1017, the lord's 976 to 1024.
    // The 60 harmless frames count from the lord's creation and not from the stomp, which is why
    // the damage comes at 16 + 60.
    hold(985, 580);
    runUntil(stomp + 15);
    EXPECT_FALSE(world().exists(objSquidCyborgAlive));
    runUntil(stomp + 16);
    ASSERT_NE(lord(), nullptr);
    EXPECT_FALSE(world().exists(objSquidCyborgDead));
    // ystart keeps the height of creation, 600 - 32, even if the lord has moved since.
    EXPECT_EQ(lord()->ystart, 568);
    runUntil(stomp + 16 + 59);
    EXPECT_TRUE(game.reports.empty());
    runUntil(stomp + 16 + 60);
    EXPECT_TRUE(failedAt(frame(), "0x00c04"));
}

TEST_F(ContentSquidWreck, AWreckPassedUnstompedFails) {
    startWith("instance objSquidCyborgDead 1000 600\n");
    hold(1000 - 96, 300);
    runFrames(2);
    EXPECT_TRUE(game.reports.empty());
    hold(1000 - 97, 300);
    runFrames(1);
    EXPECT_TRUE(failedAt(frame(), "0x03h01"));
}

struct ContentSquidEditorRoom : EnemyRoom {};

TEST_F(ContentSquidEditorRoom, AHiddenWreckMakesExactlyOneLord) {
    startWith("instance objSquidCyborgDead 1000 600\n", rooLE_Small);
    global().playTesting = 1; // wrecks are stomped in a playtest
    stompOn(1016, 600);
    // The lord is due 16 frames after the stomp. The remaining 44 give the hidden wreck time to
    // make a second one, which the count would show.
    runFrames(60);
    EXPECT_EQ(world().count(objSquidCyborgAlive), 1);
    auto* wreck = first<ObjSquidCyborgDead>();
    ASSERT_NE(wreck, nullptr) << "hidden, not removed";
    EXPECT_FALSE(wreck->visible);

    // Once the playtest is over, the lord that no dummy owns takes itself away at the end of its step.
    global().playTesting = 0;
    runFrames(1);
    EXPECT_EQ(world().count(objSquidCyborgAlive), 0);
}

} // namespace
