/*
 * Checks the answer queue, the recording fakes and the two service sets without any real outside
 * service. An answer is queued for a frame, and the first take at or after that frame hands it
 * over once; takeAllAnswers does the same across every service a set points to. The fakes turn
 * outgoing calls into text lines in their calls vector, which the tests compare whole, so wording
 * and order are both pinned. Switches such as loggedOnAnswer, openResult and saveResult choose how
 * a fake replies.
 */
#include "platform/services/services.hpp"
#include "tests/services/temp_folder.hpp"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

using eng::AsyncEvent;
using Lines = std::vector<std::string>;

// The id is stored as a real, and no tag is set, so this suits tests that look at the number of
// answers and not at their order.
AsyncEvent named(const std::string& type, double id = 0) {
    AsyncEvent event;
    event.type = type;
    event.reals["id"] = id;
    return event;
}

// Flattens a batch so that one comparison covers types, tags and order: an answer of type "late"
// with tag "a" becomes "late a".
Lines types(const std::vector<AsyncEvent>& events) {
    Lines out;
    for (const auto& event : events)
        out.push_back(event.type + " " + event.str("tag"));
    return out;
}

// The tag tells apart answers of the same type, which is how the order within one frame becomes
// visible.
AsyncEvent tagged(const std::string& type, const std::string& tag) {
    AsyncEvent event;
    event.type = type;
    event.strings["tag"] = tag;
    return event;
}

// Answers are ordered by frame first and, within a frame, by the order they were queued: "early b"
// was queued second yet comes out at frame 3, before both answers of frame 5.
TEST(ServicesAnswerQueue, AnswersComeOnceAtTheirFrameEarliestFirst) {
    eng::AnswerQueue queue;
    queue.answerAt(5, tagged("late", "a"));
    queue.answerAt(3, tagged("early", "b"));
    queue.answerAt(5, tagged("late", "c"));
    EXPECT_TRUE(queue.takeDue(2).empty());
    EXPECT_EQ(types(queue.takeDue(3)), (Lines{"early b"}));
    EXPECT_TRUE(queue.takeDue(4).empty());
    // The last take was for frame 4, so "next" means frame 5. It was queued after "late c" and
    // therefore closes that batch.
    queue.answerNextFrame(tagged("next", "d")); // asked during frame 4
    EXPECT_EQ(types(queue.takeDue(5)), (Lines{"late a", "late c", "next d"}));
    EXPECT_TRUE(queue.takeDue(6).empty());
    // Frame 1 has already gone by. The answer is kept and comes with the next take, whatever its
    // frame, and is not dropped.
    queue.answerAt(1, tagged("overdue", "e"));
    EXPECT_EQ(types(queue.takeDue(7)), (Lines{"overdue e"}));
}

TEST(ServicesFakes, SteamLogsEveryOutgoingCallAndKeepsItsPromises) {
    eng::FakeSteam steam;
    // Writing the map directly leaves no line in the log, so the first expected line is the
    // setStat with 9 + 1 = 10.
    steam.stats["steamAch_BSoDReq"] = 9;
    steam.setStat("steamAch_BSoDReq", steam.getStat("steamAch_BSoDReq") + 1);
    EXPECT_EQ(steam.getStat("steamAch_BSoDReq"), 10);
    EXPECT_EQ(steam.getStat("never"), 0);
    steam.setAchievement("steamAch_BSoD");
    EXPECT_TRUE(steam.achievement("steamAch_BSoD"));
    steam.uploadLeaderboardScore("Speedrunner Mode", 754);
    // Request ids come from one counter shared by all kinds of request: the download gets 1 and
    // the publish below gets 2.
    EXPECT_EQ(steam.downloadLeaderboard("Speedrunner Mode", 1, 10), 1);
    EXPECT_EQ(steam.publishWorkshopItem("lvl.ini", "lvl.png", "bridge", "bridge by tester"), 2);
    EXPECT_TRUE(steam.cloudWrite("lvl.ini", "text"));
    steam.addScreenshot("shot.png", 1024, 768);
    // Setting the field plays the part of the player's request and is not logged; clearing it is
    // an outgoing call and is.
    steam.screenshotRequest = true;
    steam.clearScreenshotRequest();
    EXPECT_FALSE(steam.screenshotRequested());
    steam.storeStats();
    // Reads such as getStat, achievement and screenshotRequested add no line. The cloudWrite line
    // names the file but not its text, which is why the content is looked up separately below.
    EXPECT_EQ(steam.calls,
              (Lines{"setStat steamAch_BSoDReq 10", "setAchievement steamAch_BSoD",
                     "uploadLeaderboardScore Speedrunner Mode 754", "downloadLeaderboard Speedrunner Mode 1 10",
                     "publishWorkshopItem lvl.ini lvl.png bridge bridge by tester", "cloudWrite lvl.ini",
                     "addScreenshot shot.png 1024 768", "clearScreenshotRequest", "storeStats"}));
    EXPECT_EQ(steam.cloudFiles.at("lvl.ini"), "text");

    // Logged off: reads give nothing and requests are refused, but every call is still seen.
    steam.loggedOnAnswer = false;
    // Starts the log afresh, so the next comparison covers just the calls made while logged off.
    steam.calls.clear();
    EXPECT_EQ(steam.personaName(), "");
    // The fake still holds 10 for this stat; the 0 comes from being logged off.
    EXPECT_EQ(steam.getStat("steamAch_BSoDReq"), 0);
    EXPECT_FALSE(steam.achievement("steamAch_BSoD"));
    // An id of 0 means the request was refused, so no answer can be matched to it.
    EXPECT_EQ(steam.downloadLeaderboard("Speedrunner Mode", 1, 10), 0);
    steam.setAchievement("steamAch_Tortilla");
    EXPECT_EQ(steam.calls, (Lines{"downloadLeaderboard Speedrunner Mode 1 10", "setAchievement steamAch_Tortilla"}));
    steam.loggedOnAnswer = true;
    // The call made while logged off was logged but not recorded, so logging on again does not
    // bring the achievement to light.
    EXPECT_FALSE(steam.achievement("steamAch_Tortilla"));
}

TEST(ServicesFakes, TimedAnswersArriveAtTheChosenFrameOnly) {
    eng::FakeSteam steam;
    const long id = steam.downloadLeaderboard("Speedrunner Mode", 1, 10);
    // The test supplies the answer itself and gives it the id returned by the request, as a caller
    // uses that id to match the two.
    steam.answerAt(40, eng::leaderboardAnswer(id, "Speedrunner Mode", {{"lena", 125, 1}}));
    // Taking frame by frame from 0 to 39 shows that polling neither releases the answer early nor
    // uses it up.
    for (long frame = 0; frame < 40; ++frame)
        ASSERT_TRUE(steam.takeAnswers(frame).empty()) << frame;
    auto answers = steam.takeAnswers(40);
    ASSERT_EQ(answers.size(), 1u);
    EXPECT_EQ(answers[0].real("id"), id);
    EXPECT_EQ(answers[0].str("name1"), "lena");
    EXPECT_TRUE(steam.takeAnswers(41).empty());
}

TEST(ServicesFakes, StoreAnalyticsBrowserAndMessageBoxLogTheirCalls) {
    eng::FakeStore store;
    store.login();
    store.postAchievement("4", 100);
    // Numbers are logged in their short form: 100 has no decimals, while 33.5 keeps its fraction.
    store.postAchievement("tn_mac2", 33.5);
    store.postScore("WorldSpeedrunner1", 754);
    EXPECT_EQ(store.calls, (Lines{"login", "postAchievement 4 100", "postAchievement tn_mac2 33.5",
                                  "postScore WorldSpeedrunner1 754"}));
    store.answerAt(90, eng::storeLoginAnswer(true, "lena", "G:1"));
    EXPECT_TRUE(store.takeAnswers(89).empty());
    auto login = store.takeAnswers(90);
    ASSERT_EQ(login.size(), 1u);
    EXPECT_EQ(login[0].type, "store_login");
    EXPECT_EQ(login[0].real("ok"), 1);

    eng::FakeAnalytics analytics;
    analytics.sendEvent("ACHIVEMENTS: Vuzud Azuvizov");
    EXPECT_EQ(analytics.calls, (Lines{"sendEvent ACHIVEMENTS: Vuzud Azuvizov"}));

    eng::FakeBrowser browser;
    // The failure is set before the call, and the call is logged all the same.
    browser.openResult = false;
    EXPECT_FALSE(browser.openUrl("https://example.org/contact"));
    EXPECT_EQ(browser.calls, (Lines{"openUrl https://example.org/contact"}));

    eng::FakeMessageBox messages;
    messages.show("You must be logged into Steam in order to use this functionality.");
    messages.questionAnswer = true;
    EXPECT_TRUE(messages.question("Erase?"));
    EXPECT_EQ(messages.calls,
              (Lines{"show You must be logged into Steam in order to use this functionality.", "question Erase?"}));
}

TEST(ServicesFakes, Win8StoreKeepsTheAppBarBadgeAndSearch) {
    eng::FakeWin8Store win8;
    win8.enableSearch({"test"});
    win8.addCharmEntry("Contact us", "https://example.org/contact");
    win8.enableAppBar();
    // Button ids count up from 1, so mute is 1 and play is 2, as the appBarAdd lines in the log
    // below show.
    const int mute = win8.appBarAdd(
        {"button", "mute", "Mute/Unmute Music", "global", "Toggle the music on or off", "scrMuteUnmute"});
    const int play =
        win8.appBarAdd({"button", "play", "Play", "selection", "Unpause and continue game", "scrPauseWin8"});
    EXPECT_NE(mute, play);
    win8.appBarRemove(play);
    win8.appBarRemove(play); // already gone: changes nothing
    win8.setBadge("paused");
    win8.liveTileUpdate({"tileWideImageAndText01", "wide1", "resting", "ms-appx:///TestApp_DovuVaza_Show.png", 10});
    win8.clearBadge();
    win8.disableSearch();
    // Both removals of play are in the log, but the second found nothing to remove, so mute is
    // what remains.
    ASSERT_EQ(win8.appBar.size(), 1u);
    EXPECT_EQ(win8.appBar.at(mute).label, "Mute/Unmute Music");
    EXPECT_EQ(win8.badge, "");
    EXPECT_FALSE(win8.searchOn);
    EXPECT_EQ(win8.calls,
              (Lines{"enableSearch test", "addCharmEntry Contact us https://example.org/contact", "enableAppBar",
                     "appBarAdd mute 1", "appBarAdd play 2", "appBarRemove 2", "appBarRemove 2", "setBadge paused",
                     "liveTileUpdate tileWideImageAndText01 wide1 resting "
                     "ms-appx:///TestApp_DovuVaza_Show.png 10",
                     "clearBadge", "disableSearch"}));
}

// A successful fake save makes a real file, hence the temporary folder; a failed one leaves just
// its log line.
TEST(ServicesFakes, ScreenshotLeavesAFileOnlyWhenItSucceeds) {
    services_test::TempFolder temp;
    eng::FakeScreenshot screenshots;
    EXPECT_TRUE(screenshots.save(temp.path() / "a.png"));
    EXPECT_TRUE(std::filesystem::exists(temp.path() / "a.png"));
    screenshots.saveResult = false;
    EXPECT_FALSE(screenshots.save(temp.path() / "b.png"));
    EXPECT_FALSE(std::filesystem::exists(temp.path() / "b.png"));
    EXPECT_EQ(screenshots.calls,
              (Lines{"save " + (temp.path() / "a.png").string(), "save " + (temp.path() / "b.png").string()}));
}

// The answers are queued in a different order from the one expected: within a frame,
// takeAllAnswers goes through Steam, Apple, Google and then Win8.
TEST(ServicesSets, AllAnswersComeInServiceOrder) {
    eng::FakeServiceSet fakes;
    fakes.win8.answerAt(2, tagged("win8_appbar", "w"));
    fakes.google.answerAt(2, tagged("store_login", "g"));
    fakes.steam.answerAt(2, tagged("leaderboard_download", "s"));
    fakes.apple.answerAt(2, tagged("store_login", "a"));
    fakes.steam.answerAt(3, tagged("workshop_publish", "later"));
    eng::Services services = fakes.services();
    EXPECT_TRUE(eng::takeAllAnswers(services, 1).empty());
    EXPECT_EQ(types(eng::takeAllAnswers(services, 2)),
              (Lines{"leaderboard_download s", "store_login a", "store_login g", "win8_appbar w"}));
    EXPECT_EQ(types(eng::takeAllAnswers(services, 3)), (Lines{"workshop_publish later"}));

    // The empty braces leave the other service pointers null, so taking answers has to check each
    // one before using it.
    eng::Services partial{};
    partial.steam = &fakes.steam;
    fakes.steam.answerAt(4, named("leaderboard_download"));
    EXPECT_EQ(eng::takeAllAnswers(partial, 4).size(), 1u) << "missing services are skipped";
}

TEST(ServicesSets, DefaultSetIsLocalSteamWithEverythingElseUnavailable) {
    services_test::TempFolder temp;
    eng::ServiceSet set(temp.path());
    eng::Services services = set.services();
    EXPECT_EQ(services.steam, &set.steam());
    EXPECT_TRUE(services.steam->loggedOn());
    // Requests to an unavailable store must be harmless, since game code may make them without
    // asking first.
    for (eng::StoreService* store : {services.apple, services.google}) {
        EXPECT_FALSE(store->available());
        EXPECT_FALSE(store->loggedIn());
        store->login();
        store->postAchievement("4", 100);
    }
    services.analytics->sendEvent("ACHIEVEMENT: BSoD");
    // 0 stands for no button here; the ids given by the fake above start at 1.
    EXPECT_EQ(services.win8->appBarAdd({"button", "mute", "", "", "", ""}), 0);
    EXPECT_FALSE(services.browser->openUrl("https://example.org"));
    EXPECT_FALSE(services.screenshots->save(temp.path() / "shot.png"));
    EXPECT_FALSE(std::filesystem::exists(temp.path() / "shot.png"));

    services.messages->show("There was an error obtaining your Steam name.");
    // With nobody to ask, the reply is no. The question's text joins the same list as the shown
    // messages, in call order.
    EXPECT_FALSE(services.messages->question("Really?"));
    EXPECT_EQ(set.headlessMessageTexts(), (Lines{"There was an error obtaining your Steam name.", "Really?"}));

    // No frame has been taken yet, so the answer to this request is already due at frame 0.
    services.steam->downloadLeaderboard("Speedrunner Mode", 1, 10);
    auto answers = eng::takeAllAnswers(services, 0);
    ASSERT_EQ(answers.size(), 1u) << "only Steam answers; the unavailable services never do";
    EXPECT_EQ(answers[0].type, "leaderboard_download");

    auto browser = std::make_unique<eng::FakeBrowser>();
    // The raw pointer is fetched before the move, because the set owns the fake afterwards. It
    // stays usable while the set keeps that browser.
    eng::FakeBrowser* desktopBrowser = browser.get();
    set.useBrowser(std::move(browser));
    // services() is called again because the earlier copy was made before the browser was
    // replaced.
    EXPECT_TRUE(set.services().browser->openUrl("https://example.org"));
    EXPECT_EQ(desktopBrowser->calls.size(), 1u);
}

} // namespace
