/*
 * Listens to the wrapped loader from construction on, journals each of its events and raises it
 * again on this loader's own lists, where the game listens. Requests go the other way, journaled
 * first and then forwarded.
 */
#include "platform/journaled/JournaledNativeAdLoader.h"

#include <nlohmann/json.hpp>

#include "platform/journaled/JournaledNativeAd.h"

namespace hueleaf {

namespace {
constexpr const char* kService = "ads-secondary";
}

JournaledNativeAdLoader::JournaledNativeAdLoader(std::shared_ptr<NativeAdLoader> inner, Journal& journal)
    : _inner(std::move(inner)), _journal(journal) {
    // The listeners hold the journal and a share of the event lists but not this object, so they
    // stay usable after it is gone.
    Journal& log = _journal;
    NativeAdLoaderEvents& events = _inner->Events();
    events.OnNativeAdLoaded.AddListener([&log, out = _events](std::shared_ptr<NativeAd> ad) {
        // The headline has to be read before the next line moves the pointer into the journaled
        // ad.
        log.Record(kService, "NativeOnNativeAdLoaded", {ad->GetHeadlineText()});
        out->OnNativeAdLoaded.Invoke(std::make_shared<JournaledNativeAd>(std::move(ad), log));
    });
    events.OnAdFailedToLoad.AddListener([&log, out = _events](const AdError& e) {
        log.Record(kService, "NativeOnAdFailedToLoad", {e.Code, e.Message});
        out->OnAdFailedToLoad.Invoke(e);
    });
    events.OnNativeAdClicked.AddListener([&log, out = _events] {
        log.Record(kService, "NativeOnNativeAdClicked");
        out->OnNativeAdClicked.Invoke();
    });
    events.OnNativeAdClosed.AddListener([&log, out = _events] {
        log.Record(kService, "NativeOnNativeAdClosed");
        out->OnNativeAdClosed.Invoke();
    });
}

void JournaledNativeAdLoader::LoadAd(const AdRequest& request) {
    _journal.Record(kService, "NativeLoadAd", {nlohmann::ordered_json(request.Extras)});
    _inner->LoadAd(request);
}

}  // namespace hueleaf
