// The level tools: the PNG writer, the whole-room map and the level finder.
#include <gtest/gtest.h>

#include <sstream>

#include "platform/art/png.hpp"
#include "tests/support/temp_folder.hpp"
#include "tools/level_finder.hpp"
#include "tools/room_map.hpp"
#include "tools/room_play.hpp"

namespace {

std::uint32_t big32(const std::string& s, std::size_t at) {
    std::uint32_t v = 0;
    for (std::size_t i = 0; i < 4; ++i) v = (v << 8) | static_cast<unsigned char>(s[at + i]);
    return v;
}

TEST(Png, ChecksumsMatchTheirKnownValues) {
    EXPECT_EQ(art::crc32("123456789"), 0xCBF43926u);
    EXPECT_EQ(art::adler32("Wikipedia"), 0x11E60398u);
}

TEST(Png, AFileHoldsItsSizeTheStoredPixelsAndSoundChecksums) {
    // Wider than one stored block, so the pixels span several.
    art::Canvas c(200, 90);
    c.setPixel(3, 2, art::Color(10, 20, 30, 40));
    const std::string png = art::encodePng(c);
    ASSERT_EQ(png.substr(0, 8), std::string("\x89PNG\r\n\x1a\n", 8));
    EXPECT_EQ(png.substr(12, 4), "IHDR");
    EXPECT_EQ(big32(png, 16), 200u);
    EXPECT_EQ(big32(png, 20), 90u);
    EXPECT_EQ(big32(png, 29), art::crc32(std::string_view(png).substr(12, 17)));
    // The IDAT chunk: zlib header, stored blocks, the pixels' adler32 at its end.
    const std::size_t idat = 33;
    ASSERT_EQ(png.substr(idat + 4, 4), "IDAT");
    const std::uint32_t length = big32(png, idat);
    const std::string z = png.substr(idat + 8, length);
    std::string raw;
    std::size_t at = 2;
    for (bool last = false; !last;) {
        last = z[at] & 1;
        std::size_t n = static_cast<unsigned char>(z[at + 1]) | static_cast<unsigned char>(z[at + 2]) << 8;
        raw += z.substr(at + 5, n);
        at += 5 + n;
    }
    ASSERT_EQ(raw.size(), 90u * (200 * 4 + 1));
    EXPECT_EQ(big32(z, at), art::adler32(raw));
    const std::size_t pixel = 2 * (200 * 4 + 1) + 1 + 3 * 4;
    EXPECT_EQ(raw.substr(pixel, 4), std::string("\x0a\x14\x1e\x28", 4));
    EXPECT_EQ(png.substr(png.size() - 8, 4), "IEND");
}

TEST(RoomMap, IsAPictureOfTheWholeRoomWithTheHerosPath) {
    testsupport::TempFolder folder;
    const auto file = folder / "map.png";
    std::ostringstream err;
    eng::InputScript script = eng::InputScript::parse("57 tap up\n");
    tools::MapOptions options;
    options.script = &script;
    options.frames = 200;
    ASSERT_TRUE(tools::writeRoomMap("rooW1_Level7", options, file, err)) << err.str();
    const std::string png = testsupport::readRaw(file);
    ASSERT_GT(png.size(), 33u);
    EXPECT_EQ(big32(png, 16), 4608u);
    EXPECT_EQ(big32(png, 20), 768u);

    art::Canvas picture;
    ASSERT_TRUE(tools::drawRoomMap("rooW1_Level7", {}, picture, err));
    // Painted all over: the sky at the top, the ground at the bottom, at both ends of the room.
    for (int x : {10, 4590})
        for (int y : {10, 700}) EXPECT_EQ(picture.pixel(x, y).a, 255) << x << "," << y;

    EXPECT_FALSE(tools::writeRoomMap("rooNoSuchRoom", {}, file, err));
    EXPECT_NE(err.str().find("unknown room"), std::string::npos);
}

TEST(LevelFinder, FindsAReplayThatWinsALevelAndMeasuresItsSlack) {
    tools::FinderOptions options;
    options.frames = 720;
    tools::FinderResult r = tools::findJumps("rooW1_Level1_9", options, nullptr);
    ASSERT_TRUE(r.won);
    tools::PlayOptions play;
    play.frames = 720;
    EXPECT_TRUE(tools::playRoom("rooW1_Level1_9", eng::InputScript::parse(tools::jumpScript(r.jumps)), play).won());
    tools::measureSlack("rooW1_Level1_9", 720, r, 4);
    ASSERT_EQ(r.slackEarly.size(), r.jumps.size());
    for (std::size_t i = 0; i < r.jumps.size(); ++i) EXPECT_GE(r.slackEarly[i] + r.slackLate[i], 4) << r.jumps[i];
}

TEST(LevelFinder, AWinningGuessIsKeptWithoutASearch) {
    // The level's own replay as the guess: one run wins it, and those are the jumps handed back.
    tools::FinderOptions options;
    options.frames = 720;
    options.guess = {527, 50, 121, 290, 350, 410};
    tools::FinderResult r = tools::findJumps("rooW1_Level1_9", options, nullptr);
    ASSERT_TRUE(r.won);
    EXPECT_EQ(r.runs, 1);
    EXPECT_EQ(r.jumps, (std::vector<long>{50, 121, 290, 350, 410, 527}));
}

TEST(LevelFinder, ReportsHowFarItGotWhenARoomCannotBeWon) {
    // Runs far too short to reach the exit: the search gives up within its budget of runs.
    tools::FinderOptions options;
    options.frames = 60;
    options.maxRuns = 40;
    tools::FinderResult r = tools::findJumps("rooW1_Level7", options, nullptr);
    EXPECT_FALSE(r.won);
    EXPECT_LE(r.runs, 41);
}

} // namespace
