#include "game/linework/GreyDenoiser.h"

#include <algorithm>
#include <array>
#include <cstdlib>

namespace hueleaf {

namespace {

// Grain at least this strong (a median step between neighbours) is taken out.
constexpr int kLeastGrain = 2;

// The median of nine values by a fixed network of exchanges.
std::uint8_t Median9(std::array<std::uint8_t, 9> p) {
    static constexpr std::array<std::array<int, 2>, 19> kExchanges{{{1, 2}, {4, 5}, {7, 8}, {0, 1}, {3, 4},
                                                                    {6, 7}, {1, 2}, {4, 5}, {7, 8}, {0, 3},
                                                                    {5, 8}, {4, 7}, {3, 6}, {1, 4}, {2, 5},
                                                                    {4, 7}, {4, 2}, {6, 4}, {4, 2}}};
    for (const auto& [a, b] : kExchanges)
        if (p[static_cast<std::size_t>(a)] > p[static_cast<std::size_t>(b)])
            std::swap(p[static_cast<std::size_t>(a)], p[static_cast<std::size_t>(b)]);
    return p[4];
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
    GreyImage clean = image;
    for (int y = 1; y + 1 < image.Height; ++y)
        for (int x = 1; x + 1 < image.Width; ++x)
            clean.Pixels[static_cast<std::size_t>(y) * image.Width + x] = Median9(
                {image.At(x - 1, y - 1), image.At(x, y - 1), image.At(x + 1, y - 1), image.At(x - 1, y),
                 image.At(x, y), image.At(x + 1, y), image.At(x - 1, y + 1), image.At(x, y + 1),
                 image.At(x + 1, y + 1)});
    return clean;
}

}  // namespace hueleaf
