/*
 * Turns a phone intent action into the launch of a desktop program, using a table of candidate
 * commands for each action. CanStartActivity and StartActivity walk the same candidates in table
 * order and skip empty commands and programs that FindProgram does not find, but only the second
 * launches one.
 */
#include "platform/system/DesktopActivityBridge.h"

#include "platform/Log.h"
#include "platform/system/DetachedProcess.h"

namespace hueleaf {

DesktopActivityBridge::CommandTable DesktopActivityBridge::KnownCommands() {
    // Order is preference: with both gnome-control-center and nm-connection-editor installed, the
    // first is run.
    return {{"android.settings.WIFI_SETTINGS",
             {{"gnome-control-center", "wifi"},
              {"systemsettings", "kcm_networkmanagement"},
              {"nm-connection-editor"},
              {"xfce4-network-settings"}}}};
}

DesktopActivityBridge::DesktopActivityBridge(CommandTable commands) : _commands(std::move(commands)) {}

bool DesktopActivityBridge::CanStartActivity(const std::string& intentAction) const {
    const auto found = _commands.find(intentAction);
    if (found == _commands.end()) return false;
    for (const Command& command : found->second)
        if (!command.empty() && DetachedProcess::FindProgram(command[0])) return true;
    return false;
}

bool DesktopActivityBridge::StartActivity(const std::string& intentAction) {
    auto found = _commands.find(intentAction);
    if (found == _commands.end()) {
        Log::Error("Cannot start " + intentAction + ": this desktop has no counterpart for it");
        return false;
    }
    for (const Command& command : found->second) {
        // The empty test must come first, since command[0] does not exist in an empty command.
        if (command.empty() || !DetachedProcess::FindProgram(command[0])) continue;
        std::string error;
        if (DetachedProcess::Launch(command, error)) {
            Log::Info("Started " + command[0] + " for " + intentAction);
            return true;
        }
        Log::Error("Cannot start " + intentAction + ": " + error);
        // A failed launch ends the search, so later candidates are tried only when earlier ones
        // are not found.
        return false;
    }
    Log::Error("Cannot start " + intentAction + ": none of the settings programs it maps to is installed");
    return false;
}

}  // namespace hueleaf
