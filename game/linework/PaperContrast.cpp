/*
 * Rates each pixel of a grey image by how far it falls below the mean brightness around it.
 * Darkness starts from LocalMean, which reads box sums from a summed-area table so that the work
 * per pixel does not grow with the radius, and then overwrites each mean in place with the pixel's
 * share.
 */
#include "game/linework/PaperContrast.h"

#include <algorithm>
#include <cstdint>

namespace hueleaf {

namespace {

// Steps darker than this (of 255) are grain, whatever the paper.
constexpr float kLeastContrast = 16.0f;

// The mean brightness of the square of `radius` around every pixel, from a summed-area table.
std::vector<float> LocalMean(const GreyImage& image, int radius) {
    const int w = image.Width, h = image.Height;
    // The extra row and column of zeros let a square touching the top or left edge use the same
    // four lookups as any other.
    std::vector<std::uint64_t> sums(static_cast<std::size_t>(w + 1) * (h + 1), 0);
    for (int y = 0; y < h; ++y) {
        std::uint64_t row = 0;
        for (int x = 0; x < w; ++x) {
            row += image.At(x, y);
            sums[static_cast<std::size_t>(y + 1) * (w + 1) + x + 1] =
                sums[static_cast<std::size_t>(y) * (w + 1) + x + 1] + row;
        }
    }
    std::vector<float> mean(static_cast<std::size_t>(w) * h);
    for (int y = 0; y < h; ++y) {
        // Upper bounds are exclusive and cut at the page's edge, so the divisor counts only pixels
        // really summed: radius 2 at x = 0 spans three columns.
        const int y0 = std::max(0, y - radius), y1 = std::min(h, y + radius + 1);
        for (int x = 0; x < w; ++x) {
            const int x0 = std::max(0, x - radius), x1 = std::min(w, x + radius + 1);
            const auto at = [&](int sx, int sy) { return sums[static_cast<std::size_t>(sy) * (w + 1) + sx]; };
            const std::uint64_t total = at(x1, y1) + at(x0, y0) - at(x0, y1) - at(x1, y0);
            mean[static_cast<std::size_t>(y) * w + x] =
                static_cast<float>(total) / static_cast<float>((x1 - x0) * (y1 - y0));
        }
    }
    return mean;
}

}  // namespace

int PaperContrast::RadiusFor(const GreyImage& image) {
    return std::max(2, std::max(image.Width, image.Height) / 40);
}

std::vector<float> PaperContrast::Darkness(const GreyImage& image, int radius) {
    std::vector<float> darkness = LocalMean(image, radius);
    for (std::size_t i = 0; i < darkness.size(); ++i) {
        const float paper = darkness[i], grey = image.Pixels[i];
        // Paper 200 and grey 150 give 50 / 200 = 0.25, exactly kInk; grey 190 is a step of 10 and
        // gives 0.
        darkness[i] = paper - grey < kLeastContrast ? 0.0f : (paper - grey) / std::max(paper, 1.0f);
        if (grey < kSurelyInk) darkness[i] = 1.0f;
    }
    return darkness;
}

}  // namespace hueleaf
