#pragma once
#include <cstddef>
#include <unordered_map>

namespace hueleaf {

class Sprite;

// Tells a sprite that is being animated (scaled, turned, moved by fractions of a pixel every
// frame) from one that is drawn at a few fixed placements. Both miss the raster cache when first
// drawn; only an animated one keeps missing frame after frame, and caching a raster for each of
// its placements would fill the cache with pictures drawn once.
class AnimatedSprites {
public:
    void BeginFrame();
    // Records that the sprite needed a raster it has not got; true when it needed one in an
    // earlier frame not long ago as well (so it is on the move and should be drawn as it is).
    bool NoteMiss(const Sprite* sprite);

private:
    std::unordered_map<const Sprite*, std::size_t> _lastMiss;  // frame of the latest miss
    std::size_t _frame = 0;
};

}  // namespace hueleaf
