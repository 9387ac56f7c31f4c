#pragma once
#include <functional>

namespace hueleaf {

// The managers of other subsystems that the start-up sequence calls (app-open ad, banner,
// remote configuration). Each call goes through a hook that the subsystem installs when it
// exists in the app; until then the call behaves as "nothing available": the done action runs at
// once, the request is skipped, the configured value is its default.
class StartupCollaborators {
public:
    // Whole seconds of the start-up wait ("time_load_startapp").
    static constexpr int kDefaultStartupSeconds = 6;

    struct Hooks {
        // Shows the app-open ad if one is ready and runs the done action exactly once.
        std::function<void(std::function<void()> onDone)> ShowAppOpenAdIfAvailable;
        // Marks the end of the launch phase for the app-open ad manager (its isStart flag).
        std::function<void()> EndAppOpenLaunchPhase;
        std::function<void()> LoadBannerAds;
        // The remote configuration's start-up time in whole seconds.
        std::function<int()> StartupSeconds;
    };

    static void ShowAppOpenAdIfAvailable(std::function<void()> onDone);
    static void EndAppOpenLaunchPhase();
    static void LoadBannerAds();
    [[nodiscard]] static int StartupSeconds();

    // Installed by the subsystems as they are created; a hook left empty keeps the default.
    [[nodiscard]] static Hooks& Installed();
};

}  // namespace hueleaf
