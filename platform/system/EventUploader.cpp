/*
 * Drains the event queue from one worker thread. Other threads only set flags under _mutex and
 * signal _wake; Run sleeps until it is both woken and enabled, then calls SendOneBatch until
 * nothing is left, sending is off or a batch fails. After a failure it pauses and wakes itself to
 * try again. _stop is also the abort flag of the request under way, so the destructor need not
 * wait for a full time-out.
 */
#include "platform/system/EventUploader.h"

#include <algorithm>
#include <nlohmann/json.hpp>

#include "platform/system/EventQueue.h"
#include "platform/system/HttpRequest.h"

namespace hueleaf {

EventUploader::EventUploader(EventQueue& queue, Settings settings)
    : _queue(queue), _settings(std::move(settings)), _batchUrl(BatchUrl(_settings.CollectorUrl)) {
    // The thread uses the other members at once, so _thread has to stay the last one declared.
    _thread = std::thread([this] { Run(); });
}

EventUploader::~EventUploader() {
    {
        // Set under the mutex so that it cannot fall between Run's check and its sleep, where the
        // notification would be lost.
        std::lock_guard lock(_mutex);
        _stop = true;
    }
    _wake.notify_all();
    _thread.join();
}

std::string EventUploader::BatchUrl(const std::string& collectorUrl) {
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
    std::chrono::milliseconds retry = _settings.FirstRetry;
    while (!_stop) {
        {
            std::unique_lock lock(_mutex);
            _wake.wait(lock, [this] { return _stop || (_woken && _enabled); });
            if (_stop) return;
            // Cleared before the queue is read: a Wake during sending sets it again and causes
            // another pass.
            _woken = false;
        }
        bool failed = false;
        while (!_stop && SendOneBatch(failed)) retry = _settings.FirstRetry;
        if (failed && !_stop) {
            WaitFor(retry);
            // With the defaults the pauses run 1, 2, 4 seconds and so on to 256, then stay at 300;
            // an accepted batch resets them.
            retry = std::min(retry * 2, _settings.LongestRetry);
            // The flag was cleared above, so without this the failed batch would sit until some
            // other wake-up.
            Wake();
        }
    }
}

bool EventUploader::SendOneBatch(bool& failed) {
    {
        std::lock_guard lock(_mutex);
        if (!_enabled) return false;
    }
    const std::vector<EventQueue::Event> events = _queue.Oldest(_settings.BatchSize);
    const EventQueue::DropReport drops = _queue.UnreportedDrops();
    if (events.empty() && drops.Count == 0) return false;

    nlohmann::ordered_json batch = nlohmann::ordered_json::array();
    for (const EventQueue::Event& event : events) {
        batch.push_back({{"event", event.Name},
                         {"distinct_id", _queue.InstallId()},
                         {"properties", event.Properties},
                         {"timestamp", event.Timestamp},
                         {"uuid", event.Uuid}});
    }
    if (drops.Count > 0) {
        // The queue overflowed while there was no collector to take it: say how much was lost.
        batch.push_back({{"event", "events_dropped"},
                         {"distinct_id", _queue.InstallId()},
                         {"properties", {{"count", drops.Count}}},
                         {"uuid", drops.Uuid}});
    }
    HttpRequest request;
    request.Method = "POST";
    request.Url = _batchUrl;
    request.Timeout = _settings.Timeout;
    request.Abort = &_stop;
    request.Headers.emplace_back("Content-Type", "application/json");
    request.Body = nlohmann::ordered_json{{"api_key", _settings.ApiKey}, {"batch", std::move(batch)}}.dump();
    if (!request.Send().IsSuccess()) {
        failed = true;
        return false;
    }
    std::vector<std::int64_t> ids;
    for (const EventQueue::Event& event : events) ids.push_back(event.Id);
    _queue.MarkSent(ids);
    if (drops.Count > 0) _queue.DropsReported(drops.Count);
    // The events_dropped entry is not counted here.
    _delivered += static_cast<std::int64_t>(events.size());
    return true;
}

void EventUploader::WaitFor(std::chrono::milliseconds pause) {
    std::unique_lock lock(_mutex);
    _wake.wait_for(lock, pause, [this] { return _stop.load(); });
}

}  // namespace hueleaf
