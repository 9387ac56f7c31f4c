#pragma once
#include <map>
#include <string>
#include <vector>

#include "platform/ActivityBridge.h"

namespace hueleaf {

// Phone screens that have a desktop counterpart: each intent action maps to the commands that
// open it on common desktops, tried in order; the first one installed is run.
class DesktopActivityBridge final : public ActivityBridge {
public:
    using Command = std::vector<std::string>;
    using CommandTable = std::map<std::string, std::vector<Command>>;

    // The Wi-Fi settings action opens the desktop's network settings.
    [[nodiscard]] static CommandTable KnownCommands();

    explicit DesktopActivityBridge(CommandTable commands = KnownCommands());
    bool StartActivity(const std::string& intentAction) override;
    // One of the action's programs is installed.
    [[nodiscard]] bool CanStartActivity(const std::string& intentAction) const override;

private:
    CommandTable _commands;
};

}  // namespace hueleaf
