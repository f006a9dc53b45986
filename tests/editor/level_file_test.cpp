// The level file: what the writer puts down every reader reads back, and faulty or hostile files read to the
// safe form (defaults, skipped entries) without a crash.
#include "editor/level_file.hpp"
#include "editor/level_rooms.hpp"

#include <filesystem>
#include <fstream>
#include <functional>

#include <gtest/gtest.h>

#include "platform/data/files.hpp"
#include "tests/support/game_fixture.hpp"

namespace {

using level_file::Level;
using level_rooms::Reader;

// Every field away from its default, fractions in the offsets, and every kind of thing a level holds.
Level everyField() {
    Level l;
    l.size = 3;
    l.weather = 2;
    l.music = 8;
    l.powerup = 3;
    // The message holds characters that have a meaning in an ini file or in the game's texts, so a
    // writer that failed to protect them would show up as a changed message.
    l.winmsg = "you did it!#line \"two\" = [level] ; done";
    l.winicon = 2;
    // Entry 0 is the sky and entries 1 to 5 are pictures; each layer accepts only its own kind, so
    // swapping numbers between them would make the reader fall back to 0.
    l.bgT = {29, 14, 97, 27, 3, 20};
    // The offsets run up to the accepted edge: 100000 below must survive, while 100000.5 is
    // refused in the malformed cases.
    l.bgX = {0, -12.5, 300.25, 1e-3, -99999, 64};
    l.bgY = {0, 40, -7.75, 0, 100000, 3};
    l.placed = {{"objLE_DummyPlayer", objLE_DummyPlayer, 96, 544},
                {"objLE_DummyJabbaBasic", objLE_DummyJabbaBasic, 200.5, 536},
                {"objLEP_GrassMidX8", objLEP_GrassMidX8, 0, 600},
                {"objLEP_PlatformSandRight", objLEP_PlatformSandRight, 4000, 320},
                {"objCursor", objCursor, 512, 384},
                {"objLE_GridDraw", objLE_GridDraw, 0, 0},
                {"objGamepad1", objGamepad1, 512, 384}};
    return l;
}

// `path` is built from `g`, and members are initialised in the order they are declared, so `g`
// must stay above it.
struct LevelFile : ::testing::Test {
    gametest::GameFixture g;
    std::filesystem::path path = g.data.path / "tarnivocustomlevelround.ini";

    // The globals are passed along because a reader may take a default from them, as Rebuild does
    // with the win message.
    level_file::ReadResult readAs(Reader reader) {
        return level_rooms::read(path, g.game->registry, reader, g.global());
    }
    // The temporary stream is closed at the end of its statement, so the text is on disk before it
    // is read. Opening it truncates the file, so nothing of an earlier case remains, and binary
    // mode keeps odd bytes as given.
    level_file::ReadResult readText(const std::string& text, Reader reader = Reader::PlayRoom) {
        std::ofstream(path, std::ios::binary) << text;
        return readAs(reader);
    }
};

TEST_F(LevelFile, EveryReaderGetsBackWhatWasWritten) {
    Level written = everyField();
    // Every kind of placed thing: every dummy and every platform piece the game knows.
    const eng::Registry& reg = g.game->registry;
    // The step is added before use, so places run 96, 160, 224 and so on. That puts at most two of
    // these on a 128-pixel spot, well below the crowding limit that would make the play room
    // refuse the level.
    double x = 32;
    for (int object = 0; object < reg.objectCapacity(); ++object) {
        const eng::ObjectType* t = reg.object(object);
        if (!t || !(t->name.rfind("objLE_Dummy", 0) == 0 || t->name.rfind("objLEP_", 0) == 0)) continue;
        // A second marker would be dropped on reading, and the level read would no longer equal
        // the one written.
        if (object == objLE_DummyPlayer) continue; // one marker a level
        written.placed.push_back({t->name, object, x += 64, 480.5});
    }
    // Guards against a name filter that matches next to nothing, which would let the comparison
    // pass without testing much.
    ASSERT_GT(written.placed.size(), 100u);
    ASSERT_TRUE(level_file::write(path, written));
    for (Reader reader : {Reader::PlayRoom, Reader::Edit, Reader::EditorLoad, Reader::Rebuild}) {
        level_file::ReadResult read = readAs(reader);
        ASSERT_TRUE(read.ok);
        EXPECT_EQ(read.level, written) << static_cast<int>(reader);
        // The message after `<<` is only evaluated when the check fails, so `front()` is never
        // called on an empty list.
        EXPECT_TRUE(read.problems.empty()) << read.problems.front();
    }
}

// Every sky on layer 0 and every picture (and the empty layer) on each of layers 1 to 5, at its own place.
TEST_F(LevelFile, EveryPictureAndSkyOnItsLayersReadsBack) {
    // The 23 rounds step each layer through the whole picture list once, since `(n + k) % 23`
    // takes each index once per layer: layer 1 starts at index 1 and wraps to index 0 at n = 22.
    // The skies repeat every four rounds.
    const int skies[] = {0, 28, 29, 30};
    const int pictures[] = {3, 4, 5, 6, 7, 8, 10, 11, 12, 13, 14, 15, 17, 19, 20, 21, 22, 23, 24, 25, 26, 27, 97};
    for (int n = 0; n < 23; ++n) {
        Level written = everyField();
        written.bgT[0] = skies[n % 4];
        for (int k = 1; k < 6; ++k) {
            written.bgT[k] = pictures[(n + k) % 23];
            // Offsets differ between layers, so mixed-up layers would show: n = 1 gives layer 2
            // the place 6.5, 110. The halves are exact in binary and compare equal after the round
            // trip.
            written.bgX[k] = n * 8.5 - k;
            written.bgY[k] = 100 + n * 8 + k;
        }
        ASSERT_TRUE(level_file::write(path, written));
        for (Reader reader : {Reader::PlayRoom, Reader::Edit}) {
            const level_file::ReadResult read = readAs(reader);
            EXPECT_EQ(read.level.bgT, written.bgT) << n;
            EXPECT_EQ(read.level.bgX, written.bgX) << n;
            EXPECT_EQ(read.level.bgY, written.bgY) << n;
        }
    }
}

TEST_F(LevelFile, WritesTheKeysInTheirOrderAndTheSameLevelTheSameWay) {
    ASSERT_TRUE(level_file::write(path, everyField()));
    // This is a copy of the text, so the second write to the same path cannot change it.
    const std::string first = *eng::files::readText(path, 1 << 20);
    ASSERT_TRUE(level_file::write(path, everyField()));
    EXPECT_EQ(*eng::files::readText(path, 1 << 20), first) << "the second write replaces the first";
    const char* order[] = {"size=", "weather=", "music=", "powerup=", "winmsg=", "winicon=", "bg0t=",
                           "bg5t=", "bg0x=",    "bg5x=",  "bg0y=",    "bg5y=",   "data="};
    std::size_t at = 0;
    for (const char* key : order) {
        // Each search starts where the last key was found, so a key standing too early is missed.
        // The leading line break ties the match to the start of a line. All picture numbers come
        // first, then all x offsets, then all y offsets.
        std::size_t found = first.find(std::string("\n") + key, at);
        ASSERT_NE(found, std::string::npos) << key;
        at = found;
    }
}

// Keeps order and duplicates; the checks below count names and compare their positions.
std::vector<std::string> namesOf(const Level& l) {
    std::vector<std::string> n;
    for (const auto& p : l.placed)
        n.push_back(p.name);
    return n;
}

// The editor room's writers: the play objects go first, the temp save keeps the room's companions but not the
// marker, a level file keeps the marker but not the controller, and neither ever holds a dialog or a panel.
TEST_F(LevelFile, TheRoomsWritersKeepWhatALevelHolds) {
    // The room mixes what a level holds with what must be left out: a play enemy on the same spot
    // as its dummy, a dialog and two editor buttons.
    const std::string room = "size 6144 1536\ninstance objController 0 0\ninstance objLE_DummyPlayer 96 544\n"
                             "instance objLEP_GrassMidX8 0 600\ninstance objLE_DummyJabbaBasic 300 568\n"
                             "instance objJabbaBasic 300 568\ninstance objScreenWarningEraseData 512 384\n"
                             "instance objBtnLE_Grid 0 0\ninstance objBtnLE_Playtest 0 0\n";
    using level_rooms::Writer;
    {
        g.setRoom(rooLE_Small, room);
        g.startIn(rooLE_Small);
        const std::filesystem::path temp = level_rooms::tempSavePath(g.world());
        ASSERT_TRUE(level_rooms::writeRoom(g.world(), g.global(), Writer::TempSave, temp));
        EXPECT_FALSE(g.world().exists(objJabbaBasic)) << "the play objects go before the write";
        // The grid button is still in the room after this write, so its absence from the file
        // below shows that the writer filters it, not that it was gone already.
        EXPECT_TRUE(g.world().exists(objBtnLE_Grid)) << "a playtest has taken its GUI down already";
        const level_file::ReadResult read = level_rooms::read(temp, g.game->registry, Reader::Rebuild, g.global());
        const std::vector<std::string> names = namesOf(read.level);
        EXPECT_EQ(std::count(names.begin(), names.end(), "objLE_DummyPlayer"), 0);
        EXPECT_EQ(std::count(names.begin(), names.end(), "objController"), 1);
        // The two buttons are treated differently: the playtest button is one of the companions
        // the temp save keeps, the grid button is not.
        EXPECT_EQ(std::count(names.begin(), names.end(), "objBtnLE_Playtest"), 1);
        for (const char* never : {"objScreenWarningEraseData", "objJabbaBasic", "objBtnLE_Grid", "objLE_HUD"})
            EXPECT_EQ(std::count(names.begin(), names.end(), never), 0) << never;
        EXPECT_EQ(std::count(names.begin(), names.end(), "objLE_DummyJabbaBasic"), 1);
    }
    // The first room has already lost its play objects to the temp save, so the level save gets a
    // second game with the full room.
    gametest::GameFixture saving;
    saving.setRoom(rooLE_Small, room);
    saving.startIn(rooLE_Small);
    ASSERT_TRUE(level_rooms::writeRoom(saving.world(), saving.global(), Writer::Save, path));
    EXPECT_FALSE(saving.world().exists(objBtnLE_Grid)) << "the save takes the GUI down";
    EXPECT_FALSE(saving.world().exists(objBtnLE_Playtest));
    const level_file::ReadResult read =
        level_rooms::read(path, saving.game->registry, Reader::PlayRoom, saving.global());
    const std::vector<std::string> names = namesOf(read.level);
    EXPECT_EQ(std::count(names.begin(), names.end(), "objLE_DummyPlayer"), 1) << "the room's one marker";
    EXPECT_EQ(std::count(names.begin(), names.end(), "objController"), 0);
    EXPECT_EQ(std::count(names.begin(), names.end(), "objScreenWarningEraseData"), 0);
    EXPECT_EQ(read.level.size, 1) << "the small room";
    // The iterator is checked against the end before it is used, since a missing marker would
    // otherwise be read past the list.
    const auto marker = std::find_if(read.level.placed.begin(), read.level.placed.end(),
                                     [](const auto& p) { return p.name == "objLE_DummyPlayer"; });
    ASSERT_NE(marker, read.level.placed.end());
    EXPECT_EQ(marker->x, 96);
    EXPECT_LT(std::find(names.begin(), names.end(), "objLE_DummyPlayer"),
              std::find(names.begin(), names.end(), "objLEP_GrassMidX8"))
        << "creation order";
}

// Each faulty file reads to the safe form: the listed check holds, and nothing crashes.
struct Malformed {
    // Shown in the trace when a check fails, as all cases share one test.
    const char* name;
    std::string text;
    std::function<void(const level_file::ReadResult&)> check;
};

TEST_F(LevelFile, MalformedFilesReadToTheSafeForm) {
    const std::string header = "[level]\n";
    const std::vector<Malformed> cases = {
        {"missing keys take the play room's defaults", header,
         [](const auto& r) {
             // A bare section is still a readable level, one with nothing placed; only its values
             // are defaults.
             EXPECT_TRUE(r.ok);
             EXPECT_EQ(r.level.size, 1);
             EXPECT_EQ(r.level.weather, 0);
             EXPECT_EQ(r.level.music, 6);
             EXPECT_EQ(r.level.winicon, 0);
             EXPECT_EQ(r.level.bgT, (std::array<double, 6>{}));
             EXPECT_TRUE(r.level.placed.empty());
         }},
        {"numbers out of range", header + "size=4\nweather=3.5\nmusic=1e300\npowerup=4\nwinicon=-1\n",
         [](const auto& r) {
             EXPECT_EQ(r.level.size, 1);
             EXPECT_EQ(r.level.weather, 0);
             EXPECT_EQ(r.level.music, 6);
             EXPECT_EQ(r.level.powerup, -100);
             EXPECT_EQ(r.level.winicon, 0);
             // One problem is reported for each of the five bad values. Each falls back to its
             // default and is not clamped: size 4 becomes 1, not 3, and powerup goes to -100, not
             // 0.
             EXPECT_EQ(r.problems.size(), 5u);
         }},
        {"music that is no level track", header + "music=0\n", [](const auto& r) { EXPECT_EQ(r.level.music, 6); }},
        {"words where numbers belong", header + "size=big\nmusic=\"loud\"\nbg2x=left\n",
         [](const auto& r) {
             EXPECT_EQ(r.level.size, 1);
             EXPECT_EQ(r.level.music, 6);
             // The digit in the key is the array index, so `bg2x` lands in `bgX[2]`.
             EXPECT_EQ(r.level.bgX[2], 0);
         }},
        {"a picture on the sky's layer and a sky on a picture's", header + "bg0t=14\nbg1t=28\nbg2t=9\nbg3t=97\n",
         [](const auto& r) {
             // 14 is a valid picture and 28 a valid sky, but each stands on the wrong kind of
             // layer and reads as 0.
             EXPECT_EQ(r.level.bgT[0], 0);
             EXPECT_EQ(r.level.bgT[1], 0);
             EXPECT_EQ(r.level.bgT[2], 0) << "9 is no picture";
             EXPECT_EQ(r.level.bgT[3], 97) << "the empty layer";
         }},
        {"huge and endless offsets", header + "bg1x=1e99\nbg2y=-inf\nbg3x=nan\nbg4x=100000.5\n",
         [](const auto& r) {
             // An offset out of range becomes 0 and is not pulled back to the limit: 100000.5 does
             // not become 100000.
             EXPECT_EQ(r.level.bgX[1], 0);
             EXPECT_EQ(r.level.bgY[2], 0);
             EXPECT_EQ(r.level.bgX[3], 0);
             EXPECT_EQ(r.level.bgX[4], 0);
         }},
        {"unknown objects and objects no level holds",
         header + "data=[\"objNoSuchThing\",1,1,\"objPlayer\",2,2,\"objDiagFail\",3,3,\"objController\",0,0,"
                  "\"objBlock1\",4,4,\"objLEP_BlocksGrassMid\",64,600]\n",
         [](const auto& r) {
             // Being known to the game is not enough: objPlayer and objController exist but are
             // skipped here, although Rebuild accepts objController from a temp save. The count is
             // asserted because the next line indexes the list.
             ASSERT_EQ(r.level.placed.size(), 1u);
             EXPECT_EQ(r.level.placed[0].name, "objLEP_BlocksGrassMid");
         }},
        {"entries that are not a name and a place",
         header + "data=[1,2,3,\"objLEP_BlocksGrassMid\",\"x\",5,\"objLEP_BlocksGrassMid\",1e300,0,"
                  "\"objLEP_BlocksGrassMid\",32,64,\"objLEP_BlocksGrassMid\",96]\n",
         [](const auto& r) {
             // Read in threes: 1, 2, 3 has no name, the next has a word for x, the next an x of
             // 1e300, then comes the good one at 32, 64, and the last lacks its y. A bad entry
             // costs only itself.
             ASSERT_EQ(r.level.placed.size(), 1u) << "the trailing pair is skipped too";
             EXPECT_EQ(r.level.placed[0].x, 32);
         }},
        {"a list the reader cannot parse makes the level unreadable",
         header + "size=2\ndata=[\"objLEP_BlocksGrassMid\",64,600\n",
         [](const auto& r) {
             // The closing bracket is missing, so the list cannot be split into entries at all.
             // Unlike a bad entry, this fails the whole read.
             EXPECT_FALSE(r.ok);
             EXPECT_TRUE(r.level.placed.empty());
         }},
        {"two player starts: the first is kept",
         header + "data=[\"objLE_DummyPlayer\",96,544,\"objLE_DummyPlayer\",800,544]\n",
         [](const auto& r) {
             // The marker at 800 is dropped, which keeps the rule of one marker a level.
             ASSERT_EQ(r.level.placed.size(), 1u);
             EXPECT_EQ(r.level.placed[0].x, 96);
         }},
        {"a message too long to be one", header + "winmsg=" + std::string(5000, 'a') + "\n",
         [](const auto& r) { EXPECT_EQ(r.level.winmsg, "Congratulations - you beat my custom level!"); }},
        {"a file over 8 MiB is refused whole",
         header + "size=3\n;" + std::string(level_file::kMaxFileBytes, ' ') + "\n",
         [](const auto& r) {
             // The padding alone reaches the limit and the header pushes the file past it. The
             // padding sits in a comment line, so size is the only reason to refuse. The valid
             // `size=3` before it is not taken over either: size stays 1.
             EXPECT_FALSE(r.ok);
             EXPECT_EQ(r.level.size, 1);
         }},
        {"bytes that are no ini at all", std::string("\0\xff\xfe[[[==\n\x01", 9),
         [](const auto& r) {
             // The text is built with an explicit length because its first byte is zero, which
             // would otherwise end it at once. Without a level section it reads as an empty level,
             // not as a failure.
             EXPECT_TRUE(r.ok);
             EXPECT_TRUE(r.level.placed.empty());
         }},
    };
    for (const Malformed& c : cases) {
        SCOPED_TRACE(c.name);
        c.check(readText(c.text));
    }
}

// The game plays a level of up to 10,000 placed things with at most 32 on any one 128-pixel spot; a larger or
// more crowded one is refused for play with the reason for the player, and still opens in the editor.
TEST_F(LevelFile, ALevelBeyondWhatTheGamePlaysIsRefusedForPlayOnly) {
    struct Case {
        const char* what;
        std::size_t count;
        int perSpot; // things on each spot
        bool plays;
    };
    // The first two cases put one thing on each spot, so only the total counts; the last two stay
    // far below the total, so only crowding counts. 64 things at 32 a spot fill two spots exactly,
    // and 33 share one. The crowded case must stay last, because its file is read again after the
    // loop.
    const Case cases[] = {{"at the limit", level_file::kMostPlacedToPlay, 1, true},
                          {"one more", level_file::kMostPlacedToPlay + 1, 1, false},
                          {"a full spot", 64, level_file::kMostInOneSpot, true},
                          {"one more on a spot", 33, level_file::kMostInOneSpot + 1, false}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        Level level;
        for (std::size_t i = 0; i < c.count; ++i) {
            // Integer division gives neighbours the same spot: at 32 a spot, things 0 to 31 share
            // spot 0 and 32 to 63 spot 1. Rows hold 120 spots, so spot 120 starts the second row
            // at 0, 224. The shift of 0 to 3 pixels never leaves the spot.
            const std::size_t spot = i / static_cast<std::size_t>(c.perSpot);
            // spots 128 pixels apart, each thing a few pixels from the last on its spot
            level.placed.push_back({"objLEP_GrassMidX8", objLEP_GrassMidX8, static_cast<double>(spot % 120) * 128 + i % 4,
                                    static_cast<double>(spot / 120) * 128 + 96});
        }
        ASSERT_TRUE(level_file::write(path, level));
        for (Reader reader : {Reader::PlayRoom, Reader::Launcher}) {
            const level_file::ReadResult read = readAs(reader);
            EXPECT_EQ(read.ok, c.plays);
            // The reason is given exactly when the level is refused, so a caller can show it to
            // the player.
            EXPECT_EQ(read.tooMuchToPlay.empty(), c.plays);
        }
        const level_file::ReadResult editing = readAs(Reader::EditorLoad);
        ASSERT_TRUE(editing.ok) << "its maker can still open it";
        // The editor gets every placed thing, not a list cut down to the limit.
        EXPECT_EQ(editing.level.placed.size(), c.count);
    }
    // Reads the file left by the last case. Its things stand at x 0 to 3 and y 96, so the place in
    // the message is the corner of the spot, not that of a thing.
    const level_file::ReadResult crowded = readAs(Reader::Launcher);
    EXPECT_EQ(crowded.tooMuchToPlay,
              "This level piles more than 32 things on one spot (near 0, 0); the game cannot play it.");
}

TEST_F(LevelFile, AMissingFileReadsAsNothing) {
    EXPECT_FALSE(level_rooms::read(g.data.path / "gone.ini", g.game->registry, Reader::PlayRoom, g.global()).ok);
    // The path exists here but is a directory, so a mere check for existence would not be enough.
    EXPECT_FALSE(level_rooms::read(g.data.path, g.game->registry, Reader::PlayRoom, g.global()).ok) << "a folder";
}

TEST_F(LevelFile, EachReaderHasItsOwnDefaultMusic) {
    // Only the file matters here; the result is dropped and the same text is then read by each
    // reader.
    readText("[level]\n");
    EXPECT_EQ(readAs(Reader::PlayRoom).level.music, 6);
    EXPECT_EQ(readAs(Reader::EditorLoad).level.music, 2);
    EXPECT_EQ(readAs(Reader::Launcher).level.music, 2);
    g.global().customLevelWinMsg = "kept";
    // The file names no message, so Rebuild takes the one in the globals, where the play room
    // falls back to the stock congratulation.
    EXPECT_EQ(readAs(Reader::Rebuild).level.winmsg, "kept") << "the rebuild keeps the message in force";
}

TEST_F(LevelFile, AWriteThatCannotBeDoneSaysSo) {
    std::string error;
    // The writer does not create missing folders: it returns false and fills in the error text.
    // The pointer is optional, and the other tests leave it out.
    EXPECT_FALSE(level_file::write(g.data.path / "no such folder" / "x.ini", everyField(), &error));
    EXPECT_FALSE(error.empty());
}

} // namespace
