#pragma once
#include <filesystem>
#include <string>

#include "platform/RgbImage.h"

namespace hueleaf {

// Writes an RGB image as a new PNG file. The file is created exclusively — an existing file is
// never opened, let alone replaced — and synced to disk before success is reported; a write
// that fails part way removes its partial file.
class PngFile {
public:
    enum class Outcome { Written, AlreadyExists, Failed };

    [[nodiscard]] static Outcome WriteNew(const std::filesystem::path& path, const RgbImage& image, std::string& error);
};

}  // namespace hueleaf
