#pragma once
#include <functional>
#include <nlohmann/json.hpp>
#include <string>

namespace hueleaf {

// Whether the remote configuration can run at all.
enum class DependencyStatus {
    Available,
    // No address is configured: the service never becomes ready.
    UnavailableOther,
    // An address is configured but may not be used (not https, or not a URL).
    UnavailableInvalid,
};
[[nodiscard]] const char* DependencyStatusName(DependencyStatus status);

// How the fetch task itself ended.
enum class FetchTaskState { Completed, Faulted, Canceled };
// The service's status of its last fetch.
enum class LastFetchStatus { Success, Failure, Pending };
enum class FetchFailureReason { Unknown, Error, Throttled };

struct RemoteConfigFetch {
    FetchTaskState Task = FetchTaskState::Completed;
    LastFetchStatus Status = LastFetchStatus::Success;
    FetchFailureReason Reason = FetchFailureReason::Unknown;
    // UTC, ISO 8601: when the last successful fetch ended; when throttling ends.
    std::string FetchTime;
    std::string ThrottledUntil;
    // What went wrong, for the log.
    std::string Detail;
};

// Named numeric values fetched from a server. Fetches run off the main thread; their results are
// handed back on the main thread by DeliverResults, which the owner calls once a frame.
class RemoteConfigService {
public:
    using FetchCallback = std::function<void(const RemoteConfigFetch&)>;
    virtual ~RemoteConfigService() = default;

    [[nodiscard]] virtual DependencyStatus CheckDependencies() = 0;
    // The value of a key that no fetched document sets.
    virtual void SetDefaults(const nlohmann::json& defaults) = 0;
    virtual void FetchAsync(FetchCallback done) = 0;
    // Makes the last fetched document the one values are read from.
    virtual void Activate() = 0;
    // The activated document's value of `key` as it came (any JSON kind), else its default, else
    // null. Fetched values are untrusted: the caller checks them.
    [[nodiscard]] virtual nlohmann::json GetValue(const std::string& key) = 0;
    // Runs the callbacks of finished fetches (main thread).
    virtual void DeliverResults() = 0;
    // Blocks until no fetch is in flight, at most for that fetch's own time-out. Only the headless
    // driver calls it, so its virtual clock never runs ahead of a server's answer.
    virtual void AwaitOutstanding() = 0;
};

}  // namespace hueleaf
