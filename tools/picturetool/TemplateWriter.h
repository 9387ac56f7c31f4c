#pragma once
#include <filesystem>
#include <string>

#include "tools/picturetool/PictureMasks.h"

namespace hueleaf::tools {

class SvgPicture;

// Writes the template of one authored picture (see PictureTemplateWriter for the files).
class TemplateWriter {
public:
    static void Write(const SvgPicture& picture, const PictureMasks& masks, const std::filesystem::path& outputDir,
                      const std::string& name, const std::string& source);
};

}  // namespace hueleaf::tools
