#pragma once
#include <cstdint>

namespace hueleaf::tools {

// How far apart two colours look: the CIE 1976 difference in L*a*b* (D65). About 2 is the least
// a trained eye tells apart; 20 and more reads as "another colour" to a child at a glance.
class ColourDistance {
public:
    [[nodiscard]] static double Between(std::uint32_t rgb1, std::uint32_t rgb2);
    // L* of the colour, 0 (black) to 100 (white).
    [[nodiscard]] static double Lightness(std::uint32_t rgb);
};

}  // namespace hueleaf::tools
