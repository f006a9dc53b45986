// The bonus menu's speedrun corner: the speedrunner tile (its values, its click with and without the tip, the
// locked refusal) and the leaderboard panel (the download, the build 30 frames after an answer, the rows and
// their set-up, the selection, scrolling, closing, and the empty list when no answer comes).
#include <gtest/gtest.h>

#include "menus/world_tiles.hpp"
#include "platform/services/steam_service.hpp"
#include "results/leaderboard.hpp"
#include "state/save_file.hpp"
#include "state/save_keys.hpp"
#include "tests/results/result_fixture.hpp"

namespace {

using resulttest::ResultGame;

// Enters the bonus menu after the start-up, with the save file's values `prepare` writes (the menu reads the
// save file again as it starts).
template <class F> void enterBonusMenu(ResultGame& t, F prepare) {
    t.startIn(rooMenuMain);
    t.runTo(t.world().frame() + 1);
    // Has to come before roomGoto: the bonus menu reads the file as it starts, and values written
    // later would not reach the tile.
    prepare(t.world().dataFolder);
    t.world().roomGoto(rooMenuLevelWorldBonus);
    // The room change is carried out as frames run, so the new room can be checked only after this
    // one.
    t.runTo(t.world().frame() + 1);
    ASSERT_EQ(t.world().room(), rooMenuLevelWorldBonus);
}

// Looks the tile up afresh on each call and gives null in a room without one, as after a run has
// started.
ObjBtnChooseWorldSpeedrunner1* tile(ResultGame& t) { return t.world().first<ObjBtnChooseWorldSpeedrunner1>(); }

// Three games with different save files: nothing written (locked), W5 set with the tip turned off
// (the run starts), and W5 set alone (the tip opens first).
TEST(SpeedrunnerTile, TakesTheBestRunAndStartsARunOrRefuses) {
    {
        ResultGame t;
        enterBonusMenu(t, [](const std::filesystem::path&) {});
        ASSERT_NE(tile(t), nullptr);
        EXPECT_EQ(tile(t)->mins, "00");
        EXPECT_EQ(tile(t)->secs, "00");
        EXPECT_EQ(tile(t)->starsFrame, 0);
        // The handler is called directly, without mouse input, so its effect is checked before
        // another frame can change the wobble.
        tile(t)->leftPressed(); // locked: the refusal rocks the padlock, nothing starts
        EXPECT_EQ(tile(t)->wobble, tile(t)->wobbletime);
        EXPECT_EQ(t.global().speedRunnerMode, 0);
    }
    {
        ResultGame t;
        enterBonusMenu(t, [](const std::filesystem::path& data) {
            saveWriteReal(data, kSectionLevels, "W5", 1);
            saveWriteReal(data, kSectionScore, "WSpeedrunner_SCORE", 1);
            // 125 seconds are 2 * 60 + 5, shown as "02" and "05".
            saveWriteReal(data, kSectionScore, "WSpeedrunner_TIME", 125);
            // Without this key the same click opens the tip instead of the run, as the last block
            // shows.
            saveWriteReal(data, kSectionSettings, "SHOWTIPSPEEDRUNNER", 0);
        });
        EXPECT_EQ(tile(t)->starsFrame, 1) << "any medal of a run shows its stars";
        EXPECT_EQ(tile(t)->mins, "02");
        EXPECT_EQ(tile(t)->secs, "05");
        tile(t)->leftPressed();
        t.runTo(t.world().frame() + 1);
        EXPECT_EQ(t.world().room(), rooW1_Level8);
        EXPECT_EQ(t.global().inReverse, 0);
        EXPECT_EQ(t.global().speedRunnerMode, 1);
        EXPECT_EQ(t.global().currentWorld, 1);
    }
    {
        ResultGame t;
        enterBonusMenu(t, [](const std::filesystem::path& data) { saveWriteReal(data, kSectionLevels, "W5", 1); });
        tile(t)->leftPressed(); // the tip comes first; a second click while it is up does nothing
        EXPECT_TRUE(t.world().exists(objScreenTipSpeedrunner));
        tile(t)->leftPressed();
        EXPECT_EQ(t.world().count(objScreenTipSpeedrunner), 1);
        EXPECT_EQ(t.global().speedRunnerMode, 0);
    }
}

struct Leaderboard : ::testing::Test {
    ResultGame t;
    // The press sends the download request, so a test that needs a certain request id must set
    // nextRequestId before this call.
    void open() {
        enterBonusMenu(t, [](const std::filesystem::path&) {});
        t.world().first<ObjBtnLeaderboard1>()->leftPressed();
        ASSERT_NE(panel(), nullptr);
    }
    ObjLeaderboardSpeedrunner* panel() { return t.world().first<ObjLeaderboardSpeedrunner>(); }
    // Rows come in the order forEach visits them, and the tests take the first as the best run.
    // The pointers hold only until the panel is closed.
    std::vector<ObjLeaderboardSpeedrunnerLevelBtn*> rows() {
        std::vector<ObjLeaderboardSpeedrunnerLevelBtn*> out;
        t.world().forEach(objLeaderboardSpeedrunnerLevelBtn,
                          [&](eng::Instance& i) { out.push_back(static_cast<ObjLeaderboardSpeedrunnerLevelBtn*>(&i)); });
        return out;
    }
    // Run k takes 100 + 25 * k seconds: 125 for the first, 350 for the tenth, so the list is
    // already in order from best to worst.
    eng::AsyncEvent answerOfRuns(long id, int runs) {
        std::vector<eng::LeaderboardEntry> entries;
        for (int k = 1; k <= runs; ++k) entries.push_back({"RUNNER " + std::to_string(k), 100 + 25 * k, k});
        return eng::leaderboardAnswer(id, kSpeedrunBoard, entries);
    }
};

TEST_F(Leaderboard, BuildsThirtyFramesAfterItsAnswerAndListsTheRuns) {
    t.fakes.steam.nextRequestId = 7;
    open();
    EXPECT_EQ(panel()->requestId, 7);
    EXPECT_NE(std::find(t.fakes.steam.calls.begin(), t.fakes.steam.calls.end(),
                        "downloadLeaderboard Speedrunner Mode 1 10"),
              t.fakes.steam.calls.end());
    t.world().first<ObjBtnLeaderboard1>()->leftPressed(); // a second press while it is up makes no second panel
    EXPECT_EQ(t.world().count(objLeaderboardSpeedrunner), 1);

    const long answered = t.world().frame() + 3;
    t.fakes.steam.answerAt(answered, answerOfRuns(7, 10));
    // The entries are taken over when the answer comes, but the panel is not built yet: 29 is the
    // last frame before the build.
    t.runTo(answered + 29);
    EXPECT_EQ(panel()->entryNumbers, 10);
    EXPECT_EQ(panel()->amInit, 0);
    t.runTo(answered + 30);
    EXPECT_EQ(panel()->amInit, 1);
    EXPECT_TRUE(t.world().exists(objLeaderboardSpeedrunnerCloseBtn));
    t.runTo(answered + 35);
    // Must stop the test on a wrong count, since the lines below index the rows.
    ASSERT_EQ(rows().size(), 10u);
    EXPECT_EQ(rows()[0]->myTotalTime, "125") << "plain seconds until the row's set-up";
    t.runTo(answered + 40);
    // This copy stays in use up to the click on the fourth row, as the rows live until the close
    // button is pressed.
    const auto list = rows();
    EXPECT_EQ(list[0]->myTotalTime, "02:05");
    EXPECT_EQ(list[0]->myCol, t.global().selectedCol) << "the best run starts selected";
    EXPECT_EQ(list[1]->myCol, t.global().rowCol1);
    EXPECT_EQ(list[2]->myCol, t.global().rowCol2);
    EXPECT_GT(list[1]->y, list[0]->y);

    list[3]->leftPressed();
    t.runTo(t.world().frame() + 1);
    EXPECT_EQ(list[3]->myCol, t.global().selectedCol);
    // Rows that are not selected alternate by index: odd ones take rowCol1, even ones rowCol2. Row
    // 0 therefore falls back to rowCol2 when it loses the selection.
    EXPECT_EQ(list[0]->myCol, t.global().rowCol2);

    // The wheel moves the list by 25, never far past its ends.
    const double top = t.global().leaderboardSpeedrunnerScrollY;
    panel()->wheelUp();
    EXPECT_EQ(t.global().leaderboardSpeedrunnerScrollY, top) << "already at the top";
    panel()->wheelDown();
    EXPECT_EQ(t.global().leaderboardSpeedrunnerScrollY, top - 25);
    // A hundred steps would move the list by 2500. The margin of 30 in the check leaves room for
    // one step of 25 that starts just short of the end.
    for (int k = 0; k < 100; ++k) panel()->wheelDown();
    EXPECT_GT(t.global().leaderboardSpeedrunnerScrollY, top - t.global().leaderboardSpeedrunnerScrollMax - 30);

    // Closing takes effect within the call; no frame runs before the checks that the panel, its
    // rows and its buttons are gone.
    t.world().first<ObjLeaderboardSpeedrunnerCloseBtn>()->leftPressed();
    for (int object : {objLeaderboardSpeedrunner, objLeaderboardSpeedrunnerLevelBtn,
                       objLeaderboardSpeedrunnerCloseBtn, objLeaderboardSpeedrunnerScrollUpBtn,
                       objLeaderboardSpeedrunnerScrollDownBtn})
        EXPECT_FALSE(t.world().exists(object)) << object;
}

TEST_F(Leaderboard, WithNoAnswerTheEmptyListCanStillBeClosed) {
    open();
    // No answer is scheduled, so the panel has to build itself by waiting; the test only asks that
    // this is done within 200 frames.
    t.runTo(t.world().frame() + 200);
    EXPECT_EQ(panel()->amInit, 1);
    EXPECT_TRUE(t.world().exists(objLeaderboardSpeedrunnerLevelBtnNoLevels));
    ASSERT_TRUE(t.world().exists(objLeaderboardSpeedrunnerCloseBtn));
    t.world().first<ObjLeaderboardSpeedrunnerCloseBtn>()->leftPressed();
    EXPECT_FALSE(t.world().exists(objLeaderboardSpeedrunner));
    EXPECT_FALSE(t.world().exists(objLeaderboardSpeedrunnerLevelBtnNoLevels));
}

TEST_F(Leaderboard, AnAnswerToAnotherRequestBuildsTheEmptyFrameAndTheOwnAnswerFillsIt) {
    t.fakes.steam.nextRequestId = 4;
    open();
    const long other = t.world().frame() + 2;
    // The id 99 does not match the panel's 4: this answer starts the 30-frame wait, but its three
    // runs are dropped and entryNumbers stays 0.
    t.fakes.steam.answerAt(other, answerOfRuns(99, 3));
    t.fakes.steam.answerAt(other + 40, answerOfRuns(4, 2));
    t.runTo(other + 30);
    EXPECT_EQ(panel()->amInit, 1);
    EXPECT_EQ(panel()->entryNumbers, 0);
    // The own answer comes at other + 40, the build follows 30 frames later, and 5 more let the
    // rows appear.
    t.runTo(other + 40 + 30 + 5);
    // Two rows, not five: nothing of the other answer is left, and the line for an empty list has
    // gone as well.
    EXPECT_EQ(rows().size(), 2u);
    EXPECT_FALSE(t.world().exists(objLeaderboardSpeedrunnerLevelBtnNoLevels));
}

} // namespace
