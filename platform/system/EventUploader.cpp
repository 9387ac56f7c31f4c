/*
 * Sends queued events to the collector in batches from a thread of its own. Run sleeps until it is
 * woken and enabled, then calls SendOldest until nothing is left or a failure asks for a pause.
 * Send settles each batch in the queue: delivered events are marked sent, refused ones discarded,
 * and those to be retried stay untouched. _mutex and _wake coordinate the thread with Wake,
 * SetEnabled and the destructor, and _stop also cuts short a pause.
 */
#include "platform/system/EventUploader.h"

#include <algorithm>

#include "platform/Log.h"
#include "platform/system/GzipBody.h"
#include "platform/system/HttpRequest.h"
#include "platform/system/UtcTime.h"

namespace hueleaf {

namespace {

// Timeouts (408), rate limits (429), server errors and a status of 0, which no HTTP reply carries,
// may pass with time. Another failure would meet the same batch again.
bool IsWorthRetrying(const HttpResponse& response) {
    const long status = response.Status;
    return status == 0 || status == 408 || status == 429 || status >= 500;
}

std::optional<std::chrono::milliseconds> RetryAfterOf(const HttpResponse& response) {
    const auto header = response.Headers.find("retry-after");
    if (header == response.Headers.end()) return std::nullopt;
    const UtcTime::Clock::time_point now = UtcTime::Clock::now();
    const std::optional<UtcTime::Clock::time_point> until = UtcTime::RetryAfter(header->second, now);
    if (!until) return std::nullopt;
    // A time already past gives a pause of zero, not a negative one.
    return std::max(std::chrono::milliseconds(0), std::chrono::duration_cast<std::chrono::milliseconds>(*until - now));
}

std::vector<std::int64_t> IdsOf(const std::vector<EventQueue::Event>& events) {
    std::vector<std::int64_t> ids;
    ids.reserve(events.size());
    for (const EventQueue::Event& event : events) ids.push_back(event.Id);
    return ids;
}

}  // namespace

EventUploader::EventUploader(EventQueue& queue, Settings settings)
    : _queue(queue), _settings(std::move(settings)), _batchUrl(BatchUrl(_settings.CollectorUrl)) {
    _enabled = _settings.StartEnabled;
    // Started last, when the settings, the address and _enabled are in place for Run to read.
    _thread = std::thread([this] { Run(); });
}

EventUploader::~EventUploader() {
    {
        // Setting the flag under the lock keeps it from falling between the thread's check and its
        // sleep, where the notification would be missed and join would hang.
        std::lock_guard lock(_mutex);
        _stop = true;
    }
    _wake.notify_all();
    _thread.join();
}

std::string EventUploader::BatchUrl(const std::string& collectorUrl) {
    // Trailing slashes are dropped first, so "base" and "base//" both give "base/batch/".
    std::string base = collectorUrl;
    while (!base.empty() && base.back() == '/') base.pop_back();
    return base + "/batch/";
}

void EventUploader::Wake() {
    {
        std::lock_guard lock(_mutex);
        _woken = true;
    }
    _wake.notify_all();
}

void EventUploader::SetEnabled(bool enabled) {
    {
        std::lock_guard lock(_mutex);
        _enabled = enabled;
        _woken = true;
    }
    _wake.notify_all();
}

void EventUploader::Run() {
    std::chrono::milliseconds backoff = _settings.FirstRetry;
    while (!_stop) {
        {
            std::unique_lock lock(_mutex);
            _wake.wait(lock, [this] { return _stop || (_woken && _enabled); });
            if (_stop) return;
            // Cleared before sending, so a wake that arrives during an upload leads to another
            // round. While uploading is off, _woken stays set and the work starts once it is
            // enabled.
            _woken = false;
        }
        Outcome outcome;
        while (!_stop && SendOldest(outcome)) backoff = _settings.FirstRetry;
        if (outcome.Retry && !_stop) {
            // The collector's own delay takes precedence and leaves the backoff as it was.
            // Otherwise the pause doubles up to LongestRetry: from 5 s it goes 5, 10, 20. Any
            // successful round resets it.
            WaitFor(outcome.RetryAfter.value_or(backoff));
            if (!outcome.RetryAfter) backoff = std::min(backoff * 2, _settings.LongestRetry);
            Wake();
        }
    }
}

// Returns true when the caller should go on with the next batch; false means uploading is off,
// nothing waits, or a retry is due.
bool EventUploader::SendOldest(Outcome& outcome) {
    outcome = Outcome{};
    {
        std::lock_guard lock(_mutex);
        if (!_enabled) return false;
    }
    const std::vector<EventQueue::Event> events = _queue.Oldest(_settings.BatchSize);
    const EventQueue::DropReport drops = _queue.UnreportedDrops();
    if (events.empty() && drops.Count == 0) return false;
    outcome = Send(events, drops);
    return !outcome.Retry;
}

EventUploader::Outcome EventUploader::Send(const std::vector<EventQueue::Event>& events,
                                           const EventQueue::DropReport& drops) {
    nlohmann::ordered_json batch = nlohmann::ordered_json::array();
    for (const EventQueue::Event& event : events)
        batch.push_back(WireEvent(event.Name, event.Properties, event.Timestamp, event.Uuid));
    // Events lost while there was no collector to take them, or refused by it: say how many.
    if (drops.Count > 0)
        batch.push_back(WireEvent("events_dropped", {{"count", drops.Count}}, drops.Timestamp, drops.Uuid));

    const HttpResponse response = Post(std::move(batch));
    if (response.IsSuccess()) {
        // Marked only after success: if the program ends before this, the events go out again with
        // the same UUIDs.
        _queue.MarkSent(IdsOf(events));
        if (drops.Count > 0) _queue.DropsReported(drops.Count);
        _delivered += static_cast<std::int64_t>(events.size());
        return {};
    }
    if (IsWorthRetrying(response)) return {true, RetryAfterOf(response)};
    if (response.Status == 413 && events.size() > 1) {
        // Too large for the collector: each half on its own, the drop report with the first.
        const auto middle = events.begin() + static_cast<std::ptrdiff_t>(events.size() / 2);
        // Five events split into 2 and 3, and a half that is still too large is split again. If
        // the first half must be retried, the second is not sent and stays queued. A single event
        // that is too large is discarded below.
        const Outcome first = Send({events.begin(), middle}, drops);
        if (first.Retry) return first;
        return Send({middle, events.end()}, {});
    }
    Log::Error("Analytics: the collector refused " + std::to_string(events.size()) + " events for good (HTTP " +
               std::to_string(response.Status) + "); they are dropped and counted");
    _queue.Discard(IdsOf(events));
    _refused += static_cast<std::int64_t>(events.size());
    return {};
}

nlohmann::ordered_json EventUploader::WireEvent(const std::string& name, nlohmann::ordered_json properties,
                                                const std::string& timestamp, const std::string& uuid) const {
    properties["$lib"] = _settings.Library;
    properties["$lib_version"] = _settings.LibraryVersion;
    // No place is looked up from the player's address: the game does not need one.
    properties["$geoip_disable"] = true;
    nlohmann::ordered_json event{{"event", name}, {"distinct_id", _queue.InstallId()}, {"properties", std::move(properties)}};
    if (!timestamp.empty()) event["timestamp"] = timestamp;
    event["uuid"] = uuid;
    return event;
}

HttpResponse EventUploader::Post(nlohmann::ordered_json batch) const {
    HttpRequest request;
    request.Method = "POST";
    request.Url = _batchUrl;
    request.Timeout = _settings.Timeout;
    // Lets the destructor end a running request instead of waiting for its timeout.
    request.Abort = &_stop;
    request.Headers.emplace_back("Content-Type", "application/json");
    request.Headers.emplace_back("User-Agent", _settings.Library + "/" + _settings.LibraryVersion);
    // The collector corrects event times by the gap between its clock and this one.
    request.Body = nlohmann::ordered_json{{"api_key", _settings.ApiKey},
                                          {"batch", std::move(batch)},
                                          {"sent_at", UtcTime::Iso8601(UtcTime::Clock::now(), true)}}
                       .dump();
    if (request.Body.size() > _settings.CompressAbove) {
        // If compression yields nothing, the plain body is sent without the encoding header.
        if (std::optional<std::string> compressed = GzipBody::Compress(request.Body)) {
            request.Body = std::move(*compressed);
            request.Headers.emplace_back("Content-Encoding", "gzip");
        }
    }
    return request.Send();
}

void EventUploader::WaitFor(std::chrono::milliseconds pause) {
    std::unique_lock lock(_mutex);
    // Only _stop ends the pause early; new events that call Wake do not shorten it.
    _wake.wait_for(lock, pause, [this] { return _stop.load(); });
}

}  // namespace hueleaf
