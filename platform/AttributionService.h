#pragma once
#include <string>

#include "platform/AdRevenueRecord.h"

namespace hueleaf {

// The attribution service: named events without values, and ad-revenue records.
class AttributionService {
public:
    virtual ~AttributionService() = default;
    virtual void SendEvent(const std::string& eventName) = 0;
    virtual void LogAdRevenue(const AdRevenueRecord& record) = 0;
};

}  // namespace hueleaf
