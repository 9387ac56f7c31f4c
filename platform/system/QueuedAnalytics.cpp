/*
 * Forwards events and both collection settings to a shared recorder, keeping no switch state of
 * its own.
 */
#include "platform/system/QueuedAnalytics.h"

#include "platform/system/EventRecorder.h"

namespace hueleaf {

// The recorder must not be null, since the methods below dereference it without a check.
QueuedAnalytics::QueuedAnalytics(std::shared_ptr<EventRecorder> recorder) : _recorder(std::move(recorder)) {}

void QueuedAnalytics::LogEvent(const std::string& name, const EventParameters& parameters) {
    _recorder->Record(name, ParametersJson(parameters));
}

void QueuedAnalytics::SetCollectionEnabled(bool enabled) { _recorder->SetEnabled(enabled); }

void QueuedAnalytics::SetUsageConsent(UsageConsent consent) { _recorder->SetUsageConsent(consent); }

}  // namespace hueleaf
