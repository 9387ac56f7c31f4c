#pragma once
#include <memory>
#include <nlohmann/json_fwd.hpp>

#include "platform/ActivityBridge.h"
#include "platform/AnalyticsService.h"
#include "platform/AttributionService.h"
#include "platform/AudioPlayer.h"
#include "platform/ConsentService.h"
#include "platform/Device.h"
#include "platform/Journal.h"
#include "platform/KeyValueStore.h"
#include "platform/LocalNotifications.h"
#include "platform/PhotoAlbum.h"
#include "platform/RemoteConfigService.h"
#include "platform/StoreReview.h"
#include "platform/Toast.h"
#include "platform/UrlOpener.h"
#include "platform/Vibrator.h"
#include "platform/ads/PrimaryAdService.h"
#include "platform/ads/SecondaryAdService.h"
#include "platform/consent/AdPersonalisation.h"

namespace hueleaf {

class JournaledActivityBridge;
class JournaledAnalytics;
class JournaledAttribution;
class JournaledAudioPlayer;
class JournaledConsent;
class JournaledKeyValueStore;
class JournaledLocalNotifications;
class JournaledPhotoAlbum;
class JournaledPrimaryAdService;
class JournaledSecondaryAdService;
class JournaledRemoteConfig;
class JournaledStoreReview;
class JournaledToast;
class JournaledUrlOpener;
class JournaledVibrator;
class ConsentedPrimaryAdService;
class ConsentedSecondaryAdService;

// The registry of outside-world services. The game reaches every service through the accessors,
// which hand out a journaling front over the installed implementation, so the journal sees every
// call whether a desktop part or a test double does the work. Implementations never journal
// themselves.
//
// A new registry starts with the recording doubles everywhere (silent, in memory, network on
// wifi) and becomes the current one until it is destroyed, like Engine. The app makes one at
// start and installs the desktop parts; a test makes its own and installs what it wants to script.
// Code that runs with no registry made gets a process-wide one of doubles, so a missing service
// behaves as "nothing available" instead of crashing.
class Services {
public:
    Services();
    ~Services();
    Services(const Services&) = delete;
    Services& operator=(const Services&) = delete;

    static Services& Current();
    [[nodiscard]] static bool HasCurrent();

    [[nodiscard]] AudioPlayer& Audio();
    [[nodiscard]] Vibrator& Vibration();
    [[nodiscard]] KeyValueStore& Store();
    [[nodiscard]] Device& DeviceInfo();
    [[nodiscard]] UrlOpener& Urls();
    [[nodiscard]] Toast& Toasts();
    [[nodiscard]] ActivityBridge& Activities();
    [[nodiscard]] PhotoAlbum& Album();
    [[nodiscard]] StoreReview& Review();
    [[nodiscard]] LocalNotifications& Notifications();
    // The ad services apply the player's consent (Consent()) to every request.
    [[nodiscard]] PrimaryAdService& PrimaryAds();
    [[nodiscard]] SecondaryAdService& SecondaryAds();
    [[nodiscard]] AnalyticsService& Analytics();
    [[nodiscard]] AttributionService& Attribution();
    [[nodiscard]] RemoteConfigService& RemoteConfig();
    [[nodiscard]] ConsentService& Consent();
    [[nodiscard]] Journal& GetJournal() { return _journal; }

    // Replaces the implementation of the one service T implements, and returns it so a test or
    // the driver can keep scripting it (e.g. a RecordingDevice's network state).
    template <class T>
    T& Install(std::unique_ptr<T> implementation) {
        T& installed = *implementation;
        Set(std::move(implementation));
        return installed;
    }

    // The store's pairs as the dump shows them: {"key": value, ...}, integers as numbers.
    [[nodiscard]] nlohmann::ordered_json StoreJson();

private:
    void Set(std::unique_ptr<AudioPlayer> implementation);
    void Set(std::unique_ptr<Vibrator> implementation);
    void Set(std::unique_ptr<KeyValueStore> implementation);
    void Set(std::unique_ptr<Device> implementation);
    void Set(std::unique_ptr<UrlOpener> implementation);
    void Set(std::unique_ptr<Toast> implementation);
    void Set(std::unique_ptr<ActivityBridge> implementation);
    void Set(std::unique_ptr<PhotoAlbum> implementation);
    void Set(std::unique_ptr<StoreReview> implementation);
    void Set(std::unique_ptr<LocalNotifications> implementation);
    void Set(std::unique_ptr<PrimaryAdService> implementation);
    void Set(std::unique_ptr<SecondaryAdService> implementation);
    void Set(std::unique_ptr<AnalyticsService> implementation);
    void Set(std::unique_ptr<AttributionService> implementation);
    void Set(std::unique_ptr<RemoteConfigService> implementation);
    void Set(std::unique_ptr<ConsentService> implementation);

    [[nodiscard]] AdPersonalisation::Allowed PersonalisedAdsAllowed();

    Journal _journal;
    std::unique_ptr<JournaledAudioPlayer> _audio;
    std::unique_ptr<JournaledVibrator> _vibrator;
    std::unique_ptr<JournaledKeyValueStore> _store;
    std::unique_ptr<Device> _device;  // only answers questions: nothing to journal
    std::unique_ptr<JournaledUrlOpener> _urls;
    std::unique_ptr<JournaledToast> _toast;
    std::unique_ptr<JournaledActivityBridge> _activities;
    std::unique_ptr<JournaledPhotoAlbum> _album;
    std::unique_ptr<JournaledStoreReview> _review;
    std::unique_ptr<JournaledLocalNotifications> _notifications;
    std::unique_ptr<JournaledPrimaryAdService> _primaryAds;
    std::unique_ptr<JournaledSecondaryAdService> _secondaryAds;
    std::unique_ptr<JournaledAnalytics> _analytics;
    std::unique_ptr<JournaledAttribution> _attribution;
    std::unique_ptr<JournaledRemoteConfig> _remoteConfig;
    std::unique_ptr<JournaledConsent> _consent;
    // Over the journaled ad fronts, so the journal shows what consent made of each request.
    std::unique_ptr<ConsentedPrimaryAdService> _consentedPrimaryAds;
    std::unique_ptr<ConsentedSecondaryAdService> _consentedSecondaryAds;
    Services* _previous = nullptr;
};

}  // namespace hueleaf
