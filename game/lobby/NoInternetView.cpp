/*
 * Keeps the no-network notice in step with the device's reachability, and sends the player to the
 * network settings when its button is tapped.
 */
#include "game/lobby/NoInternetView.h"

#include <exception>

#include "platform/Log.h"
#include "platform/services/Services.h"

namespace hueleaf {

void NoInternetView::Update() {
    // Read once for both tests, so one frame cannot get two answers and hide and show the notice
    // in turn.
    const NetworkReachability reach = Services::Current().DeviceInfo().InternetReachability();
    if (IsShowing() && reach != NetworkReachability::NotReachable) Hide();
    if (reach == NetworkReachability::NotReachable && !IsShowing()) Show();
}

void NoInternetView::OnOkButtonClick() {
    try {
        if (!Services::Current().Activities().StartActivity(kWifiSettingsAction))
            Log::Warning("No internet: the network settings cannot be opened on this device");
    } catch (const std::exception& error) {
        Log::Error(std::string("No internet: opening the network settings failed: ") + error.what());
    }
}

void NoInternetView::OnEnable() { _okButton.Bind([this] { OnOkButtonClick(); }); }

void NoInternetView::OnDisable() { _okButton.Unbind(); }

}  // namespace hueleaf
