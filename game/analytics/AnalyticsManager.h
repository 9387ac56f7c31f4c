#pragma once
#include <string>

#include "game/base/PersistentSingletonMono.h"
#include "platform/AdRevenueRecord.h"
#include "platform/EventParameters.h"

namespace hueleaf {

// The game's sender of analytics and attribution events: the picture events of the screens, the
// ad events of the interstitial gate, and the revenue impressions, attribution events and
// ad-revenue records of the ad managers. Every send is guarded: a failure is logged and the
// caller carries on. While the player has analytics switched off nothing is sent (and nothing
// queued is uploaded). One sender lives for the whole run.
class AnalyticsManager : public PersistentSingletonMono<AnalyticsManager> {
    HUELEAF_COMPONENT(AnalyticsManager)
public:
    // The key-value store's record of the analytics switch (1 on, 0 off; on when absent).
    static constexpr const char* kAnalyticsOnKey = "AnalyticsOn";

    // "picture_select" with "name"; the start of the time "picture_save" reports.
    void LogPictureStartEvent(const std::string& pictureName);
    // "picture_save" with "name" and "time_spent" (seconds since the latest picture start).
    void LogPictureEndEvent(const std::string& pictureName);
    // Real seconds since the latest picture start (since app start when there was none).
    [[nodiscard]] float GetTimePlay() const;
    void LogLevelStartEvent(const std::string& level);
    void LogLevelCompletedEvent(const std::string& level);
    void LogLevelFailedEvent(const std::string& level);
    // `eventName` ("inter_ad", "reward_ad") with "placement" and "error", in that order.
    void LogAdsEvent(const std::string& eventName, const std::string& placement, const std::string& error);
    // Any catalogue event with its parameters in order ("ad_impression", "ad_impression_abi").
    void LogEvent(const std::string& eventName, const EventParameters& parameters);
    // Attribution: an event without values ("af_inters_logicgame", ...), and an ad-revenue record.
    void SendAttributionEvent(const std::string& eventName);
    void LogAdRevenue(const AdRevenueRecord& record);

    // The player's analytics switch, stored for later launches.
    [[nodiscard]] static bool IsCollectionEnabled();
    static void SetCollectionEnabled(bool enabled);

    [[nodiscard]] bool ISGunMode() const { return isGunMode; }
    void SetISGunMode(bool value) { isGunMode = value; }

    void DescribeState(StateWriter& writer) const override;

    bool isGunMode = false;
    // Real time since app start, in seconds, at the latest picture start.
    float intevalTime = 0.0f;

    [[nodiscard]] bool UsesFrameCallbacks() const override { return false; }

protected:
    // Creation: the first sender takes the place, keeps its object across scene loads, applies
    // the stored switch and takes the screens' picture events; a later one removes its object.
    void Awake() override;

private:
    void Send(const std::string& eventName, const EventParameters& parameters);
    template <class Action>
    void Guarded(const std::string& what, Action action);

    // The switch as last applied, so an event does not have to ask the store.
    bool _collecting = true;
};

}  // namespace hueleaf
