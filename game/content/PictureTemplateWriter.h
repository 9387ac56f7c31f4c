#pragma once
#include <filesystem>
#include <string>
#include <vector>

#include "engine/draw/PixelBuffer.h"

namespace hueleaf {

// Writes one picture template: <name>.json (the manifest: where each region and the outline sit,
// the ink colour, the pack files) beside <name>.full.pack (the masks at full size, regions in
// drawing order, outline last) and <name>.mini.pack (the same at a quarter of the size, for
// gallery cells and previews). The picture tool writes the shipped pictures with it, the line-art
// import the player's own.
class PictureTemplateWriter {
public:
    static constexpr int kMiniatureFactor = 4;

    // One sprite of a template: its mask and where the mask sits on the picture's canvas
    // (pixels, top-left origin, y down).
    struct Placed {
        std::string Id;
        std::string Label;
        int X = 0;
        int Y = 0;
        PixelBuffer Mask;  // Alpha8; empty (0 x 0) when the shape covers no pixel
    };

    struct Picture {
        std::string Source;
        int Canvas = 0;
        double Units = 0;
        std::string Ink;  // RRGGBB
        const std::vector<Placed>& Regions;
        const Placed& Outline;
    };

    // Throws PicturePackError naming the file that cannot be written.
    static void Write(const Picture& picture, const std::filesystem::path& outputDir, const std::string& name);

    // The mask averaged over factor x factor blocks of the canvas grid (so every shrunk mask of a
    // picture lines up with the others).
    [[nodiscard]] static Placed Shrink(const Placed& mask, int factor);
};

}  // namespace hueleaf
