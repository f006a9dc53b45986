// The room controller: the fade between rooms, the level clock, the music by room and world, the run's reset
// in the menus, the click as the catch key.
#include "menus/menu_scripts.hpp"
#include "tests/play/play_fixture.hpp"

using playtest::floorAt;
using playtest::PlayRoom;

namespace {

struct PlayFade : PlayRoom {};

// The whole course with a request in frame t: the alpha rises by 0.25 a frame to 1 in t + 3, the
// room changes in t + 4 with the alpha still 1, and it falls to 0 by t + 8.
TEST_F(PlayFade, FromTheRequestToTheNewRoomsFirstFrame) {
    startIn(rooW1_Level1_1, "instance objPlayer 3000 552\n" + floorAt());
    // The next room needs a controller of its own: that one clears the target and fades back in.
    // Its contents are set now, before the change asks for them.
    game.setRoom(rooW1_Level1_2, "instance objController 0 0\n");
    runFrames(3);
    // The request, as a button's step would make it in frame t.
    const long t = frame() + 1;
    // Written between two frames, so frame t is the first to see the request and already ends with
    // an alpha of 0.25.
    global().fadeToBlack = 1;
    global().fadeToRoom = rooW1_Level1_2;
    const double rising[] = {0.25, 0.5, 0.75, 1};
    for (int i = 0; i < 4; ++i) {
        game.runTo(t + i);
        EXPECT_DOUBLE_EQ(global().fadeAlpha, rising[i]) << "frame t + " << i;
        EXPECT_EQ(world().room(), rooW1_Level1_1);
    }
    game.runTo(t + 4);
    EXPECT_EQ(world().room(), rooW1_Level1_2) << "the room changes after the frame drawn at full black";
    EXPECT_DOUBLE_EQ(global().fadeAlpha, 1);
    EXPECT_EQ(global().fadeToBlack, 0);
    EXPECT_EQ(global().fadeToRoom, -100) << "the new room's controller clears the target";
    const double falling[] = {0.75, 0.5, 0.25, 0};
    for (int i = 0; i < 4; ++i) {
        game.runTo(t + 5 + i);
        EXPECT_DOUBLE_EQ(global().fadeAlpha, falling[i]) << "new room, frame " << i + 1;
    }
}

TEST_F(PlayFade, ARoomThatDoesNotExistEndsBlackAndFadesBackIn) {
    startIn(rooW1_Level1_1, "");
    global().fadeToBlack = 1;
    global().fadeToRoom = 38; // no room has this number
    // Four frames to reach black and a fifth in which the room would have changed. The next four
    // bring the alpha back down, as after a real change.
    runFrames(5);
    EXPECT_EQ(world().room(), rooW1_Level1_1);
    runFrames(4);
    EXPECT_DOUBLE_EQ(global().fadeAlpha, 0);
}

TEST_F(PlayFade, EveryRoomStartClearsTheRequestsOfTheRoomBefore) {
    // Stale values are planted before the start, so each check below proves that the room start
    // wrote the field, and not that it merely kept its initial value.
    global().paused = 1;
    global().gamepaused = 1;
    global().nextRoom = 40;
    startIn(rooW1_Level1_1, "");
    EXPECT_EQ(global().fadeToRoom, -100);
    EXPECT_EQ(global().nextRoom, 7);
    EXPECT_EQ(global().paused, 0);
    EXPECT_EQ(global().gamepaused, 0);
    // The failure message is read only after some frames, unlike the fields above, which have to
    // be right as soon as the room has started.
    runFrames(10);
    EXPECT_EQ(global().failMessageEnd, "press <Z> to reboot") << "Linux is a desktop system";
}

struct PlayClock : PlayRoom {
    // The player walks left at 7 px a frame, so x 5000 gives him about 700 frames before he
    // reaches the left edge. Longer runs must hold him still.
    void startLevel() { startIn(rooW1_Level1_1, "instance objPlayer 5000 552\n" + floorAt()); }
    long roomFrame() { return world().roomFrame(); }
};

TEST_F(PlayClock, TicksOneFrameInAndThenEvery45Frames) {
    startLevel();
    // The room started in frame 1: ticks at its frames 1, 46 and 91.
    const long start = frame();
    game.runTo(start + 1);
    EXPECT_EQ(global().currentSeconds, 1);
    game.runTo(start + 45);
    EXPECT_EQ(global().currentSeconds, 1);
    game.runTo(start + 46);
    EXPECT_EQ(global().currentSeconds, 2);
    game.runTo(start + 100);
    EXPECT_EQ(global().currentSeconds, 3);
    // currentTime counts the whole run in seconds, while currentSeconds wraps at 60. They agree
    // here because no minute has passed yet.
    EXPECT_EQ(global().currentTime, 3);
}

TEST_F(PlayClock, SixtyTicksAreAMinute) {
    startLevel();
    // The test runs 3331 frames. At 7 px a frame he would cover more than 23000 px, far past the
    // edge, and without a player the clock stops.
    hero()->canMove = 0; // he stays in the room
    const long start = frame();
    // Tick n falls in frame start + 1 + 45 * (n - 1), so 58 intervals lead to tick 59, the last
    // one before the seconds wrap.
    game.runTo(start + 1 + 45 * 58);
    EXPECT_EQ(global().currentSeconds, 59);
    EXPECT_EQ(global().currentMinutes, 0);
    game.runTo(start + 1 + 45 * 59);
    EXPECT_EQ(global().currentSeconds, 0);
    EXPECT_EQ(global().currentMinutes, 1);
    EXPECT_EQ(global().currentTime, 60);
    // Tick 75: one full minute and 15 seconds, so currentTime is 60 + 15.
    game.runTo(start + 1 + 45 * 74);
    EXPECT_EQ(global().currentTime, 75) << "01:15";
}

TEST_F(PlayClock, WaitsOutTheDialogPauseAndStopsWithoutAPlayer) {
    startLevel();
    const long start = frame();
    game.runTo(start + 40);
    // Set 6 frames before the second tick is due at start + 46. The tick is held back rather than
    // lost, and the later ticks count from when it finally comes: 61, then 61 + 45 = 106, not 91.
    global().paused = 1;
    game.runTo(start + 60);
    EXPECT_EQ(global().currentSeconds, 1) << "the tick due at 46 waits";
    global().paused = 0;
    game.runTo(start + 61);
    EXPECT_EQ(global().currentSeconds, 2) << "at most 1 frame after the pause";
    game.runTo(start + 105);
    EXPECT_EQ(global().currentSeconds, 2);
    game.runTo(start + 106);
    EXPECT_EQ(global().currentSeconds, 3) << "45 frames after that";

    // With the player gone the ticks due at 151, 196, 241 and 286 must not count, so the clock
    // depends on his being there and not only on the pause flag.
    world().destroyAll(objPlayer);
    game.runTo(start + 300);
    EXPECT_EQ(global().currentSeconds, 3);
    EXPECT_EQ(global().currentTime, 3);
}

TEST_F(PlayClock, RunsOnAcrossARoomRestartAndAMenuRoomResetsIt) {
    startLevel();
    const long start = frame();
    game.runTo(start + 50); // two ticks
    // The restart is only requested here and takes place at the end of the next frame. The clock's
    // values are global and survive it, while the tick timer starts afresh in the new attempt.
    world().roomRestart();
    runFrames(1); // the restart happens after this frame; the new attempt's first tick is 1 frame in
    runFrames(1);
    EXPECT_EQ(global().currentSeconds, 3) << "the restart adds its own first tick";

    // Made nonzero so that its reset can be told from a count that was never touched.
    global().currentDeaths = 2;
    game.setRoom(rooMenuMain, "instance objController 0 0\n");
    world().roomGoto(rooMenuMain);
    // This frame still belongs to the level; the change follows it. The values checked next were
    // written by the menu's controller as its room started.
    runFrames(1);
    EXPECT_EQ(global().currentSeconds, 0);
    EXPECT_EQ(global().currentTime, 0);
    EXPECT_EQ(global().currentDeaths, 0);
    EXPECT_EQ(global().inReverse, 1);
}

struct PlayMusic : PlayRoom {};

TEST_F(PlayMusic, TheWorldsTrackStartsAndARestartKeepsIt) {
    global().currentWorld = 2;
    startIn(rooW2_Level9_5, "instance objPlayer 5000 552\n" + floorAt());
    eng::Sound& s = world().sound;
    // Clears whatever the first start began, so the two leftovers looped next are the only tracks
    // playing when the restart chooses the music.
    s.stopAll();
    s.loop(sndTrackWorld1); // left over from elsewhere
    s.loop(sndTrackBoss3);
    // The music is chosen at a room start, so the setting has to be in place before the restart
    // that should act on it.
    global().musicOn = 1;
    world().roomRestart();
    runFrames(1);
    EXPECT_TRUE(s.isPlaying(sndTrackWorld2));
    EXPECT_FALSE(s.isPlaying(sndTrackWorld1)) << "the other world and boss tracks stop when the track starts";
    EXPECT_FALSE(s.isPlaying(sndTrackBoss3));
    // A foreign track added while world 2's is already playing. The other tracks are stopped only
    // when the right one has to be started, so this one outlives the restart.
    s.loop(sndTrackBoss1);
    runFrames(30);
    world().roomRestart();
    runFrames(1);
    EXPECT_TRUE(s.isPlaying(sndTrackWorld2));
    EXPECT_TRUE(s.isPlaying(sndTrackBoss1)) << "a track already playing is kept and changes nothing";
}

TEST_F(PlayMusic, ByWorldMenuAndCustomRoom) {
    struct Case {
        double world;
        double speedrun;
        int room;
        // Speedrun mode decides the last two rows: the same world 5 room has its track without the
        // mode and silence with it.
        int expected; // -1: no track plays
    } cases[] = {{1, 0, rooW1_Level1_1, sndTrackWorld1}, {3, 0, rooW3_Level1, sndTrackWorld3},
                 {5, 0, rooW5_Level10_1, sndTrackWorld5}, {5, 1, rooW5_Level10_1, -1}};
    for (const Case& c : cases) {
        playtest::PlayGame g;
        g.startIn(c.room, "instance objPlayer 5000 552\n" + floorAt());
        g.global().musicOn = 1;
        // These are set after startIn and take effect through the restart below, which chooses the
        // track again under them.
        g.global().currentWorld = c.world;
        g.global().speedRunnerMode = c.speedrun;
        g.world().sound.stopAll();
        g.world().roomRestart();
        g.runFrames(1);
        // Goes through sound numbers 0 to 9 and compares each with the expected one, so a second
        // track playing beside the right one fails too. With -1 no number matches, and all ten
        // must be silent.
        for (int track = 0; track <= 9; ++track)
            EXPECT_EQ(g.world().sound.isPlaying(track), track == c.expected) << "room " << c.room << " track " << track;
    }

    playtest::PlayGame menu;
    menu.startIn(rooW1_Level1_1, "instance objPlayer 5000 552\n" + floorAt());
    menu.global().musicOn = 1;
    // Lets the level choose its music with the setting on before the menu is entered; otherwise
    // there would be no level track for the menu to stop.
    menu.world().roomRestart();
    menu.runFrames(1);
    menu.game.setRoom(rooMenuLevelsWorld1, "instance objController 0 0\n");
    menu.world().roomGoto(rooMenuLevelsWorld1);
    menu.runFrames(1);
    EXPECT_TRUE(menu.world().sound.isPlaying(sndTrackMainTheme));
    EXPECT_FALSE(menu.world().sound.isPlaying(sndTrackWorld1)) << "a menu room stops the level's music";
}

TEST_F(PlayMusic, NoMusicWhileMusicIsOff) {
    startIn(rooW1_Level1_1, "instance objPlayer 5000 552\n" + floorAt());
    global().musicOn = 0;
    world().sound.stopAll();
    // With the music on, this restart would start a track. The sounds were cleared just before, so
    // whatever plays afterwards must come from the restart.
    world().roomRestart();
    runFrames(1);
    for (int track = 0; track <= 9; ++track) EXPECT_FALSE(world().sound.isPlaying(track));
}

struct PlayWeather : PlayRoom {};

TEST_F(PlayWeather, ARainRoomStartsWith24DropsAndAddsOneEveryTwoFramesUpToTheCap) {
    // Looked up by name because the object may not be in the tables; a negative number means it is
    // absent, and the test is then skipped.
    const int rain = game.game->registry.objectNumber("objRainDrop");
    if (rain < 0) GTEST_SKIP() << "no rain drops in the tables yet";
    startIn(rooW1_Level10_2, "instance objPlayer 5000 552\n" + floorAt());
    hero()->canMove = 0;
    EXPECT_EQ(world().count(rain), 24);
    runFrames(2);
    EXPECT_EQ(world().count(rain), 25);
    runFrames(2);
    EXPECT_EQ(world().count(rain), 26);
    // At one drop every two frames, 200 frames would add 100 to the 26 already there. The cap
    // keeps the count at 40 or below.
    runFrames(200);
    EXPECT_LE(world().count(rain), 40);

    playtest::PlayGame dry;
    dry.startIn(rooW1_Level1_1, "instance objPlayer 5000 552\n" + floorAt());
    dry.runFrames(20);
    EXPECT_EQ(dry.world().count(rain), 0);
}

struct PlayStopwatch : PlayRoom {};

TEST_F(PlayStopwatch, RocksAtEverySecondAndPulsesAtEveryMinute) {
    global().speedRunnerMode = 1;
    startIn(rooW1_Level1_1, "instance objPlayer 5000 552\n" + floorAt());
    hero()->canMove = 0;
    const long start = frame();
    game.runTo(start + 46); // the second tick
    // One value a frame, starting in the frame of the tick itself. The rocking is back at 0 by
    // frame 55, long before the next tick in 91.
    const double rocking[] = {-6, -6, 0, 6, 6, 0, -6, -6, 0, 0};
    EXPECT_DOUBLE_EQ(controller()->uiWatchRot, rocking[0]);
    for (int i = 1; i < 10; ++i) {
        runFrames(1);
        EXPECT_DOUBLE_EQ(controller()->uiWatchRot, rocking[i]) << "frame " << i << " of the rocking";
    }

    // Moves the clock to the edge of a minute, so the ordinary tick in frame 91 wraps it and the
    // test need not run 60 ticks.
    global().currentSeconds = 59;
    game.runTo(start + 91); // a minute tick
    EXPECT_EQ(global().currentMinutes, 1);
    const double pulse[] = {1.2, 1.4, 1.6, 1.8, 1.8, 1.8, 1.6, 1.4, 1.2, 1, 1, 1};
    for (int i = 0; i < 12; ++i) {
        // Compared with a tolerance because steps of 0.2 are not exact in binary. The check comes
        // before the frame is run, so pulse[0] belongs to frame 91, and the loop leaves the game
        // in frame 103, when the pulse is over.
        EXPECT_NEAR(controller()->uiWatchScaleX, pulse[i], 1e-9) << "frame " << i << " of the pulse";
        runFrames(1);
    }
    EXPECT_EQ(controller()->minutePassed, 0) << "the pulse lasts 12 frames";
    EXPECT_DOUBLE_EQ(controller()->uiWatchScaleX, 1);
}

TEST_F(PlayFade, TheClickSoundsAtMostOnceInFiveFrames) {
    startIn(rooW1_Level1_1, "");
    runFrames(10);
    EXPECT_EQ(global().canPlayClick, 1) << "10 frames into the room";
    global().soundsOn = 1;
    // Called directly, as a button's script would call it, with the sound switched on by hand. The
    // call itself closes the gate; it is still closed after 4 frames and opens in the fifth.
    scrBtnClickSound(*controller());
    EXPECT_TRUE(world().sound.isPlaying(sndBtnClick));
    EXPECT_EQ(global().canPlayClick, 0);
    runFrames(4);
    EXPECT_EQ(global().canPlayClick, 0);
    runFrames(1);
    EXPECT_EQ(global().canPlayClick, 1);
}

struct PlayClickAsZ : PlayRoom {};

TEST_F(PlayClickAsZ, ALeftClickIsTheCatchKeyUnlessTheJumpKeyIsPressedToo) {
    startIn(rooW1_Level1_1, "instance objPlayer 5000 552\n" + floorAt());
    world().input.mouseDown(eng::MouseButton::Left);
    runFrames(1);
    // The mouse button arrives as a key event in the same frame, so code that asks only for Z
    // answers a click as well. The release is passed on likewise.
    EXPECT_TRUE(world().input.keyPressed(eng::key::letter('Z')));
    world().input.mouseUp(eng::MouseButton::Left);
    runFrames(1);
    EXPECT_TRUE(world().input.keyReleased(eng::key::letter('Z')));

    // Up is the jump key. Both go down before the same frame, which is the case where the click
    // must not count as Z.
    world().input.mouseDown(eng::MouseButton::Left);
    world().input.keyDown(eng::key::Up);
    runFrames(1);
    EXPECT_FALSE(world().input.keyPressed(eng::key::letter('Z')));
}

TEST_F(PlayClickAsZ, SteamScreenshotOnRequest) {
    startIn(rooW1_Level1_1, "");
    // The fake's flag plays the part of a request from Steam. One frame must take it up, which
    // shows as the flag being cleared.
    game.fakes.steam.screenshotRequest = true;
    runFrames(1);
    EXPECT_FALSE(game.fakes.steam.screenshotRequest);
}

// The system's arrow is hidden in a level and in a menu, where the game draws its own pointer beside it.
TEST_F(PlayClickAsZ, TheSystemPointerIsHiddenInLevelsAndMenus) {
    for (int room : {rooW1_Level1_1, rooMenuMain}) {
        // Shown again before each start, so a hidden pointer must be the doing of that room and
        // not a leftover from the room before.
        world().renderer().setPointerVisible(true);
        startIn(room, "");
        EXPECT_FALSE(world().renderer().pointerVisible()) << "room " << room;
    }
    // The menu comes last in the list, so it is the room still running here.
    EXPECT_TRUE(world().exists(objCursor)) << "the menu draws its own";
}

} // namespace
