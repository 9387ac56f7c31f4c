#pragma once
#include <filesystem>

namespace hueleaf {

// Where the game keeps its saved data on this computer.
class DataFolder {
public:
    // $XDG_DATA_HOME/<product>, else ~/.local/share/<product>; not created.
    [[nodiscard]] static std::filesystem::path Default();
    // Creates the folder (and parents) when missing. False, with a log line, when it cannot.
    static bool Ensure(const std::filesystem::path& folder);
};

}  // namespace hueleaf
