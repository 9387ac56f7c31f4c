/*
 * Writes each analytics call to the journal and then passes it on unchanged, so the entry already
 * stands when the wrapped service starts to act.
 */
#include "platform/journaled/JournaledAnalytics.h"

namespace hueleaf {

JournaledAnalytics::JournaledAnalytics(std::unique_ptr<AnalyticsService> inner, Journal& journal)
    : _inner(std::move(inner)), _journal(journal) {}

void JournaledAnalytics::LogEvent(const std::string& name, const EventParameters& parameters) {
    _journal.Record("analytics", "LogEvent", nlohmann::ordered_json::array({name, ParametersJson(parameters)}));
    _inner->LogEvent(name, parameters);
}

void JournaledAnalytics::SetCollectionEnabled(bool enabled) {
    _journal.Record("analytics", "SetCollectionEnabled", {enabled});
    _inner->SetCollectionEnabled(enabled);
}

void JournaledAnalytics::SetUsageConsent(UsageConsent consent) {
    // The consent is journaled by name, so the entry can be read without knowing the enum's
    // numbers.
    _journal.Record("analytics", "SetUsageConsent", {UsageConsentName(consent)});
    _inner->SetUsageConsent(consent);
}

}  // namespace hueleaf
