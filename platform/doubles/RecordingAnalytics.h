/*
 * Stores logged events in call order behind an on/off switch, and keeps the last consent value
 * beside them.
 */
#pragma once
#include <string>
#include <utility>
#include <vector>

#include "platform/AnalyticsService.h"

namespace hueleaf {

// Keeps the events it was given while collection is on, in memory, for tests to read.
class RecordingAnalytics final : public AnalyticsService {
public:
    void LogEvent(const std::string& name, const EventParameters& parameters) override {
        // Events logged while collection is off are dropped, not queued: log A, disable, log B,
        // enable, log C leaves A and C.
        if (_enabled) _events.emplace_back(name, parameters);
    }
    void SetCollectionEnabled(bool enabled) override { _enabled = enabled; }
    // Consent is remembered but filters nothing; LogEvent looks at _enabled alone.
    void SetUsageConsent(UsageConsent consent) override { _consent = consent; }
    [[nodiscard]] UsageConsent Consent() const { return _consent; }

    [[nodiscard]] const std::vector<std::pair<std::string, EventParameters>>& Events() const { return _events; }
    [[nodiscard]] bool IsCollectionEnabled() const { return _enabled; }

private:
    std::vector<std::pair<std::string, EventParameters>> _events;
    bool _enabled = true;
    UsageConsent _consent = UsageConsent::Pending;
};

}  // namespace hueleaf
