#include "game/linework/GapBridges.h"

#include <cmath>
#include <cstdlib>

namespace hueleaf {

namespace {

// How far a stroke is followed to tell its end from its side, in pixels of the page.
constexpr int kLook = 96;
// A stroke ends towards the gap when it reaches at least this far along the gap's direction as it
// is wide across it (a round dot counts: the dots of a dotted line end on every side).
constexpr double kEndShape = 0.8;

constexpr int kOffPage = 1 << 16;

struct Field {
    const std::vector<std::uint8_t>& Ink;
    int Width;
    int Height;

    // Rounded to the nearest pixel (the offset keeps the cast's truncation a floor just past the
    // page's edges).
    [[nodiscard]] static int Nearest(double v) { return static_cast<int>(v + 0.5 + kOffPage) - kOffPage; }
    [[nodiscard]] bool InkAt(double x, double y) const {
        const int ix = Nearest(x), iy = Nearest(y);
        return ix >= 0 && iy >= 0 && ix < Width && iy < Height && Ink[static_cast<std::size_t>(iy) * Width + ix];
    }
    // Steps from (x, y) along (dx, dy) while the pixels stay `ink` (or until `most`).
    [[nodiscard]] int Run(double x, double y, double dx, double dy, bool ink, int most) const {
        int steps = 0;
        while (steps < most && InkAt(x + (steps + 1) * dx, y + (steps + 1) * dy) == ink) ++steps;
        return steps;
    }
};

// Whether the stroke at ink pixel (x, y) ends towards the gap that lies against direction (dx, dy)
// (unit, pointing into the ink): it goes on along the direction further than it is wide across.
bool EndsTowardsGap(const Field& field, int x, int y, double dx, double dy) {
    const int depth = 1 + field.Run(x, y, dx, dy, true, kLook);
    const double mx = x + dx * depth / 2.0, my = y + dy * depth / 2.0;
    const int across = 1 + field.Run(mx, my, -dy, dx, true, kLook) + field.Run(mx, my, dy, -dx, true, kLook);
    return depth >= kEndShape * across;
}

// Marks the paper pixels on the segment from a to b, stepping so that no four-way path slips
// between two of them.
void Wall(std::vector<std::uint8_t>& bridges, const Field& field, int ax, int ay, int bx, int by) {
    const int steps = std::max(std::abs(bx - ax), std::abs(by - ay));
    int lastX = ax, lastY = ay;
    const auto mark = [&](int x, int y) {
        const std::size_t at = static_cast<std::size_t>(y) * field.Width + x;
        if (!field.Ink[at]) bridges[at] = 1;
    };
    for (int i = 1; i <= steps; ++i) {
        const int x = ax + static_cast<int>(std::lround(static_cast<double>(bx - ax) * i / steps));
        const int y = ay + static_cast<int>(std::lround(static_cast<double>(by - ay) * i / steps));
        if (x != lastX && y != lastY) mark(x, lastY);  // a diagonal step: close its corner
        mark(x, y);
        lastX = x;
        lastY = y;
    }
}

}  // namespace

std::vector<std::uint8_t> GapBridges::Across(const std::vector<std::uint8_t>& ink,
                                             const std::vector<std::int32_t>& nearest, int width, int height,
                                             double gap) {
    const Field field{ink, width, height};
    std::vector<std::uint8_t> bridges(ink.size(), 0);
    // Ink pixel centres on the two sides of a gap of `gap` paper pixels are gap + 1 apart.
    const double span = gap + 1;
    const double reach = span / 2 + 0.5;
    // A row from an index by multiplying: dividing every pixel's nearest index costs more than
    // the rest of the test of most pixels.
    const double perRow = 1.0 / width;
    for (int y = 0; y < height; ++y)
        for (int x = 0; x < width; ++x) {
            const std::size_t at = static_cast<std::size_t>(y) * width + x;
            if (ink[at] || nearest[at] < 0) continue;
            const int ay = static_cast<int>((nearest[at] + 0.5) * perRow), ax = nearest[at] - ay * width;
            const int toX = ax - x, toY = ay - y;
            if (toX * toX + toY * toY > reach * reach) continue;
            const double distance = std::sqrt(static_cast<double>(toX * toX + toY * toY));
            // The other side: the first ink straight on, away from the nearest.
            const double dx = -toX / distance, dy = -toY / distance;
            const int free = field.Run(x, y, dx, dy, false, static_cast<int>(span));
            const int bx = Field::Nearest(x + dx * (free + 1)), by = Field::Nearest(y + dy * (free + 1));
            if (!field.InkAt(bx, by) || (bx - ax) * (bx - ax) + (by - ay) * (by - ay) > span * span) continue;
            // Only from the middle of the gap, where the far side is as near as the near side and
            // met square on: a ray that meets a stroke aslant runs through it further than it is
            // wide, as if it met a stroke's end.
            if (free + 1 > distance + 1.5) continue;
            if (!EndsTowardsGap(field, ax, ay, -dx, -dy) && !EndsTowardsGap(field, bx, by, dx, dy)) continue;
            Wall(bridges, field, ax, ay, bx, by);
        }
    return bridges;
}

}  // namespace hueleaf
