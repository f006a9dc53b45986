// Every room a menu button or tile leads to is a room one can leave again: it has its room controller and a way
// back. And the settings room holds its controls, and its Back returns to the main menu.
#include <string>
#include <vector>

#include "menus/level_buttons.hpp"
#include "menus/nav_buttons.hpp"
#include "state/level_progress.hpp"
#include "tests/menus/menu_fixture.hpp"

namespace {

using menutest::MenuRoom;
struct MenuRooms : MenuRoom {
    bool roomHolds(int room, int object) {
        const eng::RoomInfo* info = game.game->registry.room(room);
        if (!info) return false;
        for (const eng::RoomInstance& i : info->instances)
            if (i.object == object) return true;
        return false;
    }
    // The rooms of the level buttons whose level is open in a new game.
    std::vector<int> levelRoomsOpenAtStart() {
        const Global fresh;
        std::vector<int> rooms;
        for (int world : kLevelWorlds)
            for (int level = 1; level <= levelCount(world); ++level)
                if (fresh.level(world, level).unlocked == 1)
                    if (const LevelButtonRow* row = levelButtonRow(levelButtonObject(world, level)))
                        rooms.push_back(row->room);
        return rooms;
    }
};

// The menu rooms the main menu's buttons and the world tiles lead to, and the way back out of each.
struct MenuRoomExit {
    int room;
    int back; // objBtnBack, or the credits' own skip button
};
const MenuRoomExit kMenuRooms[] = {
    {rooMenuWorlds, objBtnBack},          {rooMenuSettings, objBtnBack},
    {rooMenuAchievements, objBtnBack},    {rooCreditsToMenu, objBtnBackCredits},
    {rooMenuLevelEditorInit, objBtnBack}, {rooMenuLevelsWorld1, objBtnBack},
    {rooMenuLevelsWorld2, objBtnBack},    {rooMenuLevelsWorld3, objBtnBack},
    {rooMenuLevelsWorld5, objBtnBack},    {rooMenuLevelWorldBonus, objBtnBack},
    {rooMenuLevelWorldCustom, objBtnBack},
};

TEST_F(MenuRooms, EveryMenuTargetHasItsControllerAndAWayBack) {
    for (const MenuRoomExit& r : kMenuRooms) {
        SCOPED_TRACE(game.game->registry.room(r.room)->name);
        EXPECT_TRUE(roomHolds(r.room, objController));
        EXPECT_TRUE(roomHolds(r.room, r.back));
        if (r.back == objBtnBack) {
            EXPECT_GE(backTarget(r.room), 0) << "Back leads nowhere from this room";
        }
    }
    for (const std::string& problem : game.game->loadAllRooms())
        ADD_FAILURE() << problem;
}

TEST_F(MenuRooms, EveryLevelOpenAtStartHasItsController) {
    const std::vector<int> rooms = levelRoomsOpenAtStart();
    ASSERT_FALSE(rooms.empty());
    for (int room : rooms) {
        SCOPED_TRACE(game.game->registry.room(room)->name);
        EXPECT_TRUE(roomHolds(room, objController));
    }
}

// The main menu's buttons, clicked: each fade ends in a running room with its controller and its way back.
struct MainMenuTarget {
    int button;
    int room;
    int back;
};
class MenuRoomsFromMainMenu : public ::testing::TestWithParam<MainMenuTarget>, public menutest::MenuGame {};

TEST_P(MenuRoomsFromMainMenu, ButtonLeadsToALiveRoom) {
    const MainMenuTarget t = GetParam();
    startIn(rooMenuMain);
    runToRoomFrame(40);
    clickOn(t.button);
    ASSERT_TRUE(runUntilRoom(t.room, 30));
    runToRoomFrame(40);
    EXPECT_TRUE(world().exists(objController));
    EXPECT_TRUE(world().exists(t.back));
}

INSTANTIATE_TEST_SUITE_P(MenuRooms, MenuRoomsFromMainMenu,
                         ::testing::Values(MainMenuTarget{objBtnSettings, rooMenuSettings, objBtnBack},
                                           MainMenuTarget{objBtnAchievements, rooMenuAchievements, objBtnBack},
                                           MainMenuTarget{objBtnInfo, rooCreditsToMenu, objBtnBackCredits},
                                           MainMenuTarget{objBtnLevelEditor, rooMenuLevelEditorInit, objBtnBack}));

// From each minimal room the way back reaches the room above it.
struct WayBack {
    int room;
    int back;
    int target;
};
class MenuRoomsWayBack : public ::testing::TestWithParam<WayBack>, public menutest::MenuGame {};

TEST_P(MenuRoomsWayBack, BackReachesTheRoomAbove) {
    const WayBack t = GetParam();
    startIn(t.room);
    runToRoomFrame(40);
    clickOn(t.back);
    EXPECT_TRUE(runUntilRoom(t.target, 30));
}

INSTANTIATE_TEST_SUITE_P(MenuRooms, MenuRoomsWayBack,
                         ::testing::Values(WayBack{rooMenuSettings, objBtnBack, rooMenuMain},
                                           WayBack{rooMenuAchievements, objBtnBack, rooMenuMain},
                                           WayBack{rooCreditsToMenu, objBtnBackCredits, rooMenuMain},
                                           WayBack{rooMenuLevelEditorInit, objBtnBack, rooMenuMain},
                                           WayBack{rooMenuLevelWorldCustom, objBtnBack, rooMenuWorlds}));

// The first level of a new game is entered from its grid, and its pause menu leads back to the grid.
TEST_F(MenuRooms, TheFirstLevelLeadsBackToItsGrid) {
    startIn(rooMenuLevelsWorld1);
    runToRoomFrame(40);
    clickOn(levelButtonObject(1, 30));
    ASSERT_EQ(world().room(), rooW1_Level8);
    runToRoomFrame(5);
    EXPECT_TRUE(world().exists(objController));
    world().input.keyDown(eng::key::Escape);
    runFrames(1);
    world().input.keyUp(eng::key::Escape);
    EXPECT_EQ(global().gamepaused, 1);
    runFrames(40); // the pause bar grows in
    clickOn(objBtnMenu);
    EXPECT_TRUE(runUntilRoom(rooMenuLevelsWorld1, 30));
}

// The settings room on a desktop system: the title, the three check-boxes, mute and erase, all revealed by the
// pop-in, and each box showing its setting.
TEST_F(MenuRooms, SettingsHoldsItsControls) {
    startIn(rooMenuSettings);
    runToRoomFrame(40);
    for (int object : {objHeadlineOptions, objBtnChkFullscreen, objBtnChkTips, objBtnChkGamepad, objBtnMute,
                       objEraseData, objBtnBack}) {
        eng::Instance* i = world().first(object);
        ASSERT_NE(i, nullptr) << "object " << object;
        EXPECT_TRUE(i->visible) << "object " << object;
    }
    EXPECT_EQ(world().first(objBtnChkTips)->image_index, global().tooltips);
    EXPECT_EQ(world().first(objBtnChkGamepad)->image_index, global().gamepadAuto);
    EXPECT_EQ(world().first(objBtnMute)->image_index, global().mute);
}

// A click on a box there flips and stores its setting; Back then fades to the main menu.
TEST_F(MenuRooms, SettingsBoxClickThenBackToTheMainMenu) {
    startIn(rooMenuSettings);
    runToRoomFrame(40);
    const double before = global().tooltips;
    clickOn(objBtnChkTips);
    EXPECT_EQ(global().tooltips, before == 0 ? 1 : 0);
    runFrames(2);
    clickOn(objBtnBack);
    EXPECT_EQ(global().fadeToRoom, rooMenuMain);
    EXPECT_TRUE(runUntilRoom(rooMenuMain, 30));
}

} // namespace
