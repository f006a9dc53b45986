// The start-up: the rooms' timeline from an empty data folder, what the start-up object applies (views, volume,
// window), the fresh save file and a damaged one, the gamepad poller's start.
#include <gtest/gtest.h>

#include <filesystem>
#include <optional>
#include <sstream>
#include <string>
#include <vector>

#include "platform/data/ini_file.hpp"
#include "platform/engine/room_file.hpp"
#include "state/save_keys.hpp"
#include "tests/state/startup_fixture.hpp"
#include "tests/state/state_test_support.hpp"
#include "tests/support/temp_folder.hpp"
#include "tools/headless_runner.hpp"

using startup_test::StartedGame;

namespace {

// Runs the headless runner inside the test process and splits its standard output into lines. The
// exit code and the error text are dropped, so a failed run shows only through the lines that are
// missing or different.
std::vector<std::string> runnerLines(std::vector<std::string> args) {
    // The program name takes the place of argv[0]. It has to go in before the pointers below are
    // taken, because an insert can move the strings.
    args.insert(args.begin(), "tarnivo-headless");
    std::vector<char*> argv;
    for (std::string& a : args)
        argv.push_back(a.data());
    std::ostringstream out, err;
    runHeadless(static_cast<int>(argv.size()), argv.data(), out, err);
    std::vector<std::string> lines;
    std::istringstream in(out.str());
    for (std::string line; std::getline(in, line);)
        lines.push_back(line);
    return lines;
}

// Sections and keys of an ini text in the order they stand, as "SECTION/KEY".
std::vector<std::string> keysInOrder(const std::string& text) {
    // Works on the raw text rather than through IniFile, so keys that stand twice in the file
    // appear twice in the result.
    std::vector<std::string> keys;
    std::string section;
    std::istringstream in(text);
    for (std::string line; std::getline(in, line);) {
        // getline removes only the line feed, so a Windows line still ends in a carriage return.
        if (!line.empty() && line.back() == '\r') line.pop_back();
        // For "[SCORE]" the closing bracket is at index 6, so five characters from index 1 give
        // SCORE. A following "W1_Level1=3" then becomes "SCORE/W1_Level1".
        if (line.size() > 2 && line.front() == '[')
            section = line.substr(1, line.find(']') - 1);
        else if (auto eq = line.find('='); eq != std::string::npos)
            keys.push_back(section + "/" + line.substr(0, eq));
    }
    return keys;
}

} // namespace

TEST(StateStartupTimeline, IntrosLeadToTheMainMenuAtTheirFrames) {
    StartedGame g;
    g.start();
    // Runs well past the last change at 275, so the comparison also shows that the main menu is
    // not left again by itself.
    g.runTo(330);
    const std::vector<std::pair<long, int>> expected{
        {0, rooInit}, {5, rooKV_Intro}, {115, rooQJ_Intro}, {275, rooMenuMain}};
    EXPECT_EQ(g.roomStarts, expected);
}

TEST(StateStartupTimeline, HeadlessRunnerPrintsTheRoomChanges) {
    const std::vector<std::string> lines = runnerLines({"--frames", "330"});
    // Four room changes and the closing summary.
    ASSERT_EQ(lines.size(), 5u);
    EXPECT_EQ(lines[0], "frame 0 room rooInit (0)");
    EXPECT_EQ(lines[1], "frame 5 room rooKV_Intro (1)");
    EXPECT_EQ(lines[2], "frame 115 room rooQJ_Intro (2)");
    EXPECT_EQ(lines[3], "frame 275 room rooMenuMain (7)");
    // rfind with position 0 matches only at the start of the line. The rest of the summary is left
    // open, so it can change without breaking this test.
    EXPECT_EQ(lines[4].rfind("summary frames 330 room rooMenuMain (7) ", 0), 0u) << lines[4];
}

// A room without a data file would be an empty room with no controller and no way out: the game tells the player
// and goes to the main menu instead, from a room change in play as from the start.
TEST(StateStartupTimeline, ARoomWithoutDataLeadsToTheMainMenuWithAMessage) {
    StartedGame g;
    g.game->registry.roomMutable(rooW1_Level7)->hasData = false;
    g.start();
    g.runUntilRoom(rooMenuMain);
    // Kept before the step, because the step moves the frame counter on and the report carries the
    // frame in which the change was asked for.
    const long asked = g.frame();
    g.world().roomGoto(rooW1_Level7);
    g.game->step();
    EXPECT_EQ(g.reports, std::vector<std::string>{std::to_string(asked) + " missing-room rooW1_Level7"});
    EXPECT_EQ(g.fakes.messages.calls, std::vector<std::string>{"show the room rooW1_Level7 could not be found"});
    EXPECT_EQ(g.world().room(), rooMenuMain);
    // Once after the intros and once in place of the missing room.
    EXPECT_EQ(g.startsOf(rooMenuMain), 2) << "the main menu starts again";
    EXPECT_EQ(g.startsOf(rooW1_Level7), 0);

    // The same check without the intros: starting directly in the missing room must also end in
    // the main menu, with a single report.
    StartedGame direct;
    direct.game->registry.roomMutable(rooW1_Level7)->hasData = false;
    direct.game->startInRoom(rooW1_Level7);
    EXPECT_EQ(direct.world().room(), rooMenuMain);
    EXPECT_EQ(direct.reports.size(), 1u);
}

// Room files are read when a room is first used: the room is the one its file gives, with the start-up's views
// on it, a fault of the file is reported then, and a room without a file is known to have none.
TEST(StateStartupRooms, ARoomFileIsReadAtTheRoomsFirstUseAndGivesTheSameRoom) {
    testsupport::TempFolder rooms;
    const std::string level = testsupport::readRaw(gameDataFolder() / "rooms" / "rooW3_Level1.room");
    // The added line names an object the registry does not know. Reading the file therefore gives
    // one problem, while the rest of the room can still be compared with the untouched text.
    testsupport::writeRaw(rooms.path() / "rooW3_Level1.room", level + "instance objGhost 1 2\n");
    std::vector<std::string> problems;
    eng::Registry reg;
    EXPECT_EQ(buildGameRegistry(reg, rooms.path(), [&](const std::string& p) { problems.push_back(p); }),
              std::vector<std::string>{});
    // This edit comes before the file is read, so it has to be kept and applied on top of the
    // file's content. Applied right away, it would be lost when the room is read.
    reg.editRoom(rooW3_Level1, [](eng::RoomInfo& room) { room.views[0].hborder = 1; });
    EXPECT_TRUE(problems.empty()) << "nothing is read before the room is used";

    eng::RoomInfo direct;
    direct.name = "rooW3_Level1";
    // Builds the expected room by hand: the text without the faulty line first, then the same
    // edit, in the order the registry has to follow.
    eng::parseRoomText(level, reg, direct);
    direct.views[0].hborder = 1;
    const eng::RoomInfo* read = reg.room(rooW3_Level1);
    ASSERT_NE(read, nullptr);
    EXPECT_EQ(eng::writeRoomText(*read, reg), eng::writeRoomText(direct, reg));
    ASSERT_EQ(problems.size(), 1u);
    EXPECT_EQ(problems[0].rfind("rooW3_Level1.room line ", 0), 0u) << problems[0];
    // The temporary folder holds a file for one room only, so this one is known to have no data.
    EXPECT_FALSE(reg.room(rooW3_Level2)->hasData);
    // A second read would report the faulty line again and raise the count to 2.
    reg.room(rooW3_Level1);
    EXPECT_EQ(problems.size(), 1u) << "read once";
}

TEST(StateStartupInit, FirstRoomIsBlackAndHoldsTheStartUpAndTheController) {
    StartedGame g;
    g.start();
    EXPECT_TRUE(g.world().exists(objInit));
    EXPECT_TRUE(g.world().exists(objController));
    EXPECT_TRUE(g.world().exists(objGamepad1));
    // Game start has run: sound and music are off through the intros, forward play.
    EXPECT_EQ(g.global().soundsOn, 0);
    EXPECT_EQ(g.global().musicOn, 0);
    EXPECT_EQ(g.global().inReverse, 0);
    // Frame 4 is the last one of the first room and frame 5 the first one of the next, so the two
    // checks pin the change to the exact frame.
    g.runTo(4);
    EXPECT_EQ(g.world().room(), rooInit);
    g.runTo(5);
    EXPECT_EQ(g.world().room(), rooKV_Intro);
    // The start-up object goes away with its room; it is not carried into the intro.
    EXPECT_FALSE(g.world().exists(objInit));
}

TEST(StateStartupInit, AppliesTheViewsOfEveryRoom) {
    StartedGame g;
    g.start();
    // Looks at the registry's rooms, not at the running one. The first room is still active, so
    // the views must already be set in rooms that have not been entered yet.
    const eng::Registry& r = g.game->registry;
    EXPECT_TRUE(r.room(rooKV_Intro)->viewsEnabled);
    EXPECT_TRUE(r.room(rooMenuMain)->viewsEnabled);
    EXPECT_EQ(r.room(rooQJ_Intro)->views[0].follow, objQJ_Intro);
    EXPECT_EQ(r.room(rooW1_Level1_1)->views[0].follow, objPlayer);
    EXPECT_TRUE(r.room(rooW1_Level1_1)->views[0].visible);
    EXPECT_DOUBLE_EQ(r.room(rooMenuMain)->views[0].hborder, 512);
}

TEST(StateStartupInit, PhoneViewsAreSetInTheRooms) {
    StartedGame g(state_test::systemOf(eng::SystemKind::Android, eng::DeviceClass::Phone, 1920, 1080));
    g.start();
    const eng::ViewInfo& v = g.game->registry.room(rooMenuMain)->views[0];
    // The screen is 1920 by 1080, yet the view is 960 by 640: it does not simply copy the screen's
    // size or shape.
    EXPECT_DOUBLE_EQ(v.wview, 960);
    EXPECT_DOUBLE_EQ(v.hview, 640);
    EXPECT_DOUBLE_EQ(v.xview, 32);
    EXPECT_DOUBLE_EQ(v.yview, 124);
    EXPECT_EQ(g.global().VIEW_WIDTH, 960);
}

TEST(StateStartupInit, MasterVolumeFollowsTheSavedMute) {
    for (int mute : {0, 1}) {
        // Each value needs a game of its own, since the saved setting is applied at the start.
        StartedGame g;
        state_test::writeRaw(g.data.path / "TarnivoData.ini", "[SETTINGS]\nMUTE=" + std::to_string(mute) + "\n");
        g.start();
        EXPECT_EQ(g.global().mute, mute);
        EXPECT_DOUBLE_EQ(g.world().sound.masterVolume(), mute == 1 ? 0.0 : 1.0);
    }
}

TEST(StateStartupInit, WindowRequestTakesTheSavedFullScreenSetting) {
    struct Case {
        eng::SystemKind kind;
        // An empty text means that no file is written, so that game creates a fresh one, in which
        // FULLSCREEN is 1. This is why the macOS case expects full screen.
        const char* saved;
        std::optional<std::string> caption;
        // No value means that nothing was asked of the window. On iOS that holds even though the
        // file says FULLSCREEN=1.
        std::optional<bool> fullScreen;
    };
    const Case cases[] = {{eng::SystemKind::Windows, "[SETTINGS]\nFULLSCREEN=0\n", "Tarnivo", false},
                          {eng::SystemKind::MacOS, "", "Tarnivo", true},
                          {eng::SystemKind::Linux, "[SETTINGS]\nFULLSCREEN=0\n", "Tarnivo", false},
                          {eng::SystemKind::IOS, "[SETTINGS]\nFULLSCREEN=1\n", std::nullopt, std::nullopt}};
    for (const Case& c : cases) {
        StartedGame g(state_test::systemOf(c.kind));
        // Tests the first character: an empty text begins with its closing zero, which skips the
        // write.
        if (*c.saved) state_test::writeRaw(g.saveFile(), c.saved);
        g.start();
        EXPECT_EQ(g.game->display.windowCaption, c.caption);
        EXPECT_EQ(g.game->display.fullScreen, c.fullScreen);
        EXPECT_FALSE(g.game->display.drawToFrameSurface);
        // The request is made once on every system, also where it leaves caption and full screen
        // unset.
        EXPECT_EQ(g.game->displayRequests, 1);
    }
}

TEST(StateStartupSave, FreshSaveFileHoldsItsKeysInOrderAfterTheIntros) {
    StartedGame g;
    g.start();
    g.runTo(329); // 330 frames, as the headless runner's --frames 330
    const std::string text = state_test::readRaw(g.saveFile());
    std::vector<std::string> expected;
    for (const SaveKey& key : saveKeys())
        expected.push_back(std::string(key.section) + "/" + key.key);
    const std::vector<std::string> keys = keysInOrder(text);
    // keysInOrder does not merge repeated keys, so a key written twice would raise this number.
    EXPECT_EQ(keys.size(), 344u);
    // The order of a fresh file: keys of a section are grouped under it, in the order they were first written.
    std::vector<std::string> grouped;
    // Goes through the whole list once for each section, in the order the sections have in the
    // file, and keeps the list's order inside a section. The slash in the comparison makes the
    // whole section name match, not just its beginning.
    for (std::string_view section : {kSectionSettings, kSectionScore, kSectionLevels, kSectionAchievements})
        for (const std::string& k : expected)
            if (k.rfind(std::string(section) + "/", 0) == 0) grouped.push_back(k);
    EXPECT_EQ(keys, grouped);
    const eng::IniFile file = eng::IniFile::fromText(text);
    EXPECT_EQ(file.readReal("LEVELS", "W1_Level30", -1), 1);
    EXPECT_EQ(file.readReal("SETTINGS", "MUSIC", -1), 1); // game start turned music off in memory only
    EXPECT_TRUE(g.fakes.messages.calls.empty());
}

TEST(StateStartupSave, DamagedSaveFileIsLeftAsItWas) {
    StartedGame g;
    static const char raw[] = "\xff\xfe[SETT\0INGS\nMUSIC=ab\x01\n[[LEVELS\nW3=\nW2=1\n\xc3";
    // The text has a zero byte in the middle, so a string built from the pointer alone would end
    // after "[SETT". The array's size less its closing zero gives the full length.
    const std::string damaged(raw, sizeof raw - 1);
    state_test::writeRaw(g.saveFile(), damaged);
    g.start();
    g.runTo(329);
    EXPECT_EQ(state_test::readRaw(g.saveFile()), damaged);
    // Leaving the file alone is not enough: the damage must not hold up the way to the main menu
    // either.
    EXPECT_EQ(g.world().room(), rooMenuMain);
}

TEST(StateStartupSave, UnreadableSaveFileIsKeptAndThePlayerToldOnce) {
    StartedGame g;
    // A folder where the file should be: nothing can read it, and nothing may replace it.
    std::filesystem::create_directories(g.saveFile() / "keep");
    g.start();
    g.runTo(329);
    // The inner folder shows that the outer one was neither deleted and made again nor emptied.
    EXPECT_TRUE(std::filesystem::is_directory(g.saveFile() / "keep"));
    // One message for the whole run of 330 frames, although the file stays unreadable throughout.
    EXPECT_EQ(g.fakes.messages.calls, std::vector<std::string>{"show progress cannot be saved"});
    EXPECT_EQ(g.world().room(), rooMenuMain);
}

TEST(StateStartupGamepad, PollerRunsThroughTheIntrosOnDesktops) {
    StartedGame g;
    g.start();
    // Frame 300 lies after the change to the main menu at 275, so the poller has come through
    // three room changes.
    g.runTo(300);
    EXPECT_EQ(g.world().count(objGamepad1), 1);
    EXPECT_EQ(g.global().gamepadAuto, 1);
}

TEST(StateStartupGamepad, TouchStoreSystemsRemoveThePollerAndSaveTheSetting) {
    for (eng::SystemKind kind : {eng::SystemKind::IOS, eng::SystemKind::Android}) {
        StartedGame g(state_test::systemOf(kind, eng::DeviceClass::Phone, 1136, 640));
        g.start();
        EXPECT_FALSE(g.world().exists(objGamepad1));
        EXPECT_EQ(g.global().gamepadAuto, 0);
        const eng::IniFile file = eng::IniFile::fromText(state_test::readRaw(g.saveFile()));
        // A fresh file holds 1 for this key, so 0 shows that the setting was written again when
        // the poller was removed.
        EXPECT_EQ(file.readReal("SETTINGS", "GAMEPADAUTO", -1), 0);
        // Still the count of a fresh file: the value was replaced in its place and no key was
        // added.
        EXPECT_EQ(keysInOrder(state_test::readRaw(g.saveFile())).size(), 344u);
    }
}

TEST(StateStartupGamepad, SecondPollerRemovesItself) {
    StartedGame g;
    g.start();
    g.runTo(10);
    g.world().instanceCreate(0, 0, objGamepad1);
    // Both exist until the next step, because a new poller checks for another only when the game
    // runs on.
    EXPECT_EQ(g.world().count(objGamepad1), 2);
    g.runTo(11);
    EXPECT_EQ(g.world().count(objGamepad1), 1);
    g.runTo(20);
    // One has to remain. If each poller gave way to the other, the count would drop to 0 and no
    // gamepad would be polled.
    EXPECT_EQ(g.world().count(objGamepad1), 1);
}
