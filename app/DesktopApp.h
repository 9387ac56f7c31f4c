#pragma once
#include <filesystem>
#include <iosfwd>

#include "app/AppOptions.h"

namespace hueleaf {

// The game in a window, with the desktop's own services: the saved data in the data folder,
// sound, vibration where a rumble device exists, pictures exported to the user's pictures folder.
class DesktopApp {
public:
    // Runs until the window is closed; the exit status. Without a display it says so plainly and
    // points to --headless.
    static int Run(const AppOptions& options, std::ostream& errors);

private:
    static void InstallServices(class Services& services, const AppOptions& options,
                                const std::filesystem::path& dataFolder);
};

}  // namespace hueleaf
