/*
 * Sends analytics and attribution events, provided collection is switched on. Awake caches the
 * stored switch in _collecting and installs the picture hooks through which screens reach the live
 * sender. The named event methods build their parameters and pass them to Send, while the
 * attribution methods check the same switch themselves. Each service call runs inside Guarded, so
 * a standard exception ends in the log and not in the caller.
 */
#include "game/analytics/AnalyticsManager.h"

#include <exception>

#include "engine/core/StateWriter.h"
#include "engine/core/Time.h"
#include "game/base/ScreenCollaborators.h"
#include "platform/Log.h"
#include "platform/services/Services.h"

namespace hueleaf {

void AnalyticsManager::Awake() {
    // A duplicate stops here, before it could touch the service or the hooks.
    if (!TakePlace()) return;
    _collecting = IsCollectionEnabled();
    Services::Current().Analytics().SetCollectionEnabled(_collecting);
    ScreenCollaborators::Hooks& hooks = ScreenCollaborators::Installed();
    // The hooks capture nothing and look the sender up on each call, so they do nothing when there
    // is none.
    hooks.LogPictureSelectEvent = [](std::string pictureName) {
        if (AnalyticsManager* sender = Instance()) sender->LogPictureStartEvent(pictureName);
    };
    hooks.LogPictureEndEvent = [](std::string pictureName) {
        if (AnalyticsManager* sender = Instance()) sender->LogPictureEndEvent(pictureName);
    };
}

// An absent key reads as 1, so collection is on until it is switched off.
bool AnalyticsManager::IsCollectionEnabled() { return Services::Current().Store().GetInt(kAnalyticsOnKey, 1) != 0; }

// Works without a live sender: the store and the service are updated either way, and the cached
// copy only if one exists.
void AnalyticsManager::SetCollectionEnabled(bool enabled) {
    Services::Current().Store().SetInt(kAnalyticsOnKey, enabled ? 1 : 0);
    Services::Current().Analytics().SetCollectionEnabled(enabled);
    if (AnalyticsManager* sender = Instance()) sender->_collecting = enabled;
}

template <class Action>
void AnalyticsManager::Guarded(const std::string& what, Action action) {
    // The action runs before this returns, so callers may capture their arguments by reference.
    try {
        action();
    } catch (const std::exception& error) {
        Log::Error("Analytics: " + what + " failed: " + error.what());
    }
}

void AnalyticsManager::Send(const std::string& eventName, const EventParameters& parameters) {
    if (!_collecting) return;
    Guarded(eventName, [&] { Services::Current().Analytics().LogEvent(eventName, parameters); });
}

void AnalyticsManager::LogPictureStartEvent(const std::string& pictureName) {
    // Taken even while collection is off, so the time is right if it is switched on before the
    // save.
    intevalTime = static_cast<float>(Time::RealtimeSinceStartup());
    Log::Error("PICTURE START " + pictureName);
    Send("picture_select", {{"name", pictureName}});
}

void AnalyticsManager::LogPictureEndEvent(const std::string& pictureName) {
    Log::Error("PICTURE SAVE " + pictureName + " " + std::to_string(static_cast<int>(GetTimePlay())));
    // The start is not reset, so a second save counts from the same start. Started at 12.5 and
    // saved at 43.0, the event carries 30.5 while the log line shows 30.
    Send("picture_save", {{"name", pictureName}, {"time_spent", static_cast<double>(GetTimePlay())}});
}

float AnalyticsManager::GetTimePlay() const { return static_cast<float>(Time::RealtimeSinceStartup()) - intevalTime; }

void AnalyticsManager::LogLevelStartEvent(const std::string& level) { Send("level_started", {{"level", level}}); }

void AnalyticsManager::LogLevelCompletedEvent(const std::string& level) { Send("level_completed", {{"level", level}}); }

void AnalyticsManager::LogLevelFailedEvent(const std::string& level) { Send("level_failed", {{"level", level}}); }

void AnalyticsManager::LogAdsEvent(const std::string& eventName, const std::string& placement, const std::string& error) {
    Send(eventName, {{"placement", placement}, {"error", error}});
}

void AnalyticsManager::LogEvent(const std::string& eventName, const EventParameters& parameters) {
    Send(eventName, parameters);
}

void AnalyticsManager::SendAttributionEvent(const std::string& eventName) {
    if (!_collecting) return;
    Guarded(eventName, [&] { Services::Current().Attribution().SendEvent(eventName); });
}

void AnalyticsManager::LogAdRevenue(const AdRevenueRecord& record) {
    if (!_collecting) return;
    Guarded("ad revenue", [&] { Services::Current().Attribution().LogAdRevenue(record); });
}

void AnalyticsManager::DescribeState(StateWriter& writer) const {
    writer.Set("intevalTime", intevalTime);
    writer.Set("collecting", _collecting);
}

}  // namespace hueleaf
