/*
 * Keeps the settings screen's switches in step with the services they control. Show sets the
 * switches from the live state, and a click handler changes that state first and the look
 * afterwards. Sound, music and vibration are also copied into the saved game data, which Hide
 * writes out, while reminders, ads and analytics go through their own service or manager. Switch
 * listeners live from OnEnable to OnDisable, so SetLayout has to come before enabling.
 */
#include "game/lobby/SettingsView.h"

#include "engine/core/RectTransform.h"
#include "engine/tween/Tweens.h"
#include "game/ads/AdsManager.h"
#include "game/analytics/AnalyticsManager.h"
#include "game/analytics/GDPRManager.h"
#include "game/base/ScreenCollaborators.h"
#include "game/data/DataManager.h"
#include "game/lobby/ClickFeedback.h"
#include "game/lobby/SwitchButton.h"
#include "game/painting/VibrationManager.h"
#include "platform/services/Services.h"

namespace hueleaf {
namespace {

// Callers treat null as having nowhere to store the choice and still apply the change live.
GameData* Settings() { return DataManager::Instance()->GameData(); }

// A missing button is skipped and leaves its handle as it was; a handle of zero means no listener.
void Listen(SwitchButton* button, Event<>::Handle& handle, std::function<void()> handler) {
    if (button != nullptr) handle = button->onClick.AddListener(std::move(handler));
}

// The handle is cleared even when the button is gone, so a second call does nothing and the next
// enable starts afresh.
void StopListening(SwitchButton* button, Event<>::Handle& handle) {
    if (button != nullptr && handle != 0) button->onClick.RemoveListener(handle);
    handle = 0;
}

}  // namespace

void SettingsView::SetLayout(const Layout& layout) {
    _contentPanel = layout.contentPanel;
    _closeButton.SetButton(layout.closeButton);
    _soundSwitch = layout.soundSwitch;
    _musicSwitch = layout.musicSwitch;
    _vibrateSwitch = layout.vibrateSwitch;
    _remindersSwitch = layout.remindersSwitch;
    _noAdsSwitch = layout.noAdsSwitch;
    _analyticsSwitch = layout.analyticsSwitch;
    _privacyButton.SetButton(layout.privacyButton);
}

void SettingsView::Show() {
    UIView::Show();
    if (RectTransform* panel = _contentPanel.Get()) {
        // The punch starts from full size, whatever scale an interrupted one left behind.
        panel->SetLocalScale(1.0f);
        Tweens::DOPunchScale(panel, {0.1f, 0.1f, 0.1f}, 0.2f, 10, 1.0f);
    }
    AudioPlayer& audio = Services::Current().Audio();
    // The audio player keeps mute flags while the switches show "on", hence the negation here and
    // for music.
    if (SwitchButton* sound = _soundSwitch.Get()) sound->SetIsOn(!audio.IsSoundMuted());
    if (SwitchButton* music = _musicSwitch.Get()) music->SetIsOn(!audio.IsMusicMuted());
    RefreshVibrateSwitch();
    RefreshRemindersSwitch();
    RefreshNoAdsSwitch();
    if (SwitchButton* analytics = _analyticsSwitch.Get()) analytics->SetIsOn(AnalyticsManager::IsCollectionEnabled());
}

void SettingsView::Hide() {
    DataManager::Instance()->Save();
    UIView::Hide();
}

void SettingsView::OnCloseButtonClick() {
    ClickFeedback::Play();
    // Hiding waits for the ad unit's callback. The callback holds a Ref instead of the bare
    // pointer because the view may be destroyed before it runs; the save happens either way.
    ScreenCollaborators::ShowAdUnit(
        [self = Ref<SettingsView>(this)] {
            if (SettingsView* view = self.Get()) view->Hide();
            DataManager::Instance()->Save();
        },
        "close");
}

void SettingsView::OnSoundSwitchClick() {
    AudioPlayer& audio = Services::Current().Audio();
    // Flips the flag and then reads it back, so the switch and the saved value follow what the
    // audio player ended up with: muted goes from true to false, and "on" becomes true.
    audio.SetSoundMuted(!audio.IsSoundMuted());
    const bool on = !audio.IsSoundMuted();
    if (SwitchButton* sound = _soundSwitch.Get()) sound->SetIsOn(on);
    if (GameData* data = Settings()) data->IsSoundOn = on;
}

void SettingsView::OnMusicSwitchClick() {
    AudioPlayer& audio = Services::Current().Audio();
    audio.SetMusicMuted(!audio.IsMusicMuted());
    const bool on = !audio.IsMusicMuted();
    if (SwitchButton* music = _musicSwitch.Get()) music->SetIsOn(on);
    if (GameData* data = Settings()) data->IsMusicOn = on;
}

void SettingsView::OnVibrateSwitchClick() {
    // The static flag is the live setting; the saved copy and the switch are both taken from it
    // after the flip.
    VibrationManager::isVibrateOn = !VibrationManager::isVibrateOn;
    if (GameData* data = Settings()) data->IsVibrationOn = VibrationManager::isVibrateOn;
    RefreshVibrateSwitch();
}

void SettingsView::OnNoAdsSwitchClick() {
    // Nothing goes into the game data here: the ads manager holds the setting and the refresh
    // reads it back from there.
    AdsManager::SetNoAds(!AdsManager::IsNoAds());
    RefreshNoAdsSwitch();
}

void SettingsView::RefreshNoAdsSwitch() {
    if (SwitchButton* noAds = _noAdsSwitch.Get()) noAds->SetIsOn(AdsManager::IsNoAds());
}

void SettingsView::OnAnalyticsSwitchClick() {
    const bool on = !AnalyticsManager::IsCollectionEnabled();
    AnalyticsManager::SetCollectionEnabled(on);
    if (SwitchButton* analytics = _analyticsSwitch.Get()) analytics->SetIsOn(on);
}

void SettingsView::OnPrivacyChoicesClick() {
    ClickFeedback::Play();
    // Without a consent manager the tap gives its feedback and nothing more.
    if (GDPRManager* consent = GDPRManager::Instance()) consent->ShowPrivacyChoices();
}

void SettingsView::RefreshVibrateSwitch() {
    if (SwitchButton* vibrate = _vibrateSwitch.Get()) vibrate->SetIsOn(VibrationManager::isVibrateOn);
}

void SettingsView::OnRemindersSwitchClick() {
    LocalNotifications& notifications = Services::Current().Notifications();
    notifications.SetRemindersOn(!notifications.RemindersOn());
    RefreshRemindersSwitch();
}

void SettingsView::RefreshRemindersSwitch() {
    if (SwitchButton* reminders = _remindersSwitch.Get())
        reminders->SetIsOn(Services::Current().Notifications().RemindersOn());
}

void SettingsView::OnEnable() {
    // The handlers capture the bare this pointer, so they rely on OnDisable removing them before
    // the view goes away.
    _closeButton.Bind([this] { OnCloseButtonClick(); });
    Listen(_soundSwitch.Get(), _soundHandle, [this] { OnSoundSwitchClick(); });
    Listen(_musicSwitch.Get(), _musicHandle, [this] { OnMusicSwitchClick(); });
    Listen(_vibrateSwitch.Get(), _vibrateHandle, [this] { OnVibrateSwitchClick(); });
    Listen(_remindersSwitch.Get(), _remindersHandle, [this] { OnRemindersSwitchClick(); });
    Listen(_noAdsSwitch.Get(), _noAdsHandle, [this] { OnNoAdsSwitchClick(); });
    Listen(_analyticsSwitch.Get(), _analyticsHandle, [this] { OnAnalyticsSwitchClick(); });
    _privacyButton.Bind([this] { OnPrivacyChoicesClick(); });
}

// Must mirror OnEnable entry by entry. A switch listener left behind would be joined by a second
// one on the next enable, and one tap would then toggle twice and end where it began.
void SettingsView::OnDisable() {
    _closeButton.Unbind();
    StopListening(_soundSwitch.Get(), _soundHandle);
    StopListening(_musicSwitch.Get(), _musicHandle);
    StopListening(_vibrateSwitch.Get(), _vibrateHandle);
    StopListening(_remindersSwitch.Get(), _remindersHandle);
    StopListening(_noAdsSwitch.Get(), _noAdsHandle);
    StopListening(_analyticsSwitch.Get(), _analyticsHandle);
    _privacyButton.Unbind();
}

}  // namespace hueleaf
