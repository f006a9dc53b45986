#pragma once
// The system's web browser: the maker's pages, the privacy policy, store rating pages, social pages.
#include <string>

namespace eng {

class BrowserService {
  public:
    virtual ~BrowserService() = default;
    // Opens an address in the system's browser without waiting for it. Returns whether the system took it.
    virtual bool openUrl(const std::string& url) = 0;
};

} // namespace eng
