/*
 * Turns a region map into areas, touching pairs and colour classes, all worked out once in the
 * constructor and only read afterwards. The three passes depend on each other: areas and boxes
 * come first and reject bad owners, neighbours build on the region count, and classes need both
 * the boxes and the neighbours. The map's owners count regions from 1 and keep 0 for undrawn
 * pixels, while everything held here counts from 0, so each pass shifts by one.
 */
#include "tools/colouring/RegionGraph.h"

#include <algorithm>
#include <cctype>
#include <cmath>
#include <stdexcept>

namespace hueleaf::tools {

namespace {

// The prefix the picture tool gives shapes the art left without an id.
constexpr const char* kGeneratedPrefix = "hueleaf-shape-";

// The tolerance is a share of the larger value, so the order of a and b does not matter: at 0.12,
// 100 and 90 are near (10 against 12) but 100 and 85 are not.
bool Near(double a, double b, double tolerance) { return std::abs(a - b) <= tolerance * std::max(a, b); }

}  // namespace

RegionGraph::RegionGraph(const RegionMap& map) {
    // The passes index Owners by row and column without further bounds checks, so the size must
    // match exactly. Refusing an empty map also keeps the divisor in AreaShare above zero.
    if (map.Width <= 0 || map.Height <= 0 || map.Owners.size() != static_cast<std::size_t>(map.Width) * map.Height)
        throw std::invalid_argument("the region map's size does not match its pixels");
    _pixels = map.Owners.size();
    MeasureAreas(map);
    FindNeighbours(map);
    FindClasses(map);
}

std::string RegionGraph::Stem(const std::string& name) {
    if (name.empty() || name.rfind(kGeneratedPrefix, 0) == 0) return "";
    std::string stem = name;
    while (!stem.empty() && std::isdigit(static_cast<unsigned char>(stem.back()))) stem.pop_back();
    // The hyphen goes only when digits went before it, so "petal-2" loses it while a name that
    // itself ends in a hyphen keeps it. A name made of digits alone ends up empty, like a
    // generated one.
    if (stem.size() < name.size() && !stem.empty() && stem.back() == '-') stem.pop_back();
    // The left and right of one part are that part ("hair-l1", "hair-r2").
    for (const char* side : {"-left", "-right", "-l", "-r"}) {
        const std::string suffix = side;
        // The strict comparison leaves a name that is nothing but a side suffix whole, as an empty
        // stem would mean that the name says nothing.
        if (stem.size() > suffix.size() && stem.compare(stem.size() - suffix.size(), suffix.size(), suffix) == 0) {
            stem.resize(stem.size() - suffix.size());
            break;
        }
    }
    return stem;
}

double RegionGraph::AreaShare(std::size_t region) const { return static_cast<double>(_area[region]) / _pixels; }

bool RegionGraph::Touch(std::size_t a, std::size_t b) const {
    return std::binary_search(_neighbours[a].begin(), _neighbours[a].end(), b);
}

void RegionGraph::MeasureAreas(const RegionMap& map) {
    const std::size_t count = map.Names.size();
    _area.assign(count, 0);
    // The box starts inside out, so the first pixel found sets all four edges. A region with no
    // visible pixel keeps this box and an area of 0, which SameShape refuses before it looks at
    // the box.
    _box.assign(count, Box{map.Width, map.Height, -1, -1});
    for (int y = 0; y < map.Height; ++y)
        for (int x = 0; x < map.Width; ++x) {
            const std::uint16_t owner = map.Owners[static_cast<std::size_t>(y) * map.Width + x];
            if (owner == 0) continue;
            if (owner > count) throw std::invalid_argument("the region map names a region it has no name for");
            Box& box = _box[owner - 1];
            ++_area[owner - 1];
            box = {std::min(box.Left, x), std::min(box.Top, y), std::max(box.Right, x), std::max(box.Bottom, y)};
        }
}

void RegionGraph::FindNeighbours(const RegionMap& map) {
    const std::size_t count = _area.size();
    std::map<std::pair<std::size_t, std::size_t>, int> shared;
    const auto meet = [&](std::uint16_t a, std::uint16_t b) {
        // The smaller index goes first, so both orders of a pair add to one count.
        if (a != 0 && b != 0 && a != b) ++shared[{std::min(a, b) - 1u, std::max(a, b) - 1u}];
    };
    for (int y = 0; y < map.Height; ++y)
        for (int x = 0; x < map.Width; ++x) {
            const std::uint16_t here = map.Owners[static_cast<std::size_t>(y) * map.Width + x];
            // Looking only right and down meets each pair of pixels once. The count is of
            // meetings, not of border pixels: a row 1 1 2 2 adds three for regions 1 and 2, while
            // 1 1 0 2 2 adds one, through the gap.
            for (int step = 1; step <= kTouchReach; ++step) {
                if (x + step < map.Width) meet(here, map.Owners[static_cast<std::size_t>(y) * map.Width + x + step]);
                if (y + step < map.Height) meet(here, map.Owners[static_cast<std::size_t>(y + step) * map.Width + x]);
            }
        }
    _neighbours.assign(count, {});
    for (const auto& [pair, length] : shared)
        if (length >= kMinSharedBorder) {
            _neighbours[pair.first].push_back(pair.second);
            _neighbours[pair.second].push_back(pair.first);
        }
    // Touch uses a binary search, which needs ascending lists.
    for (auto& list : _neighbours) std::sort(list.begin(), list.end());
}

// Parts named as one always form one class, touching or not (the petals of a flower). Where
// names say nothing, a region joins the first class of its shape that none of it touches:
// identical tiles side by side are a pattern to tell apart, not one part repeated.
void RegionGraph::FindClasses(const RegionMap& map) {
    const std::size_t count = _area.size();
    std::vector<std::vector<std::size_t>> members;
    std::map<std::string, std::size_t> named;
    _class.assign(count, 0);
    for (std::size_t region = 0; region < count; ++region) {
        const std::string stem = Stem(map.Names[region]);
        // An index equal to members.size() means that no class has been found yet; a known stem
        // settles it before any shape is compared.
        std::size_t joined = members.size();
        if (const auto found = named.find(stem); !stem.empty() && found != named.end()) joined = found->second;
        // Shape is compared with the class's first member alone, but touching is tested against
        // every member. A region with a new stem is also matched by shape here.
        for (std::size_t c = 0; joined == members.size() && c < members.size(); ++c)
            if (SameShape(map, members[c].front(), region) &&
                std::none_of(members[c].begin(), members[c].end(), [&](std::size_t m) { return Touch(m, region); }))
                joined = c;
        if (joined == members.size()) members.emplace_back();
        members[joined].push_back(region);
        // The stem follows the region even when shape chose the class: if "pearl-1" joins an
        // unnamed region's class, "pearl-2" goes there too.
        if (!stem.empty()) named.emplace(stem, joined);
        _class[region] = joined;
    }
    _classCount = members.size();
}

bool RegionGraph::SameShape(const RegionMap& map, std::size_t a, std::size_t b) const {
    if (_area[a] == 0 || _area[b] == 0 || !Near(_area[a], _area[b], kSameShapeTolerance)) return false;
    const Box &boxA = _box[a], &boxB = _box[b];
    if (!Near(boxA.Right - boxA.Left + 1, boxB.Right - boxB.Left + 1, kSameShapeTolerance) ||
        !Near(boxA.Bottom - boxA.Top + 1, boxB.Bottom - boxB.Top + 1, kSameShapeTolerance))
        return false;
    // The cheap area and box tests have passed by now, so only likely pairs pay for these two
    // pixel scans.
    return std::max(Overlap(map, a, b, false), Overlap(map, a, b, true)) >= kSameShapeOverlap;
}

// Share of the two parts' pixels that agree when b's box is laid over a's, top-left on top-left
// (or b mirrored left to right), over the union of both.
double RegionGraph::Overlap(const RegionMap& map, std::size_t a, std::size_t b, bool mirrored) const {
    const Box &boxA = _box[a], &boxB = _box[b];
    const int width = std::max(boxA.Right - boxA.Left, boxB.Right - boxB.Left) + 1;
    const int height = std::max(boxA.Bottom - boxA.Top, boxB.Bottom - boxB.Top) + 1;
    const auto owns = [&](std::size_t region, const Box& box, int x, int y) {
        const int px = box.Left + x, py = box.Top + y;
        // Stopping at the box's edges keeps px from running on into the next row of the map.
        return px <= box.Right && py <= box.Bottom &&
               map.Owners[static_cast<std::size_t>(py) * map.Width + px] == region + 1;
    };
    std::size_t both = 0, either = 0;
    for (int y = 0; y < height; ++y)
        for (int x = 0; x < width; ++x) {
            const bool inA = owns(a, boxA, x, y);
            // With b five pixels wide, x from 0 to 4 maps to 4 down to 0; x = 5, possible when a
            // is wider, gives -1 and counts as outside b.
            const int bx = mirrored ? (boxB.Right - boxB.Left) - x : x;
            const bool inB = bx >= 0 && owns(b, boxB, bx, y);
            both += inA && inB;
            either += inA || inB;
        }
    return either == 0 ? 0.0 : static_cast<double>(both) / either;
}

}  // namespace hueleaf::tools
