#pragma once
#include <filesystem>
#include <iosfwd>
#include <memory>

#include "app/AppOptions.h"

namespace hueleaf {

// The game in a window, with the desktop's own services: the saved data in the data folder,
// sound, vibration where a rumble device exists, pictures exported to the user's pictures folder.
class DesktopApp {
public:
    // Runs until the window is closed; the exit status. Without a display it says so plainly and
    // points to --headless.
    static int Run(const AppOptions& options, std::ostream& errors);
    // `hueleaf --rearm-reminders`, what the autostart entry runs at login: the timers of the
    // recorded reminders still ahead are made again (the session forgot them), then it exits.
    static int RearmReminders(const AppOptions& options, std::ostream& errors);

private:
    static void InstallServices(class Services& services, const AppOptions& options,
                                const std::filesystem::path& dataFolder);
    [[nodiscard]] static std::unique_ptr<class DesktopLocalNotifications> Reminders(
        class KeyValueStore& store, class Device& device, const AppOptions& options,
        const std::filesystem::path& dataFolder);
};

}  // namespace hueleaf
