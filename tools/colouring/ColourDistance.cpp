/*
 * Converts packed 0xRRGGBB colours to L*a*b*, going from sRGB channels to linear light, then to
 * XYZ scaled by the white point, and compares them by straight-line distance. Lightness is the
 * first of the three values.
 */
#include "tools/colouring/ColourDistance.h"

#include <array>
#include <cmath>

namespace hueleaf::tools {

namespace {

double Linear(std::uint32_t channel) {
    const double c = channel / 255.0;
    return c <= 0.04045 ? c / 12.92 : std::pow((c + 0.055) / 1.055, 2.4);
}

// Near zero a straight line replaces the cube root. Black gives t = 0 and 16/116 here, which
// brings L* to 0.
double LabCurve(double t) { return t > 216.0 / 24389.0 ? std::cbrt(t) : (24389.0 / 27.0 * t + 16.0) / 116.0; }

std::array<double, 3> Lab(std::uint32_t rgb) {
    const double r = Linear((rgb >> 16) & 0xFF), g = Linear((rgb >> 8) & 0xFF), b = Linear(rgb & 0xFF);
    const double x = LabCurve((0.4124 * r + 0.3576 * g + 0.1805 * b) / 0.95047);
    const double y = LabCurve(0.2126 * r + 0.7152 * g + 0.0722 * b);
    const double z = LabCurve((0.0193 * r + 0.1192 * g + 0.9505 * b) / 1.08883);
    return {116.0 * y - 16.0, 500.0 * (x - y), 200.0 * (y - z)};
}

}  // namespace

double ColourDistance::Between(std::uint32_t rgb1, std::uint32_t rgb2) {
    const auto a = Lab(rgb1), b = Lab(rgb2);
    return std::sqrt((a[0] - b[0]) * (a[0] - b[0]) + (a[1] - b[1]) * (a[1] - b[1]) + (a[2] - b[2]) * (a[2] - b[2]));
}

double ColourDistance::Lightness(std::uint32_t rgb) { return Lab(rgb)[0]; }

}  // namespace hueleaf::tools
