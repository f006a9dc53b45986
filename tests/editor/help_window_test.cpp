// The help window, frame by frame in the small editor room: it grows in as the settings panel does, shows the
// Welcome page with its menu from frame 17, switches pages 2 frames after an entry's press, blocks the editor as
// the settings panel does, and its CLOSE button removes it with its menu and veil 8 frames after the press.
#include <sstream>
#include <string>

#include "editor/help_window.hpp"
#include "editor/toolbar.hpp"
#include "tests/editor/editor_fixture.hpp"

namespace {

constexpr int kEscape = 27;

// Each test starts in a settled editor room. The window is looked up anew on each call, never
// cached, because tests close and reopen it and an old pointer would dangle.
struct HelpWindow : ::testing::Test, editortest::EditorRoom {
    void SetUp() override { enterAndSettle(); }

    ObjLE_Help_Bg* window() { return world().first<ObjLE_Help_Bg>(); }
    // Returns the frame that took the key press, read before the release, so that tests can count
    // from it: `pressed + 17` is 17 frames after the press. The release only reaches the game with
    // the next frame that is run.
    long openWithF1() {
        world().input.keyDown(global().leShortcutKeyHelp);
        runFrames(1);
        const long pressed = frame();
        world().input.keyUp(global().leShortcutKeyHelp);
        return pressed;
    }
    // Turns the instance id held by the window into its object kind, or -1 if no such instance
    // lives. The window must be open, since its pointer is used unchecked.
    int shownEntry() {
        const eng::Instance* entry = world().findById(window()->currentPageID);
        return entry ? entry->object_index : -1;
    }
};

TEST_F(HelpWindow, OpensOnTheWelcomePageAndItsMenuAndCloseButtonComeAtFrame17) {
    const long pressed = openWithF1();
    ASSERT_NE(window(), nullptr);
    EXPECT_TRUE(world().exists(objLE_Help_FadeWhiteBg));
    EXPECT_EQ(window()->myHeadlineImg, sprLE_HelpHeadlineWelcome);
    runToRoomFrame(pressed + 16);
    // 1.0 and 1.25 are exact in binary, so plain equality works here. Full size alone does not
    // bring the menu: it comes one frame later.
    EXPECT_EQ(window()->grown, 1.0);
    EXPECT_FALSE(world().exists(objBtnLE_Help_Close)) << "it cannot be closed while it grows";
    EXPECT_FALSE(world().exists(objLE_Help_Page_Start));
    runToRoomFrame(pressed + 17);
    EXPECT_EQ(window()->grown, 1.25);
    EXPECT_TRUE(world().exists(objBtnLE_Help_Close));
    for (int k = 0; k < help_pages::count(); ++k)
        EXPECT_EQ(world().count(help_pages::at(k).entry), 1) << k;
    EXPECT_EQ(shownEntry(), objLE_Help_Page_Start);
    EXPECT_EQ(window()->currentPage, 1005);
}

TEST_F(HelpWindow, AnEntrysPageShows2FramesAfterItsPressAndTheLastPressWins) {
    const long opened = openWithF1();
    // Frame 20 is past frame 17, when the menu appears, so there is an entry to click.
    runToRoomFrame(opened + 20);
    const long pressed = clickOn(objLE_Help_Page_Enemies);
    EXPECT_EQ(window()->currentPage, 1020) << "the pictures follow at once";
    runToRoomFrame(pressed + 1);
    EXPECT_EQ(window()->myHeadlineImg, sprLE_HelpHeadlineWelcome) << "text and headline wait 2 frames";
    runToRoomFrame(pressed + 2);
    EXPECT_EQ(window()->myHeadlineImg, sprLE_HelpHeadlineEnemies);
    EXPECT_EQ(window()->myvalue, help_pages::byCode(1020).text);
    EXPECT_EQ(shownEntry(), objLE_Help_Page_Enemies);

    // A second entry pressed in the frame after the first: its page is the one shown.
    const eng::Instance* misc = world().first(objLE_Help_Page_Misc);
    // With Misc pressed in frame P, Publishing is pressed in P + 1, which is `last`. Misc would be
    // due at P + 2 = `last + 1`, the very frame checked below, and Publishing at `last + 2`.
    const eng::Instance* publishing = world().first(objLE_Help_Page_Publishing);
    hover(misc->x + 4, misc->y + 4);
    down();
    runFrames(1);
    up();
    moveMouse(publishing->x + 4, publishing->y + 4);
    down(); // released and pressed again within one frame
    runFrames(1);
    const long last = frame();
    up();
    runFrames(1);
    EXPECT_EQ(window()->currentPage, 1080);
    EXPECT_EQ(window()->myHeadlineImg, sprLE_HelpHeadlineEnemies) << "the Misc page never shows";
    runToRoomFrame(last + 2);
    EXPECT_EQ(window()->myHeadlineImg, sprLE_HelpHeadlinePublishing);
    EXPECT_EQ(shownEntry(), objLE_Help_Page_Publishing);
}

TEST_F(HelpWindow, BlocksTheEditorAndClosesWithItsMenuAndVeil8FramesAfterClose) {
    const long opened = openWithF1();
    runToRoomFrame(opened + 20);
    tapKey(global().leShortcutKeyHelp);
    tapKey(global().leShortcutKeySettings);
    tapKey(kEscape);
    runFrames(2);
    // The help window itself counts as an objLE_S_Bg, so 1 means it stands alone; a second help
    // window or a settings panel would make it 2.
    EXPECT_EQ(world().count(objLE_S_Bg), 1) << "F1 and S open nothing more: the help window is the settings kind";
    EXPECT_FALSE(world().exists(objScreenWarningEraseData));

    const long pressed = clickOn(objBtnLE_Help_Close);
    // Frames 7 and 8 are both checked, so closing a frame early fails as well as closing late.
    runToRoomFrame(pressed + 7);
    EXPECT_NE(window(), nullptr);
    runToRoomFrame(pressed + 8);
    for (int kind : {objLE_Help_Bg, objLE_Help_FadeWhiteBg, objBtnLE_Help_Close, objLE_Help_Page_Start,
                     objLE_Help_Page_Publishing})
        EXPECT_FALSE(world().exists(kind)) << kind;
    openWithF1();
    ASSERT_NE(window(), nullptr);
    EXPECT_EQ(window()->currentPage, 1005) << "it always opens on the Welcome page";
}

TEST_F(HelpWindow, TheButtonOpensItButNotWithABrushOrOverTheSettingsPanel) {
    pointer()->myItemSprite = 250;
    openWithF1();
    runFrames(1);
    // Asking for the settings kind covers the help window too, so this one check shows that
    // neither opened.
    EXPECT_FALSE(world().exists(objLE_S_Bg)) << "an item on the brush";
    // The brush is emptied first, so that only the open panel can be the reason for the next
    // refusal.
    pointer()->myItemSprite = sprNothing;
    // Far outside the room the panel covers nothing: its mere existence has to block the help
    // window.
    world().instanceCreate(-10000, -10000, objLE_S_Bg);
    openWithF1();
    runFrames(1);
    // Here the exact kind is needed, because the panel placed above would itself count as
    // objLE_S_Bg.
    EXPECT_FALSE(world().exists(objLE_Help_Bg)) << "the settings panel is open";
    world().destroyAll(objLE_S_Bg);
    clickOn(objBtnLE_Help);
    EXPECT_TRUE(world().exists(objLE_Help_Bg)) << "the HELP button opens it";
}

TEST_F(HelpWindow, TheGuiTeardownTakesTheWholeWindowWithIt) {
    const long opened = openWithF1();
    runToRoomFrame(opened + 20);
    // No frame runs after the call, so everything must be gone as soon as it returns.
    scrLE_GUI_Destroy(world());
    for (int kind : {objLE_Help_Bg, objLE_Help_FadeWhiteBg, objBtnLE_Help_Close, objLE_Help_Page_Start})
        EXPECT_FALSE(world().exists(kind)) << kind;
}

// Every line of a page fits its width as written, so no line wraps onto the places left for the pictures.
TEST_F(HelpWindow, EveryPageStartsBelowItsHeadlineAndNoLineWraps) {
    // Widths are measured in the font that is set, so it has to be chosen before any line is
    // measured.
    world().draw.setFont(fntDefault);
    for (int k = 0; k < help_pages::count(); ++k) {
        const help_pages::Page& page = help_pages::at(k);
        SCOPED_TRACE(page.label);
        const std::string text = page.text;
        EXPECT_EQ(text.rfind("##", 0), 0u) << "room for the headline";
        std::stringstream lines(text);
        std::string line;
        int count = 0;
        // `#` is the line break in page texts, so the leading `##` counts as two empty lines.
        while (std::getline(lines, line, '#')) {
            EXPECT_LE(world().draw.textWidth(line), 615) << line;
            ++count;
        }
        // At 24 pixels a line from 85 down, 27 lines end at 733 and fit; 28 would end at 757.
        EXPECT_LE(count * 24 + 85, 735) << "the text ends inside the window";
    }
}

} // namespace
