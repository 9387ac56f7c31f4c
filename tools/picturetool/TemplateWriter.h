#pragma once
#include <filesystem>
#include <string>

#include "tools/picturetool/PictureMasks.h"

namespace hueleaf::tools {

class SvgPicture;

// Writes one picture template: <name>.json (the manifest: where each region and the outline sit,
// the ink colour, the pack files) beside <name>.full.pack (the masks at full size, regions in
// drawing order, outline last) and <name>.mini.pack (the same at a quarter of the size, for
// gallery cells and previews).
class TemplateWriter {
public:
    static constexpr int kMiniatureFactor = 4;

    static void Write(const SvgPicture& picture, const PictureMasks& masks, const std::filesystem::path& outputDir,
                      const std::string& name, const std::string& source);

    // The mask averaged over factor x factor blocks of the canvas grid (so every shrunk mask of a
    // picture lines up with the others).
    [[nodiscard]] static PictureMasks::Placed Shrink(const PictureMasks::Placed& mask, int factor);
};

}  // namespace hueleaf::tools
