#pragma once
#include <string>

namespace hueleaf::tools {

struct PictureMasks;

// Refuses regions a player could not tap: empty shapes, shapes that later regions cover
// completely, and shapes whose visible part is too thin everywhere to hit even at the colouring
// screen's largest zoom (3x). Later regions are drawn over earlier ones, so "visible" is what is
// left of a shape once everything after it has been drawn.
class RegionChecker {
public:
    // The visible part must hold a square this many picture units wide (12 reference pixels at
    // the largest zoom, where the picture is about 3000 pixels across).
    static constexpr double kMinTapUnits = 4.0;

    // Throws ToolError naming `file` and the first region that fails.
    static void Check(const PictureMasks& masks, const std::string& file);
};

}  // namespace hueleaf::tools
