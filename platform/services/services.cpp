/*
 * Collects the delayed answers of the services and hands out bundles of pointers to the ones a set
 * owns. Each call to services() picks, for browser, message box and screenshots, the one put in or
 * else the built-in fallback.
 */
#include "platform/services/services.hpp"

#include <array>
#include <utility>

namespace eng {

std::vector<AsyncEvent> takeAllAnswers(Services& services, long frame) {
    const std::array<AnswerSource*, 4> sources{services.steam, services.apple, services.google, services.win8};
    std::vector<AsyncEvent> all;
    for (AnswerSource* source : sources) {
        if (!source) continue;
        // The returned vector lives until this loop ends, so its answers can be moved out instead
        // of copied.
        for (auto& answer : source->takeAnswers(frame))
            all.push_back(std::move(answer));
    }
    return all;
}

ServiceSet::ServiceSet(const std::filesystem::path& dataFolder) : steam_(dataFolder) {}

Services ServiceSet::services() {
    // Filled by position, so the order must match the fields of Services; apple and google share a
    // type, and swapping them would still compile.
    return {&steam_,
            &apple_,
            &google_,
            &analytics_,
            &win8_,
            browser_ ? browser_.get() : static_cast<BrowserService*>(&nullBrowser_),
            messages_ ? messages_.get() : static_cast<MessageBoxService*>(&headlessMessages_),
            screenshots_ ? screenshots_.get() : static_cast<ScreenshotService*>(&nullScreenshots_)};
}

void ServiceSet::useBrowser(std::unique_ptr<BrowserService> browser) {
    browser_ = std::move(browser);
}
void ServiceSet::useMessageBox(std::unique_ptr<MessageBoxService> messages) {
    messages_ = std::move(messages);
}
void ServiceSet::useScreenshots(std::unique_ptr<ScreenshotService> screenshots) {
    screenshots_ = std::move(screenshots);
}

} // namespace eng
