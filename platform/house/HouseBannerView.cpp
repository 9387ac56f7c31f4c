/*
 * Carries a banner request from LoadAd through the network's delay to Answer, which fills the
 * shared layer or reports an error. The impression waits until an ad is both filled and shown, so
 * Answer and Show both try to count it. Delayed work holds the view weakly: it must be owned by a
 * shared_ptr, and whatever arrives after its end is dropped.
 */
#include "platform/house/HouseBannerView.h"

namespace hueleaf {

HouseBannerView::HouseBannerView(HouseAdNetwork& network, std::shared_ptr<const bool> raiseOnMainThread)
    : _network(network), _raiseOnMainThread(std::move(raiseOnMainThread)) {
    _network.Layer().SetBannerVisible(true);
}

void HouseBannerView::Raise(std::function<void(BannerViewEvents&)> raise) {
    const auto fire = [weak = weak_from_this(), raise = std::move(raise)] {
        if (const auto self = weak.lock()) raise(self->_events);
    };
    // The flag is read at each event, so a change to it applies from the next one on.
    if (*_raiseOnMainThread)
        fire();
    else
        _network.Deliver(0.0, false, fire);
}

void HouseBannerView::LoadAd(const AdRequest&) {
    if (_destroyed) return;
    HouseAdNetwork::Decision decision;
    // While unavailable, no scripted answer or random draw is used up.
    if (_network.Settings().Available) decision = _network.Decide(HouseAdFormat::Banner);
    // The answer is drawn on the main thread whatever thread the events go to.
    _network.Deliver(_network.Settings().LatencySeconds, true, [weak = weak_from_this(), decision] {
        if (const auto self = weak.lock()) self->Answer(decision);
    });
}

void HouseBannerView::Answer(const HouseAdNetwork::Decision& decision) {
    // The view may have been destroyed during the latency.
    if (_destroyed) return;
    // A failed load returns before touching the layer, so an earlier ad stays in place.
    if (!_network.Settings().Available || decision.Answer != HouseAdAnswer::Fill) {
        const AdError error = !_network.Settings().Available           ? HouseAdNetwork::NotAvailable()
                              : decision.Answer == HouseAdAnswer::NoFill ? HouseAdNetwork::NoFill()
                                                                         : HouseAdNetwork::DisplayFailed();
        Raise([error](BannerViewEvents& events) { events.OnBannerAdLoadFailed.Invoke(error); });
        return;
    }
    // The tap handler holds the network and a copy of the creative, not the view.
    _network.Layer().FillBanner(decision.Creative, [&network = _network, creative = decision.Creative] {
        network.CountClick(HouseAdFormat::Banner);
        network.OpenTarget(creative);
    });
    // Set before the loaded event so that its handler can already read it.
    _responseInfo = {_network.Settings().BannerAdapterName, _network.Settings().BannerAdSourceName};
    _impressionDue = true;
    Raise([](BannerViewEvents& events) { events.OnBannerAdLoaded.Invoke(); });
    // When events are raised directly, the loaded handler has run by now; if it called Hide, the
    // impression waits for the next Show.
    CountImpressionIfSeen();
}

void HouseBannerView::CountImpressionIfSeen() {
    // Hiding and showing the same ad again counts nothing more; only a new fill makes another
    // impression due.
    if (!_impressionDue || !_shown) return;
    _impressionDue = false;
    _network.CountImpression(HouseAdFormat::Banner);
    const AdValue value{_network.MicrosPerImpression(), "USD"};
    Raise([value](BannerViewEvents& events) { events.OnAdPaid.Invoke(value); });
}

void HouseBannerView::Show() {
    if (_destroyed) return;
    _shown = true;
    _network.Layer().SetBannerVisible(true);
    CountImpressionIfSeen();
}

void HouseBannerView::Hide() {
    if (_destroyed) return;
    _shown = false;
    _network.Layer().SetBannerVisible(false);
}

void HouseBannerView::Destroy() {
    if (_destroyed) return;
    _destroyed = true;
    _network.Layer().RemoveBanner();
}

}  // namespace hueleaf
