// A custom play room built from its level file, and the reader's guard against faulty or hostile files.
#include <filesystem>
#include <fstream>

#include "platform/data/list_text.hpp"
#include "editor/level_file.hpp"
#include "editor/level_rooms.hpp"
#include "tests/play/play_fixture.hpp"

using playtest::PlayRoom;

namespace {

struct PlayCustomLevel : PlayRoom {
    std::filesystem::path writeLevel(const std::string& body, const char* name = "tarnivocustomlevel1.ini") {
        std::filesystem::path p = game.data.path / name;
        // The stream is a temporary, so it is closed at the end of the statement and the file is
        // complete before the game reads it.
        std::ofstream(p) << "[level]\n" << body;
        return p;
    }
    static std::string data(const std::vector<eng::ListValue>& values) {
        // Object names are quoted inside the list, and the list is itself a quoted value in the
        // file. Each inner quote gets a backslash, so it does not end the value early.
        return "data=\"" + [](std::string s) {
            std::string out;
            for (char c : s) out += c == '"' ? std::string("\\\"") : std::string(1, c);
            return out;
        }(eng::writeList(values)) + "\"\n";
    }
    void play(const std::filesystem::path& level) {
        // The game starts in another room because customLevel has to be set before the play room
        // starts, which is when the level is built.
        startIn(rooMenuAchievements, "");
        // Holds nothing but the controller, so whatever else appears in the room must come from
        // the level file.
        game.setRoom(rooLE_SmallPlay, "size 2048 768\ninstance objController 0 0\n");
        global().customLevel = level.string();
        world().roomGoto(rooLE_SmallPlay);
        // The room changes at the end of this frame, so the level is already built when play
        // returns.
        runFrames(1);
    }
};

TEST_F(PlayCustomLevel, BuildsTheLevelsObjectsAndSettings) {
    play(writeLevel("size=2\nweather=0\nmusic=4\nwinmsg=\"well done\"\nbg2x=100\n" +
                    data({std::string("objLEP_BlocksGrassMid"), 64.0, 600.0, std::string("objLEP_BlocksGrassMid"), 96.0, 600.0})));
    // The data is a flat list of triples of name, x and y. The file names the editor's piece,
    // objLEP_BlocksGrassMid, and the room receives an objBlock1 for each one.
    EXPECT_EQ(world().count(objBlock1), 2);
    EXPECT_EQ(global().customRoomSize, 2);
    EXPECT_EQ(global().customMusic, 4);
    EXPECT_EQ(global().customLevelWinMsg, "well done");
    EXPECT_EQ(controller()->bg2x, 100);
    EXPECT_EQ(global().customLevel, world().dataFolder / "tarnivocustomlevel1.ini") << "kept in the play room";
}

TEST_F(PlayCustomLevel, ItsMusicStartsAloneAndARestartBuildsTheLevelAgain) {
    std::filesystem::path level = writeLevel("music=4\n" + data({std::string("objLEP_BlocksGrassMid"), 64.0, 600.0}));
    startIn(rooMenuAchievements, "");
    game.setRoom(rooLE_SmallPlay, "size 2048 768\ninstance objPlayer 1500 552\ninstance objController 0 0\n");
    global().musicOn = 1;
    // Stands for music carried over from the menu. The level's music=4 selects the world 2 track,
    // which must replace it.
    world().sound.loop(sndTrackWorld1);
    global().customLevel = level.string();
    world().roomGoto(rooLE_SmallPlay);
    runFrames(1);
    EXPECT_TRUE(world().sound.isPlaying(sndTrackWorld2));
    EXPECT_FALSE(world().sound.isPlaying(sndTrackWorld1)) << "two tracks never overlap";
    EXPECT_EQ(world().count(objBlock1), 1);
    world().roomRestart();
    runFrames(1);
    // One block and not two: the restart removes the old one before the file adds it again.
    EXPECT_EQ(world().count(objBlock1), 1) << "built again from the file";
}

TEST_F(PlayCustomLevel, MissingKeysTakeTheirDefaults) {
    // Writes only the section header, so the file exists and is read but every key is missing.
    play(writeLevel(""));
    EXPECT_EQ(global().customRoomSize, 1);
    EXPECT_EQ(global().customWeather, 0);
    EXPECT_EQ(global().customMusic, 6) << "the world-3 track";
    EXPECT_EQ(global().customLevelWinMsg, global().customLevelWinMsgDefault);
}

TEST_F(PlayCustomLevel, NumbersOutOfRangeTakeTheDefaults) {
    // Covers too large, negative, and far beyond what an int can hold, where a plain conversion
    // from double would be undefined in C++. Each value falls back on its own and the room still
    // starts.
    play(writeLevel("size=7\nweather=-3\nmusic=4000\nwinicon=1e300\nbg1t=99999\nbg3x=1e99\n"));
    EXPECT_EQ(global().customRoomSize, 1);
    EXPECT_EQ(global().customWeather, 0);
    EXPECT_EQ(global().customMusic, 6);
    EXPECT_EQ(global().customLevelWinIcon, global().customLevelWinIconDefault);
    EXPECT_EQ(controller()->bg1t, 0);
    EXPECT_EQ(controller()->bg3x, 0);
}

TEST_F(PlayCustomLevel, OnlyObjectsTheEditorCanPlaceAreBuilt) {
    // Five triples name objects the editor cannot place, objBlock1 itself among them. Then come a
    // piece with an impossible x and a triple with a number where the name belongs. Only the last
    // triple is good.
    play(writeLevel(data({std::string("objController"), 0.0, 0.0, std::string("objDiagFail"), 10.0, 10.0,
                          std::string("objPlayer"), 100.0, 100.0, std::string("objNoSuchThing"), 1.0, 1.0,
                          std::string("objBlock1"), 32.0, 32.0, std::string("objLEP_BlocksGrassMid"), 1e300, 5.0, 5.0, 6.0,
                          7.0, std::string("objLEP_BlocksGrassMid"), 64.0, 600.0})));
    EXPECT_EQ(world().count(objController), 1);
    EXPECT_EQ(world().count(objDiagFail), 0);
    EXPECT_EQ(world().count(objPlayer), 0);
    // The one block comes from that last triple, so refused entries neither end the reading nor
    // shift the triples after them.
    EXPECT_EQ(world().count(objBlock1), 1);
}

TEST_F(PlayCustomLevel, FaultyDataBuildsNothingAndTheRoomStillRuns) {
    // In turn: a list cut off in the middle, a list within a list, text that is no list, and a
    // second triple without its y.
    for (const char* text : {"data=[\"objLEP_BlocksGrassMid\",64,", "data=[[1,2,3]]", "data=\"not a list\"",
                             "data=[\"objLEP_BlocksGrassMid\",64,600,\"objLEP_BlocksGrassMid\",96]"}) {
        playtest::PlayGame g;
        std::filesystem::path p = g.game.data.path / "tarnivocustomlevel2.ini";
        std::ofstream(p) << "[level]\n" << text << "\n";
        g.startIn(rooMenuAchievements, "");
        g.game.setRoom(rooLE_SmallPlay, "size 2048 768\ninstance objController 0 0\n");
        g.global().customLevel = p.string();
        g.world().roomGoto(rooLE_SmallPlay);
        g.runFrames(3);
        // One block is allowed because the last text holds a complete triple before the broken
        // one.
        EXPECT_LE(g.world().count(objBlock1), 1) << text;
        EXPECT_EQ(g.world().room(), rooLE_SmallPlay);
    }
}

TEST_F(PlayCustomLevel, AFileOver8MiBIsRefused) {
    // The padding alone exceeds the limit by one byte. It is written behind a semicolon, as a
    // comment, so the size and data lines before it would be valid in a smaller file.
    std::string big(level_file::kMaxFileBytes + 1, ' ');
    play(writeLevel("size=3\n" + data({std::string("objLEP_BlocksGrassMid"), 64.0, 600.0}) + ";" + big + "\n"));
    EXPECT_EQ(world().count(objBlock1), 0);
    EXPECT_EQ(global().customRoomSize, 1) << "nothing of the file is read";
}

TEST_F(PlayCustomLevel, AMissingFileBuildsNothing) {
    // This file is never written. The room change must still go through, with nothing added to the
    // room.
    play(game.data.path / "gone.ini");
    EXPECT_EQ(world().room(), rooLE_SmallPlay);
    EXPECT_EQ(world().count(objBlock1), 0);
}

} // namespace
