#pragma once
// Services that do not exist on this system: the store achievement services, analytics and the Windows 8 store
// services are unavailable on Linux, so their calls do nothing. The headless runs also get a browser that opens
// nothing, a message box that only notes its texts, and no screenshots.
#include "platform/services/analytics_service.hpp"
#include "platform/services/browser_service.hpp"
#include "platform/services/message_box_service.hpp"
#include "platform/services/screenshot_service.hpp"
#include "platform/services/store_service.hpp"
#include "platform/services/win8_store_service.hpp"

#include <string>
#include <vector>

namespace eng {

class NullStore : public StoreService {
  public:
    bool available() const override { return false; }
    bool loggedIn() const override { return false; }
    void login() override {}
    void postAchievement(const std::string&, double) override {}
    void postScore(const std::string&, double) override {}
    std::vector<AsyncEvent> takeAnswers(long) override { return {}; }
};

class NullAnalytics : public AnalyticsService {
  public:
    void sendEvent(const std::string&) override {}
};

class NullWin8Store : public Win8StoreService {
  public:
    void addCharmEntry(const std::string&, const std::string&) override {}
    void enableSearch(const std::vector<std::string>&) override {}
    void disableSearch() override {}
    void enableAppBar() override {}
    int appBarAdd(const AppBarElement&) override { return 0; }
    void appBarRemove(int) override {}
    void liveTileUpdate(const LiveTile&) override {}
    void setBadge(const std::string&) override {}
    void clearBadge() override {}
    std::vector<AsyncEvent> takeAnswers(long) override { return {}; }
};

// A browser for runs without a desktop: opens nothing and says so.
class NullBrowser : public BrowserService {
  public:
    bool openUrl(const std::string&) override { return false; }
};

// The message box of headless runs: returns at once and keeps every text, in order, so that the headless runner
// can print them. A question is answered "no", which never starts anything that cannot be undone.
class HeadlessMessageBox : public MessageBoxService {
  public:
    void show(const std::string& text) override { texts.push_back(text); }
    bool question(const std::string& text) override {
        texts.push_back(text);
        return false;
    }

    std::vector<std::string> texts;
};

// No frame to take a picture of: every save fails and writes nothing.
class NullScreenshot : public ScreenshotService {
  public:
    bool save(const std::filesystem::path&) override { return false; }
};

} // namespace eng
