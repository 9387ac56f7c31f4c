#pragma once
#include <atomic>
#include <chrono>
#include <condition_variable>
#include <filesystem>
#include <mutex>
#include <optional>
#include <thread>
#include <utility>
#include <vector>

#include "platform/RemoteConfigService.h"

namespace hueleaf {

struct HttpResponse;

// The remote configuration as one JSON object served by a plain HTTP server: GET of the
// configured address, off the main thread. The server's ETag is sent back as If-None-Match and a
// 304 answer means "the document you have": the last good document and its ETag are kept in a
// cache file across runs, with the address they came from, so a validator is only ever sent back
// to that address (two servers may well give different files the same ETag). 429 and 503 with
// Retry-After throttle further fetches of that address until then, across restarts too. A body
// that is not a JSON object, or longer than 64 KB, fails the fetch. An address that may not be
// used is explained in the log once.
class HttpRemoteConfig final : public RemoteConfigService {
public:
    static constexpr const char* kCacheFileName = "remote_config.json";
    static constexpr std::chrono::milliseconds kTimeout{10000};
    // The pacing values are flat; an answer (or a cache) nested deeper is refused unparsed.
    static constexpr std::size_t kMaxNesting = 16;

    HttpRemoteConfig(std::string url, std::filesystem::path cacheFile, std::chrono::milliseconds timeout = kTimeout);
    ~HttpRemoteConfig() override;
    HttpRemoteConfig(const HttpRemoteConfig&) = delete;
    HttpRemoteConfig& operator=(const HttpRemoteConfig&) = delete;

    [[nodiscard]] DependencyStatus CheckDependencies() override;
    void SetDefaults(const nlohmann::json& defaults) override;
    void FetchAsync(FetchCallback done) override;
    void Activate() override;
    [[nodiscard]] nlohmann::json GetValue(const std::string& key) override;
    void DeliverResults() override;
    void AwaitOutstanding() override;

private:
    using Clock = std::chrono::system_clock;

    void Fetch(FetchCallback done);
    // Worker thread: turns the answer into a result, keeping the document it carried.
    RemoteConfigFetch Interpret(const HttpResponse& response);
    RemoteConfigFetch Succeeded(nlohmann::json document);
    void LoadCache();
    void StoreCache();
    void Finish(FetchCallback done, RemoteConfigFetch result);

    const std::string _url;
    const std::filesystem::path _cacheFile;
    const std::chrono::milliseconds _timeout;

    std::mutex _mutex;
    std::condition_variable _changed;
    nlohmann::json _defaults = nlohmann::json::object();
    nlohmann::json _activated = nlohmann::json::object();
    std::optional<nlohmann::json> _fetched;
    nlohmann::json _cachedDocument;  // null until a good document arrived
    std::string _etag;
    Clock::time_point _throttledUntil{};
    bool _explainedAddress = false;
    bool _inFlight = false;
    std::vector<std::pair<FetchCallback, RemoteConfigFetch>> _finished;
    std::thread _worker;
    std::atomic<bool> _abort{false};
};

}  // namespace hueleaf
