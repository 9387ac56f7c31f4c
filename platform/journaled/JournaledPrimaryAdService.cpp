/*
 * Records the traffic with the wrapped ad service in both directions. Calls are journaled and then
 * forwarded, while events are journaled by listeners that the constructor adds to the wrapped
 * service's event lists. Those listeners only record and raise nothing further. Because they are
 * added at construction, anything the wrapped service raised earlier is not in the journal.
 */
#include "platform/journaled/JournaledPrimaryAdService.h"

#include <nlohmann/json.hpp>

namespace hueleaf {

namespace {
constexpr const char* kService = "ads-primary";
}

JournaledPrimaryAdService::JournaledPrimaryAdService(std::unique_ptr<PrimaryAdService> inner, Journal& journal)
    : _inner(std::move(inner)), _journal(journal) {
    Journal& log = _journal;
    _inner->OnSdkInitializedEvent().AddListener([&log] { log.Record(kService, "OnSdkInitializedEvent"); });
    Watch(_inner->Interstitial(), "Interstitial");
    Watch(_inner->Rewarded(), "Rewarded");
}

// Adds one recorder to each of eight event lists. An entry is named by the format followed by the
// event, so "Rewarded" and a hidden ad give "RewardedOnAdHiddenEvent". The listeners copy the
// format, since the constructor passes a temporary string that is gone once this call returns.
void JournaledPrimaryAdService::Watch(MediationAdEvents& events, const std::string& format) {
    // The journal outlives every service, so the recorders hold only it and a name.
    Journal& log = _journal;
    // Fixes the order of an ad's values in the journal: unit, network, format, placement, revenue.
    // This helper and the next capture nothing, so copying them into the listeners ties those to
    // no local variable.
    const auto info = [](const std::string& unit, const AdInfo& ad) {
        return nlohmann::ordered_json::array({unit, ad.NetworkName, ad.AdFormat, ad.Placement, ad.Revenue});
    };
    const auto error = [](const std::string& unit, const AdError& e) {
        return nlohmann::ordered_json::array({unit, e.Code, e.Message});
    };
    events.OnAdLoadedEvent.AddListener(
        [&log, format, info](const std::string& u, const AdInfo& a) { log.Record(kService, format + "OnAdLoadedEvent", info(u, a)); });
    events.OnAdLoadFailedEvent.AddListener([&log, format, error](const std::string& u, const AdError& e) {
        log.Record(kService, format + "OnAdLoadFailedEvent", error(u, e));
    });
    events.OnAdDisplayedEvent.AddListener([&log, format, info](const std::string& u, const AdInfo& a) {
        log.Record(kService, format + "OnAdDisplayedEvent", info(u, a));
    });
    // The ad info that comes with a display failure is dropped; the entry has the same form as a
    // failed load, with unit, code and message.
    events.OnAdDisplayFailedEvent.AddListener(
        [&log, format, error](const std::string& u, const AdError& e, const AdInfo&) {
            log.Record(kService, format + "OnAdDisplayFailedEvent", error(u, e));
        });
    events.OnAdClickedEvent.AddListener([&log, format, info](const std::string& u, const AdInfo& a) {
        log.Record(kService, format + "OnAdClickedEvent", info(u, a));
    });
    events.OnAdHiddenEvent.AddListener([&log, format, info](const std::string& u, const AdInfo& a) {
        log.Record(kService, format + "OnAdHiddenEvent", info(u, a));
    });
    events.OnAdRevenuePaidEvent.AddListener([&log, format, info](const std::string& u, const AdInfo& a) {
        log.Record(kService, format + "OnAdRevenuePaidEvent", info(u, a));
    });
    // A reward is journaled as unit, label and amount, again without the ad info.
    events.OnAdReceivedRewardEvent.AddListener(
        [&log, format](const std::string& u, const AdReward& reward, const AdInfo&) {
            log.Record(kService, format + "OnAdReceivedRewardEvent", {u, reward.Label, reward.Amount});
        });
}

void JournaledPrimaryAdService::SetHasUserConsent(bool consent) {
    _journal.Record(kService, "SetHasUserConsent", {consent});
    _inner->SetHasUserConsent(consent);
}

// An empty key is journaled as an empty text, so the journal still tells a build without a key
// from one that has it.
void JournaledPrimaryAdService::SetSdkKey(const std::string& sdkKey) {
    // The key is a secret of the build: the journal notes that one was given, not its value.
    _journal.Record(kService, "SetSdkKey", {sdkKey.empty() ? "" : "<set>"});
    _inner->SetSdkKey(sdkKey);
}

void JournaledPrimaryAdService::InitializeSdk() {
    _journal.Record(kService, "InitializeSdk");
    _inner->InitializeSdk();
}

void JournaledPrimaryAdService::LoadInterstitial(const std::string& adUnitId) {
    _journal.Record(kService, "LoadInterstitial", {adUnitId});
    _inner->LoadInterstitial(adUnitId);
}

// The custom data is forwarded but left out of the entry, so two calls that differ only in it look
// the same in the journal.
void JournaledPrimaryAdService::ShowInterstitial(const std::string& adUnitId, const std::string& placement,
                                                 const std::string& customData) {
    _journal.Record(kService, "ShowInterstitial", {adUnitId, placement});
    _inner->ShowInterstitial(adUnitId, placement, customData);
}

void JournaledPrimaryAdService::LoadRewardedAd(const std::string& adUnitId) {
    _journal.Record(kService, "LoadRewardedAd", {adUnitId});
    _inner->LoadRewardedAd(adUnitId);
}

// Custom data is treated as for the interstitial: passed on, not journaled.
void JournaledPrimaryAdService::ShowRewardedAd(const std::string& adUnitId, const std::string& placement,
                                               const std::string& customData) {
    _journal.Record(kService, "ShowRewardedAd", {adUnitId, placement});
    _inner->ShowRewardedAd(adUnitId, placement, customData);
}

}  // namespace hueleaf
