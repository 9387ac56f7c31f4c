#pragma once
#include <cstdint>
#include <vector>

namespace hueleaf {

// Joins regions of a label map into their neighbours, smallest first, each into its largest
// neighbour (the one a player would most likely have coloured it with).
class RegionMerger {
public:
    RegionMerger() = delete;

    // Joins every region whose `area` is under `least`, then more of the smallest until at most
    // `most` are left. Returns each region's final representative (a region it was joined into).
    [[nodiscard]] static std::vector<std::int32_t> Smallest(const std::vector<std::int32_t>& labels, int width,
                                                            int height, std::vector<std::int64_t> area,
                                                            std::int64_t least, std::int32_t most);
    // Pixels per region.
    [[nodiscard]] static std::vector<std::int64_t> Areas(const std::vector<std::int32_t>& labels, std::int32_t count);
    // Renumbers the labels by their representatives, 0, 1, ... in the order they first appear;
    // returns the number of regions.
    static int Renumber(std::vector<std::int32_t>& labels, const std::vector<std::int32_t>& representative);
};

}  // namespace hueleaf
