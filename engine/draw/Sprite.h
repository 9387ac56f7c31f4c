#pragma once
#include <memory>
#include <string>
#include <vector>

#include "engine/core/Math.h"
#include "engine/draw/PixelBuffer.h"

namespace hueleaf {

// Immutable picture data shared by every image that shows it (copies of a picture share their
// sprites' pixels). Keeps pre-scaled levels, each half the size of the one before, so that a
// miniature draws from a small level instead of rescaling full-resolution pixels every frame.
class Sprite {
public:
    Sprite(std::string name, PixelBuffer full);

    [[nodiscard]] const std::string& Name() const { return _name; }
    [[nodiscard]] int Width() const { return _levels.front().width; }
    [[nodiscard]] int Height() const { return _levels.front().height; }
    [[nodiscard]] PixelFormat Format() const { return _levels.front().format; }
    [[nodiscard]] std::size_t LevelCount() const { return _levels.size(); }
    [[nodiscard]] const PixelBuffer& Level(std::size_t index) const { return _levels.at(index); }
    // The smallest level still at least `scale` times the full size (scale 1 = full size).
    [[nodiscard]] std::size_t LevelIndexFor(float scale) const;
    // Alpha from 0 to 1 at normalised coordinates (u right, v up, each 0 to 1) of the full level.
    [[nodiscard]] float AlphaAtUV(float u, float v) const;
    // Bytes of pixel data held (all levels).
    [[nodiscard]] std::size_t ByteSize() const;
    // Where every pixel is fully opaque, in normalised coordinates (u right, v up): drawn without
    // a fade, that part hides whatever is below it. The whole unit square for a sprite without a
    // single see-through pixel; for one with see-through edges (rounded corners, a soft rim) a
    // rectangle inset from all sides, kept clear of the edges' blend in the smaller levels; empty
    // when there is none (shapes are never searched beyond checking for full opacity).
    [[nodiscard]] const Rect& OpaqueUV() const { return _opaqueUV; }

    static std::shared_ptr<const Sprite> Make(std::string name, PixelBuffer full) {
        return std::make_shared<const Sprite>(std::move(name), std::move(full));
    }

private:
    std::string _name;
    std::vector<PixelBuffer> _levels;
    Rect _opaqueUV{0.0f, 0.0f, 0.0f, 0.0f};
};

}  // namespace hueleaf
