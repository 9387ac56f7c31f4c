#pragma once
#include <memory>

#include "platform/AttributionService.h"
#include "platform/Journal.h"

namespace hueleaf {

// Journals each attribution event and revenue record with its values.
class JournaledAttribution final : public AttributionService {
public:
    JournaledAttribution(std::unique_ptr<AttributionService> inner, Journal& journal);
    void SendEvent(const std::string& eventName) override;
    void LogAdRevenue(const AdRevenueRecord& record) override;

private:
    std::unique_ptr<AttributionService> _inner;
    Journal& _journal;
};

}  // namespace hueleaf
