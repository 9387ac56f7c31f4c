#pragma once
#include <filesystem>
#include <optional>
#include <string>
#include <vector>

namespace hueleaf {

// Starts a desktop helper program (the URL opener, a settings panel) and lets it run on its own.
// The program gets its arguments as a vector — never through a shell, so nothing in an argument
// is interpreted — stdin from /dev/null, and is detached (double fork), so it neither blocks the
// game nor leaves a zombie behind. Launch waits only until the program has been
// executed, so "could not be started" is reported truthfully.
class DetachedProcess {
public:
    // True when argv[0] (looked up on PATH when it has no '/') was executed; otherwise false and
    // `error` says why.
    static bool Launch(const std::vector<std::string>& argv, std::string& error);
    // The executable file `name` resolves to (on PATH when it has no '/'), if any.
    [[nodiscard]] static std::optional<std::filesystem::path> FindProgram(const std::string& name);
};

}  // namespace hueleaf
