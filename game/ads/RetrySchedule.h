#pragma once
#include <algorithm>
#include <cmath>

namespace hueleaf {

// How long an ad load waits before it is tried again: 2 to the power of the failures so far,
// the power capped (6 for banners, interstitials and rewarded ads, 3 for native ads).
struct RetrySchedule {
    static constexpr int kFullScreenCap = 6;
    static constexpr int kNativeCap = 3;

    [[nodiscard]] static float Delay(float failures, int cap) {
        return std::pow(2.0f, std::min(static_cast<float>(cap), failures));
    }
};

}  // namespace hueleaf
