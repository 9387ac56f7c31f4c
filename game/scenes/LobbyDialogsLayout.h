#pragma once

namespace hueleaf {

class RateUsView;
class SettingsView;

// The lobby's two dialogs: settings (with its way to the rate-us dialog) and rate-us.
class LobbyDialogsLayout {
public:
    // The sound asset the rate dialog chimes with when it opens.
    static constexpr const char* kRateChime = "Complete";

    static SettingsView* BuildSettings();
    static RateUsView* BuildRateUs();
    // Brings the rate dialog up from settings, with its chime.
    static void OpenRateUs();
};

}  // namespace hueleaf
