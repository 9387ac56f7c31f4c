/*
 * Answers the pacing values through static getters that read the current holder's fields, or the
 * compile-time defaults when there is no holder.
 */
#include "game/ads/RemoteConfigControl.h"

#include "engine/core/StateWriter.h"

namespace hueleaf {

void RemoteConfigControl::Awake() { instance = this; }

// Without a holder this gives 1, which leaves app-open ads on; callers need no null check of their
// own.
int RemoteConfigControl::AppOpenAds() {
    const RemoteConfigControl* holder = Instance();
    return holder ? holder->appOpenAds : kDefaultAppOpenAds;
}

int RemoteConfigControl::TimeLoadStartapp() {
    const RemoteConfigControl* holder = Instance();
    return holder ? holder->time_load_startapp : kDefaultTimeLoadStartapp;
}

int RemoteConfigControl::AdsIntervalAndroid() {
    const RemoteConfigControl* holder = Instance();
    return holder ? holder->ads_interval_android : kDefaultAdsIntervalAndroid;
}

void RemoteConfigControl::DescribeState(StateWriter& writer) const {
    writer.Set("appOpenAds", appOpenAds);
    writer.Set("time_load_startapp", time_load_startapp);
    writer.Set("ads_interval_android", ads_interval_android);
}

}  // namespace hueleaf
