#pragma once
// The platform services the game calls, as one bundle of interfaces, and the two sets that own them: the
// default set of a Linux run (Steam's local stand-in, the rest unavailable) and the set of recording fakes.
#include "platform/services/fake_services.hpp"
#include "platform/services/local_steam.hpp"
#include "platform/services/null_services.hpp"

#include <filesystem>
#include <memory>
#include <vector>

namespace eng {

// Borrowed pointers, never null in a bundle made by a set; the set outlives every bundle it hands out.
struct Services {
    SteamService* steam = nullptr;
    StoreService* apple = nullptr;  // Apple's store achievements (iOS, macOS)
    StoreService* google = nullptr; // Google's store achievements (Android)
    AnalyticsService* analytics = nullptr;
    Win8StoreService* win8 = nullptr;
    BrowserService* browser = nullptr;
    MessageBoxService* messages = nullptr;
    ScreenshotService* screenshots = nullptr;
};

// Every answer due by `frame`, from Steam, Apple's store, Google's store and the Windows 8 store, in that
// order (each service's answers in its own order). Missing services are skipped. The world calls it once per
// frame before the step.
std::vector<AsyncEvent> takeAllAnswers(Services& services, long frame);

// The services of a run on this system: LocalSteam on the data folder, the store, analytics and Windows 8
// services unavailable, and until the desktop backend puts in its own, a browser that opens nothing, the
// headless message box and no screenshots.
class ServiceSet {
  public:
    explicit ServiceSet(const std::filesystem::path& dataFolder);
    ServiceSet(const ServiceSet&) = delete;
    ServiceSet& operator=(const ServiceSet&) = delete;

    Services services();

    LocalSteam& steam() { return steam_; }
    // The texts shown by the headless message box, for the headless runner to print.
    const std::vector<std::string>& headlessMessageTexts() const { return headlessMessages_.texts; }

    // The desktop backend's own browser, message box and screenshots, put in at start-up. A service put in
    // replaces (and destroys) the one before it, so a bundle taken before the swap must not be used after it.
    void useBrowser(std::unique_ptr<BrowserService> browser);
    void useMessageBox(std::unique_ptr<MessageBoxService> messages);
    void useScreenshots(std::unique_ptr<ScreenshotService> screenshots);

  private:
    LocalSteam steam_;
    NullStore apple_;
    NullStore google_;
    NullAnalytics analytics_;
    NullWin8Store win8_;
    NullBrowser nullBrowser_;
    HeadlessMessageBox headlessMessages_;
    NullScreenshot nullScreenshots_;
    std::unique_ptr<BrowserService> browser_;
    std::unique_ptr<MessageBoxService> messages_;
    std::unique_ptr<ScreenshotService> screenshots_;
};

// One recording fake of each service, for tests; the fields are the fakes themselves.
struct FakeServiceSet {
    FakeSteam steam;
    FakeStore apple;
    FakeStore google;
    FakeAnalytics analytics;
    FakeWin8Store win8;
    FakeBrowser browser;
    FakeMessageBox messages;
    FakeScreenshot screenshots;

    Services services() { return {&steam, &apple, &google, &analytics, &win8, &browser, &messages, &screenshots}; }
};

} // namespace eng
