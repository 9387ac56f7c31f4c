#pragma once
#include <array>
#include <cstddef>
#include <unordered_map>

namespace hueleaf {

class Sprite;

// Tells a sprite that is being animated (scaled, turned, moved by fractions of a pixel every
// frame) from one that is drawn at a few fixed placements. Both miss the raster cache when first
// drawn; only an animated one keeps missing frame after frame, and caching a raster for each of
// its placements would fill the cache with pictures drawn once. Of an animated sprite it also
// remembers the shape it was last drawn with (its turn and stretch, whatever its size), so one
// that only grows, shrinks or moves at a steady turn can be told from one that keeps turning.
class AnimatedSprites {
public:
    // Turn and stretch: a matrix's linear part divided by its scale.
    using Shape = std::array<float, 4>;

    void BeginFrame();
    // Records that the sprite needed a raster it has not got; true when it needed one in an
    // earlier frame not long ago as well (so it is on the move and should be drawn as it is).
    bool NoteMiss(const Sprite* sprite);
    // Records the shape an animated sprite is drawn with now; true when it had the same shape
    // when first drawn in the frame before. Call after NoteMiss; later draws of the sprite in the
    // same frame (other copies of it) answer false.
    bool NoteShape(const Sprite* sprite, const Shape& shape);

private:
    struct Seen {
        std::size_t lastMiss = 0;  // frame of the latest miss
        Shape shape{};             // the first shape noted in shapeFrame (0: none yet)
        std::size_t shapeFrame = 0;
    };
    std::unordered_map<const Sprite*, Seen> _seen;
    std::size_t _frame = 0;
};

}  // namespace hueleaf
