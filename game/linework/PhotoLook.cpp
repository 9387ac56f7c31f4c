#include "game/linework/PhotoLook.h"

#include <algorithm>
#include <cmath>

#include "game/linework/GreyDenoiser.h"
#include "game/linework/GreyResampler.h"
#include "game/linework/PaperContrast.h"

namespace hueleaf {

namespace {

// Darker than the paper by more than this share, yet not ink: a shade.
constexpr float kShade = 0.10f;
constexpr double kMostSoft = 0.10;
constexpr double kMostInk = 0.50;
// More than this is a page of ink, not a photo.
constexpr double kAllInk = 0.95;
// Grain this strong even after the page is seen small: noise, a photo's texture.
constexpr int kMostGrain = 8;

GreyImage LookAt(const GreyImage& page, int sourceSide) {
    const int longer = std::max(page.Width, page.Height);
    const int side = std::clamp(sourceSide, 16, PhotoLook::kLookSide);
    if (side >= longer) return page;
    return GreyResampler::Resize(page, std::max(1, page.Width * side / longer), std::max(1, page.Height * side / longer));
}

}  // namespace

bool PhotoLook::Verdict::IsPhoto() const { return Soft > kMostSoft || (Ink > kMostInk && Ink < kAllInk) || Grain > kMostGrain; }

PhotoLook::Verdict PhotoLook::Of(const GreyImage& page, int sourceSide) {
    const GreyImage look = LookAt(page, sourceSide);
    Verdict verdict;
    verdict.Grain = GreyDenoiser::Grain(look);
    const std::vector<float> darkness = PaperContrast::Darkness(look, PaperContrast::RadiusFor(look));
    const int w = look.Width, h = look.Height;
    const auto inkAt = [&](int x, int y) {
        return darkness[static_cast<std::size_t>(std::clamp(y, 0, h - 1)) * w + std::clamp(x, 0, w - 1)] >
               PaperContrast::kInk;
    };
    std::size_t soft = 0, ink = 0;
    for (int y = 0; y < h; ++y)
        for (int x = 0; x < w; ++x) {
            const float d = darkness[static_cast<std::size_t>(y) * w + x];
            if (d > PaperContrast::kInk) {
                ++ink;
                continue;
            }
            if (d <= kShade) continue;
            // A shade beside ink is the soft edge of a line.
            bool edge = false;
            for (int dy = -1; dy <= 1 && !edge; ++dy)
                for (int dx = -1; dx <= 1 && !edge; ++dx) edge = inkAt(x + dx, y + dy);
            soft += edge ? 0 : 1;
        }
    const auto all = static_cast<double>(look.Pixels.size());
    verdict.Soft = static_cast<double>(soft) / all;
    verdict.Ink = static_cast<double>(ink) / all;
    return verdict;
}

}  // namespace hueleaf
