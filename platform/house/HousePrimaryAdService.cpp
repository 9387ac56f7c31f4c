/*
 * Serves the interstitial and the rewarded ad through one shared Load and Show path, where a
 * pointer to member picks the slot inside State. Load decides the outcome at once but fills the
 * slot only when the delayed answer arrives, and Show empties it again. Events are raised through
 * Later, which hands the callback the State. InitializeSdk has to finish before a load can
 * succeed.
 */
#include "platform/house/HousePrimaryAdService.h"

#include "platform/Log.h"

namespace hueleaf {

HousePrimaryAdService::HousePrimaryAdService(HouseAdNetwork& network) : _network(network) {}

void HousePrimaryAdService::Later(double delay, std::function<void(State&)> raise) {
    // The queued answer holds State weakly, so an answer that arrives after the service is gone is
    // dropped instead of touching freed slots.
    _network.Deliver(delay, true, [weak = std::weak_ptr<State>(_state), raise = std::move(raise)] {
        if (const auto state = weak.lock()) raise(*state);
    });
}

void HousePrimaryAdService::SetSdkKey(const std::string& sdkKey) {
    if (sdkKey.empty()) Log::Error("House ads: the SDK key is empty");
}

void HousePrimaryAdService::InitializeSdk() {
    // Not available: initialisation never finishes, as with a service that cannot start.
    if (!_network.Settings().Available || _state->Initialized || _state->Initializing) return;
    // Set until the answer arrives, so a second call in the meantime returns early and
    // InitializedEvent is raised once.
    _state->Initializing = true;
    Later(_network.Settings().LatencySeconds, [](State& state) {
        state.Initializing = false;
        state.Initialized = true;
        state.InitializedEvent.Invoke();
    });
}

AdInfo HousePrimaryAdService::Info(const Slot& slot, const std::string& adUnitId, const std::string& placement) const {
    return {adUnitId, slot.FormatText, _network.Settings().NetworkName, placement, _network.RevenuePerImpression()};
}

void HousePrimaryAdService::Load(SlotOf which, const std::string& adUnitId) {
    Slot& slot = (*_state).*which;
    // A request made while a load is pending or an ad is already held is ignored, and no event
    // answers it.
    if (slot.Loading || slot.Loaded) return;
    const double latency = _network.Settings().LatencySeconds;
    if (!_network.Settings().Available || !_state->Initialized) {
        const AdError error = _network.Settings().Available ? AdError{2, "not initialised"} : HouseAdNetwork::NotAvailable();
        // Loading stays false on this path, so the game may ask again at once.
        Later(latency, [which, adUnitId, error](State& state) { (state.*which).Events.OnAdLoadFailedEvent.Invoke(adUnitId, error); });
        return;
    }
    slot.Loading = true;
    // The answer is drawn at request time and carried into the callback; the latency only delays
    // when the game hears it.
    const HouseAdNetwork::Decision decision = _network.Decide(slot.Format);
    const AdInfo info = Info(slot, adUnitId, "");
    Later(latency, [which, adUnitId, decision, info](State& state) {
        Slot& answered = state.*which;
        // Cleared before any event goes out, so a listener can start the next load from inside its
        // handler.
        answered.Loading = false;
        if (decision.Answer == HouseAdAnswer::NoFill) {
            answered.Events.OnAdLoadFailedEvent.Invoke(adUnitId, HouseAdNetwork::NoFill());
            return;
        }
        // Stored before the event, so a listener that asks whether the ad is ready gets true.
        answered.Loaded = decision;
        answered.Events.OnAdLoadedEvent.Invoke(adUnitId, info);
    });
}

void HousePrimaryAdService::Show(SlotOf which, const std::string& adUnitId, const std::string& placement) {
    Slot& slot = (*_state).*which;
    const AdInfo info = Info(slot, adUnitId, placement);
    const auto fail = [this, which, adUnitId, info](AdError error) {
        Later(0.0, [which, adUnitId, info, error](State& state) {
            (state.*which).Events.OnAdDisplayFailedEvent.Invoke(adUnitId, error, info);
        });
    };
    if (!slot.Loaded) return fail({5, "no ad is ready"});
    const HouseAdNetwork::Decision decision = *slot.Loaded;
    // The ad is used up before the outcome is known: a failed display or a refused screen also
    // needs a new load.
    slot.Loaded.reset();
    if (decision.Answer == HouseAdAnswer::FailDisplay) return fail(HouseAdNetwork::DisplayFailed());

    const HouseAdFormat format = slot.Format;
    HouseAdLayer::Handlers handlers;
    handlers.OnClick = [this, which, adUnitId, info, format, creative = decision.Creative] {
        _network.CountClick(format);
        _network.OpenTarget(creative);
        Later(0.0, [which, adUnitId, info](State& state) { (state.*which).Events.OnAdClickedEvent.Invoke(adUnitId, info); });
    };
    handlers.OnClose = [this, which, adUnitId, info, format] {
        // For a rewarded ad the reward event precedes the hidden event, so listeners to the latter
        // run with the reward already announced.
        Later(0.0, [which, adUnitId, info, format](State& state) {
            MediationAdEvents& events = (state.*which).Events;
            // The close button only appears once the ad has been watched: closing earns the reward.
            if (format == HouseAdFormat::Rewarded) events.OnAdReceivedRewardEvent.Invoke(adUnitId, AdReward{"coins", 1}, info);
            events.OnAdHiddenEvent.Invoke(adUnitId, info);
        });
    };
    if (!_network.Layer().ShowFullScreen(decision.Creative, _network.Settings().CountdownSeconds, std::move(handlers)))
        return fail({6, "another full-screen ad is on screen"});
    // Counted only once the layer has accepted the ad, so a refused show adds no impression and
    // raises no revenue event.
    _network.CountImpression(format);
    Later(0.0, [which, adUnitId, info](State& state) {
        MediationAdEvents& events = (state.*which).Events;
        events.OnAdDisplayedEvent.Invoke(adUnitId, info);
        events.OnAdRevenuePaidEvent.Invoke(adUnitId, info);
    });
}

}  // namespace hueleaf
