#pragma once
#include "engine/core/Component.h"
#include "engine/core/Ref.h"

namespace hueleaf {

// The three remotely tunable pacing values. Until the remote-configuration service is built, the
// holder keeps its initial values for the whole run. Every new holder takes the instance (the
// last one created wins); the layout places it so that it lives as long as the ad managers.
class RemoteConfigControl : public Component {
    HUELEAF_COMPONENT(RemoteConfigControl)
public:
    static constexpr int kDefaultAppOpenAds = 1;
    static constexpr int kDefaultTimeLoadStartapp = 6;
    static constexpr int kDefaultAdsIntervalAndroid = 25;

    [[nodiscard]] static RemoteConfigControl* Instance() { return instance.Get(); }
    // The values as the ad managers read them: the holder's, or the defaults when there is none.
    [[nodiscard]] static int AppOpenAds();
    [[nodiscard]] static int TimeLoadStartapp();
    [[nodiscard]] static int AdsIntervalAndroid();

    [[nodiscard]] bool UsesFrameCallbacks() const override { return false; }
    void DescribeState(StateWriter& writer) const override;

    // 0 switches app-open ads off.
    int appOpenAds = kDefaultAppOpenAds;
    // Whole seconds of the start-up wait.
    int time_load_startapp = kDefaultTimeLoadStartapp;
    // Whole seconds of the interstitial pause.
    int ads_interval_android = kDefaultAdsIntervalAndroid;

protected:
    // Creation: this holder becomes the instance.
    void Awake() override;

private:
    static inline Ref<RemoteConfigControl> instance;
};

}  // namespace hueleaf
