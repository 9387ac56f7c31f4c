#pragma once
#include <array>
#include <filesystem>
#include <string>
#include <vector>

namespace hueleaf {

// What the picture tool wrote for one picture: the rectangles of its regions and outline, the
// outline's ink and the pack files holding the pixels. Small enough to read for every picture at
// start-up; the pixels are read when the picture is first shown.
struct PictureManifest {
    // The largest canvas a manifest may give, the largest side of a sprite in a pack.
    static constexpr int kMaxCanvas = 1 << 14;

    // Where one sprite of the template sits on the picture's canvas: x, y, width, height in
    // pixels, top-left origin, at full size and at miniature size.
    struct Placement {
        std::string Element;
        std::array<int, 4> Box{};
        std::array<int, 4> MiniBox{};
    };

    std::string Source;                // "princess/castle-on-the-hill"
    int Canvas = 0;                    // full-size pixels across the picture
    double Units = 0;                  // layout units across the picture
    int MiniatureFactor = 1;           // full-size pixels per miniature pixel
    std::string Ink;                   // RRGGBB
    std::filesystem::path FullPack;
    std::filesystem::path MiniaturePack;
    std::vector<Placement> Regions;  // drawing order
    Placement Outline;

    // Reads and checks a manifest; throws CatalogueError naming the file and the problem.
    [[nodiscard]] static PictureManifest Read(const std::filesystem::path& file);
};

}  // namespace hueleaf
