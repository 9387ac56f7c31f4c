/*
 * Resolves the pictures folder from the environment and the user-dirs text. Locate settles the
 * home and config paths first, then passes the file's text to FromUserDirs, which unquotes and
 * resolves each matching line. A missing file reads as empty text and ends in the same fallback as
 * a text without a usable folder.
 */
#include "platform/system/PicturesFolder.h"

#include <cstdlib>
#include <fstream>
#include <sstream>

namespace hueleaf {

namespace {
std::filesystem::path EnvironmentPath(const char* name) {
    const char* value = std::getenv(name);
    // A relative value counts as unset, so Locate applies its default.
    return value != nullptr && *value == '/' ? std::filesystem::path(value) : std::filesystem::path();
}

std::string Unquoted(const std::string& value) {
    if (value.size() < 2 || value.front() != '"' || value.back() != '"') return {};
    std::string inner;
    for (std::size_t i = 1; i + 1 < value.size(); ++i) {
        // The backslash is dropped and the next character kept literally: "a\$b" gives a$b.
        if (value[i] == '\\' && i + 2 < value.size()) ++i;
        inner.push_back(value[i]);
    }
    return inner;
}
}  // namespace

std::optional<std::filesystem::path> PicturesFolder::FromUserDirs(const std::string& text,
                                                                  const std::filesystem::path& home) {
    std::istringstream lines(text);
    std::string line;
    std::optional<std::filesystem::path> found;
    while (std::getline(lines, line)) {
        const std::string key = "XDG_PICTURES_DIR=";
        const std::size_t start = line.find_first_not_of(" \t");
        if (start == std::string::npos || line.compare(start, key.size(), key) != 0) continue;
        const std::size_t end = line.find_last_not_of(" \t\r");
        const std::string value = Unquoted(line.substr(start + key.size(), end + 1 - start - key.size()));
        std::filesystem::path folder;
        if (value.rfind("$HOME", 0) == 0 && (value.size() == 5 || value[5] == '/')) {
            // Skipping the slash keeps the rest relative; appending "/Art" to a path would replace
            // home altogether.
            folder = home / value.substr(value.size() > 5 ? 6 : 5);
        } else if (!value.empty() && value.front() == '/') {
            folder = value;
        } else {
            continue;
        }
        const std::filesystem::path normal = folder.lexically_normal();
        // Normalising keeps a trailing slash, so both spellings of home are compared: "$HOME"
        // becomes /home/u/, not /home/u. A later usable line replaces the result, and a line
        // naming home clears it.
        found = (normal == home.lexically_normal() || normal == (home / "").lexically_normal())
                    ? std::nullopt
                    : std::optional<std::filesystem::path>(normal);
    }
    return found;
}

std::filesystem::path PicturesFolder::Locate() {
    std::filesystem::path home = EnvironmentPath("HOME");
    if (home.empty()) home = std::filesystem::temp_directory_path();
    std::filesystem::path config = EnvironmentPath("XDG_CONFIG_HOME");
    if (config.empty()) config = home / ".config";
    std::ifstream file(config / "user-dirs.dirs");
    std::stringstream text;
    text << file.rdbuf();
    return FromUserDirs(text.str(), home).value_or(home / "Pictures");
}

}  // namespace hueleaf
