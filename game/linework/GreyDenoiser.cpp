#include "game/linework/GreyDenoiser.h"

#include <algorithm>
#include <array>
#include <cstdlib>
#include <vector>

namespace hueleaf {

namespace {

// Grain at least this strong (a median step between neighbours) is taken out.
constexpr int kLeastGrain = 2;

std::uint8_t Median3(std::uint8_t a, std::uint8_t b, std::uint8_t c) {
    return std::max(std::min(a, b), std::min(std::max(a, b), c));
}

// Each column's three pixels of rows y - 1 .. y + 1, sorted: lowest, middle, highest.
struct Sorted {
    std::vector<std::uint8_t> Low, Middle, High;
};

void SortColumns(const GreyImage& image, int y, Sorted& sorted) {
    const std::uint8_t* up = image.Pixels.data() + static_cast<std::size_t>(y - 1) * image.Width;
    const std::uint8_t* at = up + image.Width;
    const std::uint8_t* down = at + image.Width;
    for (int x = 0; x < image.Width; ++x) {
        const std::uint8_t a = up[x], b = at[x], c = down[x];
        sorted.Low[static_cast<std::size_t>(x)] = std::min({a, b, c});
        sorted.High[static_cast<std::size_t>(x)] = std::max({a, b, c});
        sorted.Middle[static_cast<std::size_t>(x)] = Median3(a, b, c);
    }
}

}  // namespace

int GreyDenoiser::Grain(const GreyImage& image) {
    std::array<std::size_t, 256> steps{};
    std::size_t count = 0;
    for (int y = 0; y < image.Height; ++y)
        for (int x = 0; x + 1 < image.Width; ++x) {
            ++steps[static_cast<std::size_t>(std::abs(image.At(x + 1, y) - image.At(x, y)))];
            ++count;
        }
    std::size_t seen = 0;
    for (std::size_t step = 0; step < steps.size(); ++step) {
        seen += steps[step];
        if (2 * seen > count) return static_cast<int>(step);
    }
    return 0;
}

GreyImage GreyDenoiser::Clean(const GreyImage& image) {
    if (image.Width < 3 || image.Height < 3 || Grain(image) < kLeastGrain) return image;
    // The median of a 3 x 3 square is the median of its columns' highest lows, middle middles and
    // lowest highs.
    GreyImage clean = image;
    const auto width = static_cast<std::size_t>(image.Width);
    Sorted sorted{std::vector<std::uint8_t>(width), std::vector<std::uint8_t>(width), std::vector<std::uint8_t>(width)};
    for (int y = 1; y + 1 < image.Height; ++y) {
        SortColumns(image, y, sorted);
        std::uint8_t* out = clean.Pixels.data() + static_cast<std::size_t>(y) * width;
        for (std::size_t x = 1; x + 1 < width; ++x) {
            const std::uint8_t low = std::max({sorted.Low[x - 1], sorted.Low[x], sorted.Low[x + 1]});
            const std::uint8_t high = std::min({sorted.High[x - 1], sorted.High[x], sorted.High[x + 1]});
            out[x] = Median3(low, Median3(sorted.Middle[x - 1], sorted.Middle[x], sorted.Middle[x + 1]), high);
        }
    }
    return clean;
}

}  // namespace hueleaf
