#pragma once
#include <cstddef>
#include <map>
#include <string>
#include <vector>

#include "tools/colouring/RegionMap.h"

namespace hueleaf::tools {

// What the suggester needs to know about a picture's regions: how large each visible part is,
// which regions touch, and which regions repeat one part and so belong to one class that shares
// a colour: those named as one part ("petal", "petal-2": the petals of a flower) and, where
// names say nothing, those of one shape that do not touch (the pearls of a necklace apart).
class RegionGraph {
public:
    // Regions closer than this many pixels of the map touch: the outline drawn between two
    // neighbours hides a gap of about this much.
    static constexpr int kTouchReach = 2;
    // Neighbours sharing less border than this only meet at a corner.
    static constexpr int kMinSharedBorder = 3;
    // Two visible parts are one shape when their boxes agree within this share and their
    // pixels, laid over each other (or mirrored), agree on at least kSameShapeOverlap of them.
    static constexpr double kSameShapeTolerance = 0.12;
    static constexpr double kSameShapeOverlap = 0.8;

    explicit RegionGraph(const RegionMap& map);

    [[nodiscard]] std::size_t Count() const { return _area.size(); }
    // Share of the picture's pixels where the region is on top.
    [[nodiscard]] double AreaShare(std::size_t region) const;
    [[nodiscard]] bool Touch(std::size_t a, std::size_t b) const;
    [[nodiscard]] const std::vector<std::size_t>& Neighbours(std::size_t region) const { return _neighbours[region]; }
    // Regions of one class share a colour; a class index per region, classes numbered from 0.
    [[nodiscard]] const std::vector<std::size_t>& Classes() const { return _class; }
    [[nodiscard]] std::size_t ClassCount() const { return _classCount; }

    // "daisy-petal-12" -> "daisy-petal", "bubble4" -> "bubble", "hair-l1" -> "hair": the name a
    // repeated part carries without its count or side. Generated names give an empty stem (they say nothing about the shape).
    [[nodiscard]] static std::string Stem(const std::string& name);

private:
    struct Box {
        int Left, Top, Right, Bottom;  // inclusive
    };

    void MeasureAreas(const RegionMap& map);
    void FindNeighbours(const RegionMap& map);
    void FindClasses(const RegionMap& map);
    [[nodiscard]] bool SameShape(const RegionMap& map, std::size_t a, std::size_t b) const;
    [[nodiscard]] double Overlap(const RegionMap& map, std::size_t a, std::size_t b, bool mirrored) const;

    std::size_t _pixels = 1;
    std::vector<std::size_t> _area;
    std::vector<Box> _box;
    std::vector<std::vector<std::size_t>> _neighbours;
    std::vector<std::size_t> _class;
    std::size_t _classCount = 0;
};

}  // namespace hueleaf::tools
