#pragma once
#include <functional>
#include <set>
#include <string>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"

namespace hueleaf {

struct RemoteConfigFetch;

// The three remotely tunable numbers: app-open ads on or off, the start-up wait and the
// interstitial pause. They hold their initial values until the remote configuration is ready,
// then the values stored by the last good fetch, then each newly fetched value that passes its
// check. Every new holder takes the instance (the last one created wins); the layout places it so
// that it lives for the whole run.
class RemoteConfigControl : public Component {
    HUELEAF_COMPONENT(RemoteConfigControl)
public:
    static constexpr int kDefaultAppOpenAds = 1;
    static constexpr int kDefaultTimeLoadStartapp = 6;
    static constexpr int kDefaultAdsIntervalAndroid = 25;
    // The key-value store's keys, which are also the remote document's keys.
    static constexpr const char* kAppOpenAdsKey = "appOpenAds";
    static constexpr const char* kTimeLoadStartappKey = "time_load_startapp";
    static constexpr const char* kAdsIntervalAndroidKey = "ads_interval_android";

    [[nodiscard]] static RemoteConfigControl* Instance() { return instance.Get(); }
    // The values as the ad managers and the start-up read them: the holder's, or the defaults
    // when there is none.
    [[nodiscard]] static int AppOpenAds();
    [[nodiscard]] static int TimeLoadStartapp();
    [[nodiscard]] static int AdsIntervalAndroid();

    // Loads the stored values, hands them to the service as its defaults and fetches.
    void InitializeService();
    void LoadData();
    void SaveData();
    void FetchDataAsync();
    void FetchComplete(const RemoteConfigFetch& fetchTask);
    // Takes each fetched value that passes its key's check; the others keep the current value.
    void RefrectProperties();

    void DescribeState(StateWriter& writer) const override;

    // Run after every fetch result.
    std::function<void()> OnFetchDone;
    bool isDataFetched = false;
    // 0 switches app-open ads off.
    int appOpenAds = kDefaultAppOpenAds;
    // Whole seconds of the start-up wait.
    int time_load_startapp = kDefaultTimeLoadStartapp;
    // Whole seconds of the interstitial pause.
    int ads_interval_android = kDefaultAdsIntervalAndroid;
    bool isServiceInitialized = false;

protected:
    // Creation: this holder becomes the instance, and the start-up reads its wait from it.
    void Awake() override;
    // Hands back the service's finished fetches, on the main thread.
    void Update() override;

private:
    // Causes of failed fetches already written to the log in this run.
    std::set<std::string> _explainedCauses;
    static inline Ref<RemoteConfigControl> instance;
};

}  // namespace hueleaf
