/*
 * Gathers the platform services in one registry that starts with a recording implementation in
 * every slot, each replaceable through Set. Except for the device, Set wraps what it is given in a
 * layer that receives the registry's journal, and the accessors hand out the wrapper. The two ad
 * services get a second layer outside that one, which can ask the consent service. Registries nest
 * like a stack: making one puts it on top as the current one, and destroying it brings back the
 * one before.
 */
#include "platform/services/Services.h"

#include <nlohmann/json.hpp>
#include "platform/Log.h"

#include "platform/consent/ConsentedPrimaryAdService.h"
#include "platform/consent/ConsentedSecondaryAdService.h"
#include "platform/doubles/RecordingActivityBridge.h"
#include "platform/doubles/RecordingAnalytics.h"
#include "platform/doubles/RecordingAttribution.h"
#include "platform/doubles/RecordingAudioPlayer.h"
#include "platform/doubles/RecordingConsent.h"
#include "platform/doubles/RecordingDevice.h"
#include "platform/doubles/RecordingKeyValueStore.h"
#include "platform/doubles/RecordingLocalNotifications.h"
#include "platform/doubles/RecordingPhotoAlbum.h"
#include "platform/doubles/RecordingPrimaryAdService.h"
#include "platform/doubles/RecordingRemoteConfig.h"
#include "platform/doubles/RecordingSecondaryAdService.h"
#include "platform/doubles/RecordingStoreReview.h"
#include "platform/doubles/RecordingToast.h"
#include "platform/doubles/RecordingUrlOpener.h"
#include "platform/doubles/RecordingVibrator.h"
#include "platform/journaled/JournaledActivityBridge.h"
#include "platform/journaled/JournaledAnalytics.h"
#include "platform/journaled/JournaledAttribution.h"
#include "platform/journaled/JournaledAudioPlayer.h"
#include "platform/journaled/JournaledConsent.h"
#include "platform/journaled/JournaledKeyValueStore.h"
#include "platform/journaled/JournaledLocalNotifications.h"
#include "platform/journaled/JournaledPhotoAlbum.h"
#include "platform/journaled/JournaledPrimaryAdService.h"
#include "platform/journaled/JournaledRemoteConfig.h"
#include "platform/journaled/JournaledSecondaryAdService.h"
#include "platform/journaled/JournaledStoreReview.h"
#include "platform/journaled/JournaledToast.h"
#include "platform/journaled/JournaledUrlOpener.h"
#include "platform/journaled/JournaledVibrator.h"

namespace hueleaf {

namespace {
// The registry on top of the stack, null until the first is made. It owns nothing; registries
// belong to whoever made them.
Services* g_current = nullptr;

// Looks the registry up for each line instead of holding one, so a message goes to the journal of
// whichever is current at that moment. With none, Current makes the fallback.
void JournalLogLine(LogLevel level, const std::string& message) {
    Services::Current().GetJournal().Record("log", LogLevelName(level), {message});
}
}  // namespace

// The previous registry is noted before anything else, and this one becomes current only once its
// slots are filled. The accessors dereference their pointers unchecked, so Current must not hand
// out a registry with an empty slot.
Services::Services() : _previous(g_current) {
    // The cast names the interface, and with it the Set overload, that the implementation is
    // installed for.
    Set(std::unique_ptr<AudioPlayer>(std::make_unique<RecordingAudioPlayer>()));
    Set(std::unique_ptr<Vibrator>(std::make_unique<RecordingVibrator>()));
    Set(std::unique_ptr<KeyValueStore>(std::make_unique<RecordingKeyValueStore>()));
    Set(std::unique_ptr<Device>(std::make_unique<RecordingDevice>()));
    Set(std::unique_ptr<UrlOpener>(std::make_unique<RecordingUrlOpener>()));
    Set(std::unique_ptr<Toast>(std::make_unique<RecordingToast>()));
    Set(std::unique_ptr<ActivityBridge>(std::make_unique<RecordingActivityBridge>()));
    Set(std::unique_ptr<PhotoAlbum>(std::make_unique<RecordingPhotoAlbum>()));
    Set(std::unique_ptr<StoreReview>(std::make_unique<RecordingStoreReview>()));
    Set(std::unique_ptr<LocalNotifications>(std::make_unique<RecordingLocalNotifications>()));
    Set(std::unique_ptr<PrimaryAdService>(std::make_unique<RecordingPrimaryAdService>()));
    Set(std::unique_ptr<SecondaryAdService>(std::make_unique<RecordingSecondaryAdService>()));
    Set(std::unique_ptr<AnalyticsService>(std::make_unique<RecordingAnalytics>()));
    Set(std::unique_ptr<AttributionService>(std::make_unique<RecordingAttribution>()));
    Set(std::unique_ptr<RemoteConfigService>(std::make_unique<RecordingRemoteConfig>()));
    // Comes after the ad services although their consent layers depend on it: they hold a callback
    // that reads the slot when called, not the service itself.
    Set(std::unique_ptr<ConsentService>(std::make_unique<RecordingConsent>()));
    g_current = this;
    // The sink is a plain function tied to no registry, so it can stay in place when this one
    // goes.
    Log::SetSink(&JournalLogLine);
}

Services::~Services() {
    // Registries should go newest first, since each remembers the one before it: with A made
    // before B, destroying B makes A current again. One that is not on top leaves the current one
    // alone.
    if (g_current == this) g_current = _previous;
}

Services& Services::Current() {
    if (g_current == nullptr) {
        // Made on first need and kept for the rest of the process; it is the bottom of the stack,
        // so registries made later restore it when they go.
        static Services fallback;
        // Its constructor has already set the current pointer, so later calls take the return
        // below.
        return fallback;
    }
    return *g_current;
}

// Unlike Current, this does not create the fallback by asking.
bool Services::HasCurrent() { return g_current != nullptr; }

// A reference from these accessors lasts until the next Set of the same kind, which destroys the
// object behind it; fetch it anew rather than keeping it.
AudioPlayer& Services::Audio() { return *_audio; }
Vibrator& Services::Vibration() { return *_vibrator; }
KeyValueStore& Services::Store() { return *_store; }
Device& Services::DeviceInfo() { return *_device; }
UrlOpener& Services::Urls() { return *_urls; }
Toast& Services::Toasts() { return *_toast; }
ActivityBridge& Services::Activities() { return *_activities; }
PhotoAlbum& Services::Album() { return *_album; }
StoreReview& Services::Review() { return *_review; }
LocalNotifications& Services::Notifications() { return *_notifications; }
// Both ad accessors return the outer consent layer, so callers do not reach the journaled service
// around it.
PrimaryAdService& Services::PrimaryAds() { return *_consentedPrimaryAds; }
SecondaryAdService& Services::SecondaryAds() { return *_consentedSecondaryAds; }
AnalyticsService& Services::Analytics() { return *_analytics; }
AttributionService& Services::Attribution() { return *_attribution; }
RemoteConfigService& Services::RemoteConfig() { return *_remoteConfig; }
ConsentService& Services::Consent() { return *_consent; }

// Starts from an explicit object so that an empty store gives {} and not null. The ordered type
// keeps the keys in the order the store lists them.
nlohmann::ordered_json Services::StoreJson() {
    nlohmann::ordered_json pairs = nlohmann::ordered_json::object();
    for (StoredPair& pair : _store->All()) {
        // The visit unpacks whichever type the pair holds, so the JSON value gets a matching type
        // of its own.
        std::visit([&](auto& value) { pairs[pair.Key] = std::move(value); }, pair.Value);
    }
    return pairs;
}

// The new wrapper is complete before the assignment destroys the old one together with the
// implementation inside it. The other overloads with a single layer replace theirs the same way.
void Services::Set(std::unique_ptr<AudioPlayer> implementation) {
    _audio = std::make_unique<JournaledAudioPlayer>(std::move(implementation), _journal);
}
void Services::Set(std::unique_ptr<Vibrator> implementation) {
    _vibrator = std::make_unique<JournaledVibrator>(std::move(implementation), _journal);
}
void Services::Set(std::unique_ptr<KeyValueStore> implementation) {
    _store = std::make_unique<JournaledKeyValueStore>(std::move(implementation), _journal);
}
// The one kind installed bare: it gets no journal, and DeviceInfo returns the very object passed
// in.
void Services::Set(std::unique_ptr<Device> implementation) { _device = std::move(implementation); }
void Services::Set(std::unique_ptr<UrlOpener> implementation) {
    _urls = std::make_unique<JournaledUrlOpener>(std::move(implementation), _journal);
}
void Services::Set(std::unique_ptr<Toast> implementation) {
    _toast = std::make_unique<JournaledToast>(std::move(implementation), _journal);
}
void Services::Set(std::unique_ptr<ActivityBridge> implementation) {
    _activities = std::make_unique<JournaledActivityBridge>(std::move(implementation), _journal);
}
void Services::Set(std::unique_ptr<PhotoAlbum> implementation) {
    _album = std::make_unique<JournaledPhotoAlbum>(std::move(implementation), _journal);
}
void Services::Set(std::unique_ptr<StoreReview> implementation) {
    _review = std::make_unique<JournaledStoreReview>(std::move(implementation), _journal);
}
void Services::Set(std::unique_ptr<AnalyticsService> implementation) {
    _analytics = std::make_unique<JournaledAnalytics>(std::move(implementation), _journal);
}
void Services::Set(std::unique_ptr<AttributionService> implementation) {
    _attribution = std::make_unique<JournaledAttribution>(std::move(implementation), _journal);
}
void Services::Set(std::unique_ptr<RemoteConfigService> implementation) {
    _remoteConfig = std::make_unique<JournaledRemoteConfig>(std::move(implementation), _journal);
}
void Services::Set(std::unique_ptr<ConsentService> implementation) {
    _consent = std::make_unique<JournaledConsent>(std::move(implementation), _journal);
}

void Services::Set(std::unique_ptr<LocalNotifications> implementation) {
    _notifications = std::make_unique<JournaledLocalNotifications>(std::move(implementation), _journal);
}

// The callback captures this registry's address, so it must not be called once the registry is
// gone. Because it reads the slot on each call, replacing the consent service needs no rebuilding
// of the ad layers.
AdPersonalisation::Allowed Services::PersonalisedAdsAllowed() {
    // Asked at each request: the consent service installed then, with the answer stored then.
    return [this] { return _consent->CanRequestPersonalisedAds(); };
}

void Services::Set(std::unique_ptr<PrimaryAdService> implementation) {
    // The consent layer refers to the journaled service by reference, so it goes before that
    // service is replaced and is built again on the new one. The reverse order would leave it
    // pointing at a destroyed object for a while.
    _consentedPrimaryAds.reset();
    _primaryAds = std::make_unique<JournaledPrimaryAdService>(std::move(implementation), _journal);
    _consentedPrimaryAds = std::make_unique<ConsentedPrimaryAdService>(*_primaryAds, PersonalisedAdsAllowed());
}

void Services::Set(std::unique_ptr<SecondaryAdService> implementation) {
    _consentedSecondaryAds.reset();
    _secondaryAds = std::make_unique<JournaledSecondaryAdService>(std::move(implementation), _journal);
    // Consent sits outside and the journal inside, so the journal layer receives only what the
    // consent layer passes on. Replacing this pair leaves the primary one untouched.
    _consentedSecondaryAds = std::make_unique<ConsentedSecondaryAdService>(*_secondaryAds, PersonalisedAdsAllowed());
}

}  // namespace hueleaf
