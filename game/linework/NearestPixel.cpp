#include "game/linework/NearestPixel.h"

#include <limits>

namespace hueleaf {

namespace {

constexpr float kFar = 1e20f;

struct Scratch {
    std::vector<int> Hull;
    std::vector<float> Bounds, In, Out;
    std::vector<int> From;
};

// One line: Out[q] = min over p of (q - p)^2 + In[p], by the lower envelope of parabolas; From[q]
// is the p that gives it.
void Transform1D(Scratch& s, int count) {
    const float* in = s.In.data();
    const auto crossing = [in](int q, int p) {
        return ((in[q] + static_cast<float>(q) * q) - (in[p] + static_cast<float>(p) * p)) /
               (2.0f * static_cast<float>(q - p));
    };
    std::size_t top = 0;
    s.Hull[0] = 0;
    s.Bounds[0] = -std::numeric_limits<float>::infinity();
    s.Bounds[1] = std::numeric_limits<float>::infinity();
    for (int q = 1; q < count; ++q) {
        if (in[q] >= kFar) continue;  // a point with nothing near it never lies on the envelope
        if (in[s.Hull[top]] >= kFar) {
            s.Hull[top] = q;
            continue;
        }
        float cross = crossing(q, s.Hull[top]);
        while (top > 0 && cross <= s.Bounds[top]) cross = crossing(q, s.Hull[--top]);
        if (cross <= s.Bounds[top]) {
            s.Hull[top] = q;
            continue;
        }
        ++top;
        s.Hull[top] = q;
        s.Bounds[top] = cross;
        s.Bounds[top + 1] = std::numeric_limits<float>::infinity();
    }
    std::size_t k = 0;
    for (int q = 0; q < count; ++q) {
        while (s.Bounds[k + 1] < static_cast<float>(q)) ++k;
        const int p = s.Hull[k];
        s.From[static_cast<std::size_t>(q)] = p;
        s.Out[static_cast<std::size_t>(q)] =
            in[p] >= kFar ? kFar : static_cast<float>(q - p) * static_cast<float>(q - p) + in[p];
    }
}

}  // namespace

std::vector<std::int32_t> NearestPixel::Of(const std::vector<std::uint8_t>& flags, int width, int height) {
    const auto longest = static_cast<std::size_t>(width > height ? width : height);
    Scratch s{std::vector<int>(longest), std::vector<float>(longest + 1), std::vector<float>(longest),
              std::vector<float>(longest), std::vector<int>(longest)};
    // Down each column: the squared distance to the nearest flagged pixel in it, and its row.
    std::vector<float> field(flags.size());
    std::vector<std::int32_t> row(flags.size());
    for (int x = 0; x < width; ++x) {
        for (int y = 0; y < height; ++y)
            s.In[static_cast<std::size_t>(y)] = flags[static_cast<std::size_t>(y) * width + x] ? 0.0f : kFar;
        Transform1D(s, height);
        for (int y = 0; y < height; ++y) {
            field[static_cast<std::size_t>(y) * width + x] = s.Out[static_cast<std::size_t>(y)];
            row[static_cast<std::size_t>(y) * width + x] = s.From[static_cast<std::size_t>(y)];
        }
    }
    // Along each row: the column whose nearest pixel is nearest.
    std::vector<std::int32_t> nearest(flags.size(), kNone);
    for (int y = 0; y < height; ++y) {
        const std::size_t start = static_cast<std::size_t>(y) * width;
        for (int x = 0; x < width; ++x) s.In[static_cast<std::size_t>(x)] = field[start + x];
        Transform1D(s, width);
        for (int x = 0; x < width; ++x) {
            if (s.Out[static_cast<std::size_t>(x)] >= kFar) continue;
            const int column = s.From[static_cast<std::size_t>(x)];
            nearest[start + x] = row[start + column] * width + column;
        }
    }
    return nearest;
}

}  // namespace hueleaf
