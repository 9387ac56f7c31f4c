#pragma once
#include <array>
#include <filesystem>
#include <functional>
#include <vector>

#include "game/content/PictureManifest.h"

namespace hueleaf::tools {

// One image with a thumbnail of every picture template, in a grid, each labelled with its source.
// Drawn from the templates' miniature masks exactly as the game stores them, so the sheet shows
// what the game has, not what the SVG promises. With a fill, every region is filled first with
// the colour it gives: a fixed pseudo-random one shows a region that is not closed as colour
// leaking where it should not; the suggested colouring shows the picture as designed.
class ContactSheet {
public:
    static constexpr int kThumbnail = 240;
    static constexpr int kColumns = 6;

    using Rgb = std::array<double, 3>;
    // The colour of every region of a template (given with its manifest file), in drawing order.
    using Fill = std::function<std::vector<Rgb>(const PictureManifest&, const std::filesystem::path&)>;

    // An empty fill draws the outlines alone.
    static void Write(const std::filesystem::path& output, const std::vector<std::filesystem::path>& manifests,
                      const Fill& fill);
};

}  // namespace hueleaf::tools
