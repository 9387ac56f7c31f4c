#pragma once
#include <memory>
#include <optional>

#include "platform/ads/PrimaryAdService.h"
#include "platform/house/HouseAdNetwork.h"

namespace hueleaf {

// The mediation service served by the house network: one interstitial and one rewarded slot,
// every event raised on the main thread. The network must outlive the service's pending answers
// (the app stops the network before the service registry goes).
class HousePrimaryAdService final : public PrimaryAdService {
public:
    explicit HousePrimaryAdService(HouseAdNetwork& network);

    void SetSdkKey(const std::string& sdkKey) override;
    void InitializeSdk() override;
    bool IsInitialized() override { return _state->Initialized; }
    Event<>& OnSdkInitializedEvent() override { return _state->InitializedEvent; }
    // House ads are chosen from the game's own catalogue without any data of the player, so they
    // are never personalised and there is nothing to switch off.
    void SetHasUserConsent(bool) override {}

    void LoadInterstitial(const std::string& adUnitId) override { Load(&State::Interstitial, adUnitId); }
    bool IsInterstitialReady(const std::string&) override { return _state->Interstitial.Loaded.has_value(); }
    void ShowInterstitial(const std::string& adUnitId, const std::string& placement, const std::string&) override {
        Show(&State::Interstitial, adUnitId, placement);
    }
    MediationAdEvents& Interstitial() override { return _state->Interstitial.Events; }

    void LoadRewardedAd(const std::string& adUnitId) override { Load(&State::Rewarded, adUnitId); }
    bool IsRewardedAdReady(const std::string&) override { return _state->Rewarded.Loaded.has_value(); }
    void ShowRewardedAd(const std::string& adUnitId, const std::string& placement, const std::string&) override {
        Show(&State::Rewarded, adUnitId, placement);
    }
    MediationAdEvents& Rewarded() override { return _state->Rewarded.Events; }

    AdRevenuePlatform RevenuePlatform() override { return _network.Settings().RevenuePlatform; }

private:
    struct Slot {
        HouseAdFormat Format;
        const char* FormatText;
        MediationAdEvents Events;
        std::optional<HouseAdNetwork::Decision> Loaded;  // set while an ad is ready
        bool Loading = false;
    };
    struct State {
        bool Initialized = false;
        bool Initializing = false;
        Event<> InitializedEvent;
        Slot Interstitial{HouseAdFormat::Interstitial, "INTER", {}, {}, false};
        Slot Rewarded{HouseAdFormat::Rewarded, "REWARDED", {}, {}, false};
    };
    using SlotOf = Slot State::*;

    void Load(SlotOf slot, const std::string& adUnitId);
    void Show(SlotOf slot, const std::string& adUnitId, const std::string& placement);
    [[nodiscard]] AdInfo Info(const Slot& slot, const std::string& adUnitId, const std::string& placement) const;
    // Runs `raise` on the main thread `delay` seconds from now, if the service is still there.
    void Later(double delay, std::function<void(State&)> raise);

    HouseAdNetwork& _network;
    std::shared_ptr<State> _state = std::make_shared<State>();
};

}  // namespace hueleaf
