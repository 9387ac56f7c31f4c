/*
 * Scales the two axes separately. One table per axis says which source samples feed each output
 * sample and with what weight; Resize applies the horizontal table to every source row, then the
 * vertical table to the float rows that result. Brightness is rounded to bytes only at the end, so
 * the first pass drops no fractions.
 */
#include "game/linework/GreyResampler.h"

#include <algorithm>
#include <cmath>

namespace hueleaf {

namespace {

// Which source samples one output sample reads, and how much of each.
struct Taps {
    int First = 0;
    std::vector<float> Weights;
};

// Both lengths must be at least 1. The weights of one output sample add up to 1, but for float
// rounding, so an even area keeps its brightness.
std::vector<Taps> TapsFor(int from, int to) {
    std::vector<Taps> taps(static_cast<std::size_t>(to));
    const double scale = static_cast<double>(from) / to;
    for (int i = 0; i < to; ++i) {
        Taps& tap = taps[static_cast<std::size_t>(i)];
        if (scale > 1.0) {
            // The output sample covers [i * scale, (i + 1) * scale) of the source.
            const double start = i * scale, end = start + scale;
            tap.First = static_cast<int>(std::floor(start));
            // Going from 5 to 2, sample 0 covers 0 to 2.5 and reads sources 0, 1 and 2 with
            // weights 0.4, 0.4 and 0.2. The ceil - 1 leaves out a source that is only touched when
            // the end is a whole number.
            const int last = std::min(from - 1, static_cast<int>(std::ceil(end)) - 1);
            for (int s = tap.First; s <= last; ++s)
                tap.Weights.push_back(
                    static_cast<float>((std::min(end, s + 1.0) - std::max(start, double(s))) / scale));
        } else {
            // Lines up pixel centres and holds the ends at the edge samples. Going from 2 to 4,
            // the centres are 0, 0.25, 0.75 and 1.
            const double centre = std::clamp((i + 0.5) * scale - 0.5, 0.0, from - 1.0);
            tap.First = static_cast<int>(std::floor(centre));
            const float fraction = static_cast<float>(centre - tap.First);
            tap.Weights = {1.0f - fraction};
            if (tap.First + 1 < from) tap.Weights.push_back(fraction);
        }
    }
    return taps;
}

}  // namespace

GreyImage GreyResampler::Resize(const GreyImage& image, int width, int height) {
    if (width == image.Width && height == image.Height) return image;
    const std::vector<Taps> across = TapsFor(image.Width, width), down = TapsFor(image.Height, height);
    // Rows first into floats, then columns.
    std::vector<float> rows(static_cast<std::size_t>(width) * image.Height);
    for (int y = 0; y < image.Height; ++y) {
        const std::uint8_t* source = image.Pixels.data() + static_cast<std::size_t>(y) * image.Width;
        float* out = rows.data() + static_cast<std::size_t>(y) * width;
        for (int x = 0; x < width; ++x) {
            const Taps& tap = across[static_cast<std::size_t>(x)];
            float sum = 0;
            for (std::size_t k = 0; k < tap.Weights.size(); ++k) sum += tap.Weights[k] * source[tap.First + k];
            out[x] = sum;
        }
    }
    GreyImage result{width, height, std::vector<std::uint8_t>(static_cast<std::size_t>(width) * height)};
    std::vector<float> line(static_cast<std::size_t>(width));
    for (int y = 0; y < height; ++y) {
        const Taps& tap = down[static_cast<std::size_t>(y)];
        std::fill(line.begin(), line.end(), 0.0f);
        for (std::size_t k = 0; k < tap.Weights.size(); ++k) {
            const float* row = rows.data() + static_cast<std::size_t>(tap.First + static_cast<int>(k)) * width;
            // Adds up whole rows at a time, so the vertical pass reads memory in order.
            for (int x = 0; x < width; ++x) line[static_cast<std::size_t>(x)] += tap.Weights[k] * row[x];
        }
        std::uint8_t* out = result.Pixels.data() + static_cast<std::size_t>(y) * width;
        // The cast drops the fraction, so adding 0.5 first rounds to nearest; the clamp keeps 255
        // + 0.5 within a byte.
        for (int x = 0; x < width; ++x)
            out[x] = static_cast<std::uint8_t>(std::clamp(line[static_cast<std::size_t>(x)] + 0.5f, 0.0f, 255.0f));
    }
    return result;
}

}  // namespace hueleaf
