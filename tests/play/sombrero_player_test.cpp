// The sombrero hero: a plain hero to everything in a level, with his own ground speeds, his key-only jump, no
// turning at player reversers, no fade after a paradox, and his exit (in the sombrero room only by falling out
// at the bottom, and then nothing is recorded). Last, the sombrero room played with its replay.
#include "platform/data/files.hpp"
#include "play/sombrero_player.hpp"
#include "tests/play/play_fixture.hpp"
#include "tests/support/game_fixture.hpp"

using playtest::floorAt;
using playtest::PlayGame;

namespace {

// Starts `room` with the hero first, then the floor, then the lines of `more`, so a test adds
// ground or obstacles as text. He walks towards smaller x, so an obstacle meant to meet him needs
// an x below his starting 3000.
struct SombreroRoom : PlayGame {
    explicit SombreroRoom(int room = rooW1_Level1_1, double x = 3000, double y = 552, const std::string& more = "") {
        startIn(room, "instance objPlayerPowerupSombrero " + std::to_string(x) + " " + std::to_string(y) + "\n" +
                          floorAt() + more);
    }
    ObjPlayerPowerupSombrero* sombrero() { return world().first<ObjPlayerPowerupSombrero>(); }
    // Holds Up for exactly one frame; the release is fed after that frame, so what the caller
    // reads next is the state at the end of the frame with the key down.
    void tapUp() {
        pressKey(eng::key::Up);
        runFrames(1);
        releaseKey(eng::key::Up);
    }
};

TEST(PlaySombrero, HeIsTheHeroToTheLevelWithFullHitPoints) {
    SombreroRoom t;
    // Lowered first, so that the equality below can come only from the refill at the second hero's
    // creation.
    t.global().hpCurrent = 1;
    t.world().instanceCreate(2000, 552, objPlayerPowerupSombrero);
    EXPECT_EQ(t.global().hpCurrent, t.global().hpMax) << "always full at his creation";
    const eng::Instance* hero = t.world().first(objPlayer);
    ASSERT_NE(hero, nullptr);
    EXPECT_EQ(hero->object_index, objPlayerPowerupSombrero) << "found wherever the level looks for the hero";
    EXPECT_EQ(t.world().views[0].follow, objPlayer);
    EXPECT_TRUE(t.world().exists(objBtnPause)) << "the controller took his room for a level";
    t.runFrames(3);
    EXPECT_EQ(t.sombrero()->sprite_index, sprPlayerWalkWestern);
}

// The last case lays oil and mud over the same stretch: the mud's 3.5 must win over the oil's 7.
TEST(PlaySombrero, MudSlowsHimAndOilDoesNot) {
    struct Case {
        const char* ground;
        double speed;
    } cases[] = {{"", 7},
                 {"instance objOil1 2000 580 xscale 40\n", 7},
                 {"instance objQuicksand1 2000 580 xscale 40\n", 3.5},
                 {"instance objOil1 2000 580 xscale 40\ninstance objQuicksand1 2000 580 xscale 40\n", 3.5}};
    for (const Case& c : cases) {
        SombreroRoom t(rooW1_Level1_1, 3000, 552, c.ground);
        t.runFrames(3);
        // Measured from the third frame on, so his start-up does not count. Four frames on mud
        // take him 4 * 3.5 = 14 pixels to the left, on plain ground or oil 28.
        const double x0 = t.sombrero()->x;
        t.runFrames(4);
        EXPECT_DOUBLE_EQ(t.sombrero()->x, x0 - 4 * c.speed) << c.ground;
    }
}

TEST(PlaySombrero, HeJumpsByTheKeyAloneWhateverTheGatesAndNeverByAClick) {
    SombreroRoom t;
    t.runFrames(3);
    t.world().input.mouseDown(eng::MouseButton::Left);
    t.runFrames(1);
    t.world().input.mouseUp(eng::MouseButton::Left);
    EXPECT_DOUBLE_EQ(t.sombrero()->vspeed, 0) << "no click jump";
    // Both gates are set against a jump, so the -13 after the tap shows that his key jump asks
    // neither of them.
    t.global().canCatchAmmo = 1;
    t.sombrero()->canJump = 0;
    t.tapUp();
    EXPECT_DOUBLE_EQ(t.sombrero()->vspeed, -13);
    t.runFrames(1);
    EXPECT_EQ(t.sombrero()->sprite_index, sprPlayerJumpWestern);
    // By now 31 frames have passed since the frame of the tap, and he must be on his way down.
    t.runFrames(30);
    EXPECT_EQ(t.sombrero()->sprite_index, sprPlayerFallWestern);
}

TEST(PlaySombrero, APlayerReverserDoesNotTurnHim) {
    SombreroRoom t(rooW1_Level1_1, 3000, 552, "instance objBlockReversePlayer 2900 540\n");
    // At 7 pixels a frame 30 frames are about 200 pixels, well past the reverser 100 pixels ahead.
    // Had he turned there, he could not have come below 2850.
    t.runFrames(30);
    EXPECT_DOUBLE_EQ(t.sombrero()->mydir, 1);
    EXPECT_LT(t.sombrero()->x, 2850);
}

TEST(PlaySombrero, SpikesAreAParadoxAndHeDoesNotFadeOut) {
    SombreroRoom t(rooW1_Level1_1, 3000, 552, "instance objSpikes1 2900 568\n");
    // The spikes are about 15 frames away, so the failure has been reported by frame 30, and
    // exactly once. The 20 frames after it give a fade time to show in `myAlpha`.
    t.runFrames(30);
    EXPECT_EQ(t.reportsContaining("failure 00x0e08"), 1);
    t.runFrames(20);
    EXPECT_DOUBLE_EQ(t.sombrero()->myAlpha, 1);
}

// Where and how he leaves: sideways from a level, and in the sombrero room only through the bottom, where the
// exit records nothing and opens no result screen.
TEST(PlaySombrero, HisExitByRoom) {
    // A y above 600 marks a falling case, since the ground lies at 600; the loop below chooses its
    // set-up and its label by that. At x 40 he needs about six frames to reach the left edge.
    struct Case {
        int room;
        double x, y;
        bool armed;     // the exit alarm runs
        bool resultScreen;
    } cases[] = {{rooW1_Level1_1, 40, 552, true, true},
                 {rooW1_Level1_1, 3000, 700, false, false},
                 {rooW1_Level10_6, 40, 552, false, false},
                 {rooW1_Level10_6, 3000, 700, true, false}};
    for (const Case& c : cases) {
        // Sideways he walks out over ground that goes on beyond the room; falling, nothing is below him.
        SombreroRoom t(c.room, c.x, c.y, "instance objBlock1 -3200 600 xscale 100\n");
        if (c.y > 600) t.world().destroyAll(objBlock1);
        bool armed = false;
        for (int i = 0; i < 60; ++i) {
            t.runFrames(1);
            // Latched in each frame, because the alarm counts down and may have run out long
            // before the 60 frames are over.
            armed = armed || t.sombrero()->alarm[2] > 0;
        }
        const std::string what = std::to_string(c.room) + (c.y > 600 ? " falling" : " sideways");
        EXPECT_EQ(armed, c.armed) << what;
        EXPECT_EQ(t.world().exists(objScreenWin), c.resultScreen) << what;
        // Three of the four cases come here, among them the armed fall in the sombrero room: even
        // there no exit is reported, `nextRoom` stays at 7 and the room does not change.
        if (!c.resultScreen) {
            EXPECT_EQ(t.reportsContaining("exit"), 0) << what;
            EXPECT_EQ(t.global().nextRoom, 7) << what;
            EXPECT_EQ(t.world().room(), c.room) << what;
        }
    }
}

TEST(PlaySombrero, TheSombreroRoomIsPlayedThroughAndLeftByFallingOutAtTheBottom) {
    gametest::GameFixture game;
    game.startIn(rooW1_Level10_6);
    // The pointer is kept for the whole replay, so this instance has to live through all 420
    // frames, the fall out of the room included.
    const auto* hero = game.world().first<ObjPlayerPowerupSombrero>();
    ASSERT_NE(hero, nullptr) << "the room holds the sombrero hero";
    const std::string replay =
        *eng::files::readText(gameDataFolder() / "replays" / "rooW1_Level10_6.input", 1u << 16);
    const eng::InputScript script = eng::InputScript::parse(replay);
    long fellOut = -1, exitRan = -1;
    while (game.world().frame() < 420) {
        // Input is fed for the frame about to run, hence the + 1 and the place before the step.
        script.feed(game.world().frame() + 1, game.world());
        // Read before the step: an alarm standing at 1 runs out in the step that follows, and
        // afterwards its value no longer tells that it did.
        const bool exitDue = hero->alarm[2] == 1;
        game.game->step();
        if (fellOut < 0 && hero->y > game.world().room_height) fellOut = game.world().frame();
        if (exitDue && exitRan < 0) exitRan = game.world().frame();
    }
    // The message is evaluated only if the check fails, so `front()` is not called on an empty
    // list.
    EXPECT_TRUE(game.reports.empty()) << game.reports.front();
    for (const eng::Instance* gnome : game.world().instancesOf(objJabbaBasicDeadWestern))
        EXPECT_EQ(gnome->sprite_index, sprJabbaBasicWalkWestern) << "both cowboy gnomes stomped back to life";
    EXPECT_DOUBLE_EQ(game.world().first(objCoinGhost)->image_alpha, 1) << "the coin put back";
    ASSERT_GT(fellOut, 0);
    // Also fails if the exit did not run at all, since `exitRan` is then still -1 while `fellOut`
    // is above 0.
    EXPECT_GT(exitRan, fellOut) << "his exit ran after the fall";
    EXPECT_EQ(game.world().room(), rooW1_Level10_6);
    EXPECT_FALSE(game.world().exists(objScreenWin));
    EXPECT_EQ(game.global().nextRoom, 7);
}

} // namespace
