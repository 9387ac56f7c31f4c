#pragma once
#include <filesystem>
#include <memory>
#include <mutex>
#include <nlohmann/json.hpp>
#include <string>

#include "platform/AnalyticsService.h"
#include "platform/system/EventQueue.h"

namespace hueleaf {

class EventUploader;

// What the desktop analytics and attribution services share: the queue on disk and, when a
// collector is configured, its uploader. Collection starts off; the game switches it on (or
// leaves it off) as the player chose, before its first event. Consent starts pending.
class EventRecorder {
public:
    // `collectorUrl` empty: events are only recorded. An address that may not be used is refused
    // with a log line, and events are only recorded. `libraryVersion` goes with every upload.
    EventRecorder(const std::filesystem::path& queueFile, const std::string& collectorUrl, const std::string& apiKey,
                  const std::string& libraryVersion = "");
    ~EventRecorder();
    EventRecorder(const EventRecorder&) = delete;
    EventRecorder& operator=(const EventRecorder&) = delete;

    // Kept unless collection is off or consent was refused; uploaded once consent is allowed.
    void Record(const std::string& name, const nlohmann::ordered_json& properties);
    void SetEnabled(bool enabled);
    // Pending keeps events here; Allowed lets them go to the collector; Refused empties the queue
    // and keeps nothing more, so nothing of this player reaches the collector.
    void SetUsageConsent(UsageConsent consent);
    [[nodiscard]] EventQueue& Queue() { return _queue; }

private:
    EventQueue _queue;
    std::unique_ptr<EventUploader> _uploader;
    std::mutex _mutex;
    void UpdateUploader();

    bool _enabled = false;
    UsageConsent _consent = UsageConsent::Pending;
};

}  // namespace hueleaf
