/*
 * Decides whether an event is stored and whether stored events may be uploaded. Record checks the
 * switch and the consent, appends to the queue and wakes the uploader, which exists only when a
 * collector address was given and accepted. SetEnabled and SetUsageConsent change the shared state
 * under _mutex, then pass the result on through UpdateUploader.
 */
#include "platform/system/EventRecorder.h"

#include "platform/Log.h"
#include "platform/system/EventUploader.h"
#include "platform/system/HttpRequest.h"

namespace hueleaf {

EventRecorder::EventRecorder(const std::filesystem::path& queueFile, const std::string& collectorUrl,
                             const std::string& apiKey, const std::string& libraryVersion)
    : _queue(queueFile) {
    if (collectorUrl.empty()) return;
    std::string reason;
    if (!HttpRequest::IsAllowedEndpoint(collectorUrl, reason)) {
        Log::Error("Analytics: the collector \"" + collectorUrl + "\" is not used: " + reason);
        return;
    }
    EventUploader::Settings settings;
    settings.CollectorUrl = collectorUrl;
    settings.ApiKey = apiKey;
    settings.LibraryVersion = libraryVersion;
    // Held until consent and the player's switch say otherwise (UpdateUploader).
    settings.StartEnabled = false;
    _uploader = std::make_unique<EventUploader>(_queue, settings);
}

// Defined here because the header only declares EventUploader. The uploader is destroyed before
// the queue it refers to, which is declared first.
EventRecorder::~EventRecorder() = default;

void EventRecorder::Record(const std::string& name, const nlohmann::ordered_json& properties) {
    {
        std::lock_guard lock(_mutex);
        if (!_enabled || _consent == UsageConsent::Refused) return;
    }
    _queue.Append(name, properties);
    if (_uploader) _uploader->Wake();
}

void EventRecorder::SetEnabled(bool enabled) {
    {
        std::lock_guard lock(_mutex);
        _enabled = enabled;
    }
    UpdateUploader();
}

void EventRecorder::SetUsageConsent(UsageConsent consent) {
    {
        std::lock_guard lock(_mutex);
        _consent = consent;
    }
    // Off first, so no batch of the refused player starts while the queue is emptied.
    UpdateUploader();
    if (consent == UsageConsent::Refused) _queue.Clear();
}

void EventRecorder::UpdateUploader() {
    if (!_uploader) return;
    // Held across the call, so two threads changing the settings cannot hand the uploader an
    // outdated result last.
    std::lock_guard lock(_mutex);
    _uploader->SetEnabled(_enabled && _consent == UsageConsent::Allowed);
}

}  // namespace hueleaf
