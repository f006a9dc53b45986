// The settings' check-boxes: each click flips its global and writes its key at once; the dialog and the erase
// answers hold them; the boxes' own effects on the window, the gamepad poller and the music.
#include <map>

#include "menus/checkboxes.hpp"
#include "tests/menus/menu_popup_fixture.hpp"

namespace {

using popuptest::MenuRoom;

// Holds an object number, the save-file key and a pointer to the Global member, which lets one
// test body serve every box.
struct BoxCase {
    int object;
    const char* key;
    double Global::*value;
};

class MenuCheckToggle : public ::testing::TestWithParam<BoxCase> {};

// The expected values are 1 - before, which suits settings held as 0 or 1 and needs no knowledge
// of the default. With a setting that starts at 1, the first press must leave 0 in the global, the
// file and image_index; the second must bring 1 back.
TEST_P(MenuCheckToggle, AClickFlipsTheGlobalAndWritesTheKeyBothWays) {
    const BoxCase c = GetParam();
    MenuRoom t;
    t.startIn(rooMenuSettings, "instance " + t.game.game->registry.object(c.object)->name + " 300 300\n");
    auto* box = t.world().first<ObjBtnChkParent>(c.object);
    ASSERT_NE(box, nullptr);
    // Read after the start, because the menu rooms read the settings back from the file as they
    // start.
    const double before = t.global().*c.value;
    t.pressAt(310, 310);
    EXPECT_EQ(t.global().*c.value, 1 - before);
    EXPECT_EQ(t.savedSetting(c.key), 1 - before);
    EXPECT_EQ(box->image_index, 1 - before);
    EXPECT_EQ(t.clicks(), 1);
    t.runFrames(6);
    t.pressAt(310, 310);
    EXPECT_EQ(t.global().*c.value, before);
    EXPECT_EQ(t.savedSetting(c.key), before);
}

INSTANTIATE_TEST_SUITE_P(MenuCheckBoxes, MenuCheckToggle,
                         ::testing::Values(BoxCase{objBtnChkFullscreen, "FULLSCREEN", &Global::fullScreen},
                                           BoxCase{objBtnChkTips, "TOOLTIPS", &Global::tooltips},
                                           BoxCase{objBtnChkGamepad, "GAMEPADAUTO", &Global::gamepadAuto},
                                           BoxCase{objBtnChkMusic, "MUSIC", &Global::musicOn},
                                           BoxCase{objBtnChkSounds, "SOUND", &Global::soundsOn}));

TEST(MenuCheck, TheDialogAndTheEraseAnswersHoldTheBoxesSilently) {
    for (int blocker : {objScreenWarningEraseData, objScreenDataNotFound}) {
        MenuRoom t;
        t.startIn(rooMenuSettings, "instance objBtnChkTips 300 300\n");
        // The blocker goes to 900, 700 while the press lands on the box itself; tooltips stays at
        // 1, which a flip would have turned to 0.
        t.world().instanceCreate(900, 700, blocker);
        t.pressAt(310, 310);
        EXPECT_EQ(t.global().tooltips, 1);
        EXPECT_EQ(t.clicks(), 0);
    }
}

TEST(MenuCheck, TheFullScreenBoxSwitchesTheWindowAndFollowsItWithinFifteenFrames) {
    MenuRoom t;
    t.startIn(rooMenuSettings, "instance objBtnChkFullscreen 300 300\n");
    eng::Renderer& window = t.world().renderer();
    const bool before = window.fullScreen();
    t.pressAt(310, 310);
    EXPECT_EQ(window.fullScreen(), !before);
    // Switching the window without the box leaves the global and the picture behind. Starting in a
    // window, the press gives 1, this call goes back to a window, and within 15 frames both must
    // read 0.
    window.setFullScreen(before); // changed elsewhere
    t.runFrames(15);
    EXPECT_EQ(t.global().fullScreen, before ? 1 : 0);
    EXPECT_EQ(t.world().first(objBtnChkFullscreen)->image_index, before ? 1 : 0);
}

// The settings room as it ships, in a window and full screen: every box grows in and comes to rest on its own
// picture with its label, each label the same distance right of its box and level with its middle.
TEST(MenuCheck, EveryBoxGrowsInAndShowsItsLabelBesideIt) {
    struct Labels : eng::Renderer {
        std::map<std::string, std::pair<double, double>> at;
        // Keeps the place of each one-line, vertically centred text under its own words. A later
        // draw of the same words overwrites the earlier one, so after the run the map holds the
        // places at rest, not those from the growing.
        void drawText(double x, double y, const std::vector<std::string>& lines, const eng::TextStyle& s) override {
            if (lines.size() == 1 && s.valign == eng::VAlign::Middle) at[lines[0]] = {x, y};
        }
    };
    for (bool full : {false, true}) {
        SCOPED_TRACE(full ? "full screen" : "in a window");
        MenuRoom t;
        Labels labels;
        labels.setFullScreen(full); // the window the boxes read
        t.world().setRenderer(&labels);
        t.game.startIn(rooMenuSettings);
        t.runFrames(90);
        const int resting = t.world().registry().spriteNumber("sprChkBox1");
        for (int object : {objBtnChkFullscreen, objBtnChkTips, objBtnChkGamepad}) {
            const auto* box = t.world().first<SettingCheckBox>(object);
            ASSERT_NE(box, nullptr);
            SCOPED_TRACE(box->myname);
            EXPECT_EQ(box->sprite_index, resting);
            const eng::BBox b = box->bbox();
            // Asserted before the lookups, as operator[] on a map would add a missing label at 0,
            // 0 and the distances would be measured from there.
            ASSERT_EQ(labels.at.count(box->myname), 1u) << "its label is drawn";
            EXPECT_DOUBLE_EQ(labels.at[box->myname].first - b.right, 16);
            EXPECT_DOUBLE_EQ(labels.at[box->myname].second, (b.top + b.bottom) / 2);
        }
        EXPECT_EQ(t.world().first(objBtnChkFullscreen)->image_index, full ? 1 : 0);
        // labels is declared after t and so is destroyed first; the world must let go of it before
        // this pass ends.
        t.world().setRenderer(nullptr);
    }
}

TEST(MenuCheck, TheFullScreenAndGamepadBoxesExistOnlyOnTheDesktop) {
    MenuRoom t(eng::SystemInfo{eng::SystemKind::IOS, eng::DeviceClass::Tablet, 1024, 768});
    t.startIn(rooMenuSettings, "instance objBtnChkFullscreen 300 300\ninstance objBtnChkGamepad 300 400\n");
    EXPECT_FALSE(t.world().exists(objBtnChkFullscreen));
    EXPECT_FALSE(t.world().exists(objBtnChkGamepad));
}

TEST(MenuCheck, TheGamepadBoxMakesOnePollerAndRemovesThemAll) {
    MenuRoom t;
    t.global().gamepadAuto = 0;
    t.startIn(rooMenuSettings, "instance objBtnChkGamepad 300 300\n");
    t.global().gamepadAuto = 0; // whatever the re-read gave
    // Removes pollers the start may have made, so the count of 1 below comes from the press alone.
    t.world().destroyAll(objGamepad1);
    t.runFrames(1);
    // The picture is put to off along with the global, so the first press turns the setting on and
    // the second turns it off.
    t.world().first<ObjBtnChkParent>(objBtnChkGamepad)->image_index = 0;
    t.pressAt(310, 310);
    EXPECT_EQ(t.global().gamepadAuto, 1);
    EXPECT_EQ(t.world().count(objGamepad1), 1);
    t.runFrames(6);
    t.pressAt(310, 310);
    EXPECT_EQ(t.world().count(objGamepad1), 0);
}

TEST(MenuCheck, MusicOffStopsEverySoundAndOnDoesNotStartTheThemeTwice) {
    MenuRoom t;
    t.startIn(rooMenuSettings, "instance objBtnChkMusic 300 300\n");
    eng::Sound& sound = t.world().sound;
    const int theme = t.global().musictrackMainTheme;
    // The theme must be playing before the off press, or its silence afterwards would prove
    // nothing.
    if (!sound.isPlaying(theme)) sound.loop(theme);
    t.pressAt(310, 310); // off
    EXPECT_FALSE(sound.isPlaying(theme));
    t.runFrames(6);
    t.pressAt(310, 310); // on
    EXPECT_TRUE(sound.isPlaying(theme));
    sound.log.clear();
    // Sets up by hand music that is off while the theme still sounds, a state the box does not
    // leave, as turning it off stops the theme.
    t.global().musicOn = 0;
    t.world().first<ObjBtnChkParent>(objBtnChkMusic)->image_index = 0;
    t.runFrames(6);
    t.pressAt(310, 310); // on again while the theme plays
    EXPECT_TRUE(sound.log.empty() || sound.log.back() != "loop " + std::to_string(theme));
}

TEST(MenuCheck, TheTipBoxShowsTheSettingWhateverItsFrameAndStoresIt) {
    MenuRoom t;
    t.startIn(rooMenuLevelWorldBonus);
    auto* box = t.world().create<ObjBtnChkAlternative>(300, 300);
    EXPECT_EQ(box->myname, "don't show again");
    t.pressAt(305, 305);
    EXPECT_EQ(t.global().showTipSpeedrunner, 0);
    EXPECT_EQ(t.savedSetting("SHOWTIPSPEEDRUNNER"), 0);
    // The picture carries the value of the setting, not the sense of the label: 0 here means the
    // tip is not shown again.
    EXPECT_EQ(box->image_index, 0);
}

TEST(MenuCheck, TheSettingsMuteWritesItsThreeKeys) {
    MenuRoom t;
    t.startIn(rooMenuSettings, "instance objBtnMute 300 300\n");
    t.pressAt(300, 300);
    EXPECT_EQ(t.global().mute, 1);
    EXPECT_EQ(t.savedSetting("MUTE"), 1);
    EXPECT_EQ(t.savedSetting("MUSIC"), 0);
    EXPECT_EQ(t.savedSetting("SOUND"), 0);
    EXPECT_EQ(t.clicks(), 0) << "muting makes no click";
}

} // namespace
