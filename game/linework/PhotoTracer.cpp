#include "game/linework/PhotoTracer.h"

#include <algorithm>
#include <cmath>

#include "game/linework/ConnectedParts.h"
#include "game/linework/EdgeSmoother.h"
#include "game/linework/GreyResampler.h"
#include "game/linework/RegionMerger.h"
#include "game/linework/ShadeMerger.h"

namespace hueleaf {

namespace {

// The photo is simplified this size on its longer side: enough for shapes a child colours, small
// enough for a 12-megapixel photo to take well under a second.
constexpr int kWorkSide = 640;
constexpr int kSmoothPasses = 3;
// Patches start as the parts of one of this many bands of brightness.
constexpr int kBands = 12;
// The difference of Gaussians: deviations in pixels of the work size, and the step that is a sure
// edge.
constexpr double kFine = 1.0, kCoarse = 1.6;
constexpr float kSureEdge = 8.0f;
// A region is at least this share of the work size squared (a patch a finger can tap).
constexpr double kLeastShare = 1.0 / 2500;
// Lines are a pixel either side of a border for every 1024 pixels of the page (five wide on a
// 2048 page).
constexpr int kLineRadiusPer = 1024;

GreyImage WorkCopy(const GreyImage& photo) {
    const int longer = std::max(photo.Width, photo.Height);
    if (longer <= kWorkSide) return photo;
    return GreyResampler::Resize(photo, std::max(1, photo.Width * kWorkSide / longer),
                                 std::max(1, photo.Height * kWorkSide / longer));
}

// How sure an edge is at each pixel: the difference of two Gaussians of the smoothed photo.
std::vector<float> EdgesOf(const std::vector<float>& fine, const std::vector<float>& coarse) {
    std::vector<float> edges(fine.size());
    for (std::size_t i = 0; i < edges.size(); ++i) edges[i] = std::min(1.0f, std::abs(fine[i] - coarse[i]) / kSureEdge);
    return edges;
}

// Patches: the four-way parts of each band of brightness.
std::vector<std::int32_t> Patches(const GreyImage& smooth, std::int32_t& count) {
    std::vector<std::int32_t> labels(smooth.Pixels.size(), -1);
    std::vector<std::uint8_t> band(smooth.Pixels.size());
    count = 0;
    for (int b = 0; b < kBands; ++b) {
        for (std::size_t i = 0; i < band.size(); ++i) band[i] = smooth.Pixels[i] * kBands / 256 == b ? 1 : 0;
        const ConnectedParts parts = ConnectedParts::Find(band, smooth.Width, smooth.Height, false);
        for (std::size_t i = 0; i < band.size(); ++i)
            if (band[i]) labels[i] = count + parts.Labels[i];
        count += static_cast<std::int32_t>(parts.Sizes.size());
    }
    return labels;
}

// Black lines along the borders between regions, at the photo's size, softened at their edges.
GreyImage Lines(const std::vector<std::int32_t>& labels, int workWidth, int workHeight, int width, int height) {
    const auto labelAt = [&](int x, int y) {
        const int wx = std::min(workWidth - 1, static_cast<int>((x + 0.5) * workWidth / width));
        const int wy = std::min(workHeight - 1, static_cast<int>((y + 0.5) * workHeight / height));
        return labels[static_cast<std::size_t>(wy) * workWidth + wx];
    };
    const int radius = std::max(1, std::max(width, height) / kLineRadiusPer);
    std::vector<std::uint8_t> border(static_cast<std::size_t>(width) * height, 0);
    for (int y = 0; y < height; ++y)
        for (int x = 0; x < width; ++x) {
            const std::int32_t own = labelAt(x, y);
            const bool differs = (x + 1 < width && labelAt(x + 1, y) != own) || (y + 1 < height && labelAt(x, y + 1) != own);
            if (!differs) continue;
            for (int dy = -radius; dy <= radius; ++dy)
                for (int dx = -radius; dx <= radius; ++dx) {
                    const int nx = std::clamp(x + dx, 0, width - 1), ny = std::clamp(y + dy, 0, height - 1);
                    border[static_cast<std::size_t>(ny) * width + nx] = 1;
                }
        }
    GreyImage page{width, height, std::vector<std::uint8_t>(border.size())};
    for (std::size_t i = 0; i < border.size(); ++i) page.Pixels[i] = border[i] ? 0 : 255;
    return GreyResampler::Resize(GreyResampler::Resize(page, std::max(1, width / 2), std::max(1, height / 2)), width, height);
}

}  // namespace

int PhotoTracer::BudgetOf(Detail detail) {
    switch (detail) {
    case Detail::Low:
        return 40;
    case Detail::Medium:
        return 100;
    case Detail::High:
        return 180;
    }
    return 100;
}

GreyImage PhotoTracer::Trace(const GreyImage& photo, Detail detail) {
    const GreyImage smooth = EdgeSmoother::Smooth(WorkCopy(photo), kSmoothPasses);
    std::int32_t count = 0;
    std::vector<std::int32_t> labels = Patches(smooth, count);
    const std::vector<float> fine = EdgeSmoother::Blur(smooth, kFine), coarse = EdgeSmoother::Blur(smooth, kCoarse);
    const std::vector<float> edges = EdgesOf(fine, coarse);
    const auto least = static_cast<std::int64_t>(kLeastShare * kWorkSide * kWorkSide);
    RegionMerger::Renumber(labels, ShadeMerger::Merge({labels, count, smooth.Width, smooth.Height, coarse, edges,
                                                       BudgetOf(detail), least}));
    return Lines(labels, smooth.Width, smooth.Height, photo.Width, photo.Height);
}

}  // namespace hueleaf
