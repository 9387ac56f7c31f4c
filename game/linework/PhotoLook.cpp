#include "game/linework/PhotoLook.h"

#include <algorithm>
#include <cmath>

#include "game/linework/GreyDenoiser.h"
#include "game/linework/GreyResampler.h"

namespace hueleaf {

namespace {

// Brightness as a share of the paper's, the brightest pixel around: below kInkTone is ink, from
// there to kPaperTone a shade, above it paper.
constexpr float kInkTone = 0.6f;
constexpr float kPaperTone = 0.85f;
// A shade this near ink (pixels of the image the page came from) is the soft edge of a line.
constexpr int kEdge = 2;
constexpr double kMostSoft = 0.10;
constexpr double kMostInk = 0.50;
// More than this is a page of ink, not a photo.
constexpr double kAllInk = 0.95;
// Grain this strong even seen small: noise, a photo's texture.
constexpr int kMostGrain = 8;

using Bytes = std::vector<std::uint8_t>;

int GrainOf(const GreyImage& page, int sourceSide) {
    const int longer = std::max(page.Width, page.Height);
    const int side = std::clamp(sourceSide, 16, PhotoLook::kGrainSide);
    if (side >= longer) return GreyDenoiser::Grain(page);
    return GreyDenoiser::Grain(GreyResampler::Resize(page, std::max(1, page.Width * side / longer),
                                                     std::max(1, page.Height * side / longer)));
}

// The largest value of each run of 2 * radius + 1 along a line of `count` values `step` apart
// (van Herk and Gil-Werman: three comparisons a value, whatever the radius).
void LineMax(std::uint8_t* line, int count, std::size_t step, int radius, Bytes& ahead, Bytes& behind, Bytes& in) {
    const int block = 2 * radius + 1;
    for (int i = 0; i < count; ++i) in[static_cast<std::size_t>(i)] = line[static_cast<std::size_t>(i) * step];
    for (int start = 0; start < count; start += block) {
        const int end = std::min(count, start + block);
        ahead[static_cast<std::size_t>(start)] = in[static_cast<std::size_t>(start)];
        for (int i = start + 1; i < end; ++i)
            ahead[static_cast<std::size_t>(i)] = std::max(ahead[static_cast<std::size_t>(i - 1)], in[static_cast<std::size_t>(i)]);
        behind[static_cast<std::size_t>(end - 1)] = in[static_cast<std::size_t>(end - 1)];
        for (int i = end - 2; i >= start; --i)
            behind[static_cast<std::size_t>(i)] = std::max(behind[static_cast<std::size_t>(i + 1)], in[static_cast<std::size_t>(i)]);
    }
    for (int i = 0; i < count; ++i) {
        const int lo = std::max(0, i - radius), hi = std::min(count - 1, i + radius);
        line[static_cast<std::size_t>(i) * step] = std::max(behind[static_cast<std::size_t>(lo)], ahead[static_cast<std::size_t>(hi)]);
    }
}

// The largest value of the square of `radius` around every pixel.
Bytes LocalMax(Bytes values, int width, int height, int radius) {
    const auto longest = static_cast<std::size_t>(std::max(width, height));
    Bytes ahead(longest), behind(longest), in(longest);
    for (int y = 0; y < height; ++y)
        LineMax(values.data() + static_cast<std::size_t>(y) * width, width, 1, radius, ahead, behind, in);
    for (int x = 0; x < width; ++x)
        LineMax(values.data() + x, height, static_cast<std::size_t>(width), radius, ahead, behind, in);
    return values;
}

}  // namespace

bool PhotoLook::Verdict::IsPhoto() const {
    return Soft > kMostSoft || (Ink > kMostInk && Ink < kAllInk) || Grain > kMostGrain;
}

PhotoLook::Verdict PhotoLook::Of(const GreyImage& page, const GreyImage& clean, int sourceSide) {
    Verdict verdict;
    verdict.Grain = GrainOf(page, sourceSide);
    const int w = clean.Width, h = clean.Height, longer = std::max(w, h);
    const Bytes paper = LocalMax(clean.Pixels, w, h, std::max(2, longer / 40));
    Bytes ink(clean.Pixels.size()), shade(clean.Pixels.size());
    std::size_t inkCount = 0;
    for (std::size_t i = 0; i < ink.size(); ++i) {
        const float tone = static_cast<float>(clean.Pixels[i]) / std::max<float>(paper[i], 1.0f);
        ink[i] = tone < kInkTone ? 255 : 0;
        shade[i] = tone >= kInkTone && tone < kPaperTone ? 1 : 0;
        inkCount += ink[i] ? 1 : 0;
    }
    // Beside ink: within kEdge pixels of the image, however much it was blown up for the page.
    const int edge = kEdge * std::max(1, static_cast<int>(std::ceil(static_cast<double>(longer) / std::max(sourceSide, 1))));
    const Bytes nearInk = LocalMax(std::move(ink), w, h, edge);
    std::size_t soft = 0;
    for (std::size_t i = 0; i < shade.size(); ++i) soft += shade[i] && !nearInk[i] ? 1 : 0;
    const auto all = static_cast<double>(clean.Pixels.size());
    verdict.Soft = static_cast<double>(soft) / all;
    verdict.Ink = static_cast<double>(inkCount) / all;
    return verdict;
}

}  // namespace hueleaf
