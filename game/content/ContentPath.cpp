/*
 * Joins a content name to its folder once the name has passed checks on its text alone; the disk
 * is not consulted, so a missing file shows up only when it is opened.
 */
#include "game/content/ContentPath.h"

#include <algorithm>

#include "game/content/CatalogueError.h"

namespace hueleaf {

std::filesystem::path ContentPath::Inside(const std::filesystem::path& folder, const std::string& name) {
    if (name.find('\0') != std::string::npos)
        throw CatalogueError("a file name holds a NUL character; content files are named by plain relative paths");
    const std::filesystem::path relative(name);
    // Whole path parts are compared: "a..b" passes, while "a/../b" is refused although it would
    // end up inside the folder.
    const bool climbs = std::any_of(relative.begin(), relative.end(), [](const auto& part) { return part == ".."; });
    if (name.empty() || relative.has_root_path() || climbs)
        throw CatalogueError("\"" + name + "\" is not a file name inside " + folder.string());
    return folder / relative;
}

}  // namespace hueleaf
