// The buttons' shared scripts and parents: the time text, the medal tint, the click throttle, and what a button
// shows when its grow ends.
#include "menus/button_base.hpp"
#include "menus/menu_scripts.hpp"
#include "tests/menus/menu_fixture.hpp"

namespace {

using menutest::MenuRoom;
struct MenuButtonBase : MenuRoom {};

TEST(MenuScripts, SecondsToMinutesPadsBothHalvesAndNeverRollsOver) {
    struct Case {
        double seconds;
        const char* text;
    };
    const Case cases[] = {{0, "00:00"},   {59, "00:59"},   {60, "01:00"},    {61, "01:01"},
                          {599, "09:59"}, {605, "10:05"}, {3600, "60:00"}, {6000, "100:00"}};
    for (const Case& c : cases) EXPECT_EQ(scrSecondsToMinutes(c.seconds).text, c.text) << c.seconds;
    MinutesAndSeconds t = scrSecondsToMinutes(725);
    EXPECT_EQ(t.mins, "12");
    EXPECT_EQ(t.secs, "05");
}

TEST_F(MenuButtonBase, ScoreColourIgnoresMedalsOutsideTheTable) {
    startIn(rooMenuMain);
    struct Tinted {
        Global& global;
        double myscore = 0;
        int bgColor = 7;
    } b{global()};
    b.myscore = 2;
    scrScoreBgColor(b);
    EXPECT_EQ(b.bgColor, global().btnColorSilver);
    b.myscore = 4;
    scrScoreBgColor(b);
    EXPECT_EQ(b.bgColor, global().btnColorSilver);
}

TEST_F(MenuButtonBase, ClickSoundIsThrottled) {
    startIn(rooMenuMain);
    auto* help = world().first<GameObject>(objBtnHelp);
    ASSERT_NE(help, nullptr);
    runToRoomFrame(9);
    scrBtnClickSound(*help); // in the first 10 frames of a room: silent
    EXPECT_FALSE(played(sndBtnClick));
    runToRoomFrame(40);
    scrBtnClickSound(*help);
    runFrames(3);
    scrBtnClickSound(*help); // 3 frames later: dropped
    EXPECT_EQ(playCount(sndBtnClick), 1);
    runFrames(2);
    scrBtnClickSound(*help); // 5 frames after the first: sounds
    EXPECT_EQ(playCount(sndBtnClick), 2);
    // With sound effects off nothing sounds and the throttle stays open for the first click after.
    runFrames(10);
    global().soundsOn = 0;
    scrBtnClickSound(*help);
    EXPECT_EQ(global().canPlayClick, 1);
    global().soundsOn = 1;
    scrBtnClickSound(*help);
    EXPECT_EQ(playCount(sndBtnClick), 3);
}

TEST_F(MenuButtonBase, PlainButtonKeepsAPictureOtherThanTheGrow) {
    startIn(rooMenuMain);
    auto* play = world().first<ObjBtnParent>(objBtnPlay);
    play->sprite_index = sprBtnHelp;
    play->animationEnd();
    EXPECT_EQ(play->sprite_index, sprBtnHelp);
    play->sprite_index = sprBtnGrow;
    play->animationEnd();
    EXPECT_EQ(play->sprite_index, sprBtnPlay);
}

} // namespace
