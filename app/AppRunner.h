#pragma once
#include <filesystem>
#include <iosfwd>

#include "app/AppOptions.h"

namespace hueleaf {

class Engine;

// Chooses what a launch does from its options: help, a stored-value query, a headless scripted
// run or the desktop game. Also holds the set-up both kinds of run share.
class AppRunner {
public:
    static int Run(const AppOptions& options, std::ostream& out, std::ostream& errors);

    // The data folder the options name (or the default one), created when missing; empty when it
    // cannot be made (the reason is logged). The lobby's miniature cache is pointed into it.
    [[nodiscard]] static std::filesystem::path PrepareDataFolder(const AppOptions& options);
    // The game's diagnostic log as the options say.
    static void ApplyLogging(const AppOptions& options);
    // Said when another game holds the data folder; a window's start (and one from a notification)
    // asks that game to come forward. The exit status: 0 from a notification, 1 otherwise.
    static int AlreadyRunning(const AppOptions& options, const std::filesystem::path& folder, std::ostream& errors);
    // Registers the game's scenes and opens the start-up scene. False, with the reason written to
    // `errors`, when the game cannot start (an authored catalogue that cannot be used).
    [[nodiscard]] static bool StartGame(Engine& engine, std::ostream& errors);

private:
    static int PrintStoredValue(const AppOptions& options, std::ostream& out, std::ostream& errors);
    static int PrintRecordedEvents(const AppOptions& options, std::ostream& out, std::ostream& errors);
    static int ImportPictures(const AppOptions& options, std::ostream& out, std::ostream& errors);
};

}  // namespace hueleaf
