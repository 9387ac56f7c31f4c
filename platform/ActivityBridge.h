#pragma once
#include <string>

namespace hueleaf {

// Starts a system screen for an intent action such as "android.settings.WIFI_SETTINGS". Returns
// false (and logs why) when the action cannot be started here; callers carry on either way.
class ActivityBridge {
public:
    virtual ~ActivityBridge() = default;
    virtual bool StartActivity(const std::string& intentAction) = 0;
    // Whether StartActivity has something to start for the action here, so a button that would
    // only fail can be left out.
    [[nodiscard]] virtual bool CanStartActivity(const std::string& intentAction) const = 0;
};

}  // namespace hueleaf
