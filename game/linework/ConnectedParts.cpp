/*
 * Labels parts by scanning in raster order and flooding from each flagged pixel not yet labelled,
 * with an explicit stack in place of recursion, so a large part cannot exhaust the call stack.
 */
#include "game/linework/ConnectedParts.h"

namespace hueleaf {

ConnectedParts ConnectedParts::Find(const std::vector<std::uint8_t>& flags, int width, int height, bool eightWay) {
    ConnectedParts parts;
    parts.Labels.assign(flags.size(), kOutside);
    std::vector<std::int32_t> stack;
    // The step tables list the four sides first and the diagonals after them, so the count alone
    // selects the neighbourhood.
    const int steps = eightWay ? 8 : 4;
    const double perRow = 1.0 / width;  // a row from an index by multiplying: dividing costs more
    static constexpr int kDx[] = {1, -1, 0, 0, 1, 1, -1, -1};
    static constexpr int kDy[] = {0, 0, 1, -1, 1, -1, 1, -1};
    for (std::size_t start = 0; start < flags.size(); ++start) {
        if (flags[start] == 0 || parts.Labels[start] != kOutside) continue;
        const auto label = static_cast<std::int32_t>(parts.Sizes.size());
        std::int64_t size = 0;
        parts.Labels[start] = label;
        stack.push_back(static_cast<std::int32_t>(start));
        while (!stack.empty()) {
            const std::int32_t at = stack.back();
            stack.pop_back();
            ++size;
            // The added half keeps rounding from dropping a row's first pixel into the row above:
            // at width 3, index 3 gives 3.5 / 3, row 1.
            const int y = static_cast<int>((at + 0.5) * perRow), x = at - y * width;
            for (int k = 0; k < steps; ++k) {
                const int nx = x + kDx[k], ny = y + kDy[k];
                if (nx < 0 || ny < 0 || nx >= width || ny >= height) continue;
                const std::int32_t next = ny * width + nx;
                if (flags[static_cast<std::size_t>(next)] == 0 ||
                    parts.Labels[static_cast<std::size_t>(next)] != kOutside)
                    continue;
                // Labelled when pushed, not when popped, so no pixel is stacked or counted twice.
                parts.Labels[static_cast<std::size_t>(next)] = label;
                stack.push_back(next);
            }
        }
        parts.Sizes.push_back(size);
    }
    return parts;
}

}  // namespace hueleaf
