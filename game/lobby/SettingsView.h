#pragma once
#include "engine/core/Ref.h"
#include "game/base/UIView.h"
#include "game/lobby/ButtonBinding.h"

namespace hueleaf {

class RectTransform;
class SwitchButton;

// Sound, music, vibration and analytics switches, and the privacy choices. A switch acts at once (the audio player's mute flags, the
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
    void OnAnalyticsSwitchClick();
    void OnPrivacyChoicesClick();

    struct Layout {
        RectTransform* contentPanel = nullptr;
        Button* closeButton = nullptr;
        SwitchButton* soundSwitch = nullptr;
        SwitchButton* musicSwitch = nullptr;
        // Optional: shows the vibration switch and calls OnVibrateSwitchClick.
        SwitchButton* vibrateSwitch = nullptr;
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

    Ref<RectTransform> _contentPanel;
    ButtonBinding _closeButton;
    Ref<SwitchButton> _soundSwitch;
    Ref<SwitchButton> _musicSwitch;
    Ref<SwitchButton> _vibrateSwitch;
    Ref<SwitchButton> _analyticsSwitch;
    ButtonBinding _privacyButton;
    Event<>::Handle _soundHandle = 0;
    Event<>::Handle _musicHandle = 0;
    Event<>::Handle _vibrateHandle = 0;
    Event<>::Handle _analyticsHandle = 0;
};

}  // namespace hueleaf
