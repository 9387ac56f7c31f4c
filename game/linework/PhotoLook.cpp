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
constexpr double kMostSoftWhenDark = 0.02;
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

// The largest value of each run of 2 * radius + 1 of `count` lines of `width` values each, line
// by line (van Herk and Gil-Werman: each block of 2 * radius + 1 lines gets its running maximum
// from its start and from its end, and any run spans at most two blocks). A line is a pixel of a
// row, or a whole row, so the columns are walked row by row.
void RunMax(std::uint8_t* values, int count, int width, std::size_t step, int radius) {
    const int block = 2 * radius + 1;
    const auto at = [&](Bytes& lines, int i) { return lines.data() + static_cast<std::size_t>(i) * width; };
    Bytes ahead(static_cast<std::size_t>(count) * width), behind(ahead.size());
    const auto line = [&](int i) { return values + static_cast<std::size_t>(i) * step; };
    const auto keep = [&](std::uint8_t* into, const std::uint8_t* from, const std::uint8_t* with) {
        for (int x = 0; x < width; ++x) into[x] = std::max(from[x], with[x]);
    };
    for (int start = 0; start < count; start += block) {
        const int end = std::min(count, start + block);
        std::copy_n(line(start), width, at(ahead, start));
        for (int i = start + 1; i < end; ++i) keep(at(ahead, i), at(ahead, i - 1), line(i));
        std::copy_n(line(end - 1), width, at(behind, end - 1));
        for (int i = end - 2; i >= start; --i) keep(at(behind, i), at(behind, i + 1), line(i));
    }
    // A run cut short by either end lies in the first block or the last: ahead or behind alone.
    for (int i = 0; i < count; ++i) {
        const int lo = std::max(0, i - radius), hi = std::min(count - 1, i + radius);
        if (lo == 0)
            std::copy_n(at(ahead, hi), width, line(i));
        else if (hi == count - 1)
            std::copy_n(at(behind, lo), width, line(i));
        else
            keep(line(i), at(behind, lo), at(ahead, hi));
    }
}

// The largest value of the square of `radius` around every pixel.
Bytes LocalMax(Bytes values, int width, int height, int radius) {
    // Down the columns, a whole row at a time; then along each row, a pixel at a time.
    RunMax(values.data(), height, width, static_cast<std::size_t>(width), radius);
    for (int y = 0; y < height; ++y) RunMax(values.data() + static_cast<std::size_t>(y) * width, width, 1, 1, radius);
    return values;
}

}  // namespace

bool PhotoLook::Verdict::IsPhoto() const {
    // A bold silhouette may be mostly ink; a dark photo has its shades too.
    return Soft > kMostSoft || (Ink > kMostInk && Ink < kAllInk && Soft > kMostSoftWhenDark) || Grain > kMostGrain;
}

PhotoLook::Verdict PhotoLook::Of(const GreyImage& page, const GreyImage& cleanPage, int sourceSide) {
    Verdict verdict;
    verdict.Grain = GrainOf(page, sourceSide);
    // Shades are judged at most kShadeSide on the longer side: a line a pixel wide on the page is
    // still half ink there, darker than any shade.
    const int pageSide = std::max(cleanPage.Width, cleanPage.Height);
    const GreyImage clean = pageSide <= kShadeSide
                                ? cleanPage
                                : GreyResampler::Resize(cleanPage, std::max(1, cleanPage.Width * kShadeSide / pageSide),
                                                        std::max(1, cleanPage.Height * kShadeSide / pageSide));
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
