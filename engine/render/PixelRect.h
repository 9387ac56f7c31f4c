/*
 * Integer rectangle arithmetic with exclusive right and bottom edges: {0, 0, 4, 4} covers columns
 * 0 to 3, and its Right is 4. Rectangles that merely touch therefore do not intersect.
 */
#pragma once
#include <algorithm>

namespace hueleaf {

// A rectangle of whole frame pixels: top-left corner and size, y down (the frame's row order).
struct PixelRect {
    int x = 0;
    int y = 0;
    int width = 0;
    int height = 0;

    [[nodiscard]] int Right() const { return x + width; }
    [[nodiscard]] int Bottom() const { return y + height; }
    [[nodiscard]] bool Empty() const { return width <= 0 || height <= 0; }
    // Widened before multiplying, so 65536 x 65536 does not overflow int. The Empty test keeps two
    // negative sizes from giving a positive area.
    [[nodiscard]] long long Area() const { return Empty() ? 0 : static_cast<long long>(width) * height; }
    [[nodiscard]] bool Intersects(const PixelRect& o) const {
        return !Empty() && !o.Empty() && x < o.Right() && o.x < Right() && y < o.Bottom() && o.y < Bottom();
    }
    [[nodiscard]] PixelRect Intersect(const PixelRect& o) const {
        const int left = std::max(x, o.x), top = std::max(y, o.y);
        const int right = std::min(Right(), o.Right()), bottom = std::min(Bottom(), o.Bottom());
        // {0, 0, 10, 10} with {6, 4, 10, 10} gives {6, 4, 4, 6}; without an overlap the result is
        // the zero rectangle.
        if (right <= left || bottom <= top) return {};
        return {left, top, right - left, bottom - top};
    }
    // The smallest rectangle holding both (an empty one adds nothing).
    [[nodiscard]] PixelRect Union(const PixelRect& o) const {
        if (Empty()) return o;
        if (o.Empty()) return *this;
        const int left = std::min(x, o.x), top = std::min(y, o.y);
        return {left, top, std::max(Right(), o.Right()) - left, std::max(Bottom(), o.Bottom()) - top};
    }
    // Compares fields, so two empty rectangles at different places are unequal.
    friend bool operator==(const PixelRect& a, const PixelRect& b) {
        return a.x == b.x && a.y == b.y && a.width == b.width && a.height == b.height;
    }
};

}  // namespace hueleaf
