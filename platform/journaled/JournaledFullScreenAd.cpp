/*
 * Journals the calls on a full-screen ad before forwarding them, and its events through listeners
 * added in the constructor. Every entry name starts with the format, so different formats stay
 * distinct under one service name.
 */
#include "platform/journaled/JournaledFullScreenAd.h"

#include <nlohmann/json.hpp>

namespace hueleaf {

namespace {
constexpr const char* kService = "ads-secondary";
}

JournaledFullScreenAd::JournaledFullScreenAd(std::shared_ptr<FullScreenAd> inner, std::string format,
                                             Journal& journal)
    : _inner(std::move(inner)), _format(std::move(format)), _journal(journal) {
    // App-open events come from the network's thread; the journal is safe to record from there.
    Journal& log = _journal;
    // Each listener takes its own copy of the name and a reference to the journal, so none depends
    // on this wrapper, which the shared ad may outlive.
    const std::string name = _format;
    FullScreenAdEvents& events = _inner->Events();
    // With the format "AppOpen" this entry is named "AppOpenOnAdFullScreenContentOpened".
    events.OnAdFullScreenContentOpened.AddListener([&log, name] { log.Record(kService, name + "OnAdFullScreenContentOpened"); });
    events.OnAdFullScreenContentClosed.AddListener([&log, name] { log.Record(kService, name + "OnAdFullScreenContentClosed"); });
    events.OnAdFullScreenContentFailed.AddListener([&log, name](const AdError& e) {
        log.Record(kService, name + "OnAdFullScreenContentFailed", {e.Code, e.Message});
    });
    events.OnAdImpressionRecorded.AddListener([&log, name] { log.Record(kService, name + "OnAdImpressionRecorded"); });
    events.OnAdClicked.AddListener([&log, name] { log.Record(kService, name + "OnAdClicked"); });
    events.OnAdPaid.AddListener([&log, name](const AdValue& v) {
        log.Record(kService, name + "OnAdPaid", {v.ValueMicros, v.CurrencyCode});
    });
}

void JournaledFullScreenAd::Show() {
    // Recorded before the ad acts, so the call comes ahead of events it raises while showing.
    _journal.Record(kService, _format + "Show");
    _inner->Show();
}

void JournaledFullScreenAd::Destroy() {
    _journal.Record(kService, _format + "Destroy");
    _inner->Destroy();
}

}  // namespace hueleaf
