#pragma once
// Recording fakes of every platform service, for tests. Each one logs every outgoing call (everything but the
// plain queries such as loggedOn or getStat) as one line of text in `calls`, in call order, e.g.
// "setAchievement steamAch_BSoD" or "postAchievement 4 100"; numbers are written as the save file writes them.
// The answers a test wants are plain fields, and later answers are queued with answerAt(frame, answer).
// The fakes keep their interface's promises (no user: a stat reads 0 and a download returns 0) but log every
// call all the same, so that a test sees a call the game should not have made.
#include "platform/services/analytics_service.hpp"
#include "platform/services/browser_service.hpp"
#include "platform/services/message_box_service.hpp"
#include "platform/services/screenshot_service.hpp"
#include "platform/services/steam_service.hpp"
#include "platform/services/store_service.hpp"
#include "platform/services/win8_store_service.hpp"

#include <map>
#include <set>
#include <string>
#include <utility>
#include <vector>

namespace eng {

class FakeSteam : public SteamService {
  public:
    bool loggedOnAnswer = true;
    std::string persona = "tester";
    std::set<std::string> achievements; // unlocked; setAchievement adds
    std::map<std::string, int> stats;   // setStat writes
    bool screenshotRequest = false;     // what screenshotRequested() says; clearScreenshotRequest() resets it
    long nextRequestId = 1;             // the id that the next download or publish returns
    bool cloudResult = true;            // what cloudWrite and cloudCopy return
    std::map<std::string, std::string> cloudFiles; // written by cloudWrite: name -> content

    std::vector<std::string> calls;
    void answerAt(long frame, AsyncEvent answer) { answers_.answerAt(frame, std::move(answer)); }

    bool loggedOn() const override { return loggedOnAnswer; }
    std::string personaName() const override { return loggedOnAnswer ? persona : std::string(); }
    void setAchievement(const std::string& name) override;
    bool achievement(const std::string& name) const override;
    int getStat(const std::string& name) const override;
    void setStat(const std::string& name, int value) override;
    void storeStats() override;
    bool screenshotRequested() const override { return screenshotRequest; }
    void clearScreenshotRequest() override;
    void addScreenshot(const std::filesystem::path& picture, int width, int height) override;
    void uploadLeaderboardScore(const std::string& board, int score) override;
    long downloadLeaderboard(const std::string& board, int firstRank, int lastRank) override;
    long publishWorkshopItem(const std::filesystem::path& file, const std::filesystem::path& preview,
                             const std::string& title, const std::string& description) override;
    bool cloudWrite(const std::string& name, std::string_view content) override;
    bool cloudCopy(const std::string& name, const std::filesystem::path& localFile) override;
    std::vector<AsyncEvent> takeAnswers(long frame) override { return answers_.takeDue(frame); }

  private:
    AnswerQueue answers_;
};

class FakeStore : public StoreService {
  public:
    bool availableAnswer = true;
    bool loggedInAnswer = false;

    std::vector<std::string> calls;
    void answerAt(long frame, AsyncEvent answer) { answers_.answerAt(frame, std::move(answer)); }

    bool available() const override { return availableAnswer; }
    bool loggedIn() const override { return loggedInAnswer; }
    void login() override { calls.push_back("login"); }
    void postAchievement(const std::string& id, double percent) override;
    void postScore(const std::string& boardId, double score) override;
    std::vector<AsyncEvent> takeAnswers(long frame) override { return answers_.takeDue(frame); }

  private:
    AnswerQueue answers_;
};

class FakeAnalytics : public AnalyticsService {
  public:
    std::vector<std::string> calls;
    void sendEvent(const std::string& name) override { calls.push_back("sendEvent " + name); }
};

class FakeWin8Store : public Win8StoreService {
  public:
    // The system's state as the calls left it.
    std::map<int, AppBarElement> appBar; // by handle
    std::string badge;                   // empty when cleared
    bool searchOn = false;
    int nextHandle = 1;

    std::vector<std::string> calls;
    void answerAt(long frame, AsyncEvent answer) { answers_.answerAt(frame, std::move(answer)); }

    void addCharmEntry(const std::string& label, const std::string& link) override;
    void enableSearch(const std::vector<std::string>& suggestions) override;
    void disableSearch() override;
    void enableAppBar() override { calls.push_back("enableAppBar"); }
    int appBarAdd(const AppBarElement& element) override;
    void appBarRemove(int handle) override;
    void liveTileUpdate(const LiveTile& tile) override;
    void setBadge(const std::string& text) override;
    void clearBadge() override;
    std::vector<AsyncEvent> takeAnswers(long frame) override { return answers_.takeDue(frame); }

  private:
    AnswerQueue answers_;
};

class FakeBrowser : public BrowserService {
  public:
    bool openResult = true;
    std::vector<std::string> calls;
    bool openUrl(const std::string& url) override {
        calls.push_back("openUrl " + url);
        return openResult;
    }
};

class FakeMessageBox : public MessageBoxService {
  public:
    bool questionAnswer = false;
    std::vector<std::string> calls;
    void show(const std::string& text) override { calls.push_back("show " + text); }
    bool question(const std::string& text) override {
        calls.push_back("question " + text);
        return questionAnswer;
    }
};

// Saves succeed by default and leave a small placeholder file at the path (not a decodable picture), so that
// code which looks for the file after a save finds it. With saveResult false nothing is written.
class FakeScreenshot : public ScreenshotService {
  public:
    bool saveResult = true;
    std::vector<std::string> calls;
    bool save(const std::filesystem::path& path) override;
};

} // namespace eng
