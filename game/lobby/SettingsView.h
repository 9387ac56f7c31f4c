#pragma once
#include "engine/core/Ref.h"
#include "game/base/UIView.h"
#include "game/lobby/ButtonBinding.h"

namespace hueleaf {

class RectTransform;
class SwitchButton;

// Sound, music, vibration, reminder and analytics switches, the "No ads" switch of calm mode and the
// privacy choices. A switch acts at once (the audio player's mute flags, the
// vibration switch) and the saved settings follow in memory; the document is written only when
// the screen hides, so leaving the app with settings open writes nothing from here.
class SettingsView : public UIView {
    HUELEAF_COMPONENT(SettingsView)
public:
    void Show() override;
    void Hide() override;

    void OnCloseButtonClick();
    void OnSoundSwitchClick();
    void OnMusicSwitchClick();
    void OnVibrateSwitchClick();
    // Reminders are the notifications service's own setting and change there at once.
    void OnRemindersSwitchClick();
    // Calm mode: "NoAds" is written at once and the ads stop (or come back) at once.
    void OnNoAdsSwitchClick();
    void OnAnalyticsSwitchClick();
    void OnPrivacyChoicesClick();

    struct Layout {
        RectTransform* contentPanel = nullptr;
        Button* closeButton = nullptr;
        SwitchButton* soundSwitch = nullptr;
        SwitchButton* musicSwitch = nullptr;
        // Optional: shows the vibration switch and calls OnVibrateSwitchClick.
        SwitchButton* vibrateSwitch = nullptr;
        // Optional: shows whether reminders are on and calls OnRemindersSwitchClick.
        SwitchButton* remindersSwitch = nullptr;
        // Optional: shows calm mode and calls OnNoAdsSwitchClick.
        SwitchButton* noAdsSwitch = nullptr;
        // Optional: the analytics switch, and the button that shows the consent form again.
        SwitchButton* analyticsSwitch = nullptr;
        Button* privacyButton = nullptr;
    };
    void SetLayout(const Layout& layout);

protected:
    void OnEnable() override;
    void OnDisable() override;

private:
    void RefreshVibrateSwitch();
    void RefreshRemindersSwitch();
    void RefreshNoAdsSwitch();

    Ref<RectTransform> _contentPanel;
    ButtonBinding _closeButton;
    Ref<SwitchButton> _soundSwitch;
    Ref<SwitchButton> _musicSwitch;
    Ref<SwitchButton> _vibrateSwitch;
    Ref<SwitchButton> _remindersSwitch;
    Ref<SwitchButton> _noAdsSwitch;
    Ref<SwitchButton> _analyticsSwitch;
    ButtonBinding _privacyButton;
    Event<>::Handle _soundHandle = 0;
    Event<>::Handle _musicHandle = 0;
    Event<>::Handle _vibrateHandle = 0;
    Event<>::Handle _remindersHandle = 0;
    Event<>::Handle _noAdsHandle = 0;
    Event<>::Handle _analyticsHandle = 0;
};

}  // namespace hueleaf
