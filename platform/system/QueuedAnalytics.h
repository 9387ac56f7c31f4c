#pragma once
#include <memory>

#include "platform/AnalyticsService.h"

namespace hueleaf {

class EventRecorder;

// The desktop analytics service: each event goes into the queue on disk, parameters in order.
class QueuedAnalytics final : public AnalyticsService {
public:
    explicit QueuedAnalytics(std::shared_ptr<EventRecorder> recorder);
    void LogEvent(const std::string& name, const EventParameters& parameters) override;
    void SetCollectionEnabled(bool enabled) override;
    void SetUsageConsent(UsageConsent consent) override;

private:
    std::shared_ptr<EventRecorder> _recorder;
};

}  // namespace hueleaf
