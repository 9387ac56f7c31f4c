#pragma once
#include <functional>
#include <string>

namespace hueleaf {

// The advertising and analytics managers that the screens call (the interstitial gate, its done
// state, the picture events). Like StartupCollaborators, every call goes through a hook that the
// subsystem installs when it exists in the app; until then it behaves as "nothing available": a
// done action runs at once, the event is skipped. The banner request is StartupCollaborators'.
class ScreenCollaborators {
public:
    struct Hooks {
        // The interstitial gate: runs `actionDone` exactly once, at once or after an ad closed.
        std::function<void(std::function<void()> actionDone, std::string position, std::function<void()> hasAd,
                           bool ignoreAdsInterval)>
            ShowAdUnit;
        // Tells the gate the screen change it allowed has been made.
        std::function<void()> SetDone;
        // Analytics: "picture_save" and "picture_select" with the picture's name.
        std::function<void(std::string pictureName)> LogPictureEndEvent;
        std::function<void(std::string pictureName)> LogPictureSelectEvent;
    };

    static void ShowAdUnit(std::function<void()> actionDone, const std::string& position,
                           std::function<void()> hasAd = nullptr, bool ignoreAdsInterval = false);
    static void SetDone();
    static void LoadBannerAds();
    static void LogPictureEndEvent(const std::string& pictureName);
    static void LogPictureSelectEvent(const std::string& pictureName);

    // Installed by the subsystems as they are created; a hook left empty keeps the default.
    [[nodiscard]] static Hooks& Installed();
};

}  // namespace hueleaf
