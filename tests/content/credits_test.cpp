// The credits roll in its three rooms as they ship: the lines in the roll's order and fonts, the prologue's
// rewinding roll at its exact frames with sounds on and off, and the menu roll's end with "Thanks to...".
#include "content/credits.hpp"
#include "tests/content/story_fixture.hpp"

namespace {

using storytest::StoryGame;

struct Credits : StoryGame {
    // The settings are read from the save file as the game starts; the roll reads them later.
    explicit Credits(int room, double soundsOn = 1, double musicOn = 1) : StoryGame(room) {
        global().soundsOn = soundsOn;
        global().musicOn = musicOn;
    }
    ObjCredits* roll() { return world().first<ObjCredits>(); }
};

TEST(StoryCredits, TheRollHas84LinesInTwelveGroups) {
    Credits c(rooCreditsToGame);
    const Global& g = c.global();
    ASSERT_EQ(g.Lines_Num, 84);
    ASSERT_EQ(g.Data.size(), 84u);
    EXPECT_EQ(g.Data[0], "THE END");
    EXPECT_EQ(g.Data[3], "TARNIVO");
    EXPECT_EQ(g.Data[4], "A GAME BY");
    // Each group: its header in the header font, its names in the name font, a blank spacer.
    struct Group {
        const char* header;
        int names;
    };
    const Group groups[] = {{"PROGRAMMING", 1},  {"GRAPHICS", 1},  {"MUSIC", 1},
                            {"SOUND", 1},        {"STORY", 1},     {"ADDITIONAL STORY INPUT", 1},
                            {"IDEA", 1},         {"WEBDESIGN", 2}, {"OFFICIAL TESTERS", 19},
                            {"PUBLISHED BY", 1}, {"THANKS TO", 5}, {"SPECIAL THANKS TO", 10}};
    std::size_t at = 6;
    for (const Group& group : groups) {
        EXPECT_EQ(g.Data[at], group.header);
        EXPECT_EQ(g.Fonts[at], fntCredits) << group.header;
        for (int n = 1; n <= group.names; ++n) {
            EXPECT_EQ(g.Fonts[at + n], fntCreditsNames) << group.header << " name " << n;
            EXPECT_FALSE(g.Data[at + n].empty() || g.Data[at + n] == " ") << group.header << " name " << n;
        }
        EXPECT_EQ(g.Data[at + group.names + 1], " ") << "the spacer after " << group.header;
        if (std::string(group.header) == "THANKS TO") {
            EXPECT_EQ(g.Data[at + 4], "ALL OUR DEDICATED TESTERS");
        }
        if (std::string(group.header) == "SPECIAL THANKS TO") {
            EXPECT_EQ(g.Data[at + 9], "OUR FRIENDS AND FAMILIES");
        }
        at += group.names + 2;
    }
    EXPECT_EQ(at, 74u);
    const char* tail[] = {"", "", " ", "", "", " ", ""};
    for (int i = 0; i < 7; ++i)
        EXPECT_EQ(g.Data[74 + i], tail[i]) << "line " << 75 + i;
    EXPECT_FALSE(g.Data[81].empty()) << "the rights line";
    EXPECT_EQ(g.Fonts[81], fntCreditsNames);
    EXPECT_EQ(g.Data[82], " ");
    EXPECT_EQ(g.Data[83], " ");
    // The names credit what made the game, never the test suites that check it, and each line fits the screen
    // with room to spare on both sides.
    for (int i = 0; i < 84; ++i) {
        EXPECT_EQ(g.Data[i].find("TESTS"), std::string::npos) << g.Data[i];
        c.world().draw.setFont(g.Fonts[i]);
        EXPECT_LE(c.world().draw.textWidth(g.Data[i]), 1024 - 2 * 48) << g.Data[i];
    }
}

// The prologue's roll keeps its timeline with sounds or music off as with them on; only the sounds are left out.
TEST(StoryCredits, ThePrologueRollRewindsAtItsFramesWithSoundsAndMusicOnOrOff) {
    struct Case {
        double soundsOn, musicOn;
    };
    for (const Case& k : {Case{1, 1}, Case{0, 1}, Case{1, 0}, Case{0, 0}}) {
        SCOPED_TRACE(testing::Message() << "sounds " << k.soundsOn << " music " << k.musicOn);
        const bool music = k.musicOn == 1, sounds = k.soundsOn == 1;
        Credits c(rooCreditsPre, k.soundsOn, k.musicOn);
        EXPECT_DOUBLE_EQ(c.roll()->y_start, 768 + 32);
        c.runToRoomFrame(29);
        EXPECT_FALSE(c.world().sound.isPlaying(sndTrackCredits));
        c.runToRoomFrame(30);
        EXPECT_EQ(c.world().sound.isPlaying(sndTrackCredits), music) << "the music starts at frame 30";
        c.runToRoomFrame(194);
        EXPECT_EQ(c.timesPlayed(sndRewind), 0);
        c.runToRoomFrame(195);
        EXPECT_EQ(c.timesPlayed(sndRewind), sounds ? 1 : 0);
        EXPECT_EQ(c.world().sound.isPlaying(sndTrackCredits), music && !sounds) << "the rewind stops the music";
        c.runToRoomFrame(200);
        EXPECT_EQ(c.roll()->rewindingCredits, 0);
        const double risen = c.roll()->y_start;
        EXPECT_NEAR(risen, 800 - 200 * 1.6, 1e-6) << "the roll rises";
        c.runToRoomFrame(201);
        EXPECT_EQ(c.roll()->rewindingCredits, 1) << "and the roll turns back in the same frame";
        c.runToRoomFrame(211);
        EXPECT_NEAR(c.roll()->y_start - risen, 11 * (4 - 1.6), 1e-6) << "the roll runs back down";
        c.runToRoomFrame(280);
        EXPECT_EQ(c.world().room(), rooCreditsPre);
        c.runToRoomFrame(281);
        EXPECT_EQ(c.world().room(), rooRescueZevorodu) << "left at frame 281";
        EXPECT_FALSE(c.world().sound.isPlaying(sndTrackCredits));
    }
}

TEST(StoryCredits, NoCreditsMusicWithMusicOff) {
    for (int room : {rooCreditsPre, rooCreditsToGame, rooCreditsToMenu}) {
        Credits c(room, 1, 0);
        c.runToRoomFrame(60);
        EXPECT_EQ(c.timesPlayed(sndTrackCredits), 0) << room;
    }
}

// The menu roll comes down from far above and, at its end, awards "Thanks to..." and goes to the main menu by
// itself: 180 frames later when the award is new, 90 when it was owned already; with sounds and music off too.
TEST(StoryCredits, TheMenuRollEndsWithThanksToAndTheMainMenu) {
    struct Case {
        double owned;
        double soundsAndMusic;
        long menuAfter;
    };
    for (const Case& k : {Case{0, 1, 180}, Case{1, 1, 90}, Case{0, 0, 180}, Case{1, 0, 90}}) {
        SCOPED_TRACE(testing::Message() << (k.owned == 1 ? "owned" : "new") << ", sounds and music "
                                        << (k.soundsAndMusic == 1 ? "on" : "off"));
        Credits c(rooCreditsToMenu, k.soundsAndMusic, k.soundsAndMusic);
        c.global().achHasThanksTo = k.owned;
        EXPECT_DOUBLE_EQ(c.roll()->y_start, -2455);
        c.runToRoomFrame(100);
        EXPECT_NEAR(c.roll()->y_start, -2455 + 100 * 1.06, 1e-6) << "the roll runs down";
        c.runToRoomFrame(3179);
        EXPECT_EQ(c.global().achHasThanksTo, k.owned);
        EXPECT_FALSE(c.world().exists(objDiagAchievement));
        c.runToRoomFrame(3180);
        EXPECT_EQ(c.global().achHasThanksTo, 1);
        EXPECT_EQ(c.world().exists(objDiagAchievement), k.owned == 0) << "a toast only for a new award";
        c.runToRoomFrame(3180 + k.menuAfter - 1);
        EXPECT_EQ(c.world().room(), rooCreditsToMenu);
        c.runToRoomFrame(3180 + k.menuAfter);
        EXPECT_EQ(c.world().room(), rooMenuMain);
    }
}

// The menu roll's own position test, every 10 frames from frame 30: the shipped room keeps the credits object
// at the top, where it never fires; placed below the view it awards at once.
TEST(StoryCredits, TheMenuRollPlacedBelowTheViewAwardsAtItsFirstPositionTest) {
    Credits c(rooCreditsToMenu);
    c.runToRoomFrame(200);
    EXPECT_EQ(c.roll()->done, 0) << "the shipped room's roll waits for its end";
    EXPECT_EQ(c.global().achHasThanksTo, 0);

    Credits low(rooCreditsToMenu);
    low.roll()->y = low.global().viewHeight + 251;
    low.runToRoomFrame(29);
    EXPECT_EQ(low.global().achHasThanksTo, 0);
    low.runToRoomFrame(30);
    EXPECT_EQ(low.global().achHasThanksTo, 1);
    EXPECT_EQ(low.roll()->done, 1);
    low.runToRoomFrame(30 + 179);
    EXPECT_EQ(low.world().room(), rooCreditsToMenu);
    low.runToRoomFrame(30 + 180);
    EXPECT_EQ(low.world().room(), rooMenuMain);
}

TEST(StoryCredits, TheRollOfTheGameRoomNeverEndsByItself) {
    Credits c(rooCreditsToGame);
    c.runToRoomFrame(4000);
    EXPECT_EQ(c.world().room(), rooCreditsToGame);
    EXPECT_EQ(c.global().achHasThanksTo, 0);
}

} // namespace
