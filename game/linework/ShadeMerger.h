#pragma once
#include <cstdint>
#include <vector>


namespace hueleaf {

// Simplifies a photo cut into many small patches of one shade each: neighbouring patches are
// joined, the cheapest join first, until no more than a budget are left and none is too small to
// tap. A join is cheap for a small patch and across a border where the shade changes gradually
// (those are joined whatever the budget), and dear across an edge the line finder saw.
class ShadeMerger {
public:
    ShadeMerger() = delete;

    struct Input {
        const std::vector<std::int32_t>& Labels;  // per pixel, 0 .. Count - 1
        std::int32_t Count;
        int Width;
        int Height;
        const std::vector<float>& Shades;         // per pixel, the photo blurred a little
        const std::vector<float>& Edges;          // per pixel, how sure an edge is there, 0 none
        std::int32_t Budget;
        std::int64_t LeastArea;
    };

    // Each patch's final representative, as RegionMerger gives them.
    [[nodiscard]] static std::vector<std::int32_t> Merge(const Input& input);
};

}  // namespace hueleaf
