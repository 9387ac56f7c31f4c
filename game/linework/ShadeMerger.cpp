#include "game/linework/ShadeMerger.h"

#include <cmath>
#include <functional>
#include <queue>
#include <tuple>
#include <unordered_map>

namespace hueleaf {

namespace {

// How much dearer a join is across a sure edge than across none.
constexpr double kEdgeWeight = 3.0;
// A border whose shade steps less than this between neighbouring pixels (of 255), with no edge
// seen on it, is inside one gradual shade: joined whatever the budget.
constexpr double kGradualStep = 2.5;
constexpr double kNoEdge = 0.1;
constexpr std::int32_t kGradualShare = 4;
// A patch thinner than this on average (twice its area over its border, pixels) is a sliver
// along an edge: joined as one too small to tap.
constexpr double kThinnest = 6.0;
// A patch too small to tap is joined before anything else.
constexpr double kTooSmall = 1e-6;

struct Border {
    double Length = 0;
    double Edge = 0;  // summed over its pixels
    double Step = 0;  // likewise: the shade step across it
};

std::uint64_t KeyOf(std::int32_t a, std::int32_t b) {
    if (a > b) std::swap(a, b);
    return static_cast<std::uint64_t>(a) << 32 | static_cast<std::uint32_t>(b);
}

class Joining {
public:
    explicit Joining(const ShadeMerger::Input& input)
        : _input(input),
          _area(static_cast<std::size_t>(input.Count), 0),
          _perimeter(static_cast<std::size_t>(input.Count), 0),
          _stamp(static_cast<std::size_t>(input.Count), 0),
          _neighbours(static_cast<std::size_t>(input.Count)),
          _parent(static_cast<std::size_t>(input.Count)) {
        for (std::int32_t r = 0; r < input.Count; ++r) _parent[static_cast<std::size_t>(r)] = r;
        const int w = input.Width, h = input.Height;
        for (int y = 0; y < h; ++y)
            for (int x = 0; x < w; ++x) {
                const std::size_t at = static_cast<std::size_t>(y) * w + x;
                const auto r = static_cast<std::size_t>(input.Labels[at]);
                ++_area[r];
                if (x + 1 < w) Touch(at, at + 1);
                if (y + 1 < h) Touch(at, at + static_cast<std::size_t>(w));
            }
        _left = input.Count;
        for (std::int32_t r = 0; r < input.Count; ++r) {
            for (const std::int32_t n : _neighbours[static_cast<std::size_t>(r)])
                if (r < n) Offer(r, n);
        }
    }

    std::vector<std::int32_t> Run() {
        while (!_queue.empty()) {
            const auto [cost, a, b, stampA, stampB, gradual] = _queue.top();
            _queue.pop();
            if (_parent[static_cast<std::size_t>(a)] != a || _parent[static_cast<std::size_t>(b)] != b ||
                stampA != _stamp[static_cast<std::size_t>(a)] || stampB != _stamp[static_cast<std::size_t>(b)])
                continue;
            // Within budget, only the patches too small to tap are still joined, and gradual
            // borders while a quarter of the budget is left.
            const bool joinGradual = gradual && _left > _input.Budget / kGradualShare;
            if (_left <= _input.Budget && !Small(a) && !Small(b) && !joinGradual) continue;
            Join(a, b);
        }
        std::vector<std::int32_t> representative(static_cast<std::size_t>(_input.Count));
        for (std::int32_t r = 0; r < _input.Count; ++r) representative[static_cast<std::size_t>(r)] = Root(r);
        return representative;
    }

private:
    // Cost, the two patches, their stamps when it was offered, and whether the border is gradual.
    using Entry = std::tuple<double, std::int32_t, std::int32_t, std::uint32_t, std::uint32_t, bool>;

    void Touch(std::size_t at, std::size_t next) {
        const std::int32_t a = _input.Labels[at], b = _input.Labels[next];
        if (a == b) return;
        Border& border = _borders[KeyOf(a, b)];
        if (border.Length == 0) {
            _neighbours[static_cast<std::size_t>(a)].push_back(b);
            _neighbours[static_cast<std::size_t>(b)].push_back(a);
        }
        border.Length += 1;
        ++_perimeter[static_cast<std::size_t>(a)];
        ++_perimeter[static_cast<std::size_t>(b)];
        border.Edge += std::max(_input.Edges[at], _input.Edges[next]);
        border.Step += std::abs(_input.Shades[at] - _input.Shades[next]);
    }

    [[nodiscard]] bool Small(std::int32_t r) const {
        const auto area = static_cast<double>(_area[static_cast<std::size_t>(r)]);
        return area < static_cast<double>(_input.LeastArea) || 2 * area < kThinnest * _perimeter[static_cast<std::size_t>(r)];
    }

    std::int32_t Root(std::int32_t r) {
        while (_parent[static_cast<std::size_t>(r)] != r) r = _parent[static_cast<std::size_t>(r)];
        return r;
    }

    // Cheapest first: small patches, then those with a low step across their border, far from any
    // edge the line finder saw.
    void Offer(std::int32_t a, std::int32_t b) {
        const auto sa = static_cast<std::size_t>(a), sb = static_cast<std::size_t>(b);
        const Border& border = _borders[KeyOf(a, b)];
        const double step = border.Step / border.Length, edge = border.Edge / border.Length;
        const double smaller = static_cast<double>(std::min(_area[sa], _area[sb]));
        double cost = smaller * (step * step + 1) * (1 + kEdgeWeight * edge);
        if (Small(a) || Small(b)) cost *= kTooSmall;
        _queue.emplace(cost, a, b, _stamp[sa], _stamp[sb], step < kGradualStep && edge < kNoEdge);
    }

    // The smaller into the larger; the larger's borders gain the smaller's.
    void Join(std::int32_t a, std::int32_t b) {
        if (_area[static_cast<std::size_t>(a)] > _area[static_cast<std::size_t>(b)]) std::swap(a, b);
        const auto sa = static_cast<std::size_t>(a), sb = static_cast<std::size_t>(b);
        _parent[sa] = b;
        _area[sb] += _area[sa];
        _perimeter[sb] += _perimeter[sa] - 2 * _borders[KeyOf(a, b)].Length;
        --_left;
        ++_stamp[sb];
        _borders.erase(KeyOf(a, b));
        for (const std::int32_t n : _neighbours[sa]) {
            if (n == b || _parent[static_cast<std::size_t>(n)] != n) continue;
            const auto found = _borders.find(KeyOf(a, n));
            if (found == _borders.end()) continue;
            Border& into = _borders[KeyOf(b, n)];
            if (into.Length == 0) {
                _neighbours[sb].push_back(n);
                _neighbours[static_cast<std::size_t>(n)].push_back(b);
            }
            into.Length += found->second.Length;
            into.Edge += found->second.Edge;
            into.Step += found->second.Step;
            _borders.erase(KeyOf(a, n));
        }
        std::vector<std::int32_t>& around = _neighbours[sb];
        std::erase_if(around, [&](std::int32_t n) {
            return n == a || _parent[static_cast<std::size_t>(n)] != n || !_borders.contains(KeyOf(b, n));
        });
        for (const std::int32_t n : around) Offer(b, n);
        _neighbours[sa].clear();
    }

    const ShadeMerger::Input& _input;
    std::vector<std::int64_t> _area;
    std::vector<double> _perimeter;
    std::vector<std::uint32_t> _stamp;
    std::vector<std::vector<std::int32_t>> _neighbours;
    std::vector<std::int32_t> _parent;
    std::unordered_map<std::uint64_t, Border> _borders;
    std::priority_queue<Entry, std::vector<Entry>, std::greater<>> _queue;
    std::int32_t _left = 0;
};

}  // namespace

std::vector<std::int32_t> ShadeMerger::Merge(const Input& input) { return Joining(input).Run(); }

}  // namespace hueleaf
