// The yes/no dialog in each of its uses: erasing the data, the rate prompt, leaving the editor and deleting a
// custom level; Yes acts 3 frames after the last press on it, No closes 5 frames after its press.
#include <fstream>

#include "editor/browser.hpp"
#include "menus/popups.hpp"
#include "menus/yes_no.hpp"
#include "tests/menus/menu_popup_fixture.hpp"

namespace {

using popuptest::MenuRoom;

// Opens the dialog at the view centre and runs until its grow has ended and Yes and No stand in place.
ObjScreenWarningEraseData* openDialog(MenuRoom& t) {
    // The room, and in the custom level room customLevelToDelete, must be set before the call,
    // since they decide which question is asked. The wait ends after 60 frames at the latest, and
    // at once if a Yes already stands. A missing dialog gives null.
    t.world().instanceCreate(512, 384, objScreenWarningEraseData);
    EXPECT_TRUE(t.runUntilExists(objBtnYes));
    t.runFrames(1);
    return t.world().first<ObjScreenWarningEraseData>();
}

TEST(MenuYesNo, YesAndNoStandAtTheirFractionsOfTheViewScaledLikeThePanel) {
    MenuRoom t;
    t.startIn(rooMenuSettings);
    ObjScreenWarningEraseData* dialog = openDialog(t);
    ASSERT_NE(dialog, nullptr);
    EXPECT_EQ(dialog->myHeader, "warning!!!");
    const eng::Instance* yes = t.world().first(objBtnYes);
    const eng::Instance* no = t.world().first(objBtnNo);
    // The view is 1024 by 768: 1024 / 2.8 is 365.714, 1024 / 1.56 is 656.410, and 512 is two
    // thirds of 768.
    EXPECT_NEAR(yes->x, 365.714, 0.01);
    EXPECT_NEAR(no->x, 656.410, 0.01);
    EXPECT_NEAR(yes->y, 512, 1e-9);
    // Width and height scale separately, here by about 1.084 and 1.129, so the panel is stretched
    // rather than kept in proportion.
    EXPECT_NEAR(yes->image_xscale, 1024.0 / 945, 1e-9);
    EXPECT_NEAR(dialog->image_yscale, 768.0 / 680, 1e-9);
}

TEST(MenuYesNo, EraseDeletesTheFileResetsMemoryAndASecondEraseFindsNoData) {
    MenuRoom t;
    t.startIn(rooMenuSettings, "instance objEraseData 100 600\n");
    // The file must be there beforehand, or its absence after Yes would prove nothing.
    ASSERT_TRUE(std::filesystem::exists(t.saveFile()));
    // Both values differ from the defaults, 0 and 1, so the checks after the erase show a real
    // reset.
    t.global().world1TotalScore = 3;
    t.global().tooltips = 0;
    t.pressOn(objEraseData);
    EXPECT_TRUE(t.world().exists(objScreenWarningEraseData));
    openDialog(t);
    t.pressOn(objBtnYes);
    // pressOn has already run the frame of the press, so the 3 frames count from here.
    const long pressed = t.frame();
    t.runFrames(2);
    EXPECT_TRUE(std::filesystem::exists(t.saveFile())) << "Yes waits 3 frames";
    t.runFrames(1);
    ASSERT_EQ(t.frame(), pressed + 3);
    EXPECT_FALSE(std::filesystem::exists(t.saveFile()));
    EXPECT_TRUE(t.world().exists(objScreenDataErased));
    EXPECT_FALSE(t.world().exists(objScreenWarningEraseData));
    EXPECT_FALSE(t.world().exists(objBtnYes));
    EXPECT_FALSE(t.world().exists(objBtnNo));
    EXPECT_EQ(t.global().world1TotalScore, 0) << "memory returns to the start-up defaults";
    EXPECT_EQ(t.global().tooltips, 1);
    const eng::Instance* answer = t.world().first(objScreenDataErased);
    const eng::Instance* ok = t.world().first(objBtnOk);
    ASSERT_NE(ok, nullptr);
    EXPECT_NEAR(ok->y, answer->y + 100, 1e-9);

    // The erase button does not test for the answers: a second question, whose Yes finds nothing to erase.
    t.pressOn(objEraseData);
    // The first erase removed the file and the dialog with its buttons, so this waits for a new
    // Yes, and that Yes takes the not-found path.
    openDialog(t);
    t.pressOn(objBtnYes);
    t.runFrames(3);
    EXPECT_TRUE(t.world().exists(objScreenDataNotFound));
    EXPECT_TRUE(t.world().exists(objScreenDataErased));
    // Both answers are open now but share a single OK, and one press on it closes them together.
    EXPECT_EQ(t.world().count(objBtnOk), 1);
    t.pressOn(objBtnOk);
    EXPECT_FALSE(t.world().exists(objScreenDataErased));
    EXPECT_FALSE(t.world().exists(objScreenDataNotFound));
    EXPECT_FALSE(t.world().exists(objBtnOk));
}

// A second press restarts the wait. With the first press at frame P, the second falls on P + 2 and
// the erase on P + 5. Without the restart the file would go at P + 3, which the check at P + 4
// would catch.
TEST(MenuYesNo, TwoPressesTwoFramesApartActOnceThreeFramesAfterTheSecond) {
    MenuRoom t;
    t.startIn(rooMenuSettings);
    openDialog(t);
    t.pressOn(objBtnYes);
    t.runFrames(1);
    t.pressOn(objBtnYes);
    const long second = t.frame();
    t.runFrames(2);
    EXPECT_TRUE(std::filesystem::exists(t.saveFile()));
    t.runFrames(1);
    EXPECT_EQ(t.frame(), second + 3);
    EXPECT_FALSE(std::filesystem::exists(t.saveFile()));
}

TEST(MenuYesNo, NoClosesFiveFramesLaterAndChangesNothing) {
    MenuRoom t;
    t.startIn(rooMenuSettings);
    openDialog(t);
    t.pressOn(objBtnNo);
    // Still open 4 frames after the press; dialog and buttons then leave in the same frame.
    t.runFrames(4);
    EXPECT_TRUE(t.world().exists(objScreenWarningEraseData));
    t.runFrames(1);
    EXPECT_FALSE(t.world().exists(objScreenWarningEraseData));
    EXPECT_FALSE(t.world().exists(objBtnYes));
    EXPECT_FALSE(t.world().exists(objBtnNo));
    EXPECT_TRUE(std::filesystem::exists(t.saveFile()));
}

// The first answer holds: a Yes pressed just after No would otherwise erase everything as the dialog closes.
TEST(MenuYesNo, YesAfterNoDoesNothing) {
    MenuRoom t;
    t.startIn(rooMenuSettings);
    openDialog(t);
    t.pressOn(objBtnNo);
    t.runFrames(1);
    // With No pressed at frame N, this press falls on N + 2 and would act at N + 5, exactly when
    // No closes the dialog. The 10 frames that follow run past both.
    t.pressOn(objBtnYes);
    t.runFrames(10);
    EXPECT_TRUE(std::filesystem::exists(t.saveFile()));
    EXPECT_FALSE(t.world().exists(objScreenDataErased));
    EXPECT_FALSE(t.world().exists(objScreenWarningEraseData));
}

TEST(MenuYesNo, NoAfterYesLeavesTheRatePromptToYes) {
    MenuRoom t;
    t.startIn(rooMenuLevelsWorld1);
    t.global().rateLink = "https://store.example/rate";
    openDialog(t);
    t.pressOn(objBtnYes);
    t.runFrames(1);
    // With Yes at frame P, this falls on P + 2 and could close the dialog at P + 7. The check at P
    // + 12 finds it open, because Yes keeps it until the page opens at P + 33; the last check is
    // at P + 37.
    t.pressOn(objBtnNo);
    t.runFrames(10);
    EXPECT_TRUE(t.world().exists(objScreenWarningEraseData)) << "No does not close a dialog Yes has answered";
    t.runFrames(25);
    // The fake browser only records the call. Comparing the whole list also proves that the page
    // was opened once.
    EXPECT_EQ(t.game.fakes.browser.calls, std::vector<std::string>{"openUrl https://store.example/rate"});
    EXPECT_FALSE(t.world().exists(objScreenWarningEraseData));
}

TEST(MenuYesNo, RateYesStoresRatedAfterThreeFramesAndOpensThePageThirtyLater) {
    MenuRoom t(eng::SystemInfo{eng::SystemKind::Android, eng::DeviceClass::Phone, 1280, 800});
    t.startIn(rooMenuLevelsWorld1);
    t.global().rateLink = "https://store.example/rate";
    ObjScreenWarningEraseData* dialog = openDialog(t);
    EXPECT_EQ(dialog->myString, "time travel can be tough.#would you help encourage#zodaz idivav evadod by rating?");
    // With the dialog at y 384 this puts Yes at 500, a little above the 512 of the erase question.
    EXPECT_NEAR(t.world().first(objBtnYes)->ystart, dialog->y + 116, 1e-9);
    t.pressOn(objBtnYes);
    t.runFrames(2);
    // savedSetting falls back to -1, so 0 means the key is already in the file with that value,
    // not that it is missing.
    EXPECT_EQ(t.savedSetting("RATED"), 0);
    t.runFrames(1);
    EXPECT_EQ(t.savedSetting("RATED"), 1);
    EXPECT_EQ(t.global().hasAskedToRate, 1);
    EXPECT_EQ(dialog->rateImg, 1);
    // 3 + 29 frames after the press nothing has opened yet; at 33 the page opens and the dialog
    // goes. The dialog pointer is not used past that point.
    t.runFrames(29);
    EXPECT_TRUE(t.game.fakes.browser.calls.empty());
    t.runFrames(1);
    EXPECT_EQ(t.game.fakes.browser.calls, std::vector<std::string>{"openUrl https://store.example/rate"});
    EXPECT_FALSE(t.world().exists(objScreenWarningEraseData));
    EXPECT_FALSE(t.world().exists(objBtnYes));
}

TEST(MenuYesNo, RateYesOpensNothingWithoutAKnownPage) {
    MenuRoom t;
    t.startIn(rooMenuLevelsWorld1);
    // This text stands for an unknown page. Yes still stores the rating and closes the dialog;
    // only the browser call is left out.
    t.global().rateLink = "not determined";
    openDialog(t);
    t.pressOn(objBtnYes);
    t.runFrames(40);
    EXPECT_TRUE(t.game.fakes.browser.calls.empty());
    EXPECT_FALSE(t.world().exists(objScreenWarningEraseData));
    EXPECT_EQ(t.savedSetting("RATED"), 1);
}

TEST(MenuYesNo, RateNoStoresRatedAtThePress) {
    MenuRoom t;
    t.startIn(rooMenuLevelsWorld1);
    openDialog(t);
    t.pressOn(objBtnNo);
    // Checked with no further frame run: No stores its answer in the frame of the press, and only
    // the closing waits 5 frames.
    EXPECT_EQ(t.savedSetting("RATED"), 1);
    EXPECT_EQ(t.global().hasAskedToRate, 1);
    t.runFrames(5);
    EXPECT_FALSE(t.world().exists(objScreenWarningEraseData));
    EXPECT_TRUE(t.game.fakes.browser.calls.empty());
}

TEST(MenuYesNo, YesInTheEditorFadesToTheEditorMenu) {
    MenuRoom t;
    t.startIn(rooLE_Small);
    ObjScreenWarningEraseData* dialog = openDialog(t);
    EXPECT_EQ(dialog->myString, "would you like to exit the#level editor? all unsaved#work will be lost.");
    t.pressOn(objBtnYes);
    // After 3 frames the fade has only been asked for; the room change itself is not awaited here.
    t.runFrames(3);
    EXPECT_EQ(t.global().fadeToBlack, 1);
    EXPECT_EQ(t.global().fadeToRoom, rooMenuLevelEditorInit);
    EXPECT_EQ(t.global().forceLevelEditorMenuRestart, 1);
}

TEST(MenuYesNo, DeletePromptNamesTheLevelAndYesDeletesIt) {
    MenuRoom t;
    t.startIn(rooMenuLevelWorldCustom);
    const std::filesystem::path level = t.global().steamUserdataPath / "tarnivocustomlevelhill.ini";
    // The temporary stream closes at the end of the statement, so the file is complete on disk
    // before it is listed and deleted.
    std::ofstream(level) << "[level]\nsize=1\n";
    t.global().customLevelsListed = browser::listedFiles({level.string()});
    t.global().customLevelToDelete = level.string();
    ObjScreenWarningEraseData* dialog = openDialog(t);
    EXPECT_EQ(dialog->myString, "do you really want to delete#the level hill?");
    t.pressOn(objBtnYes);
    t.runFrames(3);
    EXPECT_FALSE(std::filesystem::exists(level));
    // A successful delete also clears the pending path, so no later question can refer to the
    // deleted level.
    EXPECT_EQ(t.global().customLevelToDelete, "");
    EXPECT_FALSE(t.world().exists(objScreenWarningEraseData));
}

// Only a level file in the levels folder goes; anything else stays, the player is told and the row is kept.
TEST(MenuYesNo, AFailedDeleteTellsThePlayerAndKeepsTheLevel) {
    const struct {
        const char* what;
        // Takes the room because the folders belong to the game started for that case; the path
        // cannot be known before startIn.
        std::filesystem::path (*place)(MenuRoom&);
    } cases[] = {
        {"a level file outside the levels folder",
         [](MenuRoom& t) { return t.world().dataFolder / "tarnivocustomlevelhill.ini"; }},
        {"a way out of the levels folder",
         [](MenuRoom& t) { return t.global().steamUserdataPath / ".." / "tarnivocustomlevelhill.ini"; }},
        {"a file of another name", [](MenuRoom& t) { return t.global().steamUserdataPath / "settings.ini"; }},
        {"a folder that cannot be removed as a file",
         [](MenuRoom& t) {
             // Name and place are those of a proper level, so only its being a folder stands in
             // the way of the delete.
             const std::filesystem::path folder = t.global().steamUserdataPath / "tarnivocustomleveldir.ini";
             std::filesystem::create_directories(folder);
             return folder;
         }},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        // A new game for each case keeps the recorded messages apart, so the list below must hold
        // exactly one.
        MenuRoom t;
        t.startIn(rooMenuLevelWorldCustom);
        const std::filesystem::path target = c.place(t);
        // Writes the target unless the case made it itself, as the folder case does. It has to
        // exist, since a missing file takes another path.
        if (!std::filesystem::exists(target)) std::ofstream(target) << "[level]\nsize=1\n";
        t.global().customLevelToDelete = target.string();
        openDialog(t);
        t.pressOn(objBtnYes);
        t.runFrames(3);
        EXPECT_TRUE(std::filesystem::exists(target));
        EXPECT_EQ(t.game.fakes.messages.calls, std::vector<std::string>{"show the level could not be deleted"});
        EXPECT_EQ(t.global().customLevelToDelete, target.string());
        // A failed delete closes the dialog but keeps the pending path.
        EXPECT_FALSE(t.world().exists(objScreenWarningEraseData));
    }
}

TEST(MenuYesNo, DeleteOfAVanishedFileLeavesTheDialogOpen) {
    MenuRoom t;
    t.startIn(rooMenuLevelWorldCustom);
    // The file is never created. The path also lies outside the levels folder, yet no failure
    // closes the dialog here, so a missing file is told apart before its place matters.
    t.global().customLevelToDelete = (t.world().dataFolder / "tarnivocustomlevelgone.ini").string();
    openDialog(t);
    t.pressOn(objBtnYes);
    t.runFrames(10);
    EXPECT_TRUE(t.world().exists(objScreenWarningEraseData));
    EXPECT_NE(t.global().customLevelToDelete, "");
}

TEST(MenuYesNo, TheLevelNameLeavesOutPrefixAndExtension) {
    EXPECT_EQ(customLevelDisplayName("/x/tarnivocustomlevelhill.ini", "tarnivocustomlevel"), "hill");
    EXPECT_EQ(customLevelDisplayName("/x/abchill.ini", "abc"), "hill");
    // A name shorter than the prefix gives an empty text instead of an error.
    EXPECT_EQ(customLevelDisplayName("/x/a.ini", "tarnivocustomlevel"), "");
}

} // namespace
