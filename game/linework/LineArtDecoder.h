#pragma once
#include <cstdint>
#include <filesystem>
#include <string>

#include "game/linework/GreyImage.h"

namespace hueleaf {

// Reads a PNG, JPEG or SVG file as a grey page fitted to `fit` pixels on its longer side (scaled
// down, or up for small images). Transparent pixels count as white paper. An SVG is drawn at
// that size; it is read from memory, so any file or address it points at is never opened.
// Throws LineArtError with a message for the player: not an image, damaged or truncated, too big.
class LineArtDecoder {
public:
    LineArtDecoder() = delete;

    static constexpr std::uintmax_t kMaxFileBytes = std::uintmax_t{64} << 20;
    static constexpr int kMaxSide = 8192;

    // The fitted page and the longer side of the image it came from, in the image's pixels (an
    // SVG's is the page's: it is drawn at the page's size).
    struct Fitted {
        GreyImage Page;
        int SourceSide = 0;
    };

    [[nodiscard]] static Fitted Decode(const std::filesystem::path& file, int fit);
    [[nodiscard]] static Fitted DecodeBytes(const std::string& bytes, int fit);

    // The plain decode at the file's own size (SVG: its intrinsic size), for comparison.
    [[nodiscard]] static GreyImage DecodeFullSize(const std::string& bytes);

    [[nodiscard]] static std::string ReadFile(const std::filesystem::path& file);
};

}  // namespace hueleaf
