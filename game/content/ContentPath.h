#pragma once
#include <filesystem>
#include <string>

namespace hueleaf {

// The names by which one content file points at another (a catalogue entry at its template or
// texture, a template at its pixel packs) are paths relative to the folder that holds that kind of
// content, and stay inside it.
class ContentPath {
public:
    ContentPath() = delete;

    // `folder / name`. Throws CatalogueError when the name is empty, holds a NUL character, is
    // absolute, or climbs out of the folder with "..".
    [[nodiscard]] static std::filesystem::path Inside(const std::filesystem::path& folder, const std::string& name);
};

}  // namespace hueleaf
