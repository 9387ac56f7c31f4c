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
    std::uint8_t* low = sorted.Low.data();
    std::uint8_t* middle = sorted.Middle.data();
    std::uint8_t* high = sorted.High.data();
    // Plain loops of minima and maxima, which the compiler runs many columns at a time.
    for (int x = 0; x < image.Width; ++x) {
        const std::uint8_t a = up[x], b = at[x], c = down[x];
        const std::uint8_t lo = a < b ? a : b, hi = a < b ? b : a;
        low[x] = lo < c ? lo : c;
        high[x] = hi > c ? hi : c;
        middle[x] = hi < c ? hi : (lo > c ? lo : c);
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
        const std::uint8_t* lows = sorted.Low.data();
        const std::uint8_t* middles = sorted.Middle.data();
        const std::uint8_t* highs = sorted.High.data();
        for (std::size_t x = 1; x + 1 < width; ++x) {
            const std::uint8_t low = std::max(std::max(lows[x - 1], lows[x]), lows[x + 1]);
            const std::uint8_t high = std::min(std::min(highs[x - 1], highs[x]), highs[x + 1]);
            out[x] = Median3(low, Median3(middles[x - 1], middles[x], middles[x + 1]), high);
        }
    }
    return clean;
}

}  // namespace hueleaf
