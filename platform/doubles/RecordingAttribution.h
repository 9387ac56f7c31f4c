#pragma once
#include "platform/AttributionService.h"

namespace hueleaf {

// Sends nothing: the journal is the whole record of what was sent.
class RecordingAttribution final : public AttributionService {
public:
    void SendEvent(const std::string&) override {}
    void LogAdRevenue(const AdRevenueRecord&) override {}
};

}  // namespace hueleaf
