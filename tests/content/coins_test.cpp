// Coins: an uncollected coin touched goes faint and is a paradox 15 frames later; a collected coin must be
// touched (put back) before the hero is 96 px past it; the prologue coins record the forward run in the
// pre-coins file and turn into the right coins in reverse play.
#include "content/coins.hpp"

#include "platform/data/ini_file.hpp"
#include "tests/content/content_fixture.hpp"

using contenttest::ContentRoom;

namespace {

// The coin stands at (1000, 600); its box is 988..1011 x 588..611. The hero's box is 32 x 32 from his origin.
struct ContentCoin : ContentRoom {
    void startWith(const std::string& coins, int room = contenttest::kLevelRoom) {
        // The hero starts to the right of the coin and well above it, so he neither touches it nor
        // counts as past it. Past means to its left here.
        start("instance objPlayer 1200 300\n" + coins, room);
        // Sounds are switched on because several tests tell a take from a non-take by what is
        // playing.
        global().soundsOn = 1;
    }
    // At (990, 590) the hero's box spans 990 to 1021 and 590 to 621, which overlaps the coin's.
    // The touch is handled in the single frame run here.
    void touchAt(double x = 990, double y = 590) {
        hold(x, y);
        runFrames(1);
    }
    size_t failures() {
        size_t n = 0;
        // Counts reports instead of looking for one, so a paradox raised twice is noticed.
        for (const std::string& r : game.reports) n += r.find("failure") != std::string::npos;
        return n;
    }
};

TEST_F(ContentCoin, AnUncollectedCoinTouchedGoesFaintAndFails15FramesLaterOnce) {
    startWith("instance objCoin 1000 600\n");
    eng::Instance* coin = world().first(objCoin);
    EXPECT_EQ(coin->image_speed, 0.2);
    touchAt();
    // Read after the touch has been handled, so the 15 frames count from the frame of the touch
    // itself.
    const long touched = frame();
    EXPECT_EQ(coin->image_alpha, 0.35);
    // The empty mask is what keeps the hero from taking the coin again while he stands on it.
    EXPECT_EQ(coin->mask_index, sprNothing);
    EXPECT_TRUE(world().sound.isPlaying(sndCoinPickup));
    const int playing = world().sound.playingCount();
    runFrames(3); // still on it: no second take, no second sound
    EXPECT_EQ(world().sound.playingCount(), playing);
    hold(1200, 300); // moving on does not save him
    runUntil(touched + 14);
    EXPECT_EQ(failures(), 0u);
    runUntil(touched + 15);
    EXPECT_TRUE(reported(std::to_string(touched + 15) + " failure 00x0e08"));
    // Runs well beyond the paradox to show that it is not raised again.
    runUntil(touched + 60);
    EXPECT_EQ(failures(), 1u);
    EXPECT_TRUE(world().exists(objCoin)) << "the taken coin stays, faint";
}

TEST_F(ContentCoin, ACollectedCoinFailsOnlyWhenPassedBeyond96PxWhileFaint) {
    struct Case {
        const char* name;
        bool putBack;
        double heroX;
        bool fails;
    };
    for (const Case& c : {Case{"passed by exactly 96 px", false, 904, false},
                          Case{"passed by 97 px", false, 903, true},
                          Case{"put back, then passed far", true, 200, false},
                          Case{"still to the hero's left", false, 2000, false}}) {
        // A fresh game for each case, since reports pile up and one case's failure would be
        // counted in the next.
        gametest::GameFixture fresh;
        fresh.setRoom(contenttest::kLevelRoom,
                      "size 8192 1024\ninstance objPlayer 1200 300\ninstance objCoinGhost 1000 600\n");
        fresh.startIn(contenttest::kLevelRoom);
        eng::Instance* coin = fresh.world().first(objCoinGhost);
        EXPECT_EQ(coin->image_alpha, 0.35) << c.name;
        auto* hero = fresh.world().first<ObjPlayer>();
        // Does for the fresh game what hold does for the test's own. It stops gravity and movement
        // so that the distance is exactly the one given.
        auto place = [&](double x, double y) {
            hero->canMove = 0, hero->gravity = 0, hero->vspeed = 0, hero->mask_index = sprBlock1;
            hero->x = x, hero->y = y;
        };
        if (c.putBack) {
            place(990, 590);
            fresh.runTo(fresh.world().frame() + 1);
            EXPECT_EQ(coin->image_alpha, 1) << c.name;
            EXPECT_EQ(coin->mask_index, sprNothing) << c.name;
        }
        // At height 300 he is clear of the coin, so x alone decides: 1000 - 904 = 96 is still
        // allowed, 1000 - 903 = 97 is not.
        place(c.heroX, 300);
        const long passed = fresh.world().frame() + 1;
        fresh.runTo(passed);
        bool failed = !fresh.reports.empty();
        EXPECT_EQ(failed, c.fails) << c.name;
        if (c.fails) {
            // This paradox comes in the frame of the passing, without the 15-frame delay of a coin
            // wrongly taken.
            EXPECT_EQ(fresh.reports[0], std::to_string(passed) + " failure 0x00b02") << c.name;
        }
        // Put in place again before each frame, so he stays beyond the limit while the test looks
        // for a second report.
        for (int k = 0; k < 10; ++k) place(c.heroX, 300), fresh.runTo(fresh.world().frame() + 1);
        EXPECT_EQ(fresh.reports.size(), c.fails ? 1u : 0u) << c.name << ": raised once";
    }
}

TEST_F(ContentCoin, APutBackCoinTouchedAgainChangesNothing) {
    startWith("instance objCoinGhost 1000 600\n");
    touchAt();
    EXPECT_TRUE(world().sound.isPlaying(sndCoinPlace));
    // Silences the first sound, so one heard after the second touch could only be new.
    world().sound.stopAll();
    touchAt();
    EXPECT_FALSE(world().sound.isPlaying(sndCoinPlace));
    EXPECT_EQ(world().first(objCoinGhost)->image_alpha, 1);
}

TEST_F(ContentCoin, InTheRoomWithoutFarCoinsACollectedCoinBeyond2500IsGoneAfter15FramesButStillTested) {
    startWith("instance objCoinGhost 3000 600\ninstance objCoinGhost 2000 600\n", rooW2_Level9_8_2);
    auto coins = world().instancesOf(objCoinGhost);
    ASSERT_EQ(coins.size(), 2u);
    // The limit is on the coin's own x, not its distance from the hero: 3000 is beyond 2500 and
    // 2000 is not, though they lie just 1800 and 800 px from him.
    EXPECT_EQ(coins[0]->image_alpha, 0.01);
    EXPECT_EQ(coins[1]->image_alpha, 0.35);
    // 3000 - 2800 = 200 is past the far coin, while the near one at 2000 is still ahead on his
    // left and cannot cause the report.
    hold(2800, 300); // more than 96 px past the far coin
    runToRoomFrame(1);
    EXPECT_TRUE(reported("failure 0x00b02")) << "the pass test applies while it is there";
    runToRoomFrame(14);
    EXPECT_EQ(world().count(objCoinGhost), 2);
    runToRoomFrame(15);
    EXPECT_EQ(world().count(objCoinGhost), 1);
}

TEST_F(ContentCoin, InTheEditorsPlayRoomsACoinOnGroundGoesAtOnceElsewhereItStays) {
    // The block's corner lies inside the box of the two coins at (1000, 600), while the coin at
    // height 200 touches nothing and is the one left in the editor's room.
    const std::string text = "instance objBlock1 992 592\ninstance objCoin 1000 600\ninstance objCoinGhost 1000 600\n"
                             "instance objCoin 1000 200\n";
    startWith(text, rooLE_SmallPlay);
    EXPECT_EQ(world().count(objCoin), 1);
    EXPECT_EQ(world().count(objCoinGhost), 0);
    gametest::GameFixture level;
    // The same instances in an ordinary level, to show that the room decides and not the layout.
    level.setRoom(contenttest::kLevelRoom, "size 4096 1024\n" + text);
    level.startIn(contenttest::kLevelRoom);
    EXPECT_EQ(level.world().count(objCoin), 2);
    EXPECT_EQ(level.world().count(objCoinGhost), 1);
}

// The prologue, room 36: its six coins record the forward run at every room end and are rebuilt from it in
// reverse play.
struct ContentCoinPrologue : ContentCoin {
    static std::string sixCoins() {
        std::string text;
        for (int n = 1; n <= 6; ++n)
            text += "instance objCoinPre" + std::to_string(n) + " " + std::to_string(1000 + n * 100) + " 600\n";
        return text;
    }
    // The forward player keeps reverse play off while the prologue is played forwards.
    void playForwards() {
        start("instance objPlayerPre 1200 300\n" + sixCoins(), rooW1_Level8);
        global().soundsOn = 1;
        global().inReverse = 0;
    }
    // Leaves for another room (the room end records the coins), then comes back in reverse play.
    void comeBackInReverse() {
        // Lets go of the hero, who belongs to the room being left.
        release();
        game.setRoom(contenttest::kLevelRoom, "size 4096 1024\ninstance objPlayer 1200 300\n");
        world().roomGoto(contenttest::kLevelRoom);
        // The room change happens while this frame runs, and the coins are recorded then.
        runFrames(1);
        // Set after the forward room has ended, because leaving it in reverse play would record
        // nothing, and before going back, because the coins choose what to become on arrival.
        global().inReverse = 1;
        world().roomGoto(rooW1_Level8);
        runFrames(1);
    }
    eng::Instance* coinAt(int object, double x) {
        for (eng::Instance* c : world().instancesOf(object))
            if (c->x == x) return c;
        return nullptr;
    }
};

TEST_F(ContentCoinPrologue, CoinsTakenForwardsComeBackAsCollectedCoinsAtTheirRecordedPlaces) {
    playForwards();
    eng::Instance* second = world().first(objCoinPre2);
    touchAt(second->x - 10, 590);
    touchAt(world().first(objCoinPre5)->x - 10, 590);
    EXPECT_TRUE(game.reports.empty()) << "taking prologue coins forwards is no paradox";
    // Moved away from its 1200 in the room text, so a coin found at 1250 must come from the
    // record.
    second->x = 1250; // where the record says it stood
    comeBackInReverse();
    EXPECT_EQ(world().count(objCoinGhost), 2);
    EXPECT_EQ(world().count(objCoin), 4);
    EXPECT_NE(coinAt(objCoinGhost, 1250), nullptr);
    EXPECT_NE(coinAt(objCoinGhost, 1500), nullptr);
    for (double x : {1100, 1300, 1400, 1600}) EXPECT_NE(coinAt(objCoin, x), nullptr) << x;
    EXPECT_FALSE(world().exists(objCoinPre1)) << "each hands over to the coin it made";

    eng::IniFile file = eng::IniFile::open(preCoinsFile(world()));
    EXPECT_EQ(file.readReal("coin2", "taken", -1), 1);
    // The default of -1 is neither taken nor untaken, so an entry that was not written fails the
    // check.
    EXPECT_EQ(file.readReal("coin3", "taken", -1), 0);
    EXPECT_EQ(file.readReal("coin2", "x", -1), 1250);
}

TEST_F(ContentCoinPrologue, WithoutARecordEveryPrologueCoinIsACollectedCoinAtItsOwnPlace) {
    // Starts in another room, so no forward run of the prologue has left a record.
    startWith("", contenttest::kLevelRoom);
    game.setRoom(rooW1_Level8, "size 8192 1024\ninstance objPlayer 1200 300\n" + sixCoins());
    comeBackInReverse();
    EXPECT_EQ(world().count(objCoinGhost), 6);
    EXPECT_EQ(world().count(objCoin), 0);
    for (int n = 1; n <= 6; ++n) EXPECT_NE(coinAt(objCoinGhost, 1000 + n * 100), nullptr) << n;
    // Ends the prologue room once more, this time in reverse play, which is where a record would
    // be written.
    world().roomRestart();
    runFrames(1);
    EXPECT_FALSE(std::filesystem::exists(preCoinsFile(world()))) << "reverse play records nothing";
}

TEST_F(ContentCoin, ATossedCoinTakenByTheHeroFailsAndNoLongerTouchesAnything) {
    startWith("instance objCoinTossed 1000 600\n");
    eng::Instance* coin = world().first(objCoinTossed);
    touchAt();
    const long touched = frame();
    // An empty box overlaps nothing, so the coin can no longer reach the invader either.
    EXPECT_TRUE(coin->bbox().empty);
    runUntil(touched + 15);
    EXPECT_TRUE(reported(std::to_string(touched + 15) + " failure 00x0e08"));
}

} // namespace
