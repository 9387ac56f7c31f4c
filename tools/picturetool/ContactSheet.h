#pragma once
#include <cstdint>
#include <filesystem>
#include <optional>
#include <vector>

namespace hueleaf::tools {

// One image with a thumbnail of every picture template, in a grid, each labelled with its source.
// Drawn from the templates' miniature masks exactly as the game stores them, so the sheet shows
// what the game has, not what the SVG promises. With a seed, every region is filled with a
// pseudo-random colour first (the same colours every time): a region that is not closed shows up
// as colour leaking where it should not.
class ContactSheet {
public:
    static constexpr int kThumbnail = 240;
    static constexpr int kColumns = 6;

    static void Write(const std::filesystem::path& output, const std::vector<std::filesystem::path>& manifests,
                      std::optional<std::uint32_t> paintSeed);
};

}  // namespace hueleaf::tools
