/*
 * Shows one loaded ad once and reports what becomes of it. Show hands the creative and two
 * handlers to the shared layer, then counts the impression; taps and closing come back through
 * those handlers. Events go through the network's worker even when meant for the main thread, so
 * handlers do not run inside Show's own call.
 */
#include "platform/house/HouseFullScreenAd.h"

namespace hueleaf {

HouseFullScreenAd::HouseFullScreenAd(HouseAdNetwork& network, HouseAdFormat format, HouseAdNetwork::Decision decision,
                                     bool eventsOnMainThread)
    : _network(network), _format(format), _decision(std::move(decision)), _eventsOnMainThread(eventsOnMainThread) {}

void HouseFullScreenAd::Raise(std::function<void(FullScreenAdEvents&)> raise) {
    _network.Deliver(0.0, _eventsOnMainThread, [weak = weak_from_this(), raise = std::move(raise)] {
        if (const auto self = weak.lock()) raise(self->_events);
    });
}

void HouseFullScreenAd::Show() {
    const auto fail = [this](AdError error) {
        Raise([error](FullScreenAdEvents& events) { events.OnAdFullScreenContentFailed.Invoke(error); });
    };
    if (_used) return fail({5, "the ad was already shown or destroyed"});
    // Set before the attempt, so a failed display or a busy layer uses up the ad as well.
    _used = true;
    if (_decision.Answer == HouseAdAnswer::FailDisplay) return fail(HouseAdNetwork::DisplayFailed());

    HouseAdLayer::Handlers handlers;
    // The layer keeps the ad on screen alive, as an SDK does, so its closing is always reported.
    const std::shared_ptr<HouseFullScreenAd> self = shared_from_this();
    // The click is counted and reported whatever OpenTarget returns.
    handlers.OnClick = [self] {
        self->_network.CountClick(self->_format);
        self->_network.OpenTarget(self->_decision.Creative);
        self->Raise([](FullScreenAdEvents& events) { events.OnAdClicked.Invoke(); });
    };
    handlers.OnClose = [self] {
        self->Raise([](FullScreenAdEvents& events) { events.OnAdFullScreenContentClosed.Invoke(); });
    };
    // A refusal leaves before the impression is counted.
    if (!_network.Layer().ShowFullScreen(_decision.Creative, _network.Settings().CountdownSeconds, std::move(handlers)))
        return fail({6, "another full-screen ad is on screen"});
    _network.CountImpression(_format);
    const AdValue value{_network.MicrosPerImpression(), "USD"};
    // One job raises all three, which keeps them together and in this order.
    Raise([value](FullScreenAdEvents& events) {
        events.OnAdFullScreenContentOpened.Invoke();
        events.OnAdImpressionRecorded.Invoke();
        events.OnAdPaid.Invoke(value);
    });
}

}  // namespace hueleaf
