#pragma once
#include <memory>

#include "platform/AnalyticsService.h"
#include "platform/Journal.h"

namespace hueleaf {

// Journals each event with its parameters, the collection switch and consent.
class JournaledAnalytics final : public AnalyticsService {
public:
    JournaledAnalytics(std::unique_ptr<AnalyticsService> inner, Journal& journal);
    void LogEvent(const std::string& name, const EventParameters& parameters) override;
    void SetCollectionEnabled(bool enabled) override;
    void SetUsageConsent(UsageConsent consent) override;

private:
    std::unique_ptr<AnalyticsService> _inner;
    Journal& _journal;
};

}  // namespace hueleaf
