#pragma once
// The system's modal message box ("You must be logged into Steam in order to use this functionality.").
#include <string>

namespace eng {

class MessageBoxService {
  public:
    virtual ~MessageBoxService() = default;
    // Shows a text with an OK button. Blocks until it is closed on the desktop; headless and fakes return at once.
    virtual void show(const std::string& text) = 0;
    // Asks a yes/no question; true for yes. Blocks on the desktop; headless and fakes answer at once.
    virtual bool question(const std::string& text) = 0;
};

} // namespace eng
