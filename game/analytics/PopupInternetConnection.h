#pragma once
#include "engine/core/Component.h"
#include "engine/core/Event.h"
#include "engine/core/Ref.h"

namespace hueleaf {

class Button;
class GameObject;

// The start-up scene's no-network notice: its content shows while the device has no network and
// goes as soon as there is one; its button opens the network settings.
class PopupInternetConnection : public Component {
    HUELEAF_COMPONENT(PopupInternetConnection)
public:
    static constexpr const char* kWifiSettingsAction = "android.settings.WIFI_SETTINGS";

    void OnShow();
    void OnHide();
    // Opens the network settings where the desktop has a program for them; otherwise says so.
    void OnBtnOkClicked();

    void DescribeState(StateWriter& writer) const override;

    // Set in the layout.
    Ref<Button> btnOk;
    Ref<GameObject> contentGO;
    bool isShow = false;

protected:
    void OnEnable() override;
    void OnDisable() override;
    void Update() override;

private:
    Event<>::Handle _okHandle = 0;
};

}  // namespace hueleaf
