// Room files and input scripts: the text forms that rooms and replays are kept in.
#include <gtest/gtest.h>

#include "platform/engine/input.hpp"
#include "platform/engine/room_file.hpp"
#include "platform/engine/world.hpp"
#include "platform/headless/input_script.hpp"

namespace {

// A bad line is reported with its number and skipped, while the good lines around it still fill
// the room. Comments after # are dropped, but their lines count.
TEST(EngineRoomFile, ReadsWritesAndReportsFaultsByLine) {
    eng::Registry reg;
    // Room text refers to objects and backgrounds by name, so the registry has to know them before
    // the parse.
    reg.addObject(eng::ObjectType{102, "objPlayer", -1, -1, -1, 0, true, false, false, {}, false, {}});
    reg.addBackground(eng::BackgroundInfo{3, "bgHills", 512, 512});
    reg.finalise();
    eng::RoomInfo room;
    auto res = eng::parseRoomText("size 4096 768 # wide\nspeed 45\ncolor 10 20 30\nviews on\n"
                                  "view 0 visible 1 w 1024 h 768 follow objPlayer border 512 384\n"
                                  "background 1 name bgHills visible 1 alpha 0.5\n"
                                  "instance objPlayer 64 600 xscale -1 canMove 1\n"
                                  "instance objGhost 1 2\nbogus\n",
                                  reg, room);
    EXPECT_FALSE(res.ok);
    EXPECT_EQ(res.errors, (std::vector<std::string>{"line 8: unknown object objGhost", "line 9: unknown statement bogus"}));
    EXPECT_EQ(room.width, 4096);
    // Red sits in the lowest byte: 10 + 20 * 256 + 30 * 65536 = 1971210.
    EXPECT_EQ(room.backgroundColor, 10 | (20 << 8) | (30 << 16));
    // The name in the text has become the object's index.
    EXPECT_EQ(room.views[0].follow, 102);
    EXPECT_DOUBLE_EQ(room.backgrounds[1].alpha, 0.5);
    ASSERT_EQ(room.instances.size(), 1u);
    // Settings such as canMove are kept as text in the instance's fields.
    EXPECT_EQ(room.instances[0].fields.at("canMove"), "1");
    eng::RoomInfo again;
    // Writing, reading and writing again must give the same text, so whatever the writer puts out
    // has to be readable by the parser.
    EXPECT_TRUE(eng::parseRoomText(eng::writeRoomText(room, reg), reg, again).ok);
    EXPECT_EQ(eng::writeRoomText(again, reg), eng::writeRoomText(room, reg));
}

// The reader runs on the first call that needs the room's contents. Edits made before that are
// held back and applied after it, and later edits act at once.
TEST(EngineRoomFile, ARoomReadOnFirstUseIsReadOnceWhenFirstAskedFor) {
    eng::Registry reg;
    reg.addObject(eng::ObjectType{102, "objPlayer", -1, -1, -1, 0, true, false, false, {}, false, {}});
    reg.finalise();
    int reads = 0;
    reg.addRoomOnFirstUse(3, "rooLate", [&](const eng::Registry& r, eng::RoomInfo& room) {
        ++reads;
        EXPECT_EQ(room.name, "rooLate");
        // This lookup happens inside the reader itself. It must return the room being filled
        // rather than start the reader again, which would never end.
        EXPECT_EQ(r.room(3), &room) << "asked for again while it is read, the room is given as it stands";
        eng::parseRoomText("size 2048 768\ninstance objPlayer 64 600\n", r, room);
    });
    EXPECT_EQ(reg.roomNumber("rooLate"), 3);
    // Room 3 is the only one added, yet the count is 4, because it covers numbers 0 to 3.
    EXPECT_EQ(reg.roomCount(), 4);
    reg.editRoom(3, [](eng::RoomInfo& room) { room.height = room.width / 2; });
    EXPECT_EQ(reads, 0) << "known by name and number, and changed, without reading it";
    const eng::RoomInfo* room = reg.room(3);
    // The waiting edit saw the width that was read: 2048 / 2 = 1024.
    EXPECT_EQ(room->height, 1024) << "the change comes after the reading";
    ASSERT_NE(room, nullptr);
    EXPECT_EQ(room->width, 2048);
    ASSERT_EQ(room->instances.size(), 1u);
    // A second reading would bring the width back to 2048; the height of 50 below shows that 100
    // was kept.
    reg.roomMutable(3)->width = 100;
    reg.editRoom(3, [](eng::RoomInfo& room) { room.height = room.width / 2; });
    EXPECT_EQ(reg.room(3)->height, 50) << "read once: changes stay, and a change of a read room is made at once";
    EXPECT_EQ(reads, 1);

    // This reader shares the counter, so running it would raise reads to 2.
    reg.addRoomOnFirstUse(4, "rooReplaced", [&](const eng::Registry&, eng::RoomInfo&) { ++reads; });
    eng::RoomInfo given;
    given.number = 4;
    given.name = "rooReplaced";
    reg.addRoom(given);
    reg.room(4);
    EXPECT_EQ(reads, 1) << "a room given whole replaces the one to be read";
}

TEST(EngineText, AnUnwrappedTextIsAsHighAsItsLaidOutLines) {
    eng::Registry reg;
    eng::World world(reg);
    const double line = world.draw.textHeight("M");
    // The expected count comes from layoutText, so measuring and laying out must agree on empty
    // text, lone or doubled breaks, escaped # and a trailing backslash.
    for (std::string_view text : {"", "one", "two#lines", "#", "a#b\nc", "a\\#b", "ends in \\#", "\\", "a##b\r"})
        EXPECT_DOUBLE_EQ(world.draw.textHeight(text),
                         line * static_cast<double>(eng::layoutText(world.renderer(), -1, text, -1).size()))
            << text;
    // The # breaks the text into two lines, each 40 high.
    EXPECT_DOUBLE_EQ(world.draw.textHeightExt("a#b", 40, -1), 80) << "a line distance of its own";
}

// Events come out sorted by frame, though the script lists them out of order. A tap becomes two
// events, so the six good lines give eight.
TEST(EngineInputScript, ParsesEveryEventKindAndRejectsBadLines) {
    auto s = eng::InputScript::parse("10 tap up\n3 press z\n12 tap mouse left 100 200\n"
                                     "4 press pad face1\n1 connect pad\n5 axis pad lh -0.5\n# comment\n"
                                     "7 press nosuchkey\nx tap up\n");
    EXPECT_EQ(s.errors, (std::vector<std::string>{"line 8: unknown key nosuchkey",
                                                  "line 9: expected a frame number and an event"}));
    ASSERT_EQ(s.events.size(), 8u);
    EXPECT_EQ(s.events.front().frame, 1);
    // Second by frame is the press of z at 3, after the connect at 1.
    EXPECT_EQ(s.events[1].code, 90);
    EXPECT_EQ(s.events.back().frame, 13) << "a tap releases one frame later";
    EXPECT_EQ(eng::keyCodeByName("up"), 38);
    EXPECT_EQ(eng::padButtonByName("triggerr"), 32776);
}

TEST(EngineInputScript, TypedTextKeepsItsSpacesAndBackspaceTakesOneCharacter) {
    const auto s = eng::InputScript::parse("2 type My Level  # a name\n3 tap backspace\n");
    ASSERT_TRUE(s.errors.empty());
    ASSERT_EQ(s.events.size(), 3u);
    // Inner spaces stay, while those between the text and the # are dropped.
    EXPECT_EQ(s.events[0].text, "My Level");
    eng::Input in;
    in.textTyped("caf\xc3\xa9");
    // Backspace edits keyboardString as soon as the key goes down, without a beginFrame.
    in.keyDown(eng::key::Backspace);
    EXPECT_EQ(in.keyboardString, "caf") << "the whole of a two-byte letter goes";
    // Three letters remain, so the fourth press meets an empty string and must leave it empty. The
    // keyUp comes first to make each keyDown a new press.
    for (int k = 0; k < 4; ++k) {
        in.keyUp(eng::key::Backspace);
        in.keyDown(eng::key::Backspace);
    }
    EXPECT_EQ(in.keyboardString, "") << "nothing more to take";
}

} // namespace
