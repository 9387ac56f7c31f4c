#pragma once
#include <png.h>

#include <filesystem>

#include "platform/RgbImage.h"

namespace hueleaf::testing {

// A PNG file's pixels as RGB (alpha dropped); an empty image when the file cannot be read.
inline RgbImage ReadPng(const std::filesystem::path& path) {
    png_image png{};
    png.version = PNG_IMAGE_VERSION;
    RgbImage image;
    if (png_image_begin_read_from_file(&png, path.c_str()) == 0) return image;
    png.format = PNG_FORMAT_RGB;
    image.Width = static_cast<int>(png.width);
    image.Height = static_cast<int>(png.height);
    image.Pixels.resize(PNG_IMAGE_SIZE(png));
    if (png_image_finish_read(&png, nullptr, image.Pixels.data(), 0, nullptr) == 0) return {};
    return image;
}

}  // namespace hueleaf::testing
