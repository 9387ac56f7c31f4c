/*
 * Wraps a remote config service and journals its setup, fetches and activations, turning enum
 * values into names so the entries can be read as text. A fetch leaves two entries, one when it is
 * requested and one when the inner service calls back with the result. Reading values and pumping
 * or awaiting results are forwarded without an entry.
 */
#include "platform/journaled/JournaledRemoteConfig.h"

namespace hueleaf {

namespace {

constexpr const char* kService = "remoteconfig";

const char* TaskName(FetchTaskState state) {
    switch (state) {
        case FetchTaskState::Completed: return "Completed";
        case FetchTaskState::Faulted: return "Faulted";
        case FetchTaskState::Canceled: return "Canceled";
    }
    // Reached only by a value outside the listed cases; it is then named as a fault, not as a
    // success.
    return "Faulted";
}

const char* StatusName(LastFetchStatus status) {
    switch (status) {
        case LastFetchStatus::Success: return "Success";
        case LastFetchStatus::Failure: return "Failure";
        case LastFetchStatus::Pending: return "Pending";
    }
    // A value outside the listed cases reads as a failure.
    return "Failure";
}

const char* ReasonName(FetchFailureReason reason) {
    switch (reason) {
        case FetchFailureReason::Unknown: return "Unknown";
        case FetchFailureReason::Error: return "Error";
        case FetchFailureReason::Throttled: return "Throttled";
    }
    // A value outside the listed cases reads as an unknown reason.
    return "Unknown";
}

}  // namespace

JournaledRemoteConfig::JournaledRemoteConfig(std::unique_ptr<RemoteConfigService> inner, Journal& journal)
    : _inner(std::move(inner)), _journal(journal) {}

DependencyStatus JournaledRemoteConfig::CheckDependencies() {
    // Run before recording, because the entry holds the status it returns.
    const DependencyStatus status = _inner->CheckDependencies();
    _journal.Record(kService, "CheckDependencies", {DependencyStatusName(status)});
    return status;
}

void JournaledRemoteConfig::SetDefaults(const nlohmann::json& defaults) {
    // The explicit array makes the defaults one argument in a list; with bare braces around a
    // single JSON value, the library may copy that value instead of wrapping it.
    _journal.Record(kService, "SetDefaults", nlohmann::ordered_json::array({nlohmann::ordered_json(defaults)}));
    _inner->SetDefaults(defaults);
}

void JournaledRemoteConfig::FetchAsync(FetchCallback done) {
    _journal.Record(kService, "FetchAsync");
    Journal& journal = _journal;
    // Records the result before the caller's callback runs, so entries made by that callback come
    // after "FetchResult". All three names are written whatever the outcome, and an empty callback
    // is skipped.
    _inner->FetchAsync([&journal, done = std::move(done)](const RemoteConfigFetch& result) {
        journal.Record(kService, "FetchResult",
                       {TaskName(result.Task), StatusName(result.Status), ReasonName(result.Reason), result.Detail});
        if (done) done(result);
    });
}

void JournaledRemoteConfig::Activate() {
    _journal.Record(kService, "Activate");
    _inner->Activate();
}

nlohmann::json JournaledRemoteConfig::GetValue(const std::string& key) { return _inner->GetValue(key); }

void JournaledRemoteConfig::DeliverResults() { _inner->DeliverResults(); }

void JournaledRemoteConfig::AwaitOutstanding() { _inner->AwaitOutstanding(); }

}  // namespace hueleaf
