#pragma once
#include "engine/core/Ref.h"
#include "game/lobby/ButtonBinding.h"
#include "game/shell/UIView.h"

namespace hueleaf {

class RectTransform;
class SwitchButton;

// Sound, music and vibration switches, and the "No ads" switch of calm mode. A switch acts at once (the audio player's mute flags, the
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
    // Calm mode: "NoAds" is written at once and the ads stop (or come back) at once.
    void OnNoAdsSwitchClick();

    struct Layout {
        RectTransform* contentPanel = nullptr;
        Button* closeButton = nullptr;
        SwitchButton* soundSwitch = nullptr;
        SwitchButton* musicSwitch = nullptr;
        // Optional: shows the vibration switch and calls OnVibrateSwitchClick.
        SwitchButton* vibrateSwitch = nullptr;
        // Optional: shows calm mode and calls OnNoAdsSwitchClick.
        SwitchButton* noAdsSwitch = nullptr;
    };
    void SetLayout(const Layout& layout);

protected:
    void OnEnable() override;
    void OnDisable() override;

private:
    void RefreshVibrateSwitch();
    void RefreshNoAdsSwitch();

    Ref<RectTransform> _contentPanel;
    ButtonBinding _closeButton;
    Ref<SwitchButton> _soundSwitch;
    Ref<SwitchButton> _musicSwitch;
    Ref<SwitchButton> _vibrateSwitch;
    Ref<SwitchButton> _noAdsSwitch;
    Event<>::Handle _soundHandle = 0;
    Event<>::Handle _musicHandle = 0;
    Event<>::Handle _vibrateHandle = 0;
    Event<>::Handle _noAdsHandle = 0;
};

}  // namespace hueleaf
