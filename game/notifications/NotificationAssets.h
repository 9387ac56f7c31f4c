#pragma once
#include <filesystem>
#include <string>
#include <vector>

#include "game/notifications/NotificationConfig.h"

namespace hueleaf {

// The authored reminder content: the configuration (<assets>/notifications/config.json) and
// the list of reminder texts (<assets>/notifications/texts.json). Reminders are not worth
// stopping the game for: a file that cannot be used is reported in the log with what was wrong,
// and its part stays empty (an empty configuration schedules nothing).
struct NotificationAssets {
    NotificationConfig Config;
    std::vector<std::string> Contents;

    [[nodiscard]] static NotificationAssets Load(const std::filesystem::path& assetDir);
};

}  // namespace hueleaf
