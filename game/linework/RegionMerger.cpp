/*
 * Joins small regions of a label map into adjacent ones and closes the gaps this leaves in the
 * numbering. Smallest works from the pixel counts that Areas gives, a neighbour list and a
 * union-find forest, with a priority queue choosing the next region to join. It leaves the map
 * alone and returns one representative per old label, which Renumber then applies in place. Labels
 * index the vectors directly, so each must lie in 0 .. count - 1.
 */
#include "game/linework/RegionMerger.h"

#include <algorithm>
#include <functional>
#include <numeric>
#include <queue>
#include <utility>

namespace hueleaf {

namespace {

struct Forest {
    std::vector<std::int32_t> Parent;

    std::int32_t Root(std::int32_t r) {
        // Each step also points r at its grandparent, so later lookups take a shorter path.
        while (Parent[static_cast<std::size_t>(r)] != r)
            r = Parent[static_cast<std::size_t>(r)] =
                Parent[static_cast<std::size_t>(Parent[static_cast<std::size_t>(r)])];
        return r;
    }
};

std::vector<std::vector<std::int32_t>> Neighbours(const std::vector<std::int32_t>& labels, int width, int height,
                                                  std::int32_t count) {
    std::vector<std::vector<std::int32_t>> neighbours(static_cast<std::size_t>(count));
    const auto touch = [&](std::int32_t a, std::int32_t b) {
        if (a == b) return;
        auto& of = neighbours[static_cast<std::size_t>(a)];
        // Catches only repeats in a row, which keeps the list short along a straight border; the
        // sort and unique below remove the rest.
        if (of.empty() || of.back() != b) of.push_back(b);
        neighbours[static_cast<std::size_t>(b)].push_back(a);
    };
    for (int y = 0; y < height; ++y)
        for (int x = 0; x < width; ++x) {
            const std::size_t at = static_cast<std::size_t>(y) * width + x;
            // Looking right and down is enough, as touch records both directions; regions that
            // meet only diagonally are not neighbours.
            if (x + 1 < width) touch(labels[at], labels[at + 1]);
            if (y + 1 < height) touch(labels[at], labels[at + width]);
        }
    for (auto& of : neighbours) {
        std::sort(of.begin(), of.end());
        of.erase(std::unique(of.begin(), of.end()), of.end());
    }
    return neighbours;
}

}  // namespace

std::vector<std::int64_t> RegionMerger::Areas(const std::vector<std::int32_t>& labels, std::int32_t count) {
    std::vector<std::int64_t> area(static_cast<std::size_t>(count), 0);
    for (const std::int32_t label : labels) ++area[static_cast<std::size_t>(label)];
    return area;
}

// For areas 2, 5, 9 in a row with least 4 and most 10, region 0 joins region 1 to make 7, the old
// entry of 5 is skipped, and 7 ends the loop: the result is 1, 1, 2.
std::vector<std::int32_t> RegionMerger::Smallest(const std::vector<std::int32_t>& labels, int width, int height,
                                                 std::vector<std::int64_t> area, std::int64_t least,
                                                 std::int32_t most) {
    const auto count = static_cast<std::int32_t>(area.size());
    std::vector<std::vector<std::int32_t>> neighbours = Neighbours(labels, width, height, count);
    Forest forest{std::vector<std::int32_t>(static_cast<std::size_t>(count))};
    std::iota(forest.Parent.begin(), forest.Parent.end(), 0);
    using Entry = std::pair<std::int64_t, std::int32_t>;  // area, region
    std::priority_queue<Entry, std::vector<Entry>, std::greater<>> queue;
    for (std::int32_t r = 0; r < count; ++r) queue.emplace(area[static_cast<std::size_t>(r)], r);
    std::int32_t left = count;
    while (!queue.empty()) {
        const auto [size, region] = queue.top();
        queue.pop();
        // A region that grows is queued again with its new area, so its older entry no longer
        // matches.
        if (forest.Root(region) != region || size != area[static_cast<std::size_t>(region)]) continue;  // stale
        // The smallest comes first, so whatever is still queued is at least this large.
        if (size >= least && left <= most) break;
        std::int32_t best = -1;
        for (const std::int32_t other : neighbours[static_cast<std::size_t>(region)]) {
            const std::int32_t candidate = forest.Root(other);
            if (candidate != region &&
                (best < 0 || area[static_cast<std::size_t>(candidate)] > area[static_cast<std::size_t>(best)]))
                best = candidate;
        }
        // It stays its own representative and still counts in left, so more than most can remain.
        if (best < 0) continue;  // alone on the page
        forest.Parent[static_cast<std::size_t>(region)] = best;
        area[static_cast<std::size_t>(best)] += size;
        auto& into = neighbours[static_cast<std::size_t>(best)];
        const auto& from = neighbours[static_cast<std::size_t>(region)];
        // The list may now hold repeats, joined regions and best itself; Root and the candidate
        // test above sort these out when best is popped.
        into.insert(into.end(), from.begin(), from.end());
        queue.emplace(area[static_cast<std::size_t>(best)], best);
        --left;
    }
    std::vector<std::int32_t> representative(static_cast<std::size_t>(count));
    for (std::int32_t r = 0; r < count; ++r) representative[static_cast<std::size_t>(r)] = forest.Root(r);
    return representative;
}

// Labels 2, 0, 1 with representatives 1, 1, 2 become 0, 1, 1, and 2 is returned.
int RegionMerger::Renumber(std::vector<std::int32_t>& labels, const std::vector<std::int32_t>& representative) {
    std::vector<std::int32_t> number(representative.size(), -1);
    int next = 0;
    for (std::int32_t& label : labels) {
        std::int32_t& final = number[static_cast<std::size_t>(representative[static_cast<std::size_t>(label)])];
        if (final < 0) final = next++;
        label = final;
    }
    return next;
}

}  // namespace hueleaf
