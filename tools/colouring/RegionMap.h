#pragma once
#include <cstdint>
#include <string>
#include <vector>

namespace hueleaf::tools {

// What a suggested colouring is made from: which region is on top at each pixel of a picture,
// and each region's name. A shipped picture's names are its art's element ids ("daisy-petal-3");
// an imported picture's are whatever its importer gives (or empty), and then only the shapes speak.
struct RegionMap {
    int Width = 0;
    int Height = 0;
    // Row by row: 0 where no region is drawn, else the topmost region's index + 1.
    std::vector<std::uint16_t> Owners;
    // One per region, in drawing order.
    std::vector<std::string> Names;
    // What the picture shows, in words ("mermaid/happy-sea-turtle"); may be empty.
    std::string Subject;
};

// One colour group of the game's palette as the suggester sees it: its id and its shades as
// 0xRRGGBB, lightest first, and the roles it suits ("Normal", "Gradient", "Overlay").
struct ColourGroup {
    int Id = 0;
    std::string Name;
    std::string Type = "Normal";
    std::vector<std::uint32_t> Shades;
};

}  // namespace hueleaf::tools
