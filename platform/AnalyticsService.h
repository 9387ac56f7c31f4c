#pragma once
#include <string>

#include "platform/EventParameters.h"

namespace hueleaf {

// What the player said about usage statistics: not asked yet (or the answer is still being looked
// up), allowed (or not needed where they live), refused.
enum class UsageConsent { Pending, Allowed, Refused };
[[nodiscard]] const char* UsageConsentName(UsageConsent consent);

// Named events with text or number parameters. Recording must be cheap: the game calls it on the
// main thread between frames. While collection is off nothing is recorded or uploaded. The
// service starts with consent pending: events are kept on this device and nothing leaves it
// until consent is allowed; once refused, what was kept is thrown away and nothing more is kept.
class AnalyticsService {
public:
    virtual ~AnalyticsService() = default;
    virtual void LogEvent(const std::string& name, const EventParameters& parameters) = 0;
    virtual void SetCollectionEnabled(bool enabled) = 0;
    virtual void SetUsageConsent(UsageConsent consent) = 0;
};

}  // namespace hueleaf
