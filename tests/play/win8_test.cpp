// The Windows 8 store's charm, search, app bar and live tile: what game start sets up, the bar's buttons by kind
// of room, the pause and play buttons of the bar, the live tile's sends, and nothing at all on other systems.
#include <algorithm>

#include "play/pause_menu.hpp"
#include "play/win8_tiles.hpp"
#include "tests/play/play_fixture.hpp"

using playtest::floorAt;
using playtest::PlayGame;

namespace {

// A tablet of the Windows 8 store, for the tests that need the store calls; the last test leaves
// the default system in place for contrast.
eng::SystemInfo win8() {
    eng::SystemInfo s;
    s.kind = eng::SystemKind::Windows8Store;
    s.device = eng::DeviceClass::Tablet;
    s.displayWidth = 1366;
    s.displayHeight = 768;
    return s;
}

// Compares the whole recorded call, arguments included; where only the beginning matters the tests
// search by prefix instead.
bool called(const eng::FakeWin8Store& store, const std::string& call) {
    return std::find(store.calls.begin(), store.calls.end(), call) != store.calls.end();
}

// Icons in the order in which the store's bar holds them, so the comparisons below check the order
// of the buttons as well as their presence.
std::vector<std::string> barIcons(const eng::FakeWin8Store& store) {
    std::vector<std::string> icons;
    for (const auto& [handle, element] : store.appBar) icons.push_back(element.icon);
    return icons;
}

// Builds the event of a pressed bar button and delivers nothing itself: `answerAt` hands it to the
// game in the frame named there.
eng::AsyncEvent barPress(const std::string& action) {
    eng::AsyncEvent e;
    e.type = "win8_appbar";
    e.strings["action"] = action;
    return e;
}

TEST(Win8Store, GameStartSetsUpTheCharmAndTheSearchAndTheFirstRoomSwitchesTheSearchOff) {
    gametest::GameFixture game(win8());
    eng::FakeWin8Store& store = game.fakes.win8;
    // A real game start instead of a start in a chosen room, because the charm and the search are
    // set up there.
    game.game->start();
    game.runTo(2);
    EXPECT_TRUE(called(store, "enableSearch test"));
    // A copy, so the positions compared below all belong to one list that no later call can
    // change.
    const std::vector<std::string> charm(store.calls.begin(), store.calls.end());
    // `rfind` with position 0 matches at the start of the string only; an entry that is not there
    // gives the end of the list.
    auto at = [&](const std::string& prefix) {
        return std::find_if(charm.begin(), charm.end(), [&](const std::string& c) { return c.rfind(prefix, 0) == 0; });
    };
    ASSERT_NE(at("addCharmEntry Contact us"), charm.end());
    EXPECT_LT(at("addCharmEntry Contact us"), at("addCharmEntry Privacy policy"));
    EXPECT_LT(at("addCharmEntry Privacy policy"), at("addCharmEntry Rate and review"));
    game.runTo(8); // the logo intro's tile keeper
    EXPECT_FALSE(store.searchOn);
}

TEST(Win8Store, AMenuRoomKeepsTheMuteButtonAloneAfterTenFramesAndSendsTheTileEveryTenFrames) {
    gametest::GameFixture game(win8());
    eng::FakeWin8Store& store = game.fakes.win8;
    game.startIn(rooMenuSettings);
    const long start = game.world().frame();
    EXPECT_EQ(barIcons(store).size(), 3u) << "all three until the room's kind is known";
    game.runTo(start + 10);
    EXPECT_EQ(barIcons(store), std::vector<std::string>{"mute"});
    // Emptied after the first ten frames, so the count below covers frames 11 to 60 of the room.
    store.calls.clear();
    game.runTo(start + 60);
    const auto sends = std::count_if(store.calls.begin(), store.calls.end(),
                                     [](const std::string& c) { return c.rfind("liveTileUpdate", 0) == 0; });
    EXPECT_EQ(sends, 4); // frames 30, 40, 50, 60
    EXPECT_TRUE(called(store, "liveTileUpdate tileWideImageAndText01 wide1 Zodaz Idivav Evadod is now resting... "
                              "ms-appx:///TestApp_DovuVaza_Show.png 10"));
    // A press of the bar's pause in a menu does nothing: there is no pause button here.
    store.answerAt(game.world().frame() + 1, barPress("scrPauseWin8"));
    game.runTo(game.world().frame() + 2);
    EXPECT_EQ(game.global().gamepaused, 0);
}

TEST(Win8Store, TheBarsPauseAndPlayButtonsPauseAndResumeALevel) {
    PlayGame t(win8());
    eng::FakeWin8Store& store = t.game.fakes.win8;
    t.startIn(rooW1_Level1_1, "instance objPlayer 3000 552\n" + floorAt() + "instance objBtnMenuCorner 96 96\n");
    // Two frames more than the ten after which the bar knows what kind of room this is.
    t.runFrames(12);
    ASSERT_TRUE(t.world().exists(objBtnPause));
    EXPECT_EQ(barIcons(store), (std::vector<std::string>{"mute", "pause"}));

    // The press arrives in the next frame, and one frame more runs before the checks.
    store.answerAt(t.frame() + 1, barPress("scrPauseWin8"));
    t.runFrames(2);
    EXPECT_EQ(t.global().gamepaused, 1);
    EXPECT_TRUE(t.world().exists(objHeadlinePause));
    EXPECT_EQ(store.badge, "paused");
    EXPECT_EQ(barIcons(store), (std::vector<std::string>{"mute", "play"}));

    // The play button sends the same action as the pause button; whether it pauses or resumes
    // depends on the state the game is in.
    store.answerAt(t.frame() + 1, barPress("scrPauseWin8")); // the bar's play, while everything else sleeps
    t.runFrames(3);
    EXPECT_EQ(t.global().gamepaused, 0);
    EXPECT_EQ(store.badge, "");
    EXPECT_EQ(barIcons(store), (std::vector<std::string>{"mute", "pause"}));

    store.answerAt(t.frame() + 1, barPress("scrMuteUnmute"));
    // The press is queued but no frame has run since, so this is still the old value. 1 -
    // `muteBefore` turns 0 into 1 and 1 into 0, whichever the game began with.
    const double muteBefore = t.global().mute;
    t.runFrames(2);
    EXPECT_EQ(t.global().mute, 1 - muteBefore);
}

TEST(Win8Store, OtherSystemsCallNothing) {
    PlayGame t;
    t.startIn(rooW1_Level1_1, "instance objPlayer 3000 552\n" + floorAt());
    // Sixty frames reach past the frames in which the tile would be sent on Windows 8, the first
    // of them frame 30, so an empty call list covers the sends as well as the start.
    t.runFrames(60);
    EXPECT_TRUE(t.game.fakes.win8.calls.empty());
    EXPECT_FALSE(t.world().exists(objWin8Tiles));
}

} // namespace
