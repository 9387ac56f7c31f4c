#pragma once
#include <atomic>
#include <chrono>
#include <condition_variable>
#include <cstddef>
#include <cstdint>
#include <mutex>
#include <string>
#include <thread>

namespace hueleaf {

class EventQueue;

// Sends the queue's events to a collector in batches, on a thread of its own, in the batch
// capture format of the open-source product-analytics servers (POST <collector>/batch/ with
// {"api_key", "batch": [{"event", "distinct_id", "properties", "timestamp", "uuid"}]}).
// Events leave the queue only after a 2xx answer; any other outcome waits and tries again, the
// wait doubling from `firstRetry` up to `longestRetry`. A batch retried after a lost answer carries
// the same UUIDs, so the collector can keep each event once.
class EventUploader {
public:
    struct Settings {
        std::string CollectorUrl;  // the collector's base address
        std::string ApiKey;        // the project's write-only ingestion key
        std::size_t BatchSize = 50;
        std::chrono::milliseconds FirstRetry{1000};
        std::chrono::milliseconds LongestRetry{300000};
        std::chrono::milliseconds Timeout{10000};
    };

    EventUploader(EventQueue& queue, Settings settings);
    // Ends an exchange under way (its events stay queued) and joins the thread.
    ~EventUploader();
    EventUploader(const EventUploader&) = delete;
    EventUploader& operator=(const EventUploader&) = delete;

    // New events are waiting.
    void Wake();
    // While off nothing is sent; the queue keeps what it has.
    void SetEnabled(bool enabled);

    // Events the collector accepted during this run.
    [[nodiscard]] std::int64_t Delivered() const { return _delivered.load(); }
    // "<collector>/batch/".
    [[nodiscard]] static std::string BatchUrl(const std::string& collectorUrl);

private:
    void Run();
    // True when a batch went out and was accepted; false when there was nothing or it failed.
    bool SendOneBatch(bool& failed);
    void WaitFor(std::chrono::milliseconds pause);

    EventQueue& _queue;
    const Settings _settings;
    const std::string _batchUrl;
    std::mutex _mutex;
    std::condition_variable _wake;
    bool _woken = true;
    bool _enabled = true;
    std::atomic<bool> _stop{false};
    std::atomic<std::int64_t> _delivered{0};
    std::thread _thread;
};

}  // namespace hueleaf
