#pragma once
#include <string>

namespace hueleaf {

// Four single-precision channels, nominally 0 to 1 and never clamped on creation.
struct Color {
    float r = 0.0f;
    float g = 0.0f;
    float b = 0.0f;
    float a = 0.0f;

    static constexpr Color White() { return {1.0f, 1.0f, 1.0f, 1.0f}; }
    static constexpr Color Black() { return {0.0f, 0.0f, 0.0f, 1.0f}; }
    static constexpr Color Red() { return {1.0f, 0.0f, 0.0f, 1.0f}; }
    static constexpr Color Clear() { return {0.0f, 0.0f, 0.0f, 0.0f}; }

    // The same colour with its alpha multiplied by `factor` (how fades reach what they cover).
    [[nodiscard]] constexpr Color Faded(float factor) const { return {r, g, b, a * factor}; }

    // Equal when the squared channel differences, summed r, g, b, a in single precision, are
    // below the single-precision square of 0.00001.
    friend bool operator==(const Color& x, const Color& y);
    friend bool operator!=(const Color& x, const Color& y) { return !(x == y); }
};

// Colour text in the saved data: RRGGBB, upper case, no '#', no alpha.
class ColorUtility {
public:
    // Each of r, g, b: times 255, rounded half to even, limited to 0..255, two hex digits.
    [[nodiscard]] static std::string ToHtmlStringRGB(const Color& color);
    // Reads "#RGB", "#RGBA", "#RRGGBB" or "#RRGGBBAA" (either case). False when unreadable.
    [[nodiscard]] static bool TryParseHtmlString(const std::string& text, Color& out);
    // Eight digits RRGGBBAA, used by the dump.
    [[nodiscard]] static std::string ToHtmlStringRGBA(const Color& color);
    // The contrast ratio of two opaque colours, 1 to 21, as web accessibility guidelines define
    // it from their relative luminance (sRGB channels made linear).
    [[nodiscard]] static float ContrastRatio(const Color& x, const Color& y);
    // `face` darkened step by step, keeping its hue and alpha, until `text` on it reaches `ratio`.
    [[nodiscard]] static Color DarkenedFor(const Color& face, const Color& text, float ratio);
};

}  // namespace hueleaf
