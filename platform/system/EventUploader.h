#pragma once
#include <atomic>
#include <chrono>
#include <condition_variable>
#include <cstddef>
#include <cstdint>
#include <mutex>
#include <nlohmann/json.hpp>
#include <optional>
#include <string>
#include <thread>
#include <vector>

#include "platform/system/EventQueue.h"

namespace hueleaf {

struct HttpResponse;

// Sends the queue's events to a collector in batches, on a thread of its own, in the batch
// capture format of the open-source product-analytics servers (POST <collector>/batch/ with
// {"api_key", "batch": [{"event", "distinct_id", "properties", "timestamp", "uuid"}], "sent_at"}).
// The sending library and its version go into each event's properties as "$lib" and
// "$lib_version" (and the User-Agent header), with "$geoip_disable" so the collector looks up no
// place from the player's address, on the wire only; the queue keeps what the game logged. A body over
// `CompressAbove` bytes goes out gzip-compressed.
//
// What the collector answers decides what happens to a batch:
//   2xx: its events leave the queue;
//   no answer, 408, 429 or 5xx: it is tried again later, after the collector's Retry-After when
//     it gives one, else a wait doubling from `FirstRetry` up to `LongestRetry`; the retry carries
//     the same UUIDs, so the collector can keep each event once;
//   413: it is split in halves, each sent on its own (a single event too large is refused);
//   any other answer: the collector will never take it, so it is dropped and counted in the next
//     "events_dropped", and the events after it go on.
class EventUploader {
public:
    struct Settings {
        std::string CollectorUrl;  // the collector's base address
        std::string ApiKey;        // the project's write-only ingestion key
        std::string Library = "hueleaf";
        std::string LibraryVersion;
        std::size_t BatchSize = 50;
        std::size_t CompressAbove = 4096;
        std::chrono::milliseconds FirstRetry{1000};
        std::chrono::milliseconds LongestRetry{300000};
        std::chrono::milliseconds Timeout{10000};
        // Off: nothing leaves until SetEnabled(true), not even in the moment after the thread
        // starts (a player who has not agreed to the upload yet).
        bool StartEnabled = true;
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
    // Events the collector refused for good during this run.
    [[nodiscard]] std::int64_t Refused() const { return _refused.load(); }
    // "<collector>/batch/".
    [[nodiscard]] static std::string BatchUrl(const std::string& collectorUrl);

private:
    // What became of one batch.
    struct Outcome {
        bool Retry = false;
        // The collector's own wait, when it named one.
        std::optional<std::chrono::milliseconds> RetryAfter;
    };

    void Run();
    // True when something went out and the queue moved on; false when there was nothing to send,
    // the uploader is off, or the batch must wait (`outcome` says how long).
    bool SendOldest(Outcome& outcome);
    // Sends `events` (and the drop report, when given), splitting on 413.
    Outcome Send(const std::vector<EventQueue::Event>& events, const EventQueue::DropReport& drops);
    [[nodiscard]] nlohmann::ordered_json WireEvent(const std::string& name, nlohmann::ordered_json properties,
                                                   const std::string& timestamp, const std::string& uuid) const;
    [[nodiscard]] HttpResponse Post(nlohmann::ordered_json batch) const;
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
    std::atomic<std::int64_t> _refused{0};
    std::thread _thread;
};

}  // namespace hueleaf
