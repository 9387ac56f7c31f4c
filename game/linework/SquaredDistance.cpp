/*
 * Finds the distances in two passes of the same one-line transform, first down the columns and
 * then along the rows. The second pass works on the squared distances left by the first, and the
 * work grows in step with the number of pixels.
 */
#include "game/linework/SquaredDistance.h"

#include <limits>

namespace hueleaf {

namespace {

// Finite on purpose: crossing subtracts two of these, and infinity minus infinity would be NaN.
// With no flag set, the whole field stays this large.
constexpr float kFar = 1e20f;

// One line: out[q] = min over p of (q - p)^2 + in[p], by the lower envelope of parabolas.
void Transform1D(const float* in, float* out, int count, std::vector<int>& hull, std::vector<float>& bounds) {
    // Where the parabolas of q and p meet: for in = 0 at both 0 and 4 it is 16 / 8 = 2, halfway.
    const auto crossing = [in](int q, int p) {
        return ((in[q] + static_cast<float>(q) * q) - (in[p] + static_cast<float>(p) * p)) /
               (2.0f * static_cast<float>(q - p));
    };
    // Parabola hull[i] is the lowest from bounds[i] to bounds[i + 1].
    std::size_t top = 0;
    hull[0] = 0;
    bounds[0] = -std::numeric_limits<float>::infinity();
    bounds[1] = std::numeric_limits<float>::infinity();
    for (int q = 1; q < count; ++q) {
        // A parabola overtaken at or before its own start is lowest nowhere and is dropped. The
        // first bound of minus infinity ends the loop.
        float s = crossing(q, hull[top]);
        while (s <= bounds[top]) s = crossing(q, hull[--top]);
        ++top;
        hull[top] = q;
        bounds[top] = s;
        bounds[top + 1] = std::numeric_limits<float>::infinity();
    }
    std::size_t k = 0;
    for (int q = 0; q < count; ++q) {
        while (bounds[k + 1] < static_cast<float>(q)) ++k;
        const int p = hull[k];
        out[q] = static_cast<float>(q - p) * static_cast<float>(q - p) + in[p];
    }
}

}  // namespace

std::vector<float> SquaredDistance::ToNearest(const std::vector<std::uint8_t>& flags, int width, int height) {
    std::vector<float> field(flags.size());
    for (std::size_t i = 0; i < flags.size(); ++i) field[i] = flags[i] ? 0.0f : kFar;
    const int longest = width > height ? width : height;
    std::vector<int> hull(static_cast<std::size_t>(longest));
    // One more bound than parabolas, for the closing infinity.
    std::vector<float> bounds(static_cast<std::size_t>(longest) + 1), in(static_cast<std::size_t>(longest)),
        out(static_cast<std::size_t>(longest));
    for (int x = 0; x < width; ++x) {
        for (int y = 0; y < height; ++y)
            in[static_cast<std::size_t>(y)] = field[static_cast<std::size_t>(y) * width + x];
        Transform1D(in.data(), out.data(), height, hull, bounds);
        for (int y = 0; y < height; ++y)
            field[static_cast<std::size_t>(y) * width + x] = out[static_cast<std::size_t>(y)];
    }
    // A flag 3 across and 4 down left 16 in its column; this pass adds 9 and gives 25.
    for (int y = 0; y < height; ++y) {
        float* row = field.data() + static_cast<std::size_t>(y) * width;
        Transform1D(row, out.data(), width, hull, bounds);
        for (int x = 0; x < width; ++x) row[x] = out[static_cast<std::size_t>(x)];
    }
    return field;
}

}  // namespace hueleaf
