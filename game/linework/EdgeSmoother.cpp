/*
 * Two filters over a grey image: repeated edge-keeping passes, each fed the result of the one
 * before, and a Gaussian blur done as a row sweep followed by a column sweep. Both clamp sample
 * coordinates to the image, so border pixels repeat outwards and the windows keep their full size
 * at the edges.
 */
#include "game/linework/EdgeSmoother.h"

#include <algorithm>
#include <array>
#include <cmath>

namespace hueleaf {

namespace {

constexpr int kRadius = 2;
constexpr double kNear = 1.6;   // deviation of the nearness weight, pixels
constexpr double kAlike = 18;   // deviation of the likeness weight, of 255

GreyImage Pass(const GreyImage& image) {
    // Indexed by brightness difference and built once, on the first call. A difference of 18
    // weighs about 0.61 and one of 54 about 0.01, so pixels across a strong edge barely count.
    static const auto likeness = [] {
        std::array<float, 256> table{};
        for (std::size_t d = 0; d < table.size(); ++d)
            table[d] = static_cast<float>(std::exp(-static_cast<double>(d * d) / (2 * kAlike * kAlike)));
        return table;
    }();
    static const auto nearness = [] {
        std::array<float, (2 * kRadius + 1) * (2 * kRadius + 1)> table{};
        for (int dy = -kRadius; dy <= kRadius; ++dy)
            for (int dx = -kRadius; dx <= kRadius; ++dx)
                table[static_cast<std::size_t>((dy + kRadius) * (2 * kRadius + 1) + dx + kRadius)] =
                    static_cast<float>(std::exp(-(dx * dx + dy * dy) / (2 * kNear * kNear)));
        return table;
    }();
    // Reads stay on the input while results go to the copy, so pixels already smoothed in this
    // pass do not feed their neighbours.
    GreyImage out = image;
    const int w = image.Width, h = image.Height;
    for (int y = 0; y < h; ++y)
        for (int x = 0; x < w; ++x) {
            const int centre = image.At(x, y);
            float sum = 0, weights = 0;
            for (int dy = -kRadius; dy <= kRadius; ++dy) {
                const int sy = std::clamp(y + dy, 0, h - 1);
                for (int dx = -kRadius; dx <= kRadius; ++dx) {
                    const int value = image.At(std::clamp(x + dx, 0, w - 1), sy);
                    const float weight =
                        nearness[static_cast<std::size_t>((dy + kRadius) * (2 * kRadius + 1) + dx + kRadius)] *
                        likeness[static_cast<std::size_t>(std::abs(value - centre))];
                    sum += weight * static_cast<float>(value);
                    weights += weight;
                }
            }
            // The centre pixel always weighs 1, so the divisor is never zero, and a weighted mean
            // of bytes fits a byte again.
            out.Pixels[static_cast<std::size_t>(y) * w + x] = static_cast<std::uint8_t>(std::lround(sum / weights));
        }
    return out;
}

}  // namespace

GreyImage EdgeSmoother::Smooth(const GreyImage& image, int passes) {
    GreyImage smooth = image;
    for (int pass = 0; pass < passes; ++pass) smooth = Pass(smooth);
    return smooth;
}

// Expects sigma above zero. The kernel reaches three deviations each way: sigma 1.5 gives radius 5
// and 11 weights.
std::vector<float> EdgeSmoother::Blur(const GreyImage& image, double sigma) {
    const int radius = std::max(1, static_cast<int>(std::ceil(3 * sigma)));
    std::vector<float> kernel(static_cast<std::size_t>(2 * radius + 1));
    float total = 0;
    for (int i = -radius; i <= radius; ++i)
        total += kernel[static_cast<std::size_t>(i + radius)] = static_cast<float>(std::exp(-i * i / (2 * sigma * sigma)));
    // Scaled to sum to 1, so flat areas keep their brightness.
    for (float& k : kernel) k /= total;
    const int w = image.Width, h = image.Height;
    std::vector<float> rows(image.Pixels.size()), out(image.Pixels.size());
    for (int y = 0; y < h; ++y)
        for (int x = 0; x < w; ++x) {
            float sum = 0;
            for (int i = -radius; i <= radius; ++i)
                sum += kernel[static_cast<std::size_t>(i + radius)] * image.At(std::clamp(x + i, 0, w - 1), y);
            rows[static_cast<std::size_t>(y) * w + x] = sum;
        }
    // Sweeps columns over the unrounded row sums; at radius 5 that takes 22 samples a pixel
    // instead of 121.
    for (int y = 0; y < h; ++y)
        for (int x = 0; x < w; ++x) {
            float sum = 0;
            for (int i = -radius; i <= radius; ++i)
                sum += kernel[static_cast<std::size_t>(i + radius)] *
                       rows[static_cast<std::size_t>(std::clamp(y + i, 0, h - 1)) * w + x];
            out[static_cast<std::size_t>(y) * w + x] = sum;
        }
    return out;
}

}  // namespace hueleaf
