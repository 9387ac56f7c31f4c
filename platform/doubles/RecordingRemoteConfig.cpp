/*
 * Queues fetch callbacks until DeliverResults, and serves fetched values only after Activate.
 */
#include "platform/doubles/RecordingRemoteConfig.h"

namespace hueleaf {

void RecordingRemoteConfig::FetchAsync(FetchCallback done) {
    ++_fetches;
    _waiting.push_back(std::move(done));
}

void RecordingRemoteConfig::Activate() {
    // Until a successful delivery the fetched value is null, and the active values stay as they
    // are.
    if (_fetched.is_object()) _activated = _fetched;
}

nlohmann::json RecordingRemoteConfig::GetValue(const std::string& key) {
    // Activated values win over defaults; a key in neither gives JSON null.
    if (const auto found = _activated.find(key); found != _activated.end()) return *found;
    if (const auto found = _defaults.find(key); found != _defaults.end()) return *found;
    return nullptr;
}

void RecordingRemoteConfig::DeliverResults() {
    std::vector<FetchCallback> waiting;
    // A callback may fetch again; its request lands in the emptied list and waits for the next
    // delivery.
    waiting.swap(_waiting);
    for (FetchCallback& done : waiting) {
        if (_result.Status == LastFetchStatus::Success) _fetched = _document;
        if (done) done(_result);
    }
}

}  // namespace hueleaf
