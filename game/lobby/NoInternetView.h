#pragma once
#include "game/base/UIView.h"
#include "game/lobby/ButtonBinding.h"

namespace hueleaf {

// The no-network notice. It watches reachability every frame: it shows itself while there is no
// network and hides itself as soon as there is. It covers only a band of the screen and takes no
// input outside it, so whatever is underneath (colouring included) stays usable.
class NoInternetView : public UIView {
    HUELEAF_COMPONENT(NoInternetView)
public:
    static constexpr const char* kWifiSettingsAction = "android.settings.WIFI_SETTINGS";

    // Opens the device's network settings; a failure is logged and nothing else happens.
    void OnOkButtonClick();

    // Set in the layout.
    void SetOkButton(Button* okButton) { _okButton.SetButton(okButton); }

protected:
    void Update() override;
    void OnEnable() override;
    void OnDisable() override;

private:
    ButtonBinding _okButton;
};

}  // namespace hueleaf
