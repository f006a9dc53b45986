/*
 * Registers the charm's entries through the store service and opens web pages through the browser
 * service. Either service may be null, and the call that needs it then does nothing.
 */
#include "state/win8_store.hpp"

#include <string>

#include "state/links.hpp"

namespace {

void openUrl(GameObject& self, std::string_view address) {
    if (eng::BrowserService* browser = self.game().services.browser) browser->openUrl(std::string(address));
}

} // namespace

void win8GameStart(GameObject& self) {
    // The system kind is tested before the service is even looked up, so a store service present
    // elsewhere stays unused.
    if (self.world().system.kind != eng::SystemKind::Windows8Store) return;
    eng::Win8StoreService* store = self.game().services.win8;
    if (!store) return;
    // The search needs a suggestion to be switched on; the first room's tile keeper switches it off again.
    store->enableSearch({"test"});
    store->addCharmEntry("Contact us", std::string(links::kContact));
    store->addCharmEntry("Privacy policy", std::string(links::kPrivacy));
    // Read from the global at this moment, so the rate link must be set before the call.
    store->addCharmEntry("Rate and review", self.global.rateLinkWindowsStore);
}

void scrWin8OpenUrlContact(GameObject& self) { openUrl(self, links::kContact); }
void scrWin8OpenUrlPrivacy(GameObject& self) { openUrl(self, links::kPrivacy); }
void scrWin8OpenUrlRate(GameObject& self) { openUrl(self, self.global.rateLinkWindowsStore); }
