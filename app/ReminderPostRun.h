#pragma once
#include <filesystem>
#include <iosfwd>
#include <optional>
#include <string>
#include <vector>

#include "app/AppOptions.h"

namespace hueleaf {

// `hueleaf --post-reminder ID`, what a reminder's timer runs: puts that recorded reminder on
// the desktop now, and stays until it is closed or opened. Opening it starts the game with
// --from-notification. A reminder that was cancelled, or reminders switched off, post nothing.
// At most one waits: a newer reminder closes the one still shown, whose run then ends.
class ReminderPostRun {
public:
    static int Run(const AppOptions& options, std::ostream& errors);

    // How the game is started from a reminder. Inside a systemd unit (the reminder's own
    // service, which systemd stops with every process in it once this run ends) it goes into a
    // scope of its own through `systemdRun`; elsewhere, or without it, it is started directly.
    [[nodiscard]] static std::vector<std::string> OpenGameCommand(const std::filesystem::path& game,
                                                                  const std::filesystem::path& folder,
                                                                  bool insideUnit,
                                                                  const std::optional<std::filesystem::path>& systemdRun);
};

}  // namespace hueleaf
