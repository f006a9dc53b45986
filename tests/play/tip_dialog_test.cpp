// The tip and story dialog on the headless engine: its opening (the dialog pause, the frozen jumps, the box
// growing open), which input closes it in which room and from which frame, and what its closing does.
#include <gtest/gtest.h>

#include <functional>
#include <utility>
#include <vector>

#include "platform/engine/renderer.hpp"

#include "editor/cursor.hpp"
#include "play/gamepad_poller.hpp"
#include "play/tip_dialog.hpp"
#include "tests/play/play_fixture.hpp"

namespace {

using playtest::kStandY;

// A level room with a standing hero; the dialog opens 10 frames in, after the hero's own start-up alarms.
struct DialogRoom : playtest::PlayGame {
    // The frame in which `open` made the dialog; the tests count their closing frames from it.
    long opened = 0;
    // The gamepad object is part of each room so that pad buttons can reach the dialog through the
    // poller. `extra` takes further instance lines.
    explicit DialogRoom(int room = rooW1_Level1_1, eng::SystemInfo system = {}, const std::string& extra = "")
        : PlayGame(system) {
        startIn(room, "instance objGamepad1 0 0\n" + playtest::floorAt() + "instance objPlayer 3000 552\n" + extra);
        global().soundsOn = 1;
    }
    // Without a message the dialog is a plain tip and gets no portrait; with one it is a line of
    // dialogue spoken by Lucky Jack. The sprite to show in the box is `picture` in both cases.
    ObjDiagInfo* open(int picture = sprTipMushroom, const std::string& message = "") {
        runFrames(10);
        ObjDiagInfo* d = showDiagInfo(*hero(), picture, message, message.empty() ? sprNothing : sprPortraitLuckyJack);
        opened = frame();
        return d;
    }
    bool isOpen() { return world().exists(objDiagInfo); }
    // Runs to `frame` with nothing pressed, then feeds `press` and runs that frame.
    void pressAt(long at, const std::function<void(eng::Input&)>& press) {
        // With the dialog opened in frame 10 and `at` 30, this runs 19 frames to frame 29, and the
        // press lands in frame 30. `at` must lie after the current frame. Nothing is released
        // here: a caller that wants a second press has to feed the release itself.
        runFrames(at - 1 - frame());
        press(world().input);
        runFrames(1);
    }
};

eng::SystemInfo android() {
    eng::SystemInfo s;
    s.kind = eng::SystemKind::Android;
    s.device = eng::DeviceClass::Phone;
    return s;
}

TEST(PlayDialog, OpeningPausesTheLevelAndFreezesTheJumps) {
    DialogRoom r;
    ObjDiagInfo* d = r.open();
    ASSERT_NE(d, nullptr);
    const double x = r.hero()->x;
    EXPECT_EQ(r.global().paused, 1);
    EXPECT_EQ(r.hero()->canJump, 0);
    EXPECT_EQ(r.hero()->canClickJump, 0);
    EXPECT_TRUE(r.world().exists(objCursor)) << "the desktop gets a drawn pointer";
    // The second call must return null and leave the first dialog alone, which the count of 1
    // confirms.
    EXPECT_EQ(showDiagInfo(*r.hero(), sprTipRoll), nullptr) << "one dialog at a time";
    EXPECT_EQ(r.world().count(objDiagInfo), 1);

    // Up stays down for the rest of the test, so the hero must also keep his x with the key held
    // for 31 frames.
    r.world().input.keyDown(eng::key::Up);
    r.runFrames(1);
    EXPECT_EQ(r.hero()->vspeed, 0) << "no jump in the dialog pause";
    r.runFrames(30);
    EXPECT_EQ(r.hero()->x, x) << "the hero stands while the dialog is open";
    EXPECT_EQ(r.global().playerKeyvalue, -100);
}

TEST(PlayDialog, TheBoxGrowsOpenAndThenShowsItsPicture) {
    DialogRoom r;
    ObjDiagInfo* d = r.open(sprTipHammer);
    // Six frames at 0.35 a frame: the growing ends in the 18th frame.
    r.runFrames(17);
    // After 17 frames the animation stands at 17 * 0.35 = 5.95, just short of its six frames; the
    // 18th takes it to 6.3 and the picture replaces the box.
    EXPECT_EQ(d->sprite_index, sprTipGrow);
    r.runFrames(1);
    EXPECT_EQ(d->sprite_index, sprTipHammer);
    // The key hint turns every 30 frames from frame 30 on.
    r.runFrames(11);
    // 17 + 1 + 11 = 29 frames since the opening, the last one before the first turn. The next
    // frame is the 30th, and 30 more make the 60th, where the hint turns back.
    EXPECT_EQ(d->zIndex, 0);
    r.runFrames(1);
    EXPECT_EQ(d->zIndex, 1);
    r.runFrames(30);
    EXPECT_EQ(d->zIndex, 0);
}

// One input tried in one room on one kind of system. `press` feeds the events of a single frame
// and leaves the button or key down.
struct CloseCase {
    const char* name;
    int room;
    bool android;
    std::function<void(eng::Input&)> press;
    long earliest; // frames after the opening; 0: never (checked up to 40)
};

TEST(PlayDialog, EachInputClosesInItsRoomsFromItsFrame) {
    auto left = [](eng::Input& in) { in.mouseDown(eng::MouseButton::Left); };
    auto right = [](eng::Input& in) { in.mouseDown(eng::MouseButton::Right); };
    auto z = [](eng::Input& in) { in.keyDown('Z'); };
    auto up = [](eng::Input& in) { in.keyDown(eng::key::Up); };
    // Connects pad 0 before its button goes down, both in the same frame, so the dialog has been
    // open without a pad until the press.
    auto face = [](int button) {
        return [button](eng::Input& in) {
            in.gamepadConnect(0, true);
            in.gamepadDown(0, button);
        };
    };
    // Two rules meet in this table. Outside the gnome rooms Z, the mouse buttons and face button 3
    // close from frame 20 and Up does not. In the gnome rooms Up closes from the first frame, the
    // pad's jump and a tap from frame 20, and Z, desktop clicks and face button 2 do nothing.
    const CloseCase cases[] = {
        {"Z", rooW1_Level1_1, false, z, 20},
        {"click", rooW1_Level1_1, false, left, 20},
        {"right click", rooW1_Level1_1, false, right, 20},
        {"face button 3 through the poller", rooW1_Level1_1, false, face(eng::gp::Face3), 20},
        {"Up outside the gnome rooms", rooW1_Level1_1, false, up, 0},
        {"Up in the gnome room", rooW1_Level8, false, up, 1},
        {"Up in the second gnome room", rooW1_Level8Real, false, up, 1},
        {"Z in the gnome room", rooW1_Level8, false, z, 0},
        {"click in the gnome room", rooW1_Level8, false, left, 0},
        {"right click in the gnome room", rooW1_Level8, false, right, 0},
        {"the pad's jump in the gnome room", rooW1_Level8, false, face(eng::gp::Face1), 20},
        {"face button 2 in the gnome room", rooW1_Level8, false, face(eng::gp::Face2), 0},
        {"a tap in the gnome room", rooW1_Level8, true, left, 20},
        {"a right press on a touch system", rooW1_Level1_1, true, right, 0},
    };
    for (const CloseCase& c : cases) {
        // Tries both sides of the limit: an `earliest` of 20 is pressed at 19, where the dialog
        // must stay, and at 20, where it must go. An `earliest` of 1 has no frame before it, so
        // both tries fall on 1. An `earliest` of 0 is pressed at 1 and at 40, and the dialog stays
        // open both times.
        for (long after : {c.earliest > 1 ? c.earliest - 1 : 1, c.earliest > 0 ? c.earliest : 40}) {
            // A new room for each try, because the press before it has been left down and may have
            // closed its dialog.
            DialogRoom r(c.room, c.android ? android() : eng::SystemInfo{});
            r.open(sprTipGnomePre);
            r.pressAt(r.opened + after, c.press);
            const bool shouldClose = c.earliest > 0 && after >= c.earliest;
            EXPECT_EQ(!r.isOpen(), shouldClose) << c.name << ", " << after << " frames after the opening";
        }
    }
}

TEST(PlayDialog, ClosingReleasesTheHeroAndLetsHimJumpFiveFramesLater) {
    DialogRoom r(rooW1_Level1_1, {}, "instance objBlockReversePlayer 200 552\ninstance objBlockReversePlayer 400 552\n");
    r.open();
    // Direction and movement are set to the opposite of what the closing must leave behind, so the
    // checks below cannot pass on values that were there before. The two reversers in the room
    // serve the same end.
    r.hero()->mydir = -1;
    r.hero()->canMove = 0;
    // The counter behind the jump achievement; its change at the end tells how many jumps were
    // counted.
    const double jumps = r.global().achStateCaramba;
    r.pressAt(r.opened + 20, [](eng::Input& in) { in.keyDown('Z'); });
    const long closed = r.frame();
    ASSERT_FALSE(r.isOpen());
    EXPECT_EQ(r.global().paused, 0);
    EXPECT_EQ(r.hero()->canMove, 1);
    EXPECT_EQ(r.hero()->mydir, 1);
    EXPECT_EQ(r.world().count(objBlockReversePlayer), 0) << "closing removes every player reverser";
    EXPECT_FALSE(r.world().exists(objCursor)) << "the pointer goes with the dialog outside the pointer rooms";
    r.world().input.keyUp('Z');
    // Up goes down in the 4th frame after the close, comes up in the 5th, when the jumps are given
    // back, and goes down again in the 6th. The release between is needed to make the second one a
    // new press.
    r.runFrames(3);
    r.world().input.keyDown(eng::key::Up);
    r.runFrames(1);
    EXPECT_EQ(r.frame(), closed + 4);
    EXPECT_EQ(r.hero()->vspeed, 0) << "jumps are still refused 4 frames after the close";
    r.world().input.keyUp(eng::key::Up);
    r.runFrames(1);
    EXPECT_EQ(r.hero()->canJump, 1);
    EXPECT_EQ(r.hero()->canClickJump, 1);
    r.world().input.keyDown(eng::key::Up);
    r.runFrames(1);
    EXPECT_LT(r.hero()->vspeed, 0);
    // One more, not two: the press refused in the 4th frame is not counted.
    EXPECT_EQ(r.global().achStateCaramba, jumps + 1);
}

TEST(PlayDialog, InTheGnomeRoomTheClosingJumpIsTheOnlyJump) {
    DialogRoom r(rooW1_Level8);
    r.open(sprTipGnomePre);
    // Read after the opening and compared after the close, so a jump counted in the closing frame
    // would show.
    const double jumps = r.global().achStateCaramba;
    r.pressAt(r.opened + 1, [](eng::Input& in) { in.keyDown(eng::key::Up); });
    EXPECT_FALSE(r.isOpen());
    EXPECT_EQ(r.hero()->vspeed, -13) << "the close makes him jump, the same Up press does not jump him again";
    // He has already moved by his new speed within the closing frame, 13 pixels up from where he
    // stood.
    EXPECT_EQ(r.hero()->y, kStandY - 13);
    EXPECT_EQ(r.global().achStateCaramba, jumps) << "a jump the dialog imposes is not counted";
    bool forwardJumpSound = false;
    // The log holds one line for each sound call, and the whole line is compared, so a longer
    // sound number that begins with the same digits does not match.
    for (const std::string& line : r.world().sound.log)
        forwardJumpSound = forwardJumpSound || line == "play " + std::to_string(sndPlayerJump100);
    EXPECT_TRUE(forwardJumpSound);
}

TEST(PlayDialog, TheGnomesGetBackTheSpeedTheTipTookFromThem) {
    DialogRoom r(rooW1_Level1_10, {}, "instance objJabbaBasic 2000 552\n");
    ObjDiagInfo* d = r.open(sprTipGnomePre);
    // The two fields hold the speeds to be given back at the close. They are filled by hand here,
    // and the gnome is stopped below, so that 2.5 and 0.3 can come only from the dialog.
    d->enemyspeed = 2.5;
    d->enemyimgspeed = 0.3;
    eng::Instance* gnome = r.world().first(objJabbaBasic);
    ASSERT_NE(gnome, nullptr);
    gnome->hspeed = 0;
    r.pressAt(r.opened + 25, [](eng::Input& in) { in.keyDown('Z'); });
    EXPECT_EQ(gnome->hspeed, 2.5);
    EXPECT_EQ(gnome->image_speed, 0.3);
}

// Records the sprites and texts drawn, with their places.
struct DrawnThings : eng::Renderer {
    struct Sprite {
        int sprite;
        int frame;
        double x, y;
    };
    std::vector<Sprite> sprites;
    std::vector<std::pair<double, double>> textPlaces;
    std::vector<std::string> lines;
    // Clears the lists at the start of each frame, so after several frames they describe the last
    // one drawn.
    void beginFrame(int, bool) override {
        sprites.clear();
        textPlaces.clear();
        lines.clear();
    }
    void drawSprite(int sprite, int frame, double x, double y, double, double, double, int, double) override {
        sprites.push_back({sprite, frame, x, y});
    }
    // One place for each call but one entry for each line: a text of two lines adds one to
    // `textPlaces` and two to `lines`.
    void drawText(double x, double y, const std::vector<std::string>& text, const eng::TextStyle&) override {
        textPlaces.emplace_back(x, y);
        lines.insert(lines.end(), text.begin(), text.end());
    }
    // The first match in drawing order, or null if the sprite was not drawn. The pointer goes into
    // `sprites` and is good only until the next frame clears it.
    const Sprite* find(int sprite) const {
        for (const Sprite& s : sprites)
            if (s.sprite == sprite) return &s;
        return nullptr;
    }
};

// A dialog room whose frames are recorded. The recorder is attached after the base class has
// started the room, so the start-up is not in it.
struct DrawnDialog : DialogRoom {
    DrawnThings drawn;
    explicit DrawnDialog(eng::SystemInfo system = {}) : DialogRoom(rooW1_Level1_1, system) {
        world().setRenderer(&drawn);
    }
    // `drawn` is destroyed before the base class that owns the game, so the world must let go of
    // it first.
    ~DrawnDialog() { world().setRenderer(nullptr); }
};

TEST(PlayDialog, ALineOfDialogueShowsItsPortraitTextAndKeyHint) {
    DrawnDialog r;
    ObjDiagInfo* d = r.open(sprDiagInfoBox, "HOLA!#ADIOS!");
    r.runFrames(1);
    EXPECT_TRUE(r.drawn.lines.empty()) << "no text while the box grows";
    // With the frame above this makes 21, past the 18 the box needs to grow; the text may now be
    // drawn.
    r.runFrames(20);
    ASSERT_EQ(d->sprite_index, sprDiagInfoBox);
    // The # in the message is the line break, so one message arrives as two lines drawn by a
    // single call.
    EXPECT_EQ(r.drawn.lines, (std::vector<std::string>{"HOLA!", "ADIOS!"}));
    ASSERT_EQ(r.drawn.textPlaces.size(), 1u);
    EXPECT_EQ(r.drawn.textPlaces[0], std::make_pair(d->x - 48, d->y - 96));
    const DrawnThings::Sprite* portrait = r.drawn.find(sprPortraitLuckyJack);
    ASSERT_NE(portrait, nullptr);
    EXPECT_EQ(portrait->x, d->x - 130);
    EXPECT_EQ(portrait->y, d->y - 30);
    const DrawnThings::Sprite* hint = r.drawn.find(sprSmallZ);
    ASSERT_NE(hint, nullptr);
    EXPECT_EQ(hint->x, d->x - 206);
    EXPECT_EQ(hint->y, d->y + 62);
    // The pad is connected while the dialog is open, and the hint must follow. These 10 frames
    // bring it to frame 31, just past the first turn at 30, so the trigger is shown in its second
    // picture.
    r.world().input.gamepadConnect(0, true);
    r.runFrames(10);
    EXPECT_EQ(r.drawn.find(sprSmallZ), nullptr);
    ASSERT_NE(r.drawn.find(sprSmallTrigger1), nullptr) << "with a pad the hint shows the trigger";
    EXPECT_EQ(r.drawn.find(sprSmallTrigger1)->frame, 1) << "pressed from frame 30 to 60";
}

TEST(PlayDialog, TipsShowTheirControlLineForTheInputInUse) {
    struct Case {
        const char* name;
        bool android, pad;
        int line;
        double below;
    } cases[] = {
        {"keyboard", false, false, sprTipTextRollZ, 160},
        {"gamepad, 5 px higher", false, true, sprTipTextRollGamepad1, 155},
        {"touch", true, false, sprTipTextRollTouch, 160},
    };
    for (const Case& c : cases) {
        DrawnDialog r(c.android ? android() : eng::SystemInfo{});
        // Connected before the opening, unlike in the test above, so the tip has the pad from its
        // first frame.
        if (c.pad) r.world().input.gamepadConnect(0, true);
        ObjDiagInfo* d = r.open(sprTipRoll);
        // The control line is looked for once the box has grown, which takes 18 frames. It stands
        // straight below the dialog's x, and `below` is its distance from the dialog's y.
        r.runFrames(20);
        const DrawnThings::Sprite* line = r.drawn.find(c.line);
        ASSERT_NE(line, nullptr) << c.name;
        EXPECT_EQ(line->x, d->x) << c.name;
        EXPECT_EQ(line->y, d->y + c.below) << c.name;
        EXPECT_TRUE(r.drawn.lines.empty()) << c.name << ": a tip has no text";
        EXPECT_EQ(r.drawn.find(sprSmallZ), nullptr) << c.name << ": nor a key hint";
    }
}

} // namespace
