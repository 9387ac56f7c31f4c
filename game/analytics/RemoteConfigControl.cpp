/*
 * Carries three tunable numbers between the key-value store, the remote configuration service and
 * the fields the game reads. InitializeService loads the stored values, passes them on as the
 * service's defaults and starts a fetch. Update has the service deliver finished fetches, which
 * reach FetchComplete; a successful one is activated, checked against kRules by RefrectProperties
 * and saved for the next run. The static getters read the current instance.
 */
#include "game/analytics/RemoteConfigControl.h"

#include <climits>
#include <cmath>
#include <sstream>

#include "engine/core/StateWriter.h"
#include "game/base/StartupCollaborators.h"
#include "platform/Log.h"
#include "platform/services/Services.h"

namespace hueleaf {

namespace {

// What a fetched value of each key may be. A value is untrusted input: one that is not a number,
// or lies outside its key's range once truncated toward zero, is ignored while the others apply.
struct ValueRule {
    const char* Key;
    int RemoteConfigControl::*Field;
    // Both bounds are inclusive and are compared after truncation: for time_load_startapp, 30.9
    // becomes 30 and is taken, while 31 is ignored.
    double Lowest;
    double Highest;
};

constexpr ValueRule kRules[] = {
    {RemoteConfigControl::kAppOpenAdsKey, &RemoteConfigControl::appOpenAds, INT_MIN, INT_MAX},
    {RemoteConfigControl::kTimeLoadStartappKey, &RemoteConfigControl::time_load_startapp, 0, 30},
    {RemoteConfigControl::kAdsIntervalAndroidKey, &RemoteConfigControl::ads_interval_android, 0, 3600},
};

// Default stream formatting keeps six significant digits and drops trailing zeros, so 3600 reads
// "3600" but INT_MAX reads "2.14748e+09".
std::string ValueText(double value) {
    std::ostringstream text;
    text << value;
    return text.str();
}

}  // namespace

void RemoteConfigControl::Awake() {
    // The hook installed below captures no holder: it goes through the static getter at each call,
    // so it follows a later instance and yields the default when none is left.
    instance = this;
    // A hook already in place (a test's) is left alone.
    if (!StartupCollaborators::Installed().StartupSeconds)
        StartupCollaborators::Installed().StartupSeconds = [] { return TimeLoadStartapp(); };
}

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

void RemoteConfigControl::Update() { Services::Current().RemoteConfig().DeliverResults(); }

void RemoteConfigControl::InitializeService() {
    // Must come before SetDefaults, which is given the fields' current values; otherwise the
    // service would get the built-in defaults instead of the stored ones.
    LoadData();
    Services::Current().RemoteConfig().SetDefaults({{kAppOpenAdsKey, appOpenAds},
                                                     {kTimeLoadStartappKey, time_load_startapp},
                                                     {kAdsIntervalAndroidKey, ads_interval_android}});
    Log::Info("RemoteConfig configured and ready!");
    isServiceInitialized = true;
    FetchDataAsync();
}

void RemoteConfigControl::LoadData() {
    KeyValueStore& store = Services::Current().Store();
    appOpenAds = store.GetInt(kAppOpenAdsKey, kDefaultAppOpenAds);
    time_load_startapp = store.GetInt(kTimeLoadStartappKey, kDefaultTimeLoadStartapp);
    ads_interval_android = store.GetInt(kAdsIntervalAndroidKey, kDefaultAdsIntervalAndroid);
}

void RemoteConfigControl::SaveData() {
    KeyValueStore& store = Services::Current().Store();
    store.SetInt(kAppOpenAdsKey, appOpenAds);
    store.SetInt(kTimeLoadStartappKey, time_load_startapp);
    store.SetInt(kAdsIntervalAndroidKey, ads_interval_android);
}

void RemoteConfigControl::FetchDataAsync() {
    Log::Info("Fetching data...");
    // The callback holds a Ref, not a bare pointer, because the result arrives later: if this
    // component is gone by then, the result is dropped.
    Services::Current().RemoteConfig().FetchAsync([self = Ref<RemoteConfigControl>(this)](const RemoteConfigFetch& result) {
        if (RemoteConfigControl* control = self.Get()) control->FetchComplete(result);
    });
}

void RemoteConfigControl::FetchComplete(const RemoteConfigFetch& fetchTask) {
    if (fetchTask.Task == FetchTaskState::Canceled)
        Log::Info("Fetch canceled.");
    else if (fetchTask.Task == FetchTaskState::Faulted)
        Log::Info("Fetch encountered an error.");
    else
        Log::Info("Fetch completed successfully!");
    // Task above only picks a log line; Status decides what happens to the values. Only Success
    // changes them, so after Failure or Pending the loaded or earlier fetched numbers stay in use.
    switch (fetchTask.Status) {
        case LastFetchStatus::Success:
            // Activation comes before RefrectProperties, which reads the values back through
            // GetValue.
            Services::Current().RemoteConfig().Activate();
            Log::Info("Remote data loaded and ready (last fetch time " + fetchTask.FetchTime + ").");
            RefrectProperties();
            break;
        case LastFetchStatus::Failure:
            if (fetchTask.Reason == FetchFailureReason::Error)
                Log::Info("Fetch failed for unknown reason");
            else if (fetchTask.Reason == FetchFailureReason::Throttled)
                Log::Info("Fetch throttled until " + fetchTask.ThrottledUntil);
            // The plain cause, once a run: the same failure repeats at every start of a fetch.
            if (!fetchTask.Detail.empty() && _explainedCauses.insert(fetchTask.Detail).second)
                Log::Error("Remote configuration: " + fetchTask.Detail);
            break;
        case LastFetchStatus::Pending:
            Log::Info("Latest Fetch call still pending.");
            break;
    }
    // Reached for each status, so a listener cannot take the call itself as a sign of new values.
    if (OnFetchDone) OnFetchDone();
}

void RemoteConfigControl::RefrectProperties() {
    RemoteConfigService& service = Services::Current().RemoteConfig();
    for (const ValueRule& rule : kRules) {
        const nlohmann::json value = service.GetValue(rule.Key);
        // The JSON type must be numeric: the string "25" or the value true is ignored, not
        // converted.
        if (!value.is_number()) {
            Log::Warning(std::string("Remote value of \"") + rule.Key + "\" ignored: not a number: " + value.dump());
            continue;
        }
        const double whole = std::trunc(value.get<double>());
        // The range is tested on the double, before the cast, because converting a double beyond
        // int's range is undefined: 3e9 for appOpenAds exceeds INT_MAX and is skipped here.
        if (whole < rule.Lowest || whole > rule.Highest) {
            Log::Warning(std::string("Remote value of \"") + rule.Key + "\" ignored: " + ValueText(value.get<double>()) +
                         " is outside " + ValueText(rule.Lowest) + " to " + ValueText(rule.Highest));
            continue;
        }
        this->*rule.Field = static_cast<int>(whole);
    }
    // Saves all three fields, including those whose fetched value was ignored. isDataFetched
    // therefore means that a successful fetch was processed, not that a value was accepted.
    SaveData();
    isDataFetched = true;
}

void RemoteConfigControl::DescribeState(StateWriter& writer) const {
    writer.Set("appOpenAds", appOpenAds);
    writer.Set("time_load_startapp", time_load_startapp);
    writer.Set("ads_interval_android", ads_interval_android);
    writer.Set("isDataFetched", isDataFetched);
    writer.Set("isServiceInitialized", isServiceInitialized);
}

}  // namespace hueleaf
