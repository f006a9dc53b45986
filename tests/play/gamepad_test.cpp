// The gamepad poller with a fake pad on the headless engine: the player's jump and catch requests, the screens
// that take a face button first, the pointer's motion and clicks, a pad plugged in or pulled out mid-level, and
// the touch jump area.
#include <gtest/gtest.h>

#include "editor/cursor.hpp"
#include "menus/vk_mask_jump.hpp"
#include "play/gamepad_poller.hpp"
#include "play/tip_dialog.hpp"
#include "tests/play/play_fixture.hpp"

namespace {

using playtest::kStandY;

// A level room with a standing hero and the start-up's poller, which was made before the room's instances and so
// polls before the hero steps. Frames are counted from the room's start.
struct PadRoom : playtest::PlayGame {
    // The extra lines go last, behind the hero, so they leave the order of poller, floor and hero
    // as it is.
    explicit PadRoom(const std::string& extra = "") {
        startIn(rooW1_Level1_1, "instance objGamepad1 0 0\n" + playtest::floorAt() + "instance objPlayer 3000 552\n" +
                                    extra);
        global().soundsOn = 1;
        runFrames(10); // the hero's start-up alarms are done
    }
    // Runs the script, whose frames are counted from now.
    void run(long frames, const std::string& script) {
        // Frame 1 of a script is the first frame this call runs, however many have gone before.
        // With frame() at 10, "1 connect pad" is parsed as "11 connect pad".
        eng::InputScript s = eng::InputScript::parse(shift(script));
        EXPECT_TRUE(s.errors.empty());
        runFrames(frames, s);
    }
    // Adds the current frame count to the number that opens each line. The newline appended to the
    // input flushes the last line, and blank lines are dropped, so an empty script stays empty. A
    // line must hold a number, a space and the rest: with no space the second substr throws
    // std::out_of_range.
    std::string shift(const std::string& script) {
        std::string out, line;
        for (char c : script + "\n") {
            if (c != '\n') {
                line += c;
                continue;
            }
            if (!line.empty()) {
                const std::size_t space = line.find(' ');
                // The remainder is cut from the space itself, so the separator is kept: with
                // frame() at 10, "2 release pad face1" turns into "12 release pad face1".
                out += std::to_string(std::stol(line.substr(0, space)) + frame()) + line.substr(space) + "\n";
            }
            line.clear();
        }
        return out;
    }
    // The drawn pointer, put at a place of the view (the room controller gives none to a level room).
    ObjCursor* pointerAt(double viewX, double viewY) {
        // View coordinates become room coordinates by adding the view's corner. The pointer has to
        // be placed this way after the hero's first steps, because the view no longer needs to be
        // where the room started.
        const eng::ViewInfo& v = world().views[0];
        return world().create<ObjCursor>(v.xview + viewX, v.yview + viewY);
    }
    int soundsPlayed(int sound) {
        int n = 0;
        // Whole log lines are compared, so sound 1 is not counted for "play 12". The log is not
        // cleared here, and the count covers everything it holds.
        for (const std::string& line : world().sound.log) n += line == "play " + std::to_string(sound) ? 1 : 0;
        return n;
    }
};

TEST(PlayGamepad, FaceButton1JumpsTheHeroInTheFrameOfThePress) {
    PadRoom r;
    const double jumps = r.global().achStateCaramba;
    r.run(1, "1 connect pad\n1 press pad face1");
    EXPECT_EQ(r.hero()->vspeed, -13);
    // The height has already changed by the full 13 px, which shows that the request was written,
    // taken by the hero and turned into motion within one frame. A poller that ran after him would
    // leave him standing at kStandY here.
    EXPECT_EQ(r.hero()->y, kStandY - 13);
    EXPECT_EQ(r.global().playerKeyvalue, -100) << "a jump request is used up";
    EXPECT_EQ(r.global().achStateCaramba, jumps + 1);
    EXPECT_EQ(r.soundsPlayed(sndPlayerJump2), 1);
}

TEST(PlayGamepad, TheRequestsOfTheTable) {
    struct Case {
        const char* name;
        const char* script; // frame 1 of the case; the pad is connected in frame 1
        int request;        // global.playerKeyvalue after frame 1
        // Needed beside the request, because -100 after the frame stands both for a jump that was
        // used up and for no request at all.
        bool jumped;
    } cases[] = {
        {"face button 1", "1 press pad face1", -100, true},
        {"face buttons 2 to 4 do not jump", "1 press pad face2\n1 press pad face3\n1 press pad face4", -100, false},
        {"the right trigger is a catch, which the plain hero leaves pending", "1 press pad triggerr", 90, false},
        {"trigger and face button 1 in one frame: the catch is written last", "1 press pad triggerr\n1 press pad face1",
         90, false},
        {"Start without a pause button does nothing", "1 press pad start", -100, false},
        {"a d-pad direction does nothing to the hero", "1 press pad up", -100, false},
    };
    for (const Case& c : cases) {
        // Each case gets its own room. A catch left pending at 90 by one case would otherwise
        // still be there in the next.
        PadRoom r;
        r.run(1, std::string("1 connect pad\n") + c.script);
        EXPECT_EQ(r.global().playerKeyvalue, c.request) << c.name;
        EXPECT_EQ(r.hero()->vspeed < 0, c.jumped) << c.name;
    }
}

TEST(PlayGamepad, APendingCatchStaysUntilAJumpReplacesIt) {
    PadRoom r;
    r.run(1, "1 connect pad\n1 tap pad triggerr");
    // Five frames without input show that neither the release of the trigger nor the hero's steps
    // clear the 90.
    r.run(5, "");
    EXPECT_EQ(r.global().playerKeyvalue, 90);
    // The jump request overwrites the 90 and is used up by the hero in the same frame, so the
    // value goes straight to -100.
    r.run(1, "1 press pad face1");
    EXPECT_EQ(r.global().playerKeyvalue, -100);
    EXPECT_EQ(r.hero()->vspeed, -13);
}

TEST(PlayGamepad, NoJumpWhileTheResultScreensRetryButtonIsUp) {
    PadRoom r("instance objBtnRetry 100 100\n");
    r.run(1, "1 connect pad\n1 press pad face1");
    EXPECT_EQ(r.hero()->vspeed, 0);
    // The press is dropped and not merely delayed: a request left in the variable would make the
    // hero jump later.
    EXPECT_EQ(r.global().playerKeyvalue, -100);
}

TEST(PlayGamepad, APadJumpIsSilentAtX64AndHeardAtX65) {
    for (double x : {64.0, 65.0}) {
        PadRoom r;
        // The hero walks left, so starting at 71 and 72 he is at 64 and 65 when the request
        // reaches him. The sound needs an x above 64, while the jump itself happens in both cases.
        r.hero()->x = x + 7; // he walks 7 px before the hand-off
        r.run(1, "1 connect pad\n1 press pad face1");
        EXPECT_EQ(r.hero()->vspeed, -13) << x;
        EXPECT_EQ(r.soundsPlayed(sndPlayerJump2), x > 64 ? 1 : 0) << x;
    }
}

TEST(PlayGamepad, ThePadIsPolledOnlyWhileItIsPluggedIn) {
    PadRoom r;
    r.run(1, "1 press pad face1");
    EXPECT_EQ(r.hero()->vspeed, 0) << "no pad in slot 0 yet";
    // The button is let go before the pad is connected, so that the press that follows is a new
    // one and not the old one still held.
    r.run(30, "1 release pad face1");
    r.run(1, "1 connect pad\n1 press pad face1");
    EXPECT_EQ(r.hero()->vspeed, -13) << "plugged in: the first press counts at once";
    // Sixty frames are enough for the jump to end. The height is asserted next, since a hero still
    // in the air would make the following vspeed checks meaningless.
    r.run(60, "1 release pad face1");
    ASSERT_EQ(r.hero()->y, kStandY) << "landed again";
    r.run(1, "1 disconnect pad\n1 press pad face1");
    EXPECT_EQ(r.hero()->vspeed, 0) << "pulled out: the pad is not read";
    EXPECT_EQ(r.world().count(objGamepad1), 1) << "the poller stays for the next pad";
    r.run(30, "1 release pad face1");
    r.run(1, "1 connect pad\n1 press pad face1");
    EXPECT_EQ(r.hero()->vspeed, -13) << "plugged in again";
}

TEST(PlayGamepad, TheDialogPauseDropsPendingRequests) {
    PadRoom r;
    r.run(1, "1 connect pad\n1 press pad triggerr");
    ASSERT_EQ(r.global().playerKeyvalue, 90);
    ASSERT_NE(showDiagInfo(*r.hero(), sprTipRoll), nullptr);
    r.run(1, "");
    EXPECT_EQ(r.global().playerKeyvalue, -100);
}

TEST(PlayGamepad, TheTipDialogTakesTheFaceButtonBeforeTheFailureDialog) {
    PadRoom r;
    r.run(1, "1 connect pad");
    ASSERT_NE(showDiagInfo(*r.hero(), sprTipRoll), nullptr);
    r.world().instanceCreate(500, 400, objDiagFail);
    // The press falls in the 20th frame after the dialogs were made. That is well before the
    // failure dialog's own timer restarts the room at 50 frames, so only the button could have
    // removed it by then.
    r.run(19, "");
    r.run(1, "1 press pad face1");
    EXPECT_FALSE(r.world().exists(objDiagInfo)) << "the tip dialog closed";
    EXPECT_TRUE(r.world().exists(objDiagFail)) << "the failure dialog did not restart the room";
    EXPECT_EQ(r.global().playerKeyvalue, -100) << "and no jump was requested";
}

// Every source that is active adds a fixed 15 px a frame on its axis. A stick past the dead zone
// counts in full however far it is pushed: d-pad 15, left stick at 1 another 15 and right stick at
// 0.5 another 15 make 45. The dead zone includes 0.25 itself.
TEST(PlayGamepad, DPadAndBothSticksMoveThePointerAndAddUp) {
    struct Case {
        const char* name;
        const char* script;
        double dx, dy;
    } cases[] = {
        {"d-pad right", "1 press pad right", 15, 0},
        {"d-pad up and left", "1 press pad up\n1 press pad left", -15, -15},
        {"d-pad right and both sticks right", "1 press pad right\n1 axis pad lh 1\n1 axis pad rh 0.5", 45, 0},
        {"a stick at the dead zone does not move it", "1 axis pad lh 0.25\n1 axis pad rv -0.25", 0, 0},
        {"sticks just past it do", "1 axis pad lv 0.26\n1 axis pad rv 0.3", 0, 30},
    };
    for (const Case& c : cases) {
        PadRoom r;
        auto* pointer = r.pointerAt(400, 300);
        ASSERT_NE(pointer, nullptr) << c.name;
        const double x = pointer->x, y = pointer->y;
        r.run(1, std::string("1 connect pad\n") + c.script);
        EXPECT_EQ(pointer->x, x + c.dx) << c.name;
        EXPECT_EQ(pointer->y, y + c.dy) << c.name;
        r.run(2, "");
        // Two more frames with the input still held make three in all, for example 3 * 45 = 135 px
        // in the third case.
        EXPECT_EQ(pointer->x, x + 3 * c.dx) << c.name << ": held, it goes on moving";
    }
}

TEST(PlayGamepad, AFaceButtonClicksWhatThePointerIsOn) {
    PadRoom r;
    auto* pointer = r.pointerAt(400, 300);
    auto* area = r.world().first<ObjVKMaskJump>();
    ASSERT_NE(pointer, nullptr);
    ASSERT_NE(area, nullptr);
    pointer->x = area->x + 40;
    pointer->y = area->y + 40;
    r.run(1, "1 connect pad\n1 press pad face3");
    EXPECT_EQ(pointer->collision_id, area->id);
    EXPECT_EQ(r.global().maskBtnJumpClicked, 1);
    r.run(1, "1 release pad face3\n1 press pad face2");
    pointer->x = r.world().views[0].xview + 500;
    pointer->y = r.world().views[0].yview + 100;
    // The release in frame 1 makes the press in frame 2 a fresh click. It finds nothing at the new
    // place, so collision_id must fall back to -100 and not keep the area's id.
    r.run(2, "1 release pad face2\n2 press pad face2");
    EXPECT_EQ(pointer->collision_id, -100) << "nothing under the pointer";
}

TEST(PlayGamepad, ASecondPollerRemovesItself) {
    PadRoom r;
    // This poller is made after the hero, unlike the room's own. If the newer one stays, its
    // request is written when the hero has already stepped, which is why a second frame is run
    // before the jump is checked.
    r.world().instanceCreate(0, 0, objGamepad1);
    ASSERT_EQ(r.world().count(objGamepad1), 2);
    r.run(1, "1 connect pad\n1 press pad face1");
    EXPECT_EQ(r.world().count(objGamepad1), 1);
    r.run(1, "");
    EXPECT_LT(r.hero()->vspeed, 0) << "the one that stays (made after the hero) hands over the jump a frame later";
}

// ---- the touch jump area ----

TEST(PlayGamepad, TouchJumpAreaSitsInTheCornerAndMarksItsTouch) {
    PadRoom r;
    r.hero()->canMove = 0; // the view stands still
    r.run(2, "");
    auto* area = r.world().first<ObjVKMaskJump>();
    ASSERT_NE(area, nullptr) << "the room controller puts one into every level";
    const eng::ViewInfo& v = r.world().views[0];
    // In numbers, the area starts 912 px right of and 704 px below the view's corner.
    EXPECT_EQ(area->x, v.xview + 1024 - 128 + 16);
    EXPECT_EQ(area->y, v.yview + 768 - 128 + 64);
    const double tx = area->x + 30, ty = area->y + 20;
    const std::string at = " " + std::to_string(tx) + " " + std::to_string(ty);
    r.run(1, "1 press mouse left" + at);
    EXPECT_EQ(r.global().maskBtnJumpClicked, 1);
    EXPECT_EQ(r.hero()->vspeed, -13) << "the touch is also a left press anywhere: the hero jumps by his own rule";
    r.run(3, "");
    EXPECT_EQ(r.global().maskBtnJumpClicked, 1) << "held";
    r.run(1, "1 release mouse left" + at);
    EXPECT_EQ(r.global().maskBtnJumpClicked, 0);
}

TEST(PlayGamepad, ATouchReleasedOutsideTheJumpAreaLeavesItMarked) {
    PadRoom r;
    auto* area = r.world().first<ObjVKMaskJump>();
    ASSERT_NE(area, nullptr);
    const std::string on = " " + std::to_string(area->x + 30) + " " + std::to_string(area->y + 20);
    r.run(1, "1 press mouse left" + on);
    // The pointer leaves the area before the button goes up. The mark is cleared by a release on
    // the area, so this one leaves it at 1, and it takes a later press and release on the area to
    // bring it back to 0.
    r.run(2, "1 move mouse 100 100\n2 release mouse left 100 100");
    EXPECT_EQ(r.global().maskBtnJumpClicked, 1);
    r.run(2, "1 press mouse left" + on + "\n2 release mouse left" + on);
    EXPECT_EQ(r.global().maskBtnJumpClicked, 0);
}

} // namespace
