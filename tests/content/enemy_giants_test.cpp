// Rolling giant gnomes, frame by frame. A giant's box is 136 px wide around its x, from its y - 68 (the top a
// bounce must come from) to y + 80. The hero is held beside it, moved with it before each frame.
#include "content/rolling_giants.hpp"
#include "play/failure_dialog.hpp"
#include "tests/content/enemy_family_fixture.hpp"

using contenttest::EnemyRoom;

namespace {

// Sets giants rolling in a text-built level, brings the held hero against them, and reads the
// outcome from the failure reports, the dialog's text and the globals. startWith() comes first in
// each test, since it builds the room and turns sounds on; giants are looked up after it.
// besideFor() makes side touches and stompOn() landings.
struct ContentGiant : EnemyRoom {
    ObjJabbaBossLeft* giant() { return first<ObjJabbaBossLeft>(); }
    // Keeps the hero beside the giant (level with its middle, not falling) for `n` frames.
    void besideFor(eng::Instance& giant, int n) {
        for (int k = 0; k < n; ++k) {
            // The giant moves during the frame, so the hero is put where it will be: from x 1000
            // at -14 he is held at 970, his 32 px box centred on 986. A hold is a fixed place, so
            // it is renewed every frame.
            hold(giant.x + giant.hspeed - 16, giant.y);
            runFrames(1);
        }
    }
    std::string failureText() {
        // Without a failure there is no dialog, and the empty text makes the searches fail instead
        // of reading through null.
        auto* dialog = world().first<ObjDiagFail>(objDiagFail);
        return dialog ? dialog->mymessage : "";
    }
};

TEST_F(ContentGiant, ItRollsLeftAt14FromARandomFrameOfItsRoll) {
    startWith("instance objJabbaBossLeft 1000 500\ninstance objJabbaBossRight 600 500\n"
              "instance objJabbaBossLeftWestern 1200 500\n");
    EXPECT_EQ(giant()->hspeed, -14);
    EXPECT_TRUE(giant()->image_speed == 0.3 || giant()->image_speed == 0.34);
    EXPECT_LE(giant()->image_index, 7);
    auto* right = first<ObjJabbaBossRight>();
    EXPECT_EQ(right->hspeed, 14);
    EXPECT_EQ(right->image_xscale, -1);
    EXPECT_TRUE(right->image_speed == 0.8 || right->image_speed == 0.1);
    auto* western = first<ObjJabbaBossLeftWestern>();
    EXPECT_EQ(western->hspeed, -14);
    EXPECT_TRUE(western->image_speed == 0.35 || western->image_speed == 0.4);
}

TEST_F(ContentGiant, ABounceIsAFullJumpAndStartsA30FrameCoolDown) {
    startWith("instance objJabbaBossLeft 1000 500\n");
    // Aimed at the top after this frame's roll: 1000 - 14 = 986 and 500 - 68 = 432. He ends at y
    // 416, the lower 16 px of his box inside the giant.
    EXPECT_EQ(stompOn(986, 432), -13) << "twice a stomp's bounce";
    const long bounce = frame();
    EXPECT_TRUE(world().sound.isPlaying(sndEnemyDie1));
    EXPECT_EQ(giant()->hspeed, -14) << "it rolls on";
    // Touches up to 29 frames after the bounce are ignored; the next one, at 30, fails.
    besideFor(*giant(), 29);
    EXPECT_TRUE(game.reports.empty()) << "a side touch within the cool-down has no effect";
    besideFor(*giant(), 1);
    EXPECT_TRUE(failedAt(bounce + 30, "0x00c04"));
}

TEST_F(ContentGiant, ASideTouchSquishesWithItsOwnReasonAndAwardsTortillaOnce) {
    startWith("instance objJabbaBossLeft 1000 500\n");
    EXPECT_EQ(global().achHasTortilla, 0);
    besideFor(*giant(), 1);
    EXPECT_TRUE(failedAt(frame(), "0x00c04"));
    EXPECT_TRUE(world().sound.isPlaying(sndPlayerDie1));
    EXPECT_NE(failureText().find("You were squished flat as a pancake where you were previously smart enough to "
                                 "avoid this."),
              std::string::npos);
    EXPECT_EQ(global().achHasTortilla, 1);
    EXPECT_EQ(giant()->canCollide, 0);
}

TEST_F(ContentGiant, RisingAboveItsTopIsStillASquish) {
    startWith("instance objJabbaBossLeft 1000 500\n");
    // He overlaps the top by 20 px, much as in a stomp, but moves up at 2, so position alone does
    // not earn a bounce.
    hold(986 - 16, 420, -2);
    runFrames(1);
    EXPECT_TRUE(failedAt(frame(), "0x00c04"));
}

TEST_F(ContentGiant, TheWesternGiantSquishesWithTheWesternReason) {
    startWith("instance objJabbaBossLeftWestern 1000 500\n");
    besideFor(*first<ObjJabbaBossLeftWestern>(), 1);
    // The missing "flat" tells this text from the ordinary giant's.
    EXPECT_NE(failureText().find("You were squished as a pancake where"), std::string::npos);
}

TEST_F(ContentGiant, TouchesDuringTheDialogPauseDoNothingAndStartNoCoolDown) {
    startWith("instance objJabbaBossLeft 1000 500\n");
    global().paused = 1;
    besideFor(*giant(), 3);
    EXPECT_TRUE(game.reports.empty());
    // A squish sets canCollide to 0, so 1 shows the touch was not used up.
    EXPECT_EQ(giant()->canCollide, 1);
    EXPECT_EQ(global().achHasTortilla, 0);
}

TEST_F(ContentGiant, AnEnemyReverserDoesNotTurnIt) {
    startWith("instance objJabbaBossLeft 1000 500\ninstance objBlockReverseEnemy1 900 500\n");
    runFrames(20);
    EXPECT_EQ(giant()->hspeed, -14);
    // Twenty frames at 14 bring it to 720, well past the reverser at 900.
    EXPECT_LT(giant()->x, 800);
}

TEST_F(ContentGiant, TheWesternGiantRollsBackFromTheBufferPostOnlyInItsOwnLevel) {
    const std::string room = "instance objJabbaBossLeftWestern 1000 500\ninstance objGiantBufferWestern 880 580\n";
    startWith(room, rooW5_Level10_7);
    runFrames(12);
    auto* western = first<ObjJabbaBossLeftWestern>();
    EXPECT_EQ(western->hspeed, 14);
    EXPECT_EQ(western->image_xscale, -1);
    const double x = western->x;
    runFrames(10);
    // Ten frames at 14 make exactly 140; a second turn would break the sum.
    EXPECT_EQ(western->x, x + 140) << "it rolls on right, through the post, turning only once";

    startWith(room, rooW5_Level10_6);
    runFrames(12);
    // Looked up again because the second start replaced the room that the earlier pointer came
    // from.
    EXPECT_EQ(first<ObjJabbaBossLeftWestern>()->hspeed, -14);
}

TEST_F(ContentGiant, TheWaitingGiantStandsHarmlessUntilTheSwitchReleasesIt) {
    startWith("instance objJabbaBossRight 1000 500\n", rooW1_Level9_10_2);
    auto* waiting = first<ObjJabbaBossRight>();
    EXPECT_EQ(waiting->canCollide, 0);
    EXPECT_EQ(waiting->myspeed, 8);
    EXPECT_EQ(waiting->hspeed, 0);
    hold(1000 - 16, 500);
    runFrames(5);
    EXPECT_TRUE(game.reports.empty()) << "a touch before the release does nothing";
    EXPECT_EQ(waiting->x, 1000);
    // Moved away first, because once released the giant can collide again.
    hold(1500, 300);
    waiting->alarm[1] = 10; // what the floor switch does
    runFrames(9);
    EXPECT_EQ(waiting->hspeed, 0);
    // The alarm of 10 runs out on the tenth frame, when myspeed becomes the rolling speed.
    runFrames(1);
    EXPECT_EQ(waiting->hspeed, 8);
    EXPECT_DOUBLE_EQ(waiting->image_speed, 0.28);
    EXPECT_EQ(waiting->canCollide, 1);
    EXPECT_EQ(waiting->image_xscale, -1);
}

} // namespace
