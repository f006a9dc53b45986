// The pop-in animator on the menu screens: which buttons come in when, on which grow picture, at which speed.
#include "menus/level_buttons.hpp"
#include "menus/pop_in.hpp"
#include "tests/menus/menu_fixture.hpp"

namespace {

using menutest::MenuRoom;
struct MenuPopIn : MenuRoom {};

bool visibleNow(eng::World& w, int object) {
    eng::Instance* i = w.first(object);
    return i && i->visible;
}

// The room frame at which each object first becomes visible, watched up to frame 40.
std::vector<long> revealFrames(menutest::MenuGame& g, const std::vector<int>& objects) {
    std::vector<long> frames(objects.size(), -1);
    while (g.roomFrame() < 40) {
        for (std::size_t k = 0; k < objects.size(); ++k)
            if (frames[k] < 0 && visibleNow(g.world(), objects[k])) frames[k] = g.roomFrame();
        g.runFrames(1);
    }
    return frames;
}

TEST_F(MenuPopIn, MainMenuButtonsComeInOneAfterAnother) {
    startIn(rooMenuMain);
    runToRoomFrame(5);
    EXPECT_EQ(world().first(objBtnPlay)->sprite_index, sprBtnGrow);
    EXPECT_EQ(world().first(objBtnPlay)->image_index, 0);
    const std::vector<long> frames =
        revealFrames(*this, {objBtnPlay, objBtnHelp, objBtnSettings, objBtnAchievements, objBtnInfo});
    EXPECT_EQ(frames, (std::vector<long>{11, 13, 16, 19, 22}));
    // Once grown, each button is back on its own picture and still.
    eng::Instance* play = world().first(objBtnPlay);
    EXPECT_EQ(play->sprite_index, sprBtnPlay);
    EXPECT_EQ(play->image_speed, 0);
    EXPECT_EQ(world().first<ObjOptionsAniController>()->buttons, 1);
}

TEST_F(MenuPopIn, WorldSelectShowsWorld3First) {
    startIn(rooMenuWorlds);
    const std::vector<long> frames =
        revealFrames(*this, {objBtnChooseWorld3, objBtnChooseWorld2, objBtnChooseWorld1, objBtnBonusWorlds});
    EXPECT_EQ(frames, (std::vector<long>{11, 13, 15, 17}));
    EXPECT_TRUE(visibleNow(world(), objBtnChooseCustom)); // not popped in: shown from the start
    EXPECT_EQ(world().first(objBtnChooseWorld1)->sprite_index, sprWorldThumbW1);
}

// Every box and button of the settings waits hidden for its turn, the mute button too.
TEST_F(MenuPopIn, SettingsComeInAtTheirFramesOnTheDesktop) {
    startIn(rooMenuSettings);
    const std::vector<long> frames =
        revealFrames(*this, {objBtnChkFullscreen, objBtnChkTips, objBtnChkGamepad, objBtnMute, objEraseData});
    EXPECT_EQ(frames, (std::vector<long>{6, 9, 13, 17, 21}));
}

TEST_F(MenuPopIn, LevelGridComesInRowByRowAndGrowsFaster) {
    startIn(rooMenuLevelsWorld1);
    const std::vector<long> frames = revealFrames(
        *this, {levelButtonObject(1, 1), levelButtonObject(1, 10), levelButtonObject(1, 11), levelButtonObject(1, 20),
                levelButtonObject(1, 21), levelButtonObject(1, 30)});
    EXPECT_EQ(frames, (std::vector<long>{11, 11, 17, 17, 23, 23}));
    EXPECT_EQ(world().first<ObjOptionsAniController>()->buttons, 0);
}

TEST_F(MenuPopIn, LevelButtonGrowSpeedIsTheInterfaceSpeedPlusATenth) {
    startIn(rooMenuLevelsWorld5);
    runToRoomFrame(11);
    eng::Instance* b = world().first(levelButtonObject(5, 10));
    EXPECT_TRUE(b->visible);
    EXPECT_NEAR(b->image_speed, global().guiAnimateSpeed + 0.1, 1e-9);
    EXPECT_EQ(b->sprite_index, sprBtnLevelGrow);
    runToRoomFrame(40);
    EXPECT_EQ(b->sprite_index, sprBtnChooseLevel);
}

TEST_F(MenuPopIn, ASecondAnimatorRemovesItselfAtOnce) {
    startIn(rooMenuMain);
    runToRoomFrame(8);
    world().instanceCreate(0, 0, objOptionsAniController);
    EXPECT_EQ(world().count(objOptionsAniController), 1);
    const std::vector<long> frames = revealFrames(*this, {objBtnPlay, objBtnInfo});
    EXPECT_EQ(frames, (std::vector<long>{11, 22}));
}

} // namespace
