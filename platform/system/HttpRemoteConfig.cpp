/*
 * Fetches one JSON object over HTTP on a worker thread and answers lookups from it. FetchAsync
 * either queues a result at once or starts the worker, where Fetch sends the request, Interpret
 * judges the answer and Finish queues the outcome. Callbacks run only inside DeliverResults, on
 * the thread that calls it. A fetched document reaches GetValue only after Activate. The mutex
 * guards what both threads touch, and the in-flight flag keeps it to one fetch at a time.
 */
#include "platform/system/HttpRemoteConfig.h"

#include <fstream>
#include <iterator>
#include <system_error>
#include <utility>

#include "platform/JsonNesting.h"
#include "platform/Log.h"
#include "platform/system/HttpRequest.h"
#include "platform/system/UtcTime.h"

namespace hueleaf {

namespace {

RemoteConfigFetch Failed(FetchFailureReason reason, std::string detail) {
    RemoteConfigFetch result;
    result.Task = FetchTaskState::Faulted;
    result.Status = LastFetchStatus::Failure;
    result.Reason = reason;
    result.Detail = std::move(detail);
    return result;
}

}  // namespace

HttpRemoteConfig::HttpRemoteConfig(std::string url, std::filesystem::path cacheFile, std::chrono::milliseconds timeout)
    : _url(std::move(url)), _cacheFile(std::move(cacheFile)), _timeout(timeout) {
    // No lock is needed here, since no worker exists yet.
    LoadCache();
}

HttpRemoteConfig::~HttpRemoteConfig() {
    // Makes curl's progress callback end a running transfer, so the join need not sit out the
    // whole time-out. The worker still queues its result in Finish, so the members must live until
    // the join returns.
    _abort = true;
    if (_worker.joinable()) _worker.join();
}

DependencyStatus HttpRemoteConfig::CheckDependencies() {
    // No address at all is reported without a log line; only an address that was given and refused
    // is explained.
    if (_url.empty()) return DependencyStatus::UnavailableOther;
    std::string reason;
    if (HttpRequest::IsAllowedEndpoint(_url, reason)) return DependencyStatus::Available;
    if (!std::exchange(_explainedAddress, true))
        Log::Error("Remote configuration: the address \"" + _url + "\" is not used: " + reason);
    return DependencyStatus::UnavailableInvalid;
}

void HttpRemoteConfig::SetDefaults(const nlohmann::json& defaults) {
    std::lock_guard lock(_mutex);
    // Anything but an object is ignored and the earlier defaults stay.
    if (defaults.is_object()) _defaults = defaults;
}

void HttpRemoteConfig::FetchAsync(FetchCallback done) {
    std::unique_lock lock(_mutex);
    if (_inFlight) {
        RemoteConfigFetch pending;
        // A caller that comes during a fetch gets only this pending result; its callback is not
        // called again when the running fetch ends.
        pending.Status = LastFetchStatus::Pending;
        _finished.emplace_back(std::move(done), pending);
        return;
    }
    if (Clock::now() < _throttledUntil) {
        RemoteConfigFetch throttled = Failed(FetchFailureReason::Throttled, "still throttled");
        throttled.ThrottledUntil = UtcTime::Iso8601(_throttledUntil);
        _finished.emplace_back(std::move(done), throttled);
        return;
    }
    // This runs with the mutex held, so CheckDependencies must not lock it.
    if (CheckDependencies() != DependencyStatus::Available) {
        _finished.emplace_back(std::move(done), Failed(FetchFailureReason::Error, "no usable address"));
        return;
    }
    // Set before the lock is released, so a second call takes the pending branch and leaves the
    // worker thread object alone.
    _inFlight = true;
    lock.unlock();
    if (_worker.joinable()) _worker.join();  // the last one has finished: _inFlight was false
    // Assigning to a thread that is still joinable would terminate the program, hence the join
    // before it.
    _worker = std::thread([this, done = std::move(done)]() mutable { Fetch(std::move(done)); });
}

void HttpRemoteConfig::Fetch(FetchCallback done) {
    HttpRequest request;
    request.Url = _url;
    request.Timeout = _timeout;
    request.Abort = &_abort;
    request.Headers.emplace_back("Accept", "application/json");
    {
        std::lock_guard lock(_mutex);
        // The ETag goes out only while its document is held; otherwise a 304 would refer to
        // nothing.
        if (!_etag.empty() && !_cachedDocument.is_null()) request.Headers.emplace_back("If-None-Match", _etag);
    }
    const HttpResponse response = request.Send();
    Finish(std::move(done), Interpret(response));
}

RemoteConfigFetch HttpRemoteConfig::Interpret(const HttpResponse& response) {
    if (!response.Error.empty()) return Failed(FetchFailureReason::Error, response.Error);
    if (response.Status == 429 || response.Status == 503) {
        const auto header = response.Headers.find("retry-after");
        const auto until =
            header == response.Headers.end() ? std::nullopt : UtcTime::RetryAfter(header->second, Clock::now());
        // Without a usable Retry-After this is an ordinary error, and the next fetch may start
        // right away.
        if (!until) return Failed(FetchFailureReason::Error, "HTTP " + std::to_string(response.Status));
        {
            std::lock_guard lock(_mutex);
            _throttledUntil = *until;
        }
        // StoreCache locks the same non-recursive mutex, so the block above has to end first.
        StoreCache();
        RemoteConfigFetch throttled = Failed(FetchFailureReason::Throttled, "HTTP " + std::to_string(response.Status));
        throttled.ThrottledUntil = UtcTime::Iso8601(*until);
        return throttled;
    }
    if (response.Status == 304) {
        std::lock_guard lock(_mutex);
        if (_cachedDocument.is_null()) return Failed(FetchFailureReason::Error, "HTTP 304 without a kept document");
        // A run that has only seen a 304 still gets something to activate: the document loaded
        // from the cache.
        _fetched = _cachedDocument;
        RemoteConfigFetch result;
        result.FetchTime = UtcTime::Iso8601(Clock::now());
        return result;
    }
    if (response.Status != 200) return Failed(FetchFailureReason::Error, "HTTP " + std::to_string(response.Status));
    // Measured on the raw text before parsing: depth 16 passes, 17 is refused.
    if (JsonNesting::Depth(response.Body) > kMaxNesting)
        return Failed(FetchFailureReason::Error, "the answer nests deeper than " + std::to_string(kMaxNesting) + " levels");
    // The last argument turns exceptions off, so broken JSON comes back as a discarded value.
    nlohmann::json document = nlohmann::json::parse(response.Body, nullptr, false);
    if (document.is_discarded() || !document.is_object())
        return Failed(FetchFailureReason::Error, "the answer is not a JSON object");
    const auto etag = response.Headers.find("etag");
    {
        std::lock_guard lock(_mutex);
        // An answer without an ETag clears the old one, which belonged to an earlier document.
        _etag = etag == response.Headers.end() ? std::string() : etag->second;
    }
    return Succeeded(std::move(document));
}

RemoteConfigFetch HttpRemoteConfig::Succeeded(nlohmann::json document) {
    {
        std::lock_guard lock(_mutex);
        // The copy has to come before the move on the next line, which empties the source.
        _cachedDocument = document;
        _fetched = std::move(document);
    }
    StoreCache();
    RemoteConfigFetch result;
    result.FetchTime = UtcTime::Iso8601(Clock::now());
    return result;
}

void HttpRemoteConfig::Finish(FetchCallback done, RemoteConfigFetch result) {
    std::lock_guard lock(_mutex);
    // The result is queued under the same lock that clears the flag, so whoever sees the fetch
    // ended in AwaitOutstanding will find its result in DeliverResults.
    _finished.emplace_back(std::move(done), std::move(result));
    _inFlight = false;
    _changed.notify_all();
}

void HttpRemoteConfig::Activate() {
    std::lock_guard lock(_mutex);
    // Copied, not moved, so activating again gives the same values; before the first good fetch
    // nothing changes.
    if (_fetched) _activated = *_fetched;
}

nlohmann::json HttpRemoteConfig::GetValue(const std::string& key) {
    std::lock_guard lock(_mutex);
    // Activated values win over defaults, even a key whose value is null; a key in neither gives
    // null.
    if (const auto found = _activated.find(key); found != _activated.end()) return *found;
    if (const auto found = _defaults.find(key); found != _defaults.end()) return *found;
    return nullptr;
}

void HttpRemoteConfig::DeliverResults() {
    std::vector<std::pair<FetchCallback, RemoteConfigFetch>> finished;
    {
        std::lock_guard lock(_mutex);
        // Swapped out so the callbacks run without the lock and may call FetchAsync themselves;
        // results queued meanwhile wait for the next call.
        finished.swap(_finished);
    }
    for (auto& [done, result] : finished)
        if (done) done(result);
}

void HttpRemoteConfig::AwaitOutstanding() {
    std::unique_lock lock(_mutex);
    // The extra second lets the request's own time-out fire first: with 10000 ms the wait ends
    // after at most about 11 s, whether or not the fetch has finished.
    _changed.wait_for(lock, _timeout + std::chrono::seconds(1), [this] { return !_inFlight; });
}

// The cache is a file a person can touch: anything unexpected in it is ignored, never trusted.
void HttpRemoteConfig::LoadCache() {
    std::ifstream in(_cacheFile, std::ios::binary);
    if (!in) return;
    const std::string text((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    if (!in.good() && !in.eof()) return;
    // The document sits one level down in the cache.
    if (JsonNesting::Depth(text) > kMaxNesting + 1) return;
    const nlohmann::json cache = nlohmann::json::parse(text, nullptr, false);
    if (cache.is_discarded() || !cache.is_object()) return;
    // What another address (or a cache that does not say) left is no validator for this one.
    const auto url = cache.find("url");
    if (url == cache.end() || !url->is_string() || url->get<std::string>() != _url) return;
    const auto throttledUntil = cache.find("throttled_until");
    // Read before the document is checked, because a 429 on a first run stores a throttle time
    // beside a null document.
    if (throttledUntil != cache.end() && throttledUntil->is_number_integer())
        _throttledUntil = Clock::time_point(std::chrono::seconds(throttledUntil->get<std::int64_t>()));
    const auto document = cache.find("document");
    const auto etag = cache.find("etag");
    // Document and ETag are taken together or not at all.
    if (document == cache.end() || !document->is_object() || etag == cache.end() || !etag->is_string()) return;
    _cachedDocument = *document;
    _etag = etag->get<std::string>();
}

// Written beside and renamed over, so a crash leaves the old cache or the new one whole.
void HttpRemoteConfig::StoreCache() {
    nlohmann::json cache;
    {
        std::lock_guard lock(_mutex);
        // Only the copying holds the lock; the slow file work below does not block GetValue.
        cache = {{"url", _url},
                 {"etag", _etag},
                 {"document", _cachedDocument},
                 {"throttled_until",
                  std::chrono::duration_cast<std::chrono::seconds>(_throttledUntil.time_since_epoch()).count()}};
    }
    std::filesystem::path partial = _cacheFile;
    partial += ".partial";
    {
        std::ofstream out(partial, std::ios::trunc);
        out << cache.dump();
        if (!out) return;
    }
    // With an error code the rename does not throw; if it fails, the run goes on with the copy in
    // memory.
    std::error_code error;
    std::filesystem::rename(partial, _cacheFile, error);
}

}  // namespace hueleaf
