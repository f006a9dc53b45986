#pragma once
// The analytics service: named events ("ACHIEVEMENT: BSoD" ...), sent and forgotten.
#include <string>

namespace eng {

class AnalyticsService {
  public:
    virtual ~AnalyticsService() = default;
    // Sends one event by its name text, exactly as given. No result; does nothing where there is no service.
    virtual void sendEvent(const std::string& name) = 0;
};

} // namespace eng
