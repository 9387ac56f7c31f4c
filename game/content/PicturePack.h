#pragma once
#include <cstdint>
#include <filesystem>
#include <stdexcept>
#include <vector>

#include "engine/draw/PixelBuffer.h"

namespace hueleaf {

// A pack file that is missing, truncated or not a pack; the message names the file.
class PicturePackError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

// The pixel file of picture templates and overlay textures, written by the picture tool and read
// by the game: a list of sprites, each run-length coded. Region masks are mostly long runs of
// empty or solid pixels with thin anti-aliased edges, so a picture's masks shrink to a small
// fraction of their size and decode at memory speed.
//
// Layout (little-endian): "HLPK", version, sprite count; per sprite width, height, format
// (0 alpha, 1 premultiplied ARGB), coded length, coded bytes. The code works on whole pixels:
// a control byte c < 128 is followed by c + 1 literal pixels, c >= 128 by one pixel repeated
// c - 126 times.
class PicturePack {
public:
    PicturePack() = delete;

    // No pack of ours comes near this; our largest is half a megabyte.
    static constexpr std::uintmax_t kMaxFileBytes = std::uintmax_t{64} << 20;

    static void Write(const std::filesystem::path& file, const std::vector<PixelBuffer>& sprites);
    [[nodiscard]] static std::vector<PixelBuffer> Read(const std::filesystem::path& file);

    [[nodiscard]] static std::vector<std::uint8_t> Encode(const PixelBuffer& sprite);
    // Decodes `coded` into `sprite`, whose size and format are set; false when the code does not
    // describe exactly that many pixels.
    [[nodiscard]] static bool Decode(const std::uint8_t* coded, std::size_t length, PixelBuffer& sprite);

private:
    [[nodiscard]] static std::vector<std::uint8_t> ReadBytes(const std::filesystem::path& file);
};

}  // namespace hueleaf
