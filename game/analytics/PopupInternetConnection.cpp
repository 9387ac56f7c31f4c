/*
 * Polls the network state in Update and switches the notice's content only on a change. isShow
 * remembers what was last applied, so OnShow and OnHide run once per change instead of on every
 * frame. The button's listener lives from OnEnable to OnDisable, and a click leaves the notice
 * open until Update sees a network.
 */
#include "game/analytics/PopupInternetConnection.h"

#include "engine/core/GameObject.h"
#include "engine/core/StateWriter.h"
#include "engine/ui/Button.h"
#include "platform/Log.h"
#include "platform/services/Services.h"

namespace hueleaf {

void PopupInternetConnection::OnEnable() {
    if (Button* button = btnOk.Get()) _okHandle = button->onClick.AddListener([this] { OnBtnOkClicked(); });
}

void PopupInternetConnection::OnDisable() {
    // Handle 0 stands for no listener; resetting it below keeps a repeated disable from removing
    // an old handle.
    if (Button* button = btnOk.Get(); button && _okHandle != 0) button->onClick.RemoveListener(_okHandle);
    _okHandle = 0;
}

void PopupInternetConnection::Update() {
    const NetworkReachability reach = Services::Current().DeviceInfo().InternetReachability();
    if (isShow && reach != NetworkReachability::NotReachable) OnHide();
    if (reach == NetworkReachability::NotReachable && !isShow) OnShow();
}

void PopupInternetConnection::OnShow() {
    isShow = true;
    if (GameObject* content = contentGO.Get()) content->SetActive(true);
}

void PopupInternetConnection::OnHide() {
    isShow = false;
    if (GameObject* content = contentGO.Get()) content->SetActive(false);
}

void PopupInternetConnection::OnBtnOkClicked() {
    if (!Services::Current().Activities().StartActivity(kWifiSettingsAction))
        Log::Warning("No network settings program was found on this computer");
}

void PopupInternetConnection::DescribeState(StateWriter& writer) const { writer.Set("isShow", isShow); }

}  // namespace hueleaf
