#pragma once
#include <memory>
#include <vector>

namespace hueleaf {

class ConfigCollection;

// The first scene of the app. It holds the long-lived managers (kept across scene loads with the
// game manager's object), the loading overlay, the start-up screen and the start-up sequence.
class StartupSceneLayout {
public:
    // `catalogues` go to ConfigManager, in the order it searches them.
    static void Build(std::vector<std::shared_ptr<const ConfigCollection>> catalogues);

private:
    static void BuildManagers(std::vector<std::shared_ptr<const ConfigCollection>> catalogues);
    // The reminder manager with the authored configuration and texts, on the platform's service.
    static void BuildReminders();
    // The advertising managers and the main-thread queue, connected to the screens' hooks.
    static void BuildAdManagers();
};

}  // namespace hueleaf
