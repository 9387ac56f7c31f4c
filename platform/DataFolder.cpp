/*
 * Works out the data folder's path from the environment and, as a separate step, creates it on
 * disk.
 */
#include "platform/DataFolder.h"

#include <cstdlib>
#include <system_error>

#include "BuildSettings.h"
#include "platform/Log.h"

namespace hueleaf {

namespace {
// An unset variable and an empty one both give an empty path, so callers have one case to test.
std::filesystem::path Environment(const char* name) {
    const char* value = std::getenv(name);
    return (value != nullptr && *value != '\0') ? std::filesystem::path(value) : std::filesystem::path();
}
}  // namespace

std::filesystem::path DataFolder::Default() {
    // A relative XDG_DATA_HOME is invalid by the XDG rules and is ignored.
    std::filesystem::path base = Environment("XDG_DATA_HOME");
    if (base.empty() || base.is_relative()) {
        std::filesystem::path home = Environment("HOME");
        base = (home.empty() ? std::filesystem::current_path() : home) / ".local" / "share";
    }
    return base / build::kProductName;
}

bool DataFolder::Ensure(const std::filesystem::path& folder) {
    std::error_code error;
    std::filesystem::create_directories(folder, error);
    // An existing folder is no error to create_directories, so repeated calls succeed; the second
    // test covers a path that is there but is not a directory.
    if (error || !std::filesystem::is_directory(folder)) {
        Log::Error("Cannot create the data folder " + folder.string() + ": " +
                   (error ? error.message() : std::string("not a directory")));
        return false;
    }
    return true;
}

}  // namespace hueleaf
