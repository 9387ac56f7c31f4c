#pragma once
#include <string>

#include "platform/EventParameters.h"

namespace hueleaf {

// Named events with text or number parameters. Recording must be cheap: the game calls it on the
// main thread between frames. While collection is off nothing is recorded or uploaded.
class AnalyticsService {
public:
    virtual ~AnalyticsService() = default;
    virtual void LogEvent(const std::string& name, const EventParameters& parameters) = 0;
    virtual void SetCollectionEnabled(bool enabled) = 0;
};

}  // namespace hueleaf
