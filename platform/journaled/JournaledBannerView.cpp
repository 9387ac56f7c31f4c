/*
 * Journals both directions of a banner view: calls are recorded before they are forwarded, and
 * events are recorded by listeners added in the constructor. Callers subscribe on the wrapped
 * view's own events, which Events() hands out.
 */
#include "platform/journaled/JournaledBannerView.h"

#include <nlohmann/json.hpp>

namespace hueleaf {

namespace {
constexpr const char* kService = "ads-secondary";
}

JournaledBannerView::JournaledBannerView(std::shared_ptr<BannerView> inner, Journal& journal)
    : _inner(std::move(inner)), _journal(journal) {
    // The listeners capture the journal and not this wrapper, because the wrapped view is shared
    // and may outlive it. The journal must outlive that view's last event.
    Journal& log = _journal;
    BannerViewEvents& events = _inner->Events();
    events.OnBannerAdLoaded.AddListener([&log] { log.Record(kService, "BannerOnBannerAdLoaded"); });
    events.OnBannerAdLoadFailed.AddListener(
        [&log](const AdError& e) { log.Record(kService, "BannerOnBannerAdLoadFailed", {e.Code, e.Message}); });
    events.OnAdPaid.AddListener(
        [&log](const AdValue& v) { log.Record(kService, "BannerOnAdPaid", {v.ValueMicros, v.CurrencyCode}); });
}

void JournaledBannerView::LoadAd(const AdRequest& request) {
    // The extras become one nested argument.
    _journal.Record(kService, "BannerLoadAd", {nlohmann::ordered_json(request.Extras)});
    _inner->LoadAd(request);
}

void JournaledBannerView::Show() {
    _journal.Record(kService, "BannerShow");
    _inner->Show();
}

void JournaledBannerView::Hide() {
    _journal.Record(kService, "BannerHide");
    _inner->Hide();
}

void JournaledBannerView::Destroy() {
    _journal.Record(kService, "BannerDestroy");
    _inner->Destroy();
}

}  // namespace hueleaf
