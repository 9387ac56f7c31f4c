#pragma once
#include <filesystem>
#include <vector>

#include "tools/colouring/RegionMap.h"

namespace hueleaf::tools {

// The colour catalogue (colors.json) as the suggester reads it: each group's id, name, type and
// shades. Throws std::runtime_error naming the file on anything it cannot read.
class ColourGroupFile {
public:
    [[nodiscard]] static std::vector<ColourGroup> Read(const std::filesystem::path& file);
};

}  // namespace hueleaf::tools
