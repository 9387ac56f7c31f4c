/*
 * Logs each show request and uses up the matching ready flag; no ad event is raised here, so the
 * test must raise it.
 */
#include "platform/doubles/RecordingPrimaryAdService.h"

namespace hueleaf {

void RecordingPrimaryAdService::ShowInterstitial(const std::string& adUnitId, const std::string& placement,
                                                 const std::string&) {
    InterstitialShows.push_back({adUnitId, placement});
    _interstitialReady = false;
}

void RecordingPrimaryAdService::ShowRewardedAd(const std::string& adUnitId, const std::string& placement,
                                               const std::string&) {
    RewardedShows.push_back({adUnitId, placement});
    _rewardedReady = false;
}

void RecordingPrimaryAdService::FinishInitialization() {
    // Set before the event so that a listener asking IsInitialized already gets true.
    _initialized = true;
    _initializedEvent.Invoke();
}

}  // namespace hueleaf
