#pragma once
#include <memory>

#include "platform/AttributionService.h"

namespace hueleaf {

class EventRecorder;

// The desktop attribution service: its events and revenue records share the analytics queue,
// marked "channel": "attribution" so the reports can tell them apart. It follows the analytics
// switch, since both go to the same collector.
class QueuedAttribution final : public AttributionService {
public:
    static constexpr const char* kRevenueEvent = "ad_revenue";

    explicit QueuedAttribution(std::shared_ptr<EventRecorder> recorder);
    void SendEvent(const std::string& eventName) override;
    void LogAdRevenue(const AdRevenueRecord& record) override;

private:
    std::shared_ptr<EventRecorder> _recorder;
};

}  // namespace hueleaf
