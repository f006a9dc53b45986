// The time-paradox dialog: one failure counted per attempt, the flashing headline, the player's fade-out and
// the restart by its timer or at once by a click, Z or a gamepad face button, with the counters kept.
#include "play/failure.hpp"
#include "play/failure_dialog.hpp"
#include "tests/play/play_fixture.hpp"

using playtest::floorAt;
using playtest::PlayRoom;

namespace {

struct PlayFailure : PlayRoom {
    eng::InstanceId heroId = 0;
    long raised = 0;
    void failAfter(long frames) {
        startIn(rooW1_Level1_1, "instance objPlayer 5000 552\n" + floorAt());
        runFrames(frames);
        heroId = hero()->id;
        // As a level object's step in this frame would: the dialog's timers count from this frame.
        raised = frame();
        ASSERT_TRUE(raiseTimeParadox(*hero(), "0x00c04", "You took damage where you previously took no damage."));
        ASSERT_FALSE(raiseTimeParadox(*hero(), "0xf0c02", "a second raiser")) << "one failure an attempt";
    }
    bool restarted() { return hero() && hero()->id != heroId && !world().exists(objDiagFail); }
};

TEST_F(PlayFailure, OneDialogCountsOnceAndHoldsTheLevel) {
    failAfter(10);
    EXPECT_EQ(world().count(objDiagFail), 1);
    EXPECT_EQ(global().currentDeaths, 1);
    EXPECT_EQ(global().achStateBSoD, 1);
    EXPECT_EQ(global().paused, 1);
    EXPECT_EQ(global().fail, 1);
    EXPECT_EQ(world().first<ObjDiagFail>()->mymessage,
              "TIME PARADOX ERROR OCCURED##Error message 0x00c04:##You took damage where you previously took no "
              "damage.##" + global().failMessageEnd);
}

TEST_F(PlayFailure, TheDialogSoundsOnlyWithSoundsOn) {
    for (const double soundsOn : {1.0, 0.0}) {
        startIn(rooW1_Level1_1, "instance objPlayer 5000 552\n" + floorAt());
        runFrames(2);
        world().sound.stopAll();
        global().soundsOn = soundsOn;
        global().fail = 0;
        ASSERT_TRUE(raiseTimeParadox(*hero(), "0x00c04", "a touch"));
        EXPECT_EQ(world().sound.isPlaying(sndMenuSelect1), soundsOn == 1) << soundsOn;
    }
}

TEST_F(PlayFailure, TheHeadlineFlashesEightFramesOnFourOff) {
    failAfter(10);
    auto* dialog = world().first<ObjDiagFail>();
    EXPECT_EQ(dialog->flashAlpha, 1);
    game.runTo(raised + 7);
    EXPECT_EQ(dialog->flashAlpha, 1);
    game.runTo(raised + 8);
    EXPECT_EQ(dialog->flashAlpha, 0);
    game.runTo(raised + 12);
    EXPECT_EQ(dialog->flashAlpha, 1);
}

TEST_F(PlayFailure, TheHeroFadesOutFrom5FramesOnAndStopsAtZero) {
    failAfter(10);
    game.runTo(raised + 5);
    EXPECT_NEAR(hero()->myAlpha, 0.88, 1e-9);
    game.runTo(raised + 5 + 2 * 7);
    EXPECT_NEAR(hero()->myAlpha, 0.04, 1e-9);
    game.runTo(raised + 5 + 2 * 8);
    EXPECT_EQ(hero()->myAlpha, 0) << "gone after 9 steps, and no lower";
    game.runTo(raised + 40);
    EXPECT_EQ(hero()->myAlpha, 0);
}

TEST_F(PlayFailure, TheTimerRestartsTheRoom50FramesLaterWithTheCountersKept) {
    failAfter(50); // two ticks of the clock before the failure
    const double seconds = global().currentSeconds;
    game.runTo(raised + 49);
    EXPECT_TRUE(world().exists(objDiagFail));
    game.runTo(raised + 50);
    EXPECT_TRUE(restarted());
    EXPECT_EQ(global().fail, 0);
    EXPECT_EQ(global().paused, 0);
    EXPECT_EQ(global().currentDeaths, 1);
    EXPECT_EQ(global().currentSeconds, seconds) << "the clock waited through the dialog";
    runFrames(1);
    EXPECT_EQ(global().currentSeconds, seconds + 1) << "and goes on with the new attempt's first tick";
}

TEST_F(PlayFailure, AClickZOrAFaceButtonRestartsAtOnce) {
    struct Input {
        const char* name;
        void (*press)(eng::Input&);
    } inputs[] = {
        {"click", [](eng::Input& in) { in.mouseDown(eng::MouseButton::Left); }},
        {"Z", [](eng::Input& in) { in.keyDown(eng::key::letter('Z')); }},
        {"face button 1", [](eng::Input& in) { in.gamepadConnect(0, true), in.gamepadDown(0, eng::gp::Face1); }},
        {"face button 4", [](eng::Input& in) { in.gamepadConnect(0, true), in.gamepadDown(0, eng::gp::Face4); }},
    };
    for (const Input& input : inputs) {
        struct One : PlayFailure {
            void TestBody() override {}
        } t;
        t.failAfter(10);
        t.global().currentDeaths = 4; // from earlier attempts
        t.world().instanceCreate(0, 0, objGamepad1); // the start-up's poller turns face buttons into presses
        input.press(t.world().input);
        t.game.runTo(t.raised + 1);
        EXPECT_TRUE(t.restarted()) << input.name;
        EXPECT_EQ(t.global().currentDeaths, 4) << input.name;
        EXPECT_EQ(t.global().paused, 0) << input.name;
        EXPECT_EQ(t.world().count(objDiagFail), 0) << input.name;
    }
}

} // namespace

namespace {

// Records the headline's font and where it is drawn.
struct HeadlineSeen : eng::Renderer {
    int font = -2;
    double left = 0, scale = 0;
    void drawText(double x, double, const std::vector<std::string>& lines, const eng::TextStyle& style) override {
        if (lines.size() == 1 && lines[0] == "TIME PARADOX!") font = style.font, left = x, scale = style.xscale;
    }
};

// The headline is drawn in the default font whatever was drawn before it, at its place left of the dialog's
// centre, and kept inside the view when the dialog stands near the view's right edge.
TEST_F(PlayFailure, TheHeadlineIsInItsOwnFontAndInsideTheView) {
    failAfter(10);
    HeadlineSeen seen;
    world().setRenderer(&seen);
    auto* dialog = world().first<ObjDiagFail>();
    const eng::ViewInfo& v = world().views[0];
    world().draw.setFont(fntBtnGUI1);
    dialog->draw();
    EXPECT_EQ(seen.font, fntDefault);
    EXPECT_DOUBLE_EQ(seen.left, dialog->x - 192);
    const double width = world().draw.textWidth("TIME PARADOX!") * 2.5;
    dialog->x = v.xview + v.wview - 40;
    dialog->draw();
    EXPECT_LE(seen.left + width, v.xview + v.wview);
    EXPECT_GE(seen.left, v.xview);
    world().setRenderer(nullptr);
}

} // namespace
