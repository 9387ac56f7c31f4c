#pragma once
#include <cstdint>

namespace hueleaf {

// Counts the changes to the object trees that decide what is drawn and in which order: objects
// added, removed, moved, reordered, (de)activated, components added, removed, enabled or
// disabled, canvases re-sorted. What is worked out from the whole tree (the canvases' drawing
// order) is kept until the count moves, so an idle frame does not walk thousands of objects.
class TreeVersion {
public:
    [[nodiscard]] static std::uint64_t Current();
    static void Changed();
};

}  // namespace hueleaf
